#include "core/Timing.h"

#include <gtest/gtest.h>

namespace {

TEST(TimingTest, ElapsedMillisecondsTruncateTowardZero) {
  struct Case {
    int64_t earlier, later, frequency;
    int32_t expected;
  } cases[] = {
      {0, 1000000, 1000000, 1000},  // a frequency's worth of ticks is one second
      {5, 6, 1000000, 0},           // one tick is less than a millisecond
      {100, 2099, 1000000, 1},      // 1.999 ms counts as 1
      {0, 3999, 1000, 3999},        // a millisecond counter
      {1000, 0, 1000, -1000},       // a reading before the earlier one gives a negative time
  };
  for (const auto& c : cases) {
    EXPECT_EQ(elapsedMs(c.earlier, c.later, c.frequency), c.expected);
  }
}

}  // namespace
