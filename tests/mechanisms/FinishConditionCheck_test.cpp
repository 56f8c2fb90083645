/*
 * Checks when the goals of a level count as met. Most tests parse a goal from text and judge it
 * with conditionHolds against a context built from the fixture's tiles, spaces, leak count, times
 * and game mode, so a test can change a member and simply ask again. In the goals a tile number is
 * the order in which addTile was called, while a target is an index into spaces; the tests place
 * tiles so that the two can differ.
 */
#include "mechanisms/FinishConditionCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mechanisms/BoardSpace.h"
#include "mechanisms/FinishCondition.h"
#include "mechanisms/GadgetChime.h"
#include "mechanisms/Tile.h"
#include "support/OpenTextFile.h"
#include "support/ProcessObjectsFixture.h"

namespace {

class FinishConditionCheckTest : public ProcessObjectsTest {
 protected:
  // A goal that cannot be parsed is reported here with its text, but null is still returned, so
  // holds checks for it before judging the goal.
  std::unique_ptr<FinishCondition> read(const std::string& text) {
    OpenTextFile file(writeTempFile("goal.txt", text));
    std::unique_ptr<FinishCondition> condition = readFinishCondition(file.reader);
    EXPECT_NE(condition, nullptr) << text;
    return condition;
  }

  bool holds(const std::string& text) {
    const std::unique_ptr<FinishCondition> condition = read(text);
    return condition && conditionHolds(*condition, context());
  }

  // The tiles are held by unique_ptr and cannot be copied, so the context only refers to them.
  // Build a new one after addTile, because a growing vector may move its storage.
  ConditionContext context() const {
    ConditionContext context;
    context.tiles = tiles;
    context.boardSpaces = spaces;
    context.leakCount = leakCount;
    context.lastClickTime = lastClickTime;
    context.now = now;
    context.gameMode = gameMode;
    return context;
  }

  // Links tile and space both ways, as goals may look from either side. A negative space leaves
  // the tile off the board, and any other must be below 3, the size of spaces. Each tile has its
  // own allocation, so returned references and the pointers in spaces survive later calls.
  Tile& addTile(int32_t space) {
    tiles.push_back(std::make_unique<Tile>());
    Tile& tile = *tiles.back();
    tile.setPosition(space);
    if (space >= 0) {
      spaces[static_cast<size_t>(space)].tile = &tile;
    }
    return tile;
  }

