#pragma once

#include <cstdint>
#include <vector>

// The mean and the 95th percentile of frame times in ms.
struct FrameTimes {
  double mean = 0.0;
  double percentile95 = 0.0;
};

// The mean and 95th percentile of the times; zeros for none.
FrameTimes summarize(std::vector<double> times);

// The time between two counter readings, ms.
double millisecondsBetween(int64_t earlier, int64_t later);
