/*
 * Turns a cursor ray into a place on the track, and a value into a place for the tab. hitTest
 * stores the track's texture coordinates for getPointer, while onMouse changes only the state.
 * Neither moves the tab; that takes a call to setValue.
 */
#include "ui/UIWidgetSlider.h"

#include "platform/WindowMessages.h"

float UIWidgetSlider::hitTest(const WidgetRay& ray, float nearest, UIWidget*& hit,
                              TexCoord* /*texCoord*/) {
  if (collisionMesh() == nullptr) {
    return nearest;
  }
  Matrix4 toPlacement;
  // A placement that can't be inverted, such as one scaled to 0, leaves the ray in the parent's
  // space.
  if (!inverse(placement_.matrix(), toPlacement)) {
    toPlacement = identity();
  }
  const Vector3 origin = transformPoint(toPlacement, ray.origin);
  Vector3 direction = transformDirection(toPlacement, ray.direction);
  // A scaled placement changes the direction's length, so it is brought back to 1 before the test.
  normalize(direction);
  return takeHit(collisionMesh()->intersectRay(origin, direction, &pointer_), nearest, hit);
}

bool UIWidgetSlider::onMouse(uint32_t message, uint64_t wParam, int64_t /*lParam*/) {
  if (hidden()) {
    return false;
  }
  if (message == platform::WM_MOUSEMOVE) {
    setState((wParam & platform::MK_LBUTTON) != 0 ? Dragging : Idle);
  } else if (message == platform::WM_LBUTTONDOWN) {
    setState(Pressed);
  } else if (message == platform::WM_LBUTTONUP) {
    setState(Idle);
  }
  return false;
}

void UIWidgetSlider::setValue(float value) {
  // Written so that a value that is not a number fails the first test and becomes 0.
  const float clamped = value >= 0.0f ? (value <= 1.0f ? value : 1.0f) : 0.0f;
  // On the default track from y = 1.5 to -1.5, a value of 0.25 gives y = 0.75.
  transform().setPosition(trackStart_ + (trackEnd_ - trackStart_) * clamped);
}
