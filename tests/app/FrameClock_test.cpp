#include "app/FrameClock.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace {

// Counter readings in microsecond ticks, handed out one by one.
struct ScriptedCounter {
  std::deque<int64_t> readings;
  std::vector<int32_t> sleeps;

  FrameClock clock() {
    return FrameClock(
        [this] {
          const int64_t reading = readings.front();
          readings.pop_front();
          return reading;
        },
        1000000, [this](int32_t milliseconds) { sleeps.push_back(milliseconds); });
  }
};

TEST(FrameClockTest, MeasuresThePassAndCapsOrPadsIt) {
  struct Case {
    const char* name;
    std::deque<int64_t> readings;  // the previous pass, then this pass's readings
    uint32_t frameMs;
    std::vector<int32_t> sleeps;
  };
  const Case cases[] = {
      {"ordinary pass", {0, 16700}, 16, {}},
      {"exactly five", {0, 5000}, 5, {}},
      // 2 ms sleeps the 3 left and takes the new measure as it is, even if it is still short
      // or longer than the floor.
      {"short pass", {0, 2000, 5300}, 5, {3}},
      {"still short after the sleep", {0, 2000, 4100}, 4, {3}},
      {"long sleep", {0, 2900, 9000}, 9, {3}},
      {"dragged window", {0, 2000000}, 500, {}},
      {"at the cap", {0, 500000}, 500, {}},
      {"just above the cap", {0, 500999}, 500, {}},
      // Any pass over the cap counts as the cap, not only the ones past twice it.
      {"a millisecond over the cap", {0, 501000}, 500, {}},
      {"half as long again as the cap", {0, 750000}, 500, {}},
      {"just under twice the cap", {0, 999000}, 500, {}},
  };
  for (const auto& testCase : cases) {
    ScriptedCounter counter{testCase.readings, {}};
    FrameClock clock = counter.clock();
    clock.restart();
    EXPECT_EQ(clock.measure(), testCase.frameMs) << testCase.name;
    EXPECT_EQ(counter.sleeps, testCase.sleeps) << testCase.name;
    EXPECT_TRUE(counter.readings.empty()) << testCase.name;
  }
}

TEST(FrameClockTest, TheLastReadingStartsTheNextPass) {
  ScriptedCounter counter{{1000, 3000, 6000, 26000, 2026000}, {}};
  FrameClock clock = counter.clock();
  clock.restart();
  EXPECT_EQ(clock.measure(), 5u);    // 2 ms, slept, then 5 ms from 1000 to 6000
  EXPECT_EQ(clock.measure(), 20u);   // from 6000
  EXPECT_EQ(clock.measure(), 500u);  // 2000 ms from 26000, capped
  EXPECT_EQ(counter.sleeps, (std::vector<int32_t>{3}));
}

}  // namespace
