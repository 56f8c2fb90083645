// UIWidgetFrame: drawing the frame's mesh and its children.
#include "ui/UIWidgetFrame.h"

void UIWidgetFrame::draw(int32_t pass, const Matrix4& parent, const WidgetCamera& camera) {
  if (hidden() || collapsed_) {
    return;
  }
  const Matrix4 world = product(parent, localMatrix());
  drawMesh(world, camera, ownMesh(), material());
  // Children come after the frame's own mesh and get the same pass; world already holds the
  // frame's placement and animated transform.
  for (UIWidget* child : children_) {
    if (child != nullptr) {
      child->draw(pass, world, camera);
    }
  }
}
