/*
 * Checks how play moves from puzzle to puzzle when no title screen picks one, and the small
 * display of clock, moves and iris used meanwhile. Each request leaves a path in
 * flow.pendingPuzzleName, and taken() reads and clears it, so the next check sees only a new
 * request. The first puzzle comes from the environment variable if it is set, otherwise from the
 * level list; later ones follow from the puzzle asked for last.
 */
#include "app/PlayWithoutTitle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/GameFlow.h"
#include "game/LevelList.h"
#include "support/ProcessObjectsFixture.h"

namespace {

class PlayWithoutTitleTest : public ProcessObjectsTest {
 protected:
  void SetUp() override {
    ProcessObjectsTest::SetUp();
    // A value left in the shell that runs the tests would take the place of the first level.
    unsetenv(PlayWithoutTitle::PuzzleVariable);
    ASSERT_TRUE(levels.load(fixturePath("levels/base.txt"), 0, 1000));
    ASSERT_EQ(levels.count(), 2u);
  }
  void TearDown() override {
    // setenv changes the whole process, so a name set here would reach tests that run later.
    unsetenv(PlayWithoutTitle::PuzzleVariable);
    ProcessObjectsTest::TearDown();
  }

  // Takes the name the game flow was asked for, as the main loop does.
  std::string taken() {
    // A missing request then shows as a failed comparison, not as an exception from an empty
    // optional.
    const std::string name = flow.pendingPuzzleName.value_or("(none)");
    flow.pendingPuzzleName.reset();
    return name;
  }

  LevelList levels;
  GameFlow flow;
  PlayWithoutTitle play;
};

TEST_F(PlayWithoutTitleTest, StartsOnTheFirstLevelAndPlaysTheLevelsRoundInOrder) {
  ASSERT_TRUE(play.askForFirstPuzzle(flow, &levels));
  EXPECT_EQ(taken(), "data/puzzles/firstGear.puzzle");
  play.askForNextPuzzle(flow, &levels);
  EXPECT_EQ(taken(), "data/puzzles/steamWorks.puzzle");
  play.askForNextPuzzle(flow, &levels);
  EXPECT_EQ(taken(), "data/puzzles/firstGear.puzzle") << "the last level is followed by the first";
}

TEST_F(PlayWithoutTitleTest, ThePuzzleTheEnvironmentNamesComesFirst) {
  setenv(PlayWithoutTitle::PuzzleVariable, "data/puzzles/steamWorks.puzzle", 1);
  ASSERT_TRUE(play.askForFirstPuzzle(flow, &levels));
  EXPECT_EQ(taken(), "data/puzzles/steamWorks.puzzle");
  // steamWorks is the second of two levels, so the step after it wraps to the first.
  play.askForNextPuzzle(flow, &levels);
  EXPECT_EQ(taken(), "data/puzzles/firstGear.puzzle");

  // A puzzle the list does not hold is followed by the first level; without a list, by itself.
  setenv(PlayWithoutTitle::PuzzleVariable, "tests/mine.puzzle", 1);
  ASSERT_TRUE(play.askForFirstPuzzle(flow, nullptr));
  EXPECT_EQ(taken(), "tests/mine.puzzle");
  play.askForNextPuzzle(flow, nullptr);
  EXPECT_EQ(taken(), "tests/mine.puzzle");
  play.askForNextPuzzle(flow, &levels);
  EXPECT_EQ(taken(), "data/puzzles/firstGear.puzzle");
}

TEST_F(PlayWithoutTitleTest, WithNeitherAListNorAPuzzleNothingIsAskedFor) {
  // An empty variable counts as unset.
  setenv(PlayWithoutTitle::PuzzleVariable, "", 1);
  EXPECT_FALSE(play.askForFirstPuzzle(flow, nullptr));
  EXPECT_FALSE(flow.pendingPuzzleName.has_value());
  EXPECT_EQ(loggedText(),
            "No puzzle to start on: the level list is missing or empty and TARN_PUZZLE is not "
            "set.\n");
}

TEST_F(PlayWithoutTitleTest, TheDisplayCountsRunsTheClockAndShutsItsIrisAtOnce) {
  EXPECT_TRUE(play.irisShut()) << "shut before the first puzzle";
  play.reset();
  play.advance(500);
  EXPECT_EQ(play.clockSeconds(), 0.0f) << "stopped until play starts";
  play.unpause();
  EXPECT_FALSE(play.irisShut());
  EXPECT_FALSE(play.irisClosing());
  // 1500 ms is 1.5 s, which a float holds exactly, so EXPECT_EQ is enough.
  play.advance(1500);
  play.onMove();
  play.onMove();
  EXPECT_EQ(play.clockSeconds(), 1.5f);
  EXPECT_EQ(play.moveCount(), 2);
  play.pause();
  play.advance(1000);
  EXPECT_EQ(play.clockSeconds(), 1.5f);
  // No time is advanced before the checks: closing and shut hold together at once.
  play.closeIris();
  EXPECT_TRUE(play.irisClosing());
  EXPECT_TRUE(play.irisShut());
  play.reset();
  EXPECT_EQ(play.moveCount(), 0);
  EXPECT_EQ(play.clockSeconds(), 0.0f);
}

}  // namespace
