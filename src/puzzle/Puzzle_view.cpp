// The view: the camera matrices, the ray pick of the tile under the cursor, the highlight of
// the tiles a click would move, and turning the camera.
#include <algorithm>
#include <numbers>

#include "puzzle/Puzzle.h"

namespace {

constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float HalfPi = 0.5f * std::numbers::pi_v<float>;
constexpr float NearPlane = 0.5f;
constexpr float FarPlane = 30.0f;
// How far the tiles a click would move lean toward the free space and out of the board, in
// board units: enough to see, little enough that they still cover their own space.
constexpr float HoverLeanAlong = 0.07f;
constexpr float HoverLeanOut = 0.08f;

/* The content is made for a world whose x axis is mirrored: the view scales x by -1 after
   looking from CAMERA toward LOOKAT with its x negated (the eye's x stays). With the clockwise
   front faces of the frame this keeps the faces that point at the camera. */
Matrix4 mirroredView(Vector3 eye, Vector3 target) {
  Matrix4 view = lookAt(eye, {-target.x, target.y, target.z}, {0.0f, 1.0f, 0.0f});
  scaleColumns(view, -1.0f, 1.0f, 1.0f);
  return view;
}

}  // namespace

void Puzzle::computeCameraMatrices(const platform::Viewport& viewport) {
  if (viewport.width > 0 && viewport.height > 0) {
    perspective(platform::verticalFieldOfView(fieldOfView_, viewport),
                static_cast<float>(viewport.width) / static_cast<float>(viewport.height), NearPlane,
                FarPlane, projection_);
  }
  view_ = mirroredView(eye_, lookAt_);
  cameraRotation_ = product(rotationX(pitch_), rotationY(yaw_));
}

int32_t Puzzle::pick(int32_t x, int32_t y, const platform::Viewport& viewport) {
  if (solved_ || failed_ || viewport.width <= 0 || viewport.height <= 0) {
    play_.hoveredTile = -1;
    return -1;
  }
  computeCameraMatrices(viewport);
  // The ray through the pixel on the plane one unit in front of the eye.
  const float eyeX =
      (2.0f * static_cast<float>(x) / static_cast<float>(viewport.width) - 1.0f) / projection_.m[0];
  const float eyeY = -((2.0f * static_cast<float>(y) / static_cast<float>(viewport.height) - 1.0f) /
                       projection_.m[5]);
  Matrix4 toWorld;
  if (!inverse(product(view_, cameraRotation_), toWorld)) {
    play_.hoveredTile = -1;
    return -1;
  }
  const Vector3 origin{toWorld.m[12], toWorld.m[13], toWorld.m[14]};
  Vector3 direction = transformDirection(toWorld, {eyeX, eyeY, -1.0f});
  normalize(direction);

  int32_t found = -1;
  float nearest = 0.0f;
  for (std::size_t index = 0; index < tiles_.size(); ++index) {
    const float distance = tiles_[index]->pickDistance(origin, direction);
    // Strictly nearer, so that of two tiles hit at the same distance the earlier one stays.
    if (distance > 0.0f && (found == -1 || distance < nearest)) {
      found = static_cast<int32_t>(index);
      nearest = distance;
    }
  }
  hoverTile(found);
  return play_.hoveredTile;
}

void Puzzle::hoverTile(int32_t tile) {
  const Tile* hovered = tileAt(tile);
  const BoardSpace* standing = hovered != nullptr ? spaceAt(hovered->position()) : nullptr;
  if (standing == nullptr || standing->slideOK == 0) {
    tile = -1;
  }
  if (tile != play_.hoveredTile) {
    play_.hoveredTile = tile;
    markHoverGroup();
  }
}

// A new stamp unmarks every tile at once; then the hovered tile and the tiles in front of it
// that its click would push take the stamp, walking the slide the slide rule finds. The group
// leans a little out of the board and toward the free space, so that the player sees at a
// glance which tiles go and which way, on any wood.
void Puzzle::markHoverGroup() {
  ++play_.hoverStamp;
  play_.hoverLean = {};
  const Tile* hovered = tileAt(play_.hoveredTile);
  if (hovered == nullptr) {
    return;
  }
  const std::optional<Slide> slide = findSlide(boardSpaces_, hovered->position());
  if (!slide) {
    return;
  }
  int32_t space = hovered->position();
  const BoardSpace* start = spaceAt(space);
  const BoardSpace* next = spaceAt(start->neighbour(slide->direction));
  if (next != nullptr) {
    Vector3 along = next->position - start->position;
    normalize(along);
    // A tile's face looks along -z of the space it stands on.
    const Vector3 out = transformDirection(rotationMatrix(start->orientation), {0.0f, 0.0f, -1.0f});
    play_.hoverLean = along * HoverLeanAlong + out * HoverLeanOut;
  }
  for (int32_t step = 0; step < slide->count; ++step) {
    const BoardSpace* current = spaceAt(space);
    if (current == nullptr || current->neighbour(slide->direction) == -1 ||
        !current->allows(slide->direction) || current->tile == nullptr) {
      break;
    }
    current->tile->setHighlightMark(play_.hoverStamp);
    space = current->neighbour(slide->direction);
  }
}

bool Puzzle::inHoverGroup(int32_t tile) const {
  const Tile* marked = tileAt(tile);
  return marked != nullptr && !solved_ && !failed_ && marked->highlightMark() == play_.hoverStamp;
}

bool Puzzle::isHighlighted(int32_t tile) const {
  const Tile* marked = tileAt(tile);
  return marked != nullptr && !solved_ && !failed_ &&
         (marked->highlightMark() == play_.hoverStamp || tile == play_.hintTile);
}

void Puzzle::turnCamera(float yawStep, float pitchStep) {
  yaw_ += yawStep;
  if (yaw_ > TwoPi) {
    yaw_ -= TwoPi;
  } else if (yaw_ < 0.0f) {
    yaw_ += TwoPi;
  }
  pitch_ = std::clamp(pitch_ + pitchStep, -HalfPi, HalfPi);
}
