// Where the steam sources show their marks: over the valve, or on the front of a piece of the
// board that stands in front of the valve and would hide a mark there.
#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "assets/Mesh.h"
#include "mechanisms/GadgetPipe.h"
#include "puzzle/Puzzle.h"

namespace {

// The mark's plate is a disc 0.012 deep behind its face: set this far before a covering
// piece's front, none of it sinks into the piece.
constexpr float MarkBeforeCover = 0.015f;

struct BoardBox {
  Vector3 low;
  Vector3 high;
};

// The box in board space round the mesh's box carried by the matrix; none for a mesh without
// positions.
std::optional<BoardBox> placedBox(const Matrix4& matrix, const Mesh& mesh) {
  const Vector3 low = mesh.boundsMin();
  const Vector3 high = mesh.boundsMax();
  if (low.x > high.x || low.y > high.y || low.z > high.z) {
    return std::nullopt;
  }
  BoardBox box{transformPoint(matrix, low), transformPoint(matrix, low)};
  for (int corner = 1; corner < 8; ++corner) {
    const Vector3 point = transformPoint(
        matrix,
        {corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z});
    box.low = {std::min(box.low.x, point.x), std::min(box.low.y, point.y),
               std::min(box.low.z, point.z)};
    box.high = {std::max(box.high.x, point.x), std::max(box.high.y, point.y),
                std::max(box.high.z, point.z)};
  }
  return box;
}

// Where the tile stands once its move is over: on its space, or where it is when it has none.
Matrix4 standingMatrix(const Tile& tile, std::span<const BoardSpace> spaces) {
  const int32_t position = tile.position();
  if (position >= 0 && position < static_cast<int32_t>(spaces.size())) {
    const BoardSpace& space = spaces[static_cast<std::size_t>(position)];
    return product(translation(space.position.x, space.position.y, space.position.z),
                   rotationMatrix(space.orientation));
  }
  const Vector3 location = tile.location();
  return product(translation(location.x, location.y, location.z),
                 rotationMatrix(tile.orientation()));
}

}  // namespace

// The board faces the camera down -z, so a piece stands in front of a valve when its box
// reaches across the valve's point and its least z is below the valve's. Only the drawn pieces
// of the board itself (tiles on no space: boilers, plates, struts) are asked.
void Puzzle::placeSourceMarks() {
  std::vector<BoardBox> covers;
  for (const std::unique_ptr<Tile>& tile : tiles_) {
    if (tile->position() != -1) {
      continue;
    }
    const Matrix4 tileMatrix = standingMatrix(*tile, boardSpaces_);
    for (const std::unique_ptr<Gadget>& gadget : tile->gadgets()) {
      if (!gadget || gadget->getType() != GadgetType::Geometry || gadget->mesh() == nullptr ||
          gadget->material() == nullptr || gadget->isHidden()) {
        continue;
      }
      if (const std::optional<BoardBox> box =
              placedBox(product(tileMatrix, tile->gadgetMatrix(*gadget)), *gadget->mesh())) {
        covers.push_back(*box);
      }
    }
  }
  for (const std::unique_ptr<Tile>& tile : tiles_) {
    for (const std::unique_ptr<Gadget>& gadget : tile->gadgets()) {
      if (!gadget || gadget->getType() != GadgetType::Pipe) {
        continue;
      }
      auto& pipe = static_cast<GadgetPipe&>(*gadget);
      if (!pipe.isSource()) {
        continue;
      }
      const Matrix4 pipeMatrix =
          product(standingMatrix(*tile, boardSpaces_), tile->gadgetMatrix(pipe));
      const Vector3 valve = transformPoint(pipeMatrix, GadgetPipe::ValveMarkPoint);
      std::optional<float> front;
      for (const BoardBox& cover : covers) {
        const bool across = valve.x >= cover.low.x && valve.x <= cover.high.x &&
                            valve.y >= cover.low.y && valve.y <= cover.high.y;
        if (across && cover.low.z < valve.z) {
          front = std::min(front.value_or(cover.low.z), cover.low.z);
        }
      }
      Matrix4 toPipe;
      if (!front || !inverse(pipeMatrix, toPipe)) {
        pipe.setSourceMarkPoint(GadgetPipe::ValveMarkPoint);
        continue;
      }
      pipe.setSourceMarkPoint(transformPoint(toPipe, {valve.x, valve.y, *front - MarkBeforeCover}));
    }
  }
}
