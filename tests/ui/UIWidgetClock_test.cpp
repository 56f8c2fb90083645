#include "ui/UIWidgetClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "support/ProcessObjectsFixture.h"
#include "ui/UIWidgetTuneIndicator.h"

namespace {

constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

class UIWidgetClockTest : public ProcessObjectsTest {};

// The hand's tip, which points up at 0, after the widget's rotation.
Vector3 handTip(const UIWidgetClock& clock) {
  return transformDirection(clock.transform().matrix(), {0, 1, 0});
}

TEST_F(UIWidgetClockTest, ACountingClockCountsSecondsToItsLimitAndMakesExactlyOneTurn) {
  UIWidgetClock clock;
  EXPECT_EQ(clock.getType(), WidgetType::Clock);
  EXPECT_EQ(clock.limit(), 15);
  clock.setLimit(30);
  clock.setCounting(true);
  EXPECT_TRUE(clock.isSettled()) << "a counting clock is always settled";
  clock.update(7500, false);
  EXPECT_FLOAT_EQ(clock.getShown(), 7.5f);
  EXPECT_EQ(clock.target(), 7);
  EXPECT_NEAR(clock.handAngle(), TwoPi / 4.0f, 1e-5f);
  // A quarter turn clockwise as seen: seen mirrored, the tip that pointed up points to +x.
  const Vector3 quarter = handTip(clock);
  EXPECT_NEAR(quarter.x, 1.0f, 1e-5f);
  EXPECT_NEAR(quarter.y, 0.0f, 1e-5f);

  clock.setStopped(true);
  clock.update(1000, false);
  EXPECT_FLOAT_EQ(clock.getShown(), 7.5f) << "stopped";
  clock.resume();
  for (int step = 0; step < 40; ++step) {
    clock.update(1000, false);
  }
  EXPECT_FLOAT_EQ(clock.getShown(), 30.0f) << "it stops at its limit";
  EXPECT_EQ(clock.target(), 30);
  EXPECT_NEAR(clock.handAngle(), TwoPi, 1e-5f);
  const Vector3 round = handTip(clock);
  EXPECT_NEAR(round.x, 0.0f, 1e-5f);
  EXPECT_NEAR(round.y, 1.0f, 1e-5f);

  // A clock without a limit, or showing less than nothing, keeps its hand at twelve.
  clock.setLimit(0);
  clock.update(10, false);
  EXPECT_FLOAT_EQ(clock.handAngle(), 0.0f);
  clock.setLimit(10);
  clock.setCounting(false);
  clock.setValue(-2);
  clock.update(0, false);
  EXPECT_FLOAT_EQ(clock.handAngle(), 0.0f);
}

// Following a number: up at 10 a second, past it, then back onto it with growing speed.
TEST_F(UIWidgetClockTest, AFollowingClockOvershootsAndFallsBackOntoItsTarget) {
  UIWidgetClock clock;
  clock.setLimit(10);
  clock.setValue(3);
  clock.increment();
  EXPECT_EQ(clock.target(), 4);
  EXPECT_FALSE(clock.isSettled());
  float highest = 0.0f;
  bool passedAtTen = false;
  for (int32_t step = 0; step < 200; ++step) {
    const float before = clock.getShown();
    clock.update(10, false);
    if (before < 4.0f && clock.getShown() >= 4.0f) {
      passedAtTen = std::fabs(clock.getShown() - before - 0.1f) < 1e-4f;
    }
    highest = std::max(highest, clock.getShown());
  }
  EXPECT_TRUE(passedAtTen) << "it passes 4 at 10 a second";
  EXPECT_GT(highest, 4.0f) << "it overshoots";
  EXPECT_FLOAT_EQ(clock.getShown(), 4.0f) << "and falls back onto exactly 4";
  EXPECT_TRUE(clock.isSettled());
  EXPECT_LT(clock.speed(), 0.0f);

  // A number beyond the limit is followed only to the limit on the way up.
  clock.setValue(9);
  for (int32_t more = 0; more < 3; ++more) {
    clock.increment();
  }
  for (int32_t step = 0; step < 5; ++step) {
    clock.update(10, false);
  }
  EXPECT_LE(clock.getShown(), 10.1f);
}

// A pulse at rest: up 0.27 by 75 ms, held until 200, half way down at 500, home at 800.
TEST_F(UIWidgetClockTest, ATuneIndicatorPopsUpAndSinksBack) {
  UIWidgetTuneIndicator indicator;
  EXPECT_EQ(indicator.getType(), WidgetType::TuneIndicator);
  EXPECT_EQ(indicator.pulseTimeMs(), 800);
  indicator.update(100, false);
  EXPECT_FLOAT_EQ(indicator.offset(), 0.0f) << "at rest it stays down";
  indicator.pulse();
  struct Step {
    int32_t atMs;
    float offset;
  };
  const std::vector<Step> steps = {{25, 0.09f},   {75, 0.27f},     {199, 0.27f},
                                   {500, 0.135f}, {799, 0.00045f}, {800, 0.0f}};
  int32_t now = 0;
  for (const Step& step : steps) {
    indicator.update(step.atMs - now, false);
    now = step.atMs;
    EXPECT_NEAR(indicator.offset(), step.offset, 1e-5f) << now << " ms";
  }
  indicator.update(1000, false);
  EXPECT_FLOAT_EQ(indicator.offset(), 0.0f);

  // A pulse while up starts from where the marker stands.
  indicator.pulse();
  indicator.update(400, false);  // 0.27 x (1 - 200 / 600) = 0.18
  indicator.pulse();
  indicator.update(25, false);
  EXPECT_NEAR(indicator.offset(), 0.18f + (0.27f - 0.18f) / 3.0f, 1e-5f);
}

}  // namespace
