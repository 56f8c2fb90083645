#include "ui/UIWidgetCounter.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"

namespace {

// Wheel steps a second: a plain counter's least speed, and a rolling wheel's speed.
constexpr float PlainStepsPerSecond = 5.0f;
constexpr float RollingStepsPerSecond = 10.0f;
// A plain counter further behind than this speeds up by the steps beyond it.
constexpr float CatchUpSteps = 3.0f;
constexpr float SettledWithin = 0.0001f;
// The texture windows: the digit column, the base-6 and blank column, the blank and the colon.
constexpr float WindowWidth = 0.3f;
constexpr float WindowHeight = 0.2f;
constexpr float DigitColumn = 0.6f;
constexpr float SixColumn = 0.1f;
constexpr float BlankRow = 0.85f;
constexpr float ColonColumn = 0.2f;
constexpr float ColonRow = 0.65f;
// The shown value is cut to this before it is taken as a whole number of steps.
constexpr float LargestShown = 2.0e9f;

}  // namespace

void UIWidgetCounter::setup(int32_t digitCount, bool timeFormat, bool timerMode, bool rollingMode) {
  if (digitCount > MaxWheels) {
    logError("ERROR: a counter has at most 9 wheels, not %d\n", digitCount);
  }
  const int32_t count = std::clamp(digitCount, 0, MaxWheels);
  timeFormat_ = timeFormat;
  timerMode_ = timerMode;
  rollingMode_ = rollingMode;
  wheels_.assign(static_cast<std::size_t>(count), 0.0f);
  int64_t maximum = 0;
  if (count > 0) {
    maximum = timeFormat ? 6 : 10;
    for (int32_t wheel = 1; wheel < count; ++wheel) {
      maximum *= 10;
    }
    maximum -= 1;
  }
  maximum_ = static_cast<int32_t>(maximum);
}

int32_t UIWidgetCounter::wheelBase(int32_t wheel) const {
  return timeFormat_ && wheel == 1 ? 6 : 10;
}

int32_t UIWidgetCounter::digitOf(int64_t value, int32_t wheel) const {
  if (value < 0) {
    return 0;
  }
  for (int32_t lower = 0; lower < wheel; ++lower) {
    value /= wheelBase(lower);
  }
  return static_cast<int32_t>(value % wheelBase(wheel));
}

float UIWidgetCounter::wheelPosition(int32_t wheel) const {
  return wheel >= 0 && wheel < digitCount() ? wheels_[static_cast<std::size_t>(wheel)] : 0.0f;
}

void UIWidgetCounter::setValue(int32_t value) {
  target_ = value;
  shown_ = static_cast<float>(value);
  if (rollingMode_) {
    for (int32_t wheel = 0; wheel < digitCount(); ++wheel) {
      wheels_[static_cast<std::size_t>(wheel)] = static_cast<float>(digitOf(value, wheel));
    }
  }
}

void UIWidgetCounter::increment() {
  target_ = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(target_) + 1, maximum_));
}

void UIWidgetCounter::rollBack(int32_t amount) {
  shown_ = static_cast<float>(std::max<int64_t>(static_cast<int64_t>(target_) - amount, 0));
}

bool UIWidgetCounter::isSettled() const {
  return timerMode_ || std::fabs(shown_ - static_cast<float>(target_)) < SettledWithin;
}

void UIWidgetCounter::update(int32_t elapsedMs, bool hold) {
  const auto elapsed = static_cast<float>(elapsedMs);
  if (target_ != Blank) {
    if (!timerMode_ && !rollingMode_) {
      const auto target = static_cast<float>(target_);
      if (shown_ < target) {
        const float behind = target - shown_;
        const float speed = behind > CatchUpSteps ? PlainStepsPerSecond + behind - CatchUpSteps
                                                  : PlainStepsPerSecond;
        shown_ = std::min(shown_ + elapsed * speed / 1000.0f, target);
      }
    } else if (timerMode_ && !frozen_) {
      // The limit is applied before the target is taken, so the target never reads 100:00.
      shown_ = std::min(shown_ + elapsed / 1000.0f, static_cast<float>(TimerLimit));
      target_ = static_cast<int32_t>(std::trunc(shown_));
    }
  }
  if (hidden() || hold) {
    return;
  }
  if (rollingMode_) {
    rollWheels(elapsedMs);
  } else {
    followShownValue();
  }
}

