#include "app/FramePacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "FakeWindow.h"
#include "support/ProcessObjectsFixture.h"

namespace {

// A microsecond counter that moves on by the time each pass takes to draw and by the time slept
// at each sleep, so the frame rate is the clock's own and not the machine's.
struct SimulatedTime {
  int64_t nowUs = 0;
  int64_t drawUs = 0;  // what each pass takes before it is measured
};

class FramePacerTest : public ProcessObjectsTest {
 protected:
  // The passes that end within the simulated second after `warmUpSeconds`, each pass measured
  // by the clock and watched by the pacer as the main loop does.
  int32_t passesInOneSecond(int32_t warmUpSeconds) {
    const int64_t startUs = time.nowUs + warmUpSeconds * int64_t{1000000};
    const int64_t endUs = startUs + 1000000;
    int32_t passes = 0;
    clock.restart();
    while (time.nowUs < endUs) {
      time.nowUs += time.drawUs;
      pacer.watch(clock.measure());
      if (time.nowUs >= startUs && time.nowUs < endUs) {
        ++passes;
      }
    }
    return passes;
  }

  SimulatedTime time;
  FakeWindow window;
  FrameClock clock{[this] { return time.nowUs; }, 1000000,
                   [this](int32_t milliseconds) { time.nowUs += milliseconds * int64_t{1000}; }};
  FramePacer pacer{window, clock};
};

TEST_F(FramePacerTest, TheSwapIntervalFollowsThePreferenceAndWhatTheDriverTakes) {
  struct Case {
    const char* name;
    bool intervalImmediate;
    std::vector<int32_t> taken;  // the intervals the driver takes
    std::vector<int32_t> asked;
    bool capped;
  };
  const Case cases[] = {
      {"adaptive sync", false, {-1, 0, 1}, {-1}, false},
      {"plain sync where adaptive is missing", false, {0, 1}, {-1, 1}, false},
      {"no sync at all", false, {0}, {-1, 1}, true},
      {"immediate presents", true, {-1, 0, 1}, {0}, false},
  };
  for (const Case& testCase : cases) {
    clearLogged();
    window.swapIntervals.clear();
    window.swapIntervalTaken = [&testCase](int32_t interval) {
      return std::find(testCase.taken.begin(), testCase.taken.end(), interval) !=
             testCase.taken.end();
    };
    pacer.start(testCase.intervalImmediate);
    EXPECT_EQ(window.swapIntervals, testCase.asked) << testCase.name;
    EXPECT_EQ(pacer.capped(), testCase.capped) << testCase.name;
    EXPECT_EQ(logged("Frames capped at 60 a second: the driver offers no vertical sync.\n"),
              testCase.capped)
        << testCase.name;
  }
}

TEST_F(FramePacerTest, WithoutSyncTheFramesKeepToTheDisplaysRefreshRate) {
  struct Case {
    const char* name;
    int32_t refreshRate;  // what the display says, 0 for nothing
    int32_t cap;
    int64_t drawUs;
  };
  const Case cases[] = {
      {"an unknown display at 60", 0, 60, 2000},
      {"a 75 Hz display", 75, 75, 2000},
      {"a 144 Hz display", 144, 144, 1000},
      {"a pass that draws nearly a whole refresh", 60, 60, 15000},
  };
  for (const Case& testCase : cases) {
    window.refreshRateValue = testCase.refreshRate;
    window.swapIntervalTaken = [](int32_t) { return false; };
    time.drawUs = testCase.drawUs;
    pacer.start(false);
    const int32_t passes = passesInOneSecond(0);
    EXPECT_GE(passes, testCase.cap * 9 / 10) << testCase.name;
    EXPECT_LE(passes, testCase.cap * 11 / 10) << testCase.name;
  }
}

TEST_F(FramePacerTest, ASyncTheDisplayDoesNotKeepIsCappedOnceItShows) {
  window.swapIntervalTaken = [](int32_t) { return true; };
  time.drawUs = 1000;
  pacer.start(false);
  EXPECT_FALSE(pacer.capped());
  const int32_t passes = passesInOneSecond(1);
  EXPECT_TRUE(pacer.capped());
  EXPECT_GE(passes, 54);
  EXPECT_LE(passes, 66);
  EXPECT_TRUE(
      logged("Frames capped at 60 a second: the display does not wait for vertical sync.\n"));
}

TEST_F(FramePacerTest, ASyncThatHoldsIsLeftAloneAndImmediatePresentsRunFree) {
  window.swapIntervalTaken = [](int32_t) { return true; };
  // Each present waits for the refresh, so each pass takes one.
  time.drawUs = 16667;
  pacer.start(false);
  passesInOneSecond(1);
  EXPECT_FALSE(pacer.capped());

  time.drawUs = 1000;
  pacer.start(true);
  EXPECT_EQ(passesInOneSecond(1), 1000 / FrameClock::ShortestFrameMs);
  EXPECT_FALSE(pacer.capped());
}

}  // namespace
