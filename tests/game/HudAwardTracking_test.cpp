#include "game/HudAwardTracking.h"

#include <gtest/gtest.h>

#include <numbers>

#include "game/ProgressTestSupport.h"

namespace {

class HudAwardTrackingTest : public ProgressTest {
 protected:
  // Gold, silver and bronze at 60, 90 and 120 s and at 10, 14 and 20 moves.
  LevelInfo level() {
    levels_ = levelList({{0, 0, 60, 90, 120, 10, 14, 20}});
    return levels_.level(0);
  }

 private:
  LevelList levels_;
};

TEST_F(HudAwardTrackingTest, ALoadedPuzzleStartsWithGoldInReach) {
  const HudAwardTracking tracking = startAwardTracking(level());
  EXPECT_EQ(tracking.timeAwardLevel, 0);
  EXPECT_EQ(tracking.moveAwardLevel, 0);
  EXPECT_EQ(tracking.nextTimeThreshold, 60);
  EXPECT_EQ(tracking.nextMovesThreshold, 10);
  EXPECT_FLOAT_EQ(tracking.nextNoticeSeconds, 54.5f);
}

// A whole run, frame by frame: the notice sounds 5.5 s before each time threshold, the time
// wheel turns once the shown time is more than 0.5 s past one, the moves wheel as soon as the
// moves exceed one.
TEST_F(HudAwardTrackingTest, TheWheelsTurnAndTheNoticesSoundAsTheRunPassesEachThreshold) {
  const LevelInfo info = level();
  HudAwardTracking tracking = startAwardTracking(info);
  struct Frame {
    int32_t moves;
    float seconds;
    HudAwardChanges changes;
    int32_t timeLevel;
    int32_t moveLevel;
    int32_t nextTime;
    int32_t nextMoves;
    float nextNotice;
  } frames[] = {
      {0, 54.4f, {false, false, false}, 0, 0, 60, 10, 54.5f},
      {0, 54.5f, {false, true, false}, 0, 0, 60, 10, 84.5f},
      {10, 60.5f, {false, false, false}, 0, 0, 60, 10, 84.5f},  // equal to gold is gold
      {11, 60.6f, {true, false, true}, 1, 1, 90, 14, 84.5f},
      {14, 84.5f, {false, true, false}, 1, 1, 90, 14, 114.5f},
      {15, 91.0f, {true, false, true}, 2, 2, 120, 20, 114.5f},
      {15, 114.5f, {false, true, false}, 2, 2, 120, 20, 214.5f},
      {21, 121.0f, {true, false, true}, 3, 3, 120, 20, 214.5f},
      // Nothing is left to lose or to warn of.
      {40, 400.0f, {false, false, false}, 3, 3, 120, 20, 214.5f},
  };
  for (const Frame& frame : frames) {
    const HudAwardChanges changes = trackAwards(tracking, info, frame.moves, frame.seconds);
    EXPECT_EQ(changes.moveAwardLost, frame.changes.moveAwardLost) << frame.seconds;
    EXPECT_EQ(changes.timeNotice, frame.changes.timeNotice) << frame.seconds;
    EXPECT_EQ(changes.timeAwardLost, frame.changes.timeAwardLost) << frame.seconds;
    EXPECT_EQ(tracking.timeAwardLevel, frame.timeLevel) << frame.seconds;
    EXPECT_EQ(tracking.moveAwardLevel, frame.moveLevel) << frame.seconds;
    EXPECT_EQ(tracking.nextTimeThreshold, frame.nextTime) << frame.seconds;
    EXPECT_EQ(tracking.nextMovesThreshold, frame.nextMoves) << frame.seconds;
    EXPECT_FLOAT_EQ(tracking.nextNoticeSeconds, frame.nextNotice) << frame.seconds;
  }
}

TEST_F(HudAwardTrackingTest, AFrameFarPastEveryThresholdTakesOneStepOfEach) {
  const LevelInfo info = level();
  HudAwardTracking tracking = startAwardTracking(info);
  for (int32_t frame = 1; frame <= 4; ++frame) {
    const HudAwardChanges changes = trackAwards(tracking, info, 50, 500.0f);
    EXPECT_EQ(changes.moveAwardLost, frame <= 3) << frame;
    EXPECT_EQ(changes.timeAwardLost, frame <= 3) << frame;
    EXPECT_EQ(tracking.timeAwardLevel, std::min(frame, 3));
    EXPECT_EQ(tracking.moveAwardLevel, std::min(frame, 3));
  }
}

// Help forfeits both awards at once from wherever the run stands, turning only the wheels not
// yet past bronze, and nothing is left for the run to lose or warn of afterwards.
TEST_F(HudAwardTrackingTest, HelpPutsTheTimeAndMovesAwardsOutOfReach) {
  const LevelInfo info = level();
  struct Case {
    int32_t moves;
    float seconds;
    bool moveWheelTurns;
    bool timeWheelTurns;
  } cases[] = {
      {0, 0.0f, true, true},
      {15, 91.0f, true, true},
      {21, 10.0f, false, true},
      {0, 121.0f, true, false},
  };
  for (const Case& test : cases) {
    HudAwardTracking tracking = startAwardTracking(info);
    for (int32_t frame = 0; frame < 3; ++frame) {
      trackAwards(tracking, info, test.moves, test.seconds);
    }
    const HudAwardChanges changes = forfeitAwards(tracking);
    EXPECT_EQ(changes.moveAwardLost, test.moveWheelTurns) << test.moves << " " << test.seconds;
    EXPECT_EQ(changes.timeAwardLost, test.timeWheelTurns) << test.moves << " " << test.seconds;
    EXPECT_FALSE(changes.timeNotice);
    EXPECT_EQ(tracking.timeAwardLevel, 3);
    EXPECT_EQ(tracking.moveAwardLevel, 3);
    const HudAwardChanges again = forfeitAwards(tracking);
    EXPECT_FALSE(again.moveAwardLost || again.timeAwardLost);
    const HudAwardChanges later = trackAwards(tracking, info, 100, 1000.0f);
    EXPECT_FALSE(later.moveAwardLost || later.timeAwardLost);
  }
}

TEST_F(HudAwardTrackingTest, AWheelTurnsAQuarterPerAwardLost) {
  EXPECT_FLOAT_EQ(awardWheelAngle(0), 0.0f);
  EXPECT_NEAR(awardWheelAngle(1), 1.5708f, 1e-4f);
  EXPECT_FLOAT_EQ(awardWheelAngle(3), 1.5f * std::numbers::pi_v<float>);
  EXPECT_EQ(AwardWheelTurnMs, 500);
}

}  // namespace
