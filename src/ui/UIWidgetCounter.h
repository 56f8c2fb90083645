#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ui/UIWidget.h"

// A mechanical counter: a row of digit wheels drawn with one mesh whose texture holds the
// digits in a column, each wheel showing its digit through a window of texture coordinates. It
// can count seconds by itself (timer mode), roll up smoothly to a new value (plain mode), or
// turn each wheel on its own like an odometer (rolling mode), and it can show minutes and
// seconds with a colon (time format). Wheel 0 is the units (of seconds); the last wheel the most
// significant. A target of -1 shows blank wheels.
class UIWidgetCounter : public UIWidget {
 public:
  // The most wheels a counter has: ten would count past what a 32-bit value holds.
  static constexpr int32_t MaxWheels = 9;
  // The largest value a timer counter reaches, 99:59.
  static constexpr int32_t TimerLimit = 5999;
  // The target that shows blank wheels.
  static constexpr int32_t Blank = -1;

  // One drawing of the counter's mesh: its matrix under parent x transform, and the texture
  // window s' = s su + ou, t' = t sv + ov.
  struct WheelDraw {
    Matrix4 matrix;
    std::array<float, 4> window{};
  };

  WidgetType getType() const override { return WidgetType::Counter; }
  // Moves the shown value toward the target (plain), counts seconds (timer, unless frozen) or
  // turns the wheels one by one (rolling), then, unless hidden or held, sets the wheels.
  void update(int32_t elapsedMs, bool hold) override;
  // Never hits.
  float hitTest(const WidgetRay& /*ray*/, float nearest, UIWidget*& /*hit*/,
                TexCoord* /*texCoord*/) override {
    return nearest;
  }

  // Unless hidden, with mesh and material, draws every wheel (and the colon) as wheelDraws
  // says. Needs a current GL context.
  void draw(int32_t pass, const Matrix4& parent, const WidgetCamera& camera,
            const DrawSettings& settings);

  // Sets the wheels up: the count (0 to 9; more logs "ERROR: a counter has at most 9 wheels,
  // not %d\n" and gets 9, fewer than 0 gets 0), the flags, every wheel at 0, and the maximum
  // (6 with time format, else 10) x 10^(count - 1) - 1.
  void setup(int32_t digitCount, bool timeFormat, bool timerMode, bool rollingMode);
  // Shows the value at once (not clamped to the maximum); in rolling mode every wheel is set to
  // its digit.
  void setValue(int32_t value);
  // Moves the target alone: a plain counter rolls up to it, rolling wheels turn to its digits.
  void setTarget(int32_t value) { target_ = value; }
  // One more, but not above the maximum.
  void increment();
  // Starts the shown value the amount below the target (not below 0), so the counter rolls up.
  void rollBack(int32_t amount);
  // A frozen timer counter does not count.
  void pause() { frozen_ = true; }
  void resume() { frozen_ = false; }
  float getShown() const { return shown_; }
  // True in timer mode; otherwise when the shown value has reached the target.
  bool isSettled() const;

  // The mesh's drawings from the most significant wheel to wheel 0, each a digit spacing
  // further along local x, with the colon after wheel 2 in time format.
  std::vector<WheelDraw> wheelDraws() const;

  int32_t target() const { return target_; }
  int32_t maximum() const { return maximum_; }
  int32_t digitCount() const { return static_cast<int32_t>(wheels_.size()); }
  // The wheel's position, 0 up to its base (a fraction between two digits); 0 out of range.
  float wheelPosition(int32_t wheel) const;
  bool timeFormat() const { return timeFormat_; }
  bool timerMode() const { return timerMode_; }
  bool rollingMode() const { return rollingMode_; }
  bool frozen() const { return frozen_; }
  void setDigitSpacing(float spacing) { digitSpacing_ = spacing; }
  void setColonGap(float gap) { colonGap_ = gap; }

 private:
  // 10, or 6 for the tens of seconds in time format.
  int32_t wheelBase(int32_t wheel) const;
  // The digit wheel shows for the value (0 for a negative value).
  int32_t digitOf(int64_t value, int32_t wheel) const;
  void rollWheels(int32_t elapsedMs);
  void followShownValue();

  int32_t target_ = 0;
  float digitSpacing_ = 0.24f;
  float colonGap_ = 0.08f;
  bool timerMode_ = false;
  bool rollingMode_ = false;
  float shown_ = 0.0f;
  std::vector<float> wheels_;
  bool timeFormat_ = false;
  int32_t maximum_ = 999;
  bool frozen_ = false;
};
