#include "ui/UIWidgetClock.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// The following hand runs up at this many steps a millisecond, and falls back with a speed
// that grows by the deceleration a millisecond up to the fastest fall.
constexpr float RiseSpeed = 0.01f;
constexpr float Deceleration = 0.0003f;
constexpr float FastestFall = -0.02f;
constexpr float SettledWithin = 0.0001f;

}  // namespace

void UIWidgetClock::increment() {
  if (target_ < std::numeric_limits<int32_t>::max()) {
    ++target_;
  }
}

bool UIWidgetClock::isSettled() const {
  return counting_ || std::fabs(shown_ - static_cast<float>(target_)) < SettledWithin;
}

void UIWidgetClock::update(int32_t elapsedMs, bool hold) {
  const auto elapsed = static_cast<float>(elapsedMs);
  if (counting_) {
    if (!stopped_) {
      shown_ = std::min(shown_ + elapsed / 1000.0f, static_cast<float>(limit_));
      target_ = static_cast<int32_t>(std::trunc(shown_));
    }
  } else {
    const auto followed = static_cast<float>(std::min(target_, limit_));
    if (shown_ < followed) {
      speed_ = RiseSpeed;
      shown_ += elapsed * RiseSpeed;
    } else if (shown_ > followed) {
      speed_ = std::max(speed_ - Deceleration * elapsed, FastestFall);
      shown_ += elapsed * speed_;
      shown_ = std::max(shown_, static_cast<float>(target_));
    }
  }
  if (!hidden() && !hold) {
    transform().setRotation({0.0f, 0.0f, -1.0f}, handAngle());
  }
}

float UIWidgetClock::handAngle() const {
  if (limit_ <= 0) {
    return 0.0f;
  }
  return 2.0f * std::numbers::pi_v<float> * std::max(shown_, 0.0f) / static_cast<float>(limit_);
}
