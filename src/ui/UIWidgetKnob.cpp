/*
 * Turns a dial toward a target angle and keeps its press state. setAngle stores the target and the
 * time, and update walks the angle there call by call. Picking fills the pointer and mouse
 * messages set the state, while pressAt does both at once. A press or drag lasts only while the
 * knob is the hover widget, since update otherwise puts it back to idle.
 */
#include "ui/UIWidgetKnob.h"

#include "platform/WindowMessages.h"

void UIWidgetKnob::update(int32_t elapsedMs, bool /*hold*/) {
  if (turnTimeLeftMs_ > 0) {
    // From 0 to 1 with 100 ms left, a 25 ms step gives 0.25, and the next adds 0.75 * 25 / 75,
    // again 0.25.
    if (elapsedMs < turnTimeLeftMs_) {
      // The rest of the way shrinks with the time left, so the angle moves linearly and meets
      // the target exactly when the time is up.
      angle_ += (targetAngle_ - angle_) * static_cast<float>(elapsedMs) /
                static_cast<float>(turnTimeLeftMs_);
      turnTimeLeftMs_ -= elapsedMs;
    } else {
      angle_ = targetAngle_;
      turnTimeLeftMs_ = -1;
    }
  }
  if (!isHoverWidget()) {
    setState(Idle);
  }
}

float UIWidgetKnob::hitTest(const WidgetRay& ray, float nearest, UIWidget*& hit,
                            TexCoord* texCoord) {
  if (hidden() || !pickable_) {
    return nearest;
  }
  if (texCoord == nullptr) {
    return testOwnMesh(ray, transform().matrix(), nearest, hit, &pointer_);
  }
  const UIWidget* before = hit;
  const float result = testOwnMesh(ray, transform().matrix(), nearest, hit, texCoord);
  // A knob that was the hit already cannot tell a new hit from none, so its pointer stays.
  if (hit == this && before != this) {
    pointer_ = *texCoord;
  }
  return result;
}

bool UIWidgetKnob::onMouse(uint32_t message, uint64_t wParam, int64_t /*lParam*/) {
  if (hidden()) {
    return false;
  }
  if (message == platform::WM_MOUSEMOVE && (wParam & platform::MK_LBUTTON) != 0) {
    setState(Dragging);
  } else if (message == platform::WM_LBUTTONDOWN) {
    setState(Pressed);
  } else if (message == platform::WM_LBUTTONUP) {
    setState(Idle);
  }
  return false;
}

void UIWidgetKnob::pressAt(const TexCoord& pointer) {
  if (hidden()) {
    return;
  }
  pointer_ = pointer;
  setState(Pressed);
}

void UIWidgetKnob::setAngle(float angle, int32_t timeMs) {
  targetAngle_ = angle;
  if (timeMs > 0) {
    turnTimeLeftMs_ = timeMs;
  } else {
    angle_ = angle;
    turnTimeLeftMs_ = -1;
  }
}
