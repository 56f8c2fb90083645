/*
 * Turns counter readings into milliseconds and a run's frame times into the two figures the frame
 * benchmarks print.
 */
#include "FrameTimes.h"

#include <algorithm>
#include <cstddef>

#include "platform/Clock.h"

FrameTimes summarize(std::vector<double> times) {
  FrameTimes result;
  if (times.empty()) {
    return result;
  }
  double total = 0.0;
  for (const double time : times) {
    total += time;
  }
  result.mean = total / static_cast<double>(times.size());
  std::sort(times.begin(), times.end());
  // Rounds to the nearest rank: 600 times give 0.95 * 599 + 0.5 = 569.55, so index 569.
  const auto at = static_cast<std::size_t>(0.95 * static_cast<double>(times.size() - 1) + 0.5);
  result.percentile95 = times[at];
  return result;
}

double millisecondsBetween(int64_t earlier, int64_t later) {
  return static_cast<double>(later - earlier) * 1000.0 /
         static_cast<double>(platform::counterFrequency());
}
