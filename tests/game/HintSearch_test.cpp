#include "game/HintSearch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "game/InterfaceFixture.h"
#include "game/LevelList.h"
#include "game/SimulatedHud.h"
#include "game/Solver.h"
#include "puzzle/Puzzle.h"

namespace {

// A level's puzzle played in Inventor mode through its own flow, over the build tree's data.
class HintSearchTest : public InterfaceTest {
 protected:
  PuzzleServices libraries() { return {.assets = &game().assets(), .strings = &game().strings()}; }

  PuzzleFlow& flow() { return *flowHeld_; }

  bool load(const std::string& path) { return flow().load(path, PuzzleRules{}); }

  // Clicks the tile and lets the machine settle.
  void play(int32_t tile) {
    flow().click(tile);
    for (int32_t passed = 0; passed < 1500; passed += Solver::FrameMs) {
      flow().frame(Solver::FrameMs);
    }
  }

  // Runs the hint's frames with that much work each until its search ends.
  void searchToTheEnd(HintSearch& hint, int64_t work) {
    for (int32_t frame = 0; hint.searching() && frame < 1'000'000; ++frame) {
      hint.frame(flow(), work);
    }
  }

  // The length of the shortest solution from the layout, -1 when none lies within the limits.
  int32_t shortest(Solver& solver, const BoardLayout& layout, int64_t maxLayouts) {
    solver.begin(layout, 0, {.maxMoves = 30, .maxLayouts = maxLayouts});
    while (solver.step(INT64_MAX) == SearchState::Searching) {
    }
    const SolveResult& result = solver.result();
    return result.clicks ? static_cast<int32_t>(result.clicks->size()) : -1;
  }

  void SetUp() override {
    InterfaceTest::SetUp();
    flowHeld_.emplace(hud_, libraries());
  }
  void TearDown() override {
    flowHeld_.reset();
    InterfaceTest::TearDown();
  }

