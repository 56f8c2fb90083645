#include "ui/UIWidgetCounter.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/ProcessObjectsFixture.h"

namespace {

class UIWidgetCounterTest : public ProcessObjectsTest {
 protected:
  static void run(UIWidgetCounter& counter, int32_t totalMs, int32_t stepMs = 10) {
    for (int32_t time = 0; time < totalMs; time += stepMs) {
      counter.update(stepMs, false);
    }
  }
  static std::vector<float> wheels(const UIWidgetCounter& counter) {
    std::vector<float> positions;
    positions.reserve(static_cast<std::size_t>(counter.digitCount()));
    for (int32_t wheel = 0; wheel < counter.digitCount(); ++wheel) {
      positions.push_back(counter.wheelPosition(wheel));
    }
    return positions;
  }
};

void expectWheels(const std::vector<float>& actual, const std::vector<float>& expected,
                  const std::string& what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (std::size_t wheel = 0; wheel < actual.size(); ++wheel) {
    EXPECT_NEAR(actual[wheel], expected[wheel], 1e-3f) << what << ", wheel " << wheel;
  }
}

TEST_F(UIWidgetCounterTest, SetupGivesTheWheelsAndTheLargestValue) {
  struct Case {
    int32_t digits;
    bool timeFormat;
    int32_t maximum;
    int32_t wheels;
  };
  const std::vector<Case> cases = {{4, true, 5999, 4},      {3, false, 999, 3}, {2, false, 99, 2},
                                   {2, true, 59, 2},        {1, false, 9, 1},   {0, false, 0, 0},
                                   {9, false, 999999999, 9}};
  for (const Case& test : cases) {
    UIWidgetCounter counter;
    counter.setup(test.digits, test.timeFormat, false, false);
    EXPECT_EQ(counter.maximum(), test.maximum) << test.digits << " wheels";
    EXPECT_EQ(counter.digitCount(), test.wheels);
  }
  EXPECT_EQ(loggedText(), "");

  // More wheels than a 32-bit value can count with are refused with a line; fewer than none
  // are none.
  UIWidgetCounter counter;
  counter.setup(12, false, false, false);
  EXPECT_EQ(counter.digitCount(), 9);
  EXPECT_TRUE(logged("ERROR: a counter has at most 9 wheels, not 12\n"));
  counter.setup(-3, false, false, false);
  EXPECT_EQ(counter.digitCount(), 0);
  counter.setValue(123);
  run(counter, 100);
  EXPECT_EQ(counter.wheelPosition(0), 0.0f) << "no wheel to read";
  EXPECT_TRUE(counter.wheelDraws().empty());
}

// A plain counter rolls up: 5 steps a second, and 5 plus the steps beyond 3 when further behind.
TEST_F(UIWidgetCounterTest, APlainCounterRollsUpFasterTheFurtherBehindItIs) {
  UIWidgetCounter counter;
  counter.setup(3, false, false, false);
  for (int step = 0; step < 10; ++step) {
    counter.increment();
  }
  EXPECT_EQ(counter.target(), 10);
  EXPECT_FALSE(counter.isSettled());
  counter.update(100, false);
  EXPECT_NEAR(counter.getShown(), 1.2f, 1e-4f) << "12 steps a second at first";
  // From 7 on it is at most 3 behind: 5 a second for the last three steps, 600 ms.
  while (counter.getShown() < 7.0f) {
    counter.update(1, false);
  }
  const float atSeven = counter.getShown();
  counter.update(200, false);
  EXPECT_NEAR(counter.getShown(), atSeven + 1.0f, 1e-3f);
  counter.update(1000, false);
  EXPECT_FLOAT_EQ(counter.getShown(), 10.0f) << "it stops at the target";
  EXPECT_TRUE(counter.isSettled());

  counter.setValue(40);
  counter.rollBack(5);
  EXPECT_FLOAT_EQ(counter.getShown(), 35.0f);
  counter.rollBack(100);
  EXPECT_FLOAT_EQ(counter.getShown(), 0.0f) << "not below 0";
  counter.setValue(20);
  counter.setValue(12);
  counter.update(100, false);
  EXPECT_FLOAT_EQ(counter.getShown(), 12.0f) << "set at once, it does not roll";

  // The largest value caps the increments, not the value set.
  counter.setValue(999);
  counter.increment();
  EXPECT_EQ(counter.target(), 999);
  counter.setValue(5000);
  EXPECT_EQ(counter.target(), 5000);
  counter.increment();
  EXPECT_EQ(counter.target(), 999);
  counter.setValue(std::numeric_limits<int32_t>::max());
  counter.rollBack(std::numeric_limits<int32_t>::min());
  run(counter, 50);
  EXPECT_GE(counter.getShown(), 0.0f) << "huge values are safe";
}

// The wheels follow the shown value like an odometer: the units turn smoothly and each wheel
// above turns on as the one below passes 9 (or 5 for the tens of seconds).
TEST_F(UIWidgetCounterTest, TheWheelsTurnLikeAnOdometerWithMinutesAndSeconds) {
  struct Case {
    const char* what;
    bool timeFormat;
    float shown;
    std::vector<float> wheels;
  };
  const std::vector<Case> cases = {
      {"19.5, plain", false, 19.5f, {9.5f, 1.5f, 0.0f}},
      {"199.5, plain", false, 199.5f, {9.5f, 9.5f, 1.5f}},
      {"42, plain", false, 42.0f, {2.0f, 4.0f, 0.0f}},
      // A wheel between its last two digits carries nothing yet.
      {"18.5, plain", false, 18.5f, {8.5f, 1.0f, 0.0f}},
      {"189.5, plain", false, 189.5f, {9.5f, 8.5f, 1.0f}},
      {"59.5 seconds", true, 59.5f, {9.5f, 5.5f, 0.5f, 0.0f}},
      {"9:59.5", true, 599.5f, {9.5f, 5.5f, 9.5f, 0.5f}},
      {"1:08.5", true, 68.5f, {8.5f, 0.0f, 1.0f, 0.0f}},
      {"49.5 seconds", true, 49.5f, {9.5f, 4.5f, 0.0f, 0.0f}},
      {"8:59.5", true, 539.5f, {9.5f, 5.5f, 8.5f, 0.0f}},
      {"1:23", true, 83.0f, {3.0f, 2.0f, 1.0f, 0.0f}},
      {"a negative value", false, -3.0f, {0.0f, 0.0f, 0.0f}},
  };
  for (const Case& test : cases) {
    UIWidgetCounter counter;
    counter.setup(static_cast<int32_t>(test.wheels.size()), test.timeFormat, false, false);
    // A value with a fraction: half a step short of the next whole one at 5 steps a second.
    const auto whole = static_cast<int32_t>(std::floor(test.shown));
    counter.setValue(whole);
    if (test.shown != static_cast<float>(whole)) {
      counter.setTarget(whole + 1);
      counter.update(100, false);
    } else {
      counter.update(0, false);
    }
    EXPECT_NEAR(counter.getShown(), test.shown, 1e-3f) << test.what;
    expectWheels(wheels(counter), test.wheels, test.what);
  }
}

TEST_F(UIWidgetCounterTest, ATimerCounterCountsSecondsUntilPausedAndStopsAt9959) {
  UIWidgetCounter timer;
  timer.setup(4, true, true, false);
  EXPECT_TRUE(timer.isSettled()) << "a timer is always settled";
  run(timer, 2500, 100);
  EXPECT_NEAR(timer.getShown(), 2.5f, 1e-4f);
  EXPECT_EQ(timer.target(), 2);
  timer.pause();
  run(timer, 1000, 100);
  EXPECT_NEAR(timer.getShown(), 2.5f, 1e-4f) << "frozen";
  timer.resume();
  timer.setValue(5998);
  run(timer, 3000, 100);
  EXPECT_FLOAT_EQ(timer.getShown(), 5999.0f);
  EXPECT_EQ(timer.target(), 5999) << "the target never passes 99:59 either";
  expectWheels(wheels(timer), {9.0f, 5.0f, 9.0f, 9.0f}, "99:59");

  // Hidden, it counts on, but its wheels wait.
  timer.setValue(10);
  timer.hide();
  run(timer, 1000, 100);
  EXPECT_NEAR(timer.getShown(), 11.0f, 1e-3f);
  EXPECT_FLOAT_EQ(timer.wheelPosition(0), 9.0f);
}

// Rolling wheels turn forward only, each on its own at 10 steps a second, and stop on their
// digit.
TEST_F(UIWidgetCounterTest, RollingWheelsTurnForwardEachToItsOwnDigit) {
  UIWidgetCounter counter;
  counter.setup(3, false, false, true);
  counter.setValue(129);
  expectWheels(wheels(counter), {9.0f, 2.0f, 1.0f}, "set at once");
  EXPECT_TRUE(counter.isSettled());
  counter.increment();
  EXPECT_EQ(counter.target(), 130);
  EXPECT_FALSE(counter.isSettled());
  counter.update(50, false);
  expectWheels(wheels(counter), {9.5f, 2.5f, 1.0f}, "50 ms");
  counter.update(50, false);
  expectWheels(wheels(counter), {0.0f, 3.0f, 1.0f}, "100 ms");
  EXPECT_TRUE(counter.isSettled());
  EXPECT_FLOAT_EQ(counter.getShown(), 130.0f);

  // From 9 to 1 the units wheel goes on through 0 rather than back, in 200 ms.
  counter.setValue(9);
  counter.setTarget(1);
  bool passedZero = false;
  int32_t elapsed = 0;
  while (!counter.isSettled() && elapsed < 1000) {
    counter.update(20, false);
    elapsed += 20;
    passedZero = passedZero || counter.wheelPosition(0) < 1.0f;
    EXPECT_TRUE(counter.wheelPosition(0) >= 9.0f || counter.wheelPosition(0) <= 1.0f)
        << "never back through 2 to 8, at " << elapsed << " ms";
  }
  EXPECT_TRUE(passedZero);
  EXPECT_NEAR(elapsed, 200, 20);
  expectWheels(wheels(counter), {1.0f, 0.0f, 0.0f}, "1");

  // A step that would carry a wheel past its digit stops it there, even one that would wrap.
  counter.setValue(7);
  counter.setTarget(9);
  counter.update(150, false);
  EXPECT_NEAR(counter.wheelPosition(0), 8.5f, 1e-4f);
  counter.update(200, false);
  EXPECT_FLOAT_EQ(counter.wheelPosition(0), 9.0f);
  EXPECT_TRUE(counter.isSettled());

  // Held or hidden, the wheels wait; a negative value shows zeros.
  counter.setTarget(5);
  counter.update(100, true);
  EXPECT_FLOAT_EQ(counter.wheelPosition(0), 9.0f);
  counter.setValue(-7);
  expectWheels(wheels(counter), {0.0f, 0.0f, 0.0f}, "negative");
}

TEST_F(UIWidgetCounterTest, ABlankCounterShowsEveryWheelThroughTheBlankWindow) {
  UIWidgetCounter counter;
  counter.setup(4, true, false, false);
  counter.setValue(UIWidgetCounter::Blank);
  counter.update(100, false);
  const auto draws = counter.wheelDraws();
  ASSERT_EQ(draws.size(), 5u) << "four wheels and the colon";
  for (std::size_t draw : {0u, 1u, 3u, 4u}) {
    EXPECT_EQ(draws[draw].window, (std::array<float, 4>{0.3f, 0.1f, 0.2f, 0.85f})) << draw;
  }
}

// The wheels are drawn from the most significant, 0.24 apart, each through its own window; in
// time format the colon stands between wheels 2 and 1, 0.08 wide.
TEST_F(UIWidgetCounterTest, TheWheelsAreDrawnAlongXThroughTheirTextureWindows) {
  UIWidgetCounter counter;
  counter.setup(4, true, false, false);
  counter.setValue(83);  // 01:23
  counter.update(0, false);
  const auto draws = counter.wheelDraws();
  ASSERT_EQ(draws.size(), 5u);
  struct Expected {
    const char* what;
    float x;
    float widthScale;
    std::array<float, 4> window;
  };
  const std::vector<Expected> expected = {
      {"tens of minutes", 0.0f, 1.0f, {0.3f, 0.6f, 0.2f, -0.05f}},
      {"minutes", 0.24f, 1.0f, {0.3f, 0.6f, 0.2f, 0.05f}},
      {"colon", 0.40f, 1.0f / 3.0f, {0.1f, 0.2f, 0.2f, 0.65f}},
      {"tens of seconds", 0.56f, 1.0f, {0.3f, 0.1f, 0.2f, 0.15f}},
      {"seconds", 0.80f, 1.0f, {0.3f, 0.6f, 0.2f, 0.25f}},
  };
  for (std::size_t draw = 0; draw < expected.size(); ++draw) {
    const Vector3 at = transformPoint(draws[draw].matrix, {0, 0, 0});
    EXPECT_NEAR(at.x, expected[draw].x, 1e-5f) << expected[draw].what;
    EXPECT_NEAR(draws[draw].matrix.at(0, 0), expected[draw].widthScale, 1e-5f)
        << expected[draw].what;
    for (std::size_t value = 0; value < 4; ++value) {
      EXPECT_NEAR(draws[draw].window[value], expected[draw].window[value], 1e-5f)
          << expected[draw].what << " " << value;
    }
  }
}

}  // namespace
