// UIWidgetMesh: drawing the decoration.
#include "ui/UIWidgetMesh.h"

// The pass is ignored, and the widget's own transform is taken within the parent's space.
void UIWidgetMesh::draw(int32_t /*pass*/, const Matrix4& parent, const WidgetCamera& camera,
                        const DrawSettings& settings) {
  if (!hidden()) {
    drawMesh(product(parent, transform().matrix()), camera, settings, ownMesh(), material());
  }
}
