/*
 * Turns counter readings into a bounded frame time; restart has to come before the first measure,
 * which otherwise counts from reading 0.
 */
#include "app/FrameClock.h"

#include <utility>

#include "core/Timing.h"

FrameClock::FrameClock(std::function<int64_t()> readCounter, int64_t counterFrequency,
                       std::function<void(int32_t)> sleepMs)
    : readCounter_(std::move(readCounter)),
      counterFrequency_(counterFrequency),
      sleepMs_(std::move(sleepMs)) {}

void FrameClock::restart() {
  previousReading_ = readCounter_();
}

uint32_t FrameClock::measure() {
  int64_t reading = readCounter_();
  int32_t elapsed = elapsedMs(previousReading_, reading, counterFrequency_);
  if (elapsed > LongestFrameMs) {
    elapsed = LongestFrameMs;
  } else if (elapsed < ShortestFrameMs) {
    // A pass of 2 ms sleeps 3; if the sleep overruns and 9 ms have gone by, 9 is returned.
    sleepMs_(ShortestFrameMs - elapsed);
    reading = readCounter_();
    elapsed = elapsedMs(previousReading_, reading, counterFrequency_);
  }
  previousReading_ = reading;
  return static_cast<uint32_t>(elapsed);
}
