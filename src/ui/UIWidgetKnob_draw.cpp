// UIWidgetKnob: drawing the dial at its turn.
#include "ui/UIWidgetKnob.h"

void UIWidgetKnob::draw(int32_t /*pass*/, const Matrix4& parent, const WidgetCamera& camera,
                        const DrawSettings& settings) {
  if (!hidden()) {
    drawMesh(product(product(parent, transform().matrix()), rotationZ(angle_)), camera, settings,
             ownMesh(), material());
  }
}
