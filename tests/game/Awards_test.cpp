#include "game/Awards.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/GameFlow.h"

namespace {

TEST(AwardsTest, ARunIsRecordedInWholeSecondsFromWhatTheCountersShow) {
  struct Case {
    float shown;
    int32_t timeCounter;     // rounded: Inventor wins and every mode's attempts
    int32_t challengeClock;  // truncated, never below 0: Time-challenge runs
  } cases[] = {
      {0.0f, 0, 0},
      {59.49f, 59, 59},
      {59.5f, 60, 59},
      {60.0f, 60, 60},
      {-1.5f, -1, 0},
      {-0.4f, 0, 0},
      {1e12f, 2147483520, 2147483520},
      {-1e12f, std::numeric_limits<int32_t>::min(), 0},
      {std::numeric_limits<float>::quiet_NaN(), 0, 0},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(secondsFromTimeCounter(test.shown), test.timeCounter) << test.shown;
    EXPECT_EQ(secondsFromChallengeClock(test.shown), test.challengeClock) << test.shown;
  }
}

// The clock starts at -2, so with the default limit of 30 the challenge runs out after 32 s of
// counting, and the clock stays at the limit after that.
TEST(AwardsTest, TheTimeChallengeRunsOutAfterTwoSecondsMoreThanItsLimit) {
  const int32_t limit = GameFlow{}.challengeTimeLimit;
  ASSERT_EQ(limit, 30);
  struct Case {
    float counted;
    float clock;
    bool runOut;
  } cases[] = {
      {0.0f, -2.0f, false}, {2.0f, 0.0f, false},  {31.9f, 29.9f, false},
      {32.0f, 30.0f, true}, {45.0f, 30.0f, true},
  };
  for (const Case& test : cases) {
    const float clock = timeChallengeClock(test.counted, limit);
    EXPECT_FLOAT_EQ(clock, test.clock) << test.counted;
    EXPECT_EQ(timeChallengeRunOut(clock, limit), test.runOut) << test.counted;
  }
  EXPECT_FALSE(timeChallengeRunOut(timeChallengeClock(11.9f, 10), 10));
  EXPECT_TRUE(timeChallengeRunOut(timeChallengeClock(12.0f, 10), 10));
}

}  // namespace
