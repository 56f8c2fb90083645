// The view: the camera matrices, the ray pick of the tile under the cursor, the highlight of
// the tiles a click would move, the keyboard's tile cursor, and turning the camera.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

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

bool Puzzle::canHover(int32_t tile) {
  const Tile* hovered = tileAt(tile);
  if (hovered == nullptr || solved_ || failed_) {
    return false;
  }
  const BoardSpace* standing = spaceAt(hovered->position());
  return standing != nullptr && standing->slideOK != 0;
}

void Puzzle::hoverTile(int32_t tile) {
  const int32_t hovered = canHover(tile) ? tile : -1;
  if (hovered != play_.hoveredTile) {
    play_.hoveredTile = hovered;
    markHoverGroup();
  }
}

int32_t Puzzle::moveTileCursor(int32_t stepX, int32_t stepY, const platform::Viewport& viewport) {
  if (viewport.width <= 0 || viewport.height <= 0) {
    return play_.hoveredTile;
  }
  computeCameraMatrices(viewport);
  const Matrix4 toEye = product(view_, cameraRotation_);
  const auto shownAt = [&](const Tile& tile) {
    return projectToPixels(projection_, transformPoint(toEye, tile.location()), viewport.width,
                           viewport.height);
  };
  const Tile* current = tileAt(play_.hoveredTile);
  std::optional<std::array<float, 2>> from;
  if (current != nullptr) {
    from = shownAt(*current);
  }
  const bool starting = !from;
  if (starting) {
    from = std::array<float, 2>{0.5f * static_cast<float>(viewport.width),
                                0.5f * static_cast<float>(viewport.height)};
  }
  int32_t best = -1;
  float bestScore = 0.0f;
  for (std::size_t index = 0; index < tiles_.size(); ++index) {
    const auto tile = static_cast<int32_t>(index);
    if (tile == play_.hoveredTile || !canHover(tile)) {
      continue;
    }
    const auto at = shownAt(*tiles_[index]);
    if (!at) {
      continue;
    }
    const float dx = (*at)[0] - (*from)[0];
    const float dy = (*at)[1] - (*from)[1];
    float score = 0.0f;
    if (starting) {
      // A first tile that would move, so that the first press does something.
      const bool moves = findSlide(boardSpaces_, tiles_[index]->position()).has_value();
      score = std::sqrt(dx * dx + dy * dy) + (moves ? 0.0f : 1.0e6f);
    } else {
      // Along the step it must lie ahead; a tile off to the side counts as twice as far.
      const float along = dx * static_cast<float>(stepX) + dy * static_cast<float>(stepY);
      const float across =
          std::fabs(dx * static_cast<float>(stepY) - dy * static_cast<float>(stepX));
      if (along <= 1.0f) {
        continue;
      }
      score = along + 2.0f * across;
    }
    if (best == -1 || score < bestScore) {
      best = tile;
      bestScore = score;
    }
  }
  if (best != -1) {
    hoverTile(best);
  } else if (current != nullptr) {
    // The cursor stays, lit again after a move has cleared its light.
    markHoverGroup();
  }
  return play_.hoveredTile;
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

namespace {

// The angle turned to, held at the limit when the turn takes it further out beyond it; an
// angle beyond the limit already may turn back toward straight on.
float limitedTurn(float angle, float turned, float limit) {
  if (std::fabs(turned) <= limit || std::fabs(turned) <= std::fabs(angle)) {
    return turned;
  }
  return std::copysign(std::max(limit, std::fabs(angle)), turned);
}

}  // namespace

void Puzzle::turnCamera(float yawStep, float pitchStep) {
  // The yaw is measured from straight on, either way round, for the limit.
  constexpr float Pi = std::numbers::pi_v<float>;
  const float signedYaw = yaw_ > Pi ? yaw_ - TwoPi : yaw_;
  yaw_ = limitedTurn(signedYaw, signedYaw + yawStep, CameraTurnLimit);
  if (yaw_ < 0.0f) {
    yaw_ += TwoPi;
  }
  pitch_ = std::clamp(limitedTurn(pitch_, pitch_ + pitchStep, CameraTurnLimit), -HalfPi, HalfPi);
}

void Puzzle::resetCamera() {
  yaw_ = startYaw_;
  pitch_ = startPitch_;
}
