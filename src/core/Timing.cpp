/*
 * Turns the ticks between two counter readings into whole milliseconds.
 */
#include "core/Timing.h"

#include "platform/Clock.h"

int32_t elapsedMs(int64_t earlierReading, int64_t laterReading, int64_t counterFrequency) {
  // Subtracting as integers first keeps large readings from losing ticks in the double.
  const double ticks = static_cast<double>(laterReading - earlierReading);
  return static_cast<int32_t>(ticks / static_cast<double>(counterFrequency) * 1000.0);
}

int32_t elapsedMs(int64_t earlierReading, int64_t laterReading) {
  return elapsedMs(earlierReading, laterReading, platform::counterFrequency());
}
