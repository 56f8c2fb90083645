#include "app/FrameClock.h"

#include <utility>

#include "core/Timing.h"

namespace {

// Microseconds between two readings of at most a second or so apart: the floor is compared in
// microseconds, since whole milliseconds would let a 60 Hz cap run at 62.
int64_t elapsedUs(int64_t earlierReading, int64_t laterReading, int64_t counterFrequency) {
  return (laterReading - earlierReading) * 1000000 / counterFrequency;
}

}  // namespace

FrameClock::FrameClock(std::function<int64_t()> readCounter, int64_t counterFrequency,
                       std::function<void(int32_t)> sleepMs)
    : readCounter_(std::move(readCounter)),
      counterFrequency_(counterFrequency),
      sleepMs_(std::move(sleepMs)) {}

void FrameClock::capFrames(int32_t framesPerSecond) {
  shortestFrameUs_ =
      framesPerSecond > 0 ? 1000000 / framesPerSecond : ShortestFrameMs * int64_t{1000};
}

void FrameClock::restart() {
  previousReading_ = readCounter_();
}

uint32_t FrameClock::measure() {
  int64_t reading = readCounter_();
  int32_t elapsed = elapsedMs(previousReading_, reading, counterFrequency_);
  if (elapsed > LongestFrameMs) {
    elapsed = LongestFrameMs;
  } else if (const int64_t passUs = elapsedUs(previousReading_, reading, counterFrequency_);
             passUs < shortestFrameUs_) {
    sleepMs_(static_cast<int32_t>((shortestFrameUs_ - passUs + 999) / 1000));
    reading = readCounter_();
    elapsed = elapsedMs(previousReading_, reading, counterFrequency_);
  }
  previousReading_ = reading;
  return static_cast<uint32_t>(elapsed);
}