/* Each wheel turns forward only, wrapping past its top, until it shows the target's digit; it
   stops on the digit in the step that would take it there or past it. Measured as the distance
   forward to the digit, a long step that would wrap round past the digit stops too. */
void UIWidgetCounter::rollWheels(int32_t elapsedMs) {
  if (std::fabs(shown_ - static_cast<float>(target_)) <= SettledWithin) {
    return;
  }
  const float step = static_cast<float>(elapsedMs) * RollingStepsPerSecond / 1000.0f;
  bool allThere = true;
  for (int32_t wheel = 0; wheel < digitCount(); ++wheel) {
    float& position = wheels_[static_cast<std::size_t>(wheel)];
    const auto base = static_cast<float>(wheelBase(wheel));
    const auto digit = static_cast<float>(digitOf(target_, wheel));
    if (position != digit) {
      const float ahead = std::fmod(digit - position + base, base);
      position = step < ahead ? std::fmod(position + step, base) : digit;
    }
    allThere = allThere && position == digit;
  }
  if (allThere) {
    shown_ = static_cast<float>(target_);
  }
}

/* The wheels follow the shown value like an odometer: the units wheel turns smoothly, and each
   wheel above it turns on from its digit by as much as the wheel below is past its last digit,
   so that a carry rolls in with the units. */
void UIWidgetCounter::followShownValue() {
  if (wheels_.empty()) {
    return;
  }
  if (shown_ < 0.0f) {
    std::fill(wheels_.begin(), wheels_.end(), 0.0f);
    return;
  }
  const float shown = std::min(shown_, LargestShown);
  const auto whole = static_cast<int64_t>(std::trunc(shown));
  const std::size_t count = wheels_.size();
  wheels_[0] = std::fmod(shown, 10.0f);
  std::size_t carriedFrom = 1;
  if (timeFormat_) {
    if (count > 1) {
      wheels_[1] = static_cast<float>((whole / 10) % 6);
      if (wheels_[0] > 9.0f) {
        wheels_[1] += wheels_[0] - 9.0f;
      }
    }
    if (count > 2) {
      wheels_[2] = static_cast<float>((whole / 60) % 10);
      if (wheels_[1] > 5.0f) {
        wheels_[2] += wheels_[1] - 5.0f;
      }
    }
    int64_t divisor = 600;
    for (std::size_t wheel = 3; wheel < count; ++wheel, divisor *= 10) {
      wheels_[wheel] = static_cast<float>((whole / divisor) % 10);
    }
    carriedFrom = 3;
  } else {
    int64_t divisor = 10;
    for (std::size_t wheel = 1; wheel < count; ++wheel, divisor *= 10) {
      wheels_[wheel] = static_cast<float>((whole / divisor) % 10);
    }
  }
  for (std::size_t wheel = carriedFrom; wheel < count; ++wheel) {
    if (wheels_[wheel - 1] > 9.0f) {
      wheels_[wheel] += wheels_[wheel - 1] - 9.0f;
    }
  }
}

std::vector<UIWidgetCounter::WheelDraw> UIWidgetCounter::wheelDraws() const {
  std::vector<WheelDraw> draws;
  Matrix4 matrix = identity();
  for (int32_t wheel = digitCount() - 1; wheel >= 0; --wheel) {
    const float window = (wheels_[static_cast<std::size_t>(wheel)] - 0.5f) / 10.0f;
    if (target_ == Blank) {
      draws.push_back({matrix, {WindowWidth, SixColumn, WindowHeight, BlankRow}});
    } else if (timeFormat_ && wheel == 1) {
      draws.push_back({matrix, {WindowWidth, SixColumn, WindowHeight, window}});
    } else {
      draws.push_back({matrix, {WindowWidth, DigitColumn, WindowHeight, window}});
    }
    if (timeFormat_ && wheel == 2 && digitSpacing_ != 0.0f) {
      const float narrowing = colonGap_ / digitSpacing_;
      draws.push_back(
          {product(product(matrix, translation((digitSpacing_ + colonGap_) / 2.0f, 0.0f, 0.0f)),
                   scaling(narrowing, 1.0f, 1.0f)),
           {WindowWidth * narrowing, ColonColumn, WindowHeight, ColonRow}});
      matrix = product(matrix, translation(digitSpacing_ + colonGap_, 0.0f, 0.0f));
    } else {
      matrix = product(matrix, translation(digitSpacing_, 0.0f, 0.0f));
    }
  }
  return draws;
}
