// UIWidgetFrame: drawing the frame's mesh and its children.
#include <optional>

#include "ui/UIWidgetFrame.h"

void UIWidgetFrame::draw(int32_t pass, const Matrix4& parent, const WidgetCamera& camera,
                         const DrawSettings& settings) {
  if (hidden() || collapsed_) {
    return;
  }
  const Matrix4 world = product(parent, localMatrix());
  drawMesh(world, camera, settings, ownMesh(), material());
  // What stands on the board's far side is hidden by the board itself.
  std::optional<WidgetCamera> boardCamera;
  if (const Mesh* board = ownMesh(); solidBoardEdge_ && board != nullptr) {
    boardCamera =
        camera.withHidingBoard(board->boundsMin(), board->boundsMax(), world, *solidBoardEdge_);
  }
  const WidgetCamera& childCamera = boardCamera ? *boardCamera : camera;
  for (UIWidget* child : children_) {
    if (child != nullptr) {
      child->draw(pass, world, childCamera, settings);
    }
  }
}
