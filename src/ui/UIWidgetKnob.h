#pragma once

#include <cstdint>

#include "ui/UIWidget.h"

// A dial: it reports where on its collision mesh the cursor points while it is pressed or
// dragged, and turns about its local z axis to an angle at once or over a time (the volume and
// resolution dials, the display-mode switch, the level list's scroll knobs, the HUD's award
// wheels).
class UIWidgetKnob : public UIWidget {
 public:
  // The knob's states; the game flow sets Handled after acting on a press or a drag.
  static constexpr int32_t Idle = 1;
  static constexpr int32_t Handled = 3;
  static constexpr int32_t Pressed = 5;
  static constexpr int32_t Dragging = 9;

  WidgetType getType() const override { return WidgetType::Knob; }
  // Runs a turn under way (hidden knobs turn too), then drops to idle unless the knob is the
  // hover widget.
  void update(int32_t elapsedMs, bool hold) override;
  // Unless hidden or not pickable, the base test (the turn is not looked at). The pointer
  // takes the hit's texture coordinates: with the caller's output only when the knob became
  // the hit widget, without one on any hit of its collision mesh.
  float hitTest(const WidgetRay& ray, float nearest, UIWidget*& hit, TexCoord* texCoord) override;
  // Unless hidden: a move with the left button held drags, a left press presses, a left
  // release goes back to idle. Always false.
  bool onMouse(uint32_t message, uint64_t wParam, int64_t lParam) override;

  // Unless hidden, a press pointing at the texture coordinates, as a click there makes one:
  // the keyboard's and a controller's way of turning the dial to a value.
  void pressAt(const TexCoord& pointer);

  // Unless hidden, draws the mesh at parent x transform x (turn about z by the angle). Needs a
  // current GL context.
  void draw(int32_t pass, const Matrix4& parent, const WidgetCamera& camera,
            const DrawSettings& settings);

  // Turns to the angle (radians) over the time; a time of 0 or less sets it at once and ends
  // any turn under way.
  virtual void setAngle(float angle, int32_t timeMs);

  float angle() const { return angle_; }
  float targetAngle() const { return targetAngle_; }
  // Milliseconds of the turn still to go, -1 when none is under way.
  int32_t turnTimeLeftMs() const { return turnTimeLeftMs_; }
  // Where the last pick ray met the collision mesh, texture coordinates (u, v).
  const TexCoord& pointer() const { return pointer_; }
  bool pickable() const { return pickable_; }
  void setPickable(bool pickable) { pickable_ = pickable; }

 private:
  bool pickable_ = true;
  TexCoord pointer_{};
  float angle_ = 0.0f;
  float targetAngle_ = 0.0f;
  int32_t turnTimeLeftMs_ = -1;
};
