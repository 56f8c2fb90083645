/*
 * Advances the pulse clock and derives the marker's height from it in three stages: rise, hold and
 * sink.
 */
#include "ui/UIWidgetTuneIndicator.h"

namespace {

constexpr float Height = 0.27f;
constexpr int32_t RiseMs = 75;
constexpr int32_t HoldUntilMs = 200;

}  // namespace

void UIWidgetTuneIndicator::update(int32_t elapsedMs, bool /*hold*/) {
  if (pulseTimeMs_ > PulseLength) {
    return;
  }
  pulseTimeMs_ += elapsedMs;
  const auto time = static_cast<float>(pulseTimeMs_);
  if (pulseTimeMs_ < RiseMs) {
    // Rising from the stored start avoids a jump when a pulse restarts midway: from 0.1, 30 ms
    // gives 0.1 + 0.17 * 0.4 = 0.168.
    offset_ = pulseStartOffset_ + (Height - pulseStartOffset_) * time / RiseMs;
  } else if (pulseTimeMs_ < HoldUntilMs) {
    offset_ = Height;
  } else if (pulseTimeMs_ < PulseLength) {
    // At 500 ms half of the 600 ms descent is over, leaving 0.135.
    offset_ = Height * (1.0f - (time - HoldUntilMs) / (PulseLength - HoldUntilMs));
  } else {
    offset_ = 0.0f;
  }
}
