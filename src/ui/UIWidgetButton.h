#pragma once

#include <array>
#include <cstdint>

#include "ui/UIWidget.h"

class Animation;

// A button pressed with a click: it plays its push animation, then its release animation, and
// a millisecond clock started at the end of the push tells the game flow when its two timed
// events are due (an action 100 ms after the press, another one 800 ms after it, and so on).
class UIWidgetButton : public UIWidget {
 public:
  // The button's states.
  static constexpr int32_t Idle = 1;
  static constexpr int32_t Pushing = 5;
  static constexpr int32_t Releasing = 6;
  static constexpr int32_t Released = 3;
  // How many timed events a press has.
  static constexpr int32_t EventCount = 2;

  WidgetType getType() const override { return WidgetType::Button; }
  // Runs the press clock, and unless hidden or held plays the push, then the release, copying
  // the playing animation's transform into the button's. A missing animation counts as ended
  // at once, so the press still completes.
  void update(int32_t elapsedMs, bool hold) override;
  // Unless hidden, the base test in the placement's space, with no texture coordinates.
  float hitTest(const WidgetRay& ray, float nearest, UIWidget*& hit, TexCoord* texCoord) override;
  // A left-button press on a shown button starts the push (again, when it is not idle), makes
  // the button the focus widget and plays the button-press sound. Always false.
  bool onMouse(uint32_t message, uint64_t wParam, int64_t lParam) override;
  // True whenever the button is not idle.
  bool isAnimating() const override { return getState() != Idle; }

  // Unless hidden, draws the mesh at parent x placement x transform. Needs a current GL
  // context.
  void draw(int32_t pass, const Matrix4& parent, const WidgetCamera& camera,
            const DrawSettings& settings);

  // Back to idle: both animations reset, the press clock stopped and neither event fired.
  void reset();
  // True exactly once per press: in the first call in which the event has not fired yet and
  // the press clock has reached the delay. An event of 2 or more (or below 0) logs "ERROR:
  // eventId out of range in UIWidgetButton::timedEvent\n" and gives false.
  bool timedEvent(int32_t eventId, int32_t delayMs);
  // Whether the event has fired since the last reset; out of range as for timedEvent.
  bool hasFired(int32_t eventId) const;

  // Places the button in its parent; the animations move it within the placement.
  Transform& placement() { return placement_; }
  const Transform& placement() const { return placement_; }
  // The push and release animations (borrowed); the interface gives every button both.
  void setAnimations(Animation* push, Animation* release) {
    push_ = push;
    release_ = release;
  }
  // Milliseconds since the push ended, -1 while the clock is stopped.
  int32_t pressClockMs() const { return pressClockMs_; }

 private:
  bool eventInRange(int32_t eventId) const;

  Transform placement_;
  Animation* push_ = nullptr;
  Animation* release_ = nullptr;
  int32_t pressClockMs_ = -1;
  std::array<bool, EventCount> fired_{};
};