  std::vector<std::unique_ptr<Tile>> tiles;
  std::vector<BoardSpace> spaces = std::vector<BoardSpace>(3);
  int32_t leakCount = 0;
  uint32_t lastClickTime = 0;
  uint32_t now = 0;
  GameMode gameMode = GameMode::Inventor;
};

// The tune of three notes 500 ms apart after two seconds of silence, struck with the given
// gaps (milliseconds between strikes, after the silence).
struct TuneCase {
  std::vector<int32_t> gaps;
  bool holds;
};

TEST_F(FinishConditionCheckTest, TuneHoldsOnlyForItsIntervalsAfterASilence) {
  // The goal asks for three notes with 500 ms between them, give or take 50. Gaps of 540 and 460
  // are 40 off and pass, 450 and 550 are exactly 50 off and still pass, 560 and 440 are 60 off and
  // fail. A fourth strike spoils the tune although its last three notes are spaced correctly.
  const std::vector<TuneCase> cases = {
      {{500, 500}, true},       {{560, 440}, false}, {{540, 460}, true}, {{450, 550}, true},
      {{500, 500, 500}, false}, {{1000}, false},     {{}, false},
  };
  for (const TuneCase& test : cases) {
    GadgetChime chime;
    chime.update(2000, Matrix4{});
    chime.strike(true);
    for (const int32_t gap : test.gaps) {
      chime.update(gap, Matrix4{});
      chime.strike(true);
    }
    auto condition =
        read("FINISHCONDITION tune { WINDOWSIZE 2000 TIMEERROR 50 INTERVALS 3 0 500 500 }");
    auto& tune = static_cast<ConditionPlayTune&>(*condition);
    // The text does not say which chime to listen to, so it has to be attached after reading.
    tune.chime = &chime;
    EXPECT_EQ(conditionHolds(tune, context()), test.holds) << ::testing::PrintToString(test.gaps);

    // The tune is over once the time since its last note leaves the first interval.
    chime.update(60, Matrix4{});
    EXPECT_FALSE(conditionHolds(tune, context())) << ::testing::PrintToString(test.gaps);
  }
}

TEST_F(FinishConditionCheckTest, TuneWithoutChimeOrIntervalsNeverHoldsUnlessDisabled) {
  GadgetChime chime;
  auto noIntervals = read("FINISHCONDITION tune { WINDOWSIZE 0 }");
  static_cast<ConditionPlayTune&>(*noIntervals).chime = &chime;
  EXPECT_FALSE(conditionHolds(*noIntervals, context()));
  // No chime is attached through holds, so this goal cannot be met; the disabled one below holds
  // even so.
  EXPECT_FALSE(holds("FINISHCONDITION tune { WINDOWSIZE 0 INTERVALS 1 10000 }"));
  EXPECT_TRUE(holds("FINISHCONDITION tune { ENABLED false }"));
}

// Speed goals compare the configured engine speed times the ratio, with its sign.
TEST_F(FinishConditionCheckTest, SpeedKeepsTheDirection) {
  Tile& engine = addTile(0);
  engine.power.engineSpeed = 2.0f;
  engine.power.engineRunning = true;
  engine.power.driver = &engine;
  engine.power.ratio = 1.0f;
  Tile& backwards = addTile(1);
  backwards.power.driver = &engine;
  // The speed is 2 times -0.5, that is -1. The comparison is strict, so lessThan -1 fails and
  // lessThan -0.99 holds.
  backwards.power.ratio = -0.5f;
  // Eased speed is not what counts.
  backwards.power.speed = 5.0f;

  struct Case {
    const char* goal;
    bool holds;
  };
  const std::vector<Case> cases = {
      {"FINISHCONDITION speed { tile 1 comparison greaterThan 0 }", false},
      {"FINISHCONDITION speed { tile 1 comparison lessThan 0 }", true},
      {"FINISHCONDITION speed { tile 1 comparison lessThan -1 }", false},
      {"FINISHCONDITION speed { tile 1 comparison lessThan -0.99 }", true},
      {"FINISHCONDITION speed { tile 0 comparison greaterThan 1.5 }", true},
      {"FINISHCONDITION speed { tile 2 comparison lessThan 10 }", false},
      {"FINISHCONDITION speed { tile -1 comparison lessThan 10 }", false},
      // Without a comparison line any speed will do; a misspelt comparison word is refused
      // when the goal is read instead.
      {"FINISHCONDITION speed { tile 1 }", true},
  };
  // Tiles 2 and -1 do not exist, and such a goal fails even where a speed of 0 would pass the
  // comparison.
  for (const Case& test : cases) {
    EXPECT_EQ(holds(test.goal), test.holds) << test.goal;
  }
  // With the engine stopped the speed counts as 0, which is above -0.1 but not below 0.
  engine.power.engineRunning = false;
  EXPECT_TRUE(holds("FINISHCONDITION speed { tile 1 comparison greaterThan -0.1 }"));
  EXPECT_FALSE(holds("FINISHCONDITION speed { tile 1 comparison lessThan 0 }"));
}

TEST_F(FinishConditionCheckTest, BoardGoals) {
  // Tile 0 stands on space 2 and tile 1 on space 0, so a mix-up of tile and space numbers shows in
  // the results.
  Tile& engine = addTile(2);
  engine.power.engineRunning = true;
  engine.setName("tileCrank");
  addTile(0);

  struct Case {
    const char* goal;
    bool holds;
  };
  const std::vector<Case> cases = {
      {"FINISHCONDITION powered { TILEID 0 }", true},
      {"FINISHCONDITION powered { TILEID 1 }", false},
      {"FINISHCONDITION powered { TILEID 2 }", false},
      {"FINISHCONDITION location { tile 0 target 2 }", true},
      {"FINISHCONDITION location { tile 1 target 2 }", false},
      {"FINISHCONDITION location { tile 7 target -1 }", false},
      {"FINISHCONDITION tileName { target 2 name tileCrank }", true},
      {"FINISHCONDITION tileName { target 2 name tilecrank }", false},
      {"FINISHCONDITION tileName { target 0 name tileCrank }", false},
      {"FINISHCONDITION tileName { target 1 name tileCrank }", false},
      {"FINISHCONDITION tileName { target 3 name tileCrank }", false},
      {"FINISHCONDITION leakCount { NUMLEAKS 0 }", true},
      {"FINISHCONDITION leakCount { NUMLEAKS 1 }", false},
      {"FINISHCONDITION pressurized { PIPETILE 0 0 }", false},
  };
  // Missing tiles, empty spaces and targets beyond the board make a goal fail. That includes tile
  // 7 with target -1: a tile that does not exist is not taken for one that is off the board.
  for (const Case& test : cases) {
    EXPECT_EQ(holds(test.goal), test.holds) << test.goal;
  }
  // The number of leaks must match exactly, neither more nor fewer.
  leakCount = 1;
  EXPECT_FALSE(holds("FINISHCONDITION leakCount { NUMLEAKS 0 }"));
  EXPECT_TRUE(holds("FINISHCONDITION leakCount { NUMLEAKS 1 }"));
}

TEST_F(FinishConditionCheckTest, NoTouchCountsFromTheLastClickExceptInTimeMode) {
  const char* goal = "FINISHCONDITION noTouch { TIME 3000 }";
  struct Case {
    uint32_t lastClick;
    uint32_t now;
    bool holds;
  };
  // More than TIME must have passed: 3000 ms is not enough, 3001 is. The last two cases cross the
  // wrap of the 32-bit clock, where unsigned subtraction still gives the true distance: from
  // 0xFFFFFF00 to 3000 is 256 + 3000 = 3256 ms, to 2000 only 2256.
  const std::vector<Case> cases = {
      {1000, 4000, false},
      {1000, 4001, true},
      {0xFFFFFF00u, 3000, true},
      {0xFFFFFF00u, 2000, false},
  };
  for (const Case& test : cases) {
    lastClickTime = test.lastClick;
    now = test.now;
    EXPECT_EQ(holds(goal), test.holds) << test.lastClick << " " << test.now;
  }
  gameMode = GameMode::Time;
  // No time at all has passed since the click, yet in this mode the goal holds.
  lastClickTime = now = 5000;
  EXPECT_TRUE(holds(goal));
}

TEST_F(FinishConditionCheckTest, OrHoldsWhenOneGroupHoldsEntirely) {
  addTile(0);
  struct Case {
    const char* goal;
    bool holds;
  };
  // The number after "or" counts the groups, the one after GROUP its goals. No groups at all
  // fails, but an empty group holds, having no goal that could fail. In the third case the second
  // group decides; in the fourth one goal of two is not enough.
  const std::vector<Case> cases = {
      {"FINISHCONDITION or 0 { }", false},
      {"FINISHCONDITION or 1 { GROUP 0 { } }", true},
      {"FINISHCONDITION or 2 { GROUP 1 { FINISHCONDITION location { tile 0 target 1 } }"
       " GROUP 2 { FINISHCONDITION location { tile 0 target 0 }"
       " FINISHCONDITION leakCount { NUMLEAKS 0 } } }",
       true},
      {"FINISHCONDITION or 1 { GROUP 2 { FINISHCONDITION location { tile 0 target 0 }"
       " FINISHCONDITION leakCount { NUMLEAKS 2 } } }",
       false},
      {"FINISHCONDITION or 1 { GROUP 1 { FINISHCONDITION or 1 { GROUP 0 { } } } }", true},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(holds(test.goal), test.holds) << test.goal;
  }
}

TEST_F(FinishConditionCheckTest, AllGoalsMustHoldAndNoGoalsNeverSolve) {
  addTile(0);
  std::vector<std::unique_ptr<FinishCondition>> goals;
  // An empty list of goals does not hold, unlike an empty group inside "or", so a level without
  // goals is not solved at once.
  EXPECT_FALSE(allConditionsHold(goals, context()));
  goals.push_back(read("FINISHCONDITION location { tile 0 target 0 }"));
  EXPECT_TRUE(allConditionsHold(goals, context()));
  goals.push_back(read("FINISHCONDITION leakCount { NUMLEAKS 3 }"));
  EXPECT_FALSE(allConditionsHold(goals, context()));
}

}  // namespace