  SimulatedHud hud_{GameMode::Inventor};
  std::optional<PuzzleFlow> flowHeld_;
};

TEST_F(HintSearchTest, TheHintedClickLeavesAShorterSolutionOnEveryLevel) {
  // The levels whose searches stay small enough for a test are played from their start and
  // from a few moves away; every level's start, the largest too, is followed by the next test.
  constexpr int64_t TestLayouts = 3000;
  const LevelList* levels = game().levelList();
  ASSERT_NE(levels, nullptr);
  int32_t checked = 0;
  for (std::size_t index = 0; index < levels->count(); ++index) {
    const std::string path = levels->level(index).puzzleFile;
    SCOPED_TRACE(path);
    ASSERT_TRUE(load(path)) << loggedText();
    Solver solver(libraries(), PuzzleRules{}, path);
    ASSERT_TRUE(solver.loadStart() && solver.readCandidateSource());
    for (const uint32_t seed : {0u, 7u}) {
      ASSERT_TRUE(load(path));
      // Two clicks picked from the seed, whatever they move.
      for (uint32_t step = 0; step < seed % 3; ++step) {
        play(static_cast<int32_t>((seed + step * 5) % flow().puzzle()->tiles().size()));
      }
      const BoardLayout before = flow().layout();
      const int32_t moves = shortest(solver, before, TestLayouts);
      if (moves <= 0) {
        continue;
      }
      HintSearch hint(libraries());
      ASSERT_TRUE(hint.request(flow()));
      searchToTheEnd(hint, HintSearch::WorkPerFrame * 100);
      const int32_t hinted = flow().puzzle()->playState().hintTile;
      ASSERT_GE(hinted, 0) << "seed " << seed;
      EXPECT_TRUE(flow().puzzle()->isHighlighted(hinted));
      play(hinted);
      EXPECT_EQ(flow().puzzle()->playState().hintTile, -1) << "the click puts the hint out";
      if (moves > 1) {
        EXPECT_EQ(shortest(solver, flow().layout(), TestLayouts), moves - 1) << "seed " << seed;
      } else {
        EXPECT_TRUE(flow().puzzle()->solved());
      }
      ++checked;
    }
  }
  EXPECT_GE(checked, 40);
}

// On every level, the largest too, clicking only where the hint lights solves the level in
// exactly as many clicks as the hint's first search found, never more than the level's gold:
// one search a level, whose solution answers every request after it at once while the board
// follows it. That the solution is a shortest one is the previous test's, which searches again
// after a hinted click on the levels small enough for that.
TEST_F(HintSearchTest, FollowingTheHintsSolvesEveryLevelWithinItsGold) {
  // Long enough after the last click for a tune's hammers to come round and play it.
  constexpr int32_t TuneWaitMs = 8000;
  const LevelList* levels = game().levelList();
  ASSERT_NE(levels, nullptr);
  for (std::size_t index = 0; index < levels->count(); ++index) {
    const LevelInfo& level = levels->level(index);
    SCOPED_TRACE(level.puzzleFile);
    ASSERT_TRUE(load(level.puzzleFile)) << loggedText();
    HintSearch hint(libraries());
    ASSERT_TRUE(hint.request(flow()));
    searchToTheEnd(hint, INT64_MAX / 2);
    ASSERT_TRUE(hint.solution().clicks.has_value()) << "the hint finds a way from the start";
    const auto moves = static_cast<int32_t>(hint.solution().clicks->size());
    EXPECT_LE(moves, level.movesGold);
    for (int32_t click = 0; click < moves; ++click) {
      ASSERT_FALSE(flow().puzzle()->solved()) << "solved after " << click << " of " << moves;
      if (click > 0) {
        ASSERT_TRUE(hint.request(flow()));
        EXPECT_FALSE(hint.searching()) << "the board is on the known solution's way";
      }
      const int32_t hinted = flow().puzzle()->playState().hintTile;
      ASSERT_GE(hinted, 0) << "click " << click;
      play(hinted);
    }
    for (int32_t waited = 0; !flow().puzzle()->solved() && waited < TuneWaitMs;
         waited += Solver::FrameMs) {
      flow().frame(Solver::FrameMs);
    }
    EXPECT_TRUE(flow().puzzle()->solved()) << moves << " hinted clicks";
  }
}

TEST_F(HintSearchTest, ASecondRequestLightsTheClickAfterAndIsAnsweredAtOnce) {
  ASSERT_TRUE(load("data/puzzles/first-turn.puzzle"));
  HintSearch hint(libraries());
  ASSERT_TRUE(hint.request(flow()));
  searchToTheEnd(hint, HintSearch::WorkPerFrame);
  const auto& clicks = hint.solution().clicks;
  ASSERT_TRUE(clicks && clicks->size() >= 2u);
  EXPECT_EQ(flow().puzzle()->playState().hintTile, (*clicks)[0]);
  ASSERT_TRUE(hint.request(flow()));
  EXPECT_FALSE(hint.searching());
  EXPECT_EQ(flow().puzzle()->playState().hintTile, (*clicks)[1]);
  // After the first click the board is on the solution's way: the next hint needs no search.
  play((*clicks)[0]);
  ASSERT_TRUE(hint.request(flow()));
  EXPECT_FALSE(hint.searching());
  EXPECT_EQ(flow().puzzle()->playState().hintTile, (*clicks)[1]);
}

TEST_F(HintSearchTest, TheSearchOnTheLargestBoardKeepsEachFrameWithinItsSlice) {
  ASSERT_TRUE(load("data/puzzles/the-works.puzzle"));
  HintSearch hint(libraries());
  ASSERT_TRUE(hint.request(flow()));
  int64_t frames = 0;
  while (hint.searching()) {
    const int64_t before = hint.workDone();
    hint.frame(flow());
    EXPECT_LE(hint.workDone() - before, hint.longestSlice()) << "frame " << frames;
    ++frames;
  }
  EXPECT_LE(hint.workDone(), HintSearch::Limits.maxWork + hint.longestSlice());
  EXPECT_TRUE(hint.solution().clicks.has_value());
  EXPECT_GE(flow().puzzle()->playState().hintTile, 0);
}

TEST_F(HintSearchTest, ChallengesGetNoHint) {
  for (const GameMode mode : {GameMode::Time, GameMode::Move}) {
    PuzzleRules rules;
    rules.mode = mode;
    ASSERT_TRUE(flow().load("data/puzzles/first-turn.puzzle", rules));
    HintSearch hint(libraries());
    EXPECT_FALSE(hint.request(flow()));
    hint.frame(flow());
    EXPECT_FALSE(hint.searching());
    EXPECT_EQ(flow().puzzle()->playState().hintTile, -1);
  }
}

}  // namespace
