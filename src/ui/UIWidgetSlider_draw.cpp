// UIWidgetSlider: drawing the tab on its track.
#include "ui/UIWidgetSlider.h"

void UIWidgetSlider::draw(int32_t /*pass*/, const Matrix4& parent, const WidgetCamera& camera,
                          const DrawSettings& settings) {
  if (!hidden()) {
    drawMesh(product(product(parent, placement_.matrix()), transform().matrix()), camera, settings,
             ownMesh(), material());
  }
}
