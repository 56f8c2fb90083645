#pragma once

#include <cstdint>

#include "ui/UIWidget.h"

// The hand of the challenge clock: it turns once round for its limit, either counting seconds
// by itself or following a number (the moves) with a springy motion: it runs up at a steady
// rate and falls back onto the number with growing speed.
class UIWidgetClock : public UIWidget {
 public:
  WidgetType getType() const override { return WidgetType::Clock; }
  // Counts seconds up to the limit (counting, unless stopped) or follows the target; then,
  // unless hidden or held, turns the hand clockwise as seen by the shown share of the limit.
  void update(int32_t elapsedMs, bool hold) override;
  // Never hits.
  float hitTest(const WidgetRay& /*ray*/, float nearest, UIWidget*& /*hit*/,
                TexCoord* /*texCoord*/) override {
    return nearest;
  }

  // Unless hidden, with a mesh, draws the hand at parent x transform. Needs a current GL
  // context.
  void draw(int32_t pass, const Matrix4& parent, const WidgetCamera& camera,
            const DrawSettings& settings);

  // Shows the value at once.
  void setValue(int32_t value) {
    target_ = value;
    shown_ = static_cast<float>(value);
  }
  // Moves the target alone: a following clock's hand runs up or falls back onto it.
  void setTarget(int32_t value) { target_ = value; }
  // One more (not past the largest 32-bit value).
  void increment();
  // A stopped counting clock does not count.
  void resume() { stopped_ = false; }
  void setStopped(bool stopped) { stopped_ = stopped; }
  void setCounting(bool counting) { counting_ = counting; }
  // The value of one full turn (seconds or moves); a limit of 0 or less keeps the hand at 12.
  void setLimit(int32_t limit) { limit_ = limit; }
  float getShown() const { return shown_; }
  // True when counting; otherwise when the shown value has reached the target.
  bool isSettled() const;

  // The hand's turn, radians clockwise as seen: a full turn for the limit.
  float handAngle() const;
  int32_t target() const { return target_; }
  bool counting() const { return counting_; }
  bool stopped() const { return stopped_; }
  int32_t limit() const { return limit_; }
  float speed() const { return speed_; }

 private:
  int32_t target_ = 0;
  bool counting_ = false;
  int32_t limit_ = 15;
  float shown_ = 0.0f;
  float speed_ = 0.0f;
  bool stopped_ = false;
};
