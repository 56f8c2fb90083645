// UIWidgetClock: drawing the hand.
#include "ui/UIWidgetClock.h"

// The matrix carries the rotation update last set, so while held the hand keeps its old angle.
void UIWidgetClock::draw(int32_t /*pass*/, const Matrix4& parent, const WidgetCamera& camera,
                         const DrawSettings& settings) {
  if (!hidden()) {
    drawMesh(product(parent, transform().matrix()), camera, settings, ownMesh(), material());
  }
}
