#include "game/Debrief.h"

#include <gtest/gtest.h>

#include <map>
#include <numbers>
#include <string>

#include "audio/SoundIds.h"
#include "game/PlayerProgress.h"

namespace {

using namespace ProgressFlag;

constexpr float QuarterTurn = std::numbers::pi_v<float> / 2.0f;

// Animation lengths unlike each other, so a sound timed by the wrong one shows.
int32_t lengthOf(std::string_view animation) {
  static const std::map<std::string, int32_t, std::less<>> lengths = {
      {"animDebriefRotDone90", 400},   {"animDebriefRotTime90", 310},
      {"animDebriefRotTime180", 520},  {"animDebriefRotTime270", 730},
      {"animDebriefRotMoves90", 300},  {"animDebriefRotMoves180", 510},
      {"animDebriefRotMoves270", 720}, {"animDebriefRot0", 100},
  };
  const auto found = lengths.find(animation);
  return found == lengths.end() ? -1 : found->second;
}

std::optional<DebriefSound> sound(int32_t soundId, int32_t delayMs) {
  return DebriefSound{soundId, delayMs};
}

// A first completion with gold time (no time threshold passed) and silver moves (one passed).
TEST(DebriefTest, AFirstWinWithGoldTimeAndSilverMovesTurnsEachPrismInItsTurn) {
  const DebriefPlan plan = planDebrief(0, 0, 1, false, lengthOf);
  EXPECT_EQ(plan.completion.animation, "animDebriefRotDone90");
  EXPECT_EQ(plan.time.animation, "animDebriefRotTime270");
  EXPECT_EQ(plan.moves.animation, "animDebriefRotMoves180");
  EXPECT_EQ(plan.completion.startDelayMs, 1200);
  EXPECT_EQ(plan.time.startDelayMs, 1950);
  EXPECT_EQ(plan.moves.startDelayMs, 2700);
  for (const DebriefPrism* prism : {&plan.completion, &plan.time, &plan.moves}) {
    EXPECT_FLOAT_EQ(prism->startAngle, 0.0f);
  }
  const std::array<std::optional<DebriefSound>, 6> sounds = {
      sound(TableSound::AwardRotate90, 1200),  sound(TableSound::AwardChimeGold, 1200 + 400),
      sound(TableSound::AwardRotate270, 1950), sound(TableSound::AwardChimeGold, 1950 + 730),
      sound(TableSound::AwardRotate180, 2700), sound(TableSound::AwardChimeSilver, 2700 + 510),
  };
  EXPECT_EQ(plan.sounds, sounds);
  EXPECT_FALSE(plan.tripleGold);
  EXPECT_EQ(plan.boardMesh, "meshUIDebrief");
  EXPECT_EQ(plan.continuePosition, (Vector3{-0.96f, -1.5f, -1.75f}));
}

// Done before with gold time and bronze moves; this run is gold again on time and silver on
// moves: only the moves prism turns, by a quarter, and it starts first.
TEST(DebriefTest, AReplayTurnsOnlyWhatItImprovesFromWhereItWas) {
  const DebriefPlan plan =
      planDebrief(Completed | TimeBronze | TimeGold | MovesBronze, 0, 1, false, lengthOf);
  EXPECT_EQ(plan.completion.animation, "animDebriefRot0");
  EXPECT_FLOAT_EQ(plan.completion.startAngle, QuarterTurn);
  EXPECT_EQ(plan.time.animation, "animDebriefRot0");
  EXPECT_FLOAT_EQ(plan.time.startAngle, 3 * QuarterTurn);
  EXPECT_EQ(plan.time.startDelayMs, 1200);
  EXPECT_EQ(plan.moves.animation, "animDebriefRotMoves90");
  EXPECT_FLOAT_EQ(plan.moves.startAngle, QuarterTurn);
  EXPECT_EQ(plan.moves.startDelayMs, 1200);
  const std::array<std::optional<DebriefSound>, 6> sounds = {
      std::nullopt,
      std::nullopt,
      std::nullopt,
      std::nullopt,
      sound(TableSound::AwardRotate90, 1200),
      sound(TableSound::AwardChimeSilver, 1200 + 300),
  };
  EXPECT_EQ(plan.sounds, sounds);
}

// Gold before, bronze now: the prism shows the run's award and does not turn back.
TEST(DebriefTest, APoorerRunShowsItsOwnAwardWithoutTurningBackwards) {
  const DebriefPlan plan = planDebrief(Completed | TimeGold | MovesSilver, 2, 3, false, lengthOf);
  EXPECT_EQ(plan.time.animation, "animDebriefRot0");
  EXPECT_FLOAT_EQ(plan.time.startAngle, QuarterTurn);
  EXPECT_EQ(plan.moves.animation, "animDebriefRot0");
  EXPECT_FLOAT_EQ(plan.moves.startAngle, 0.0f);
  for (const auto& queued : plan.sounds) {
    EXPECT_FALSE(queued.has_value());
  }
}

TEST(DebriefTest, GoldTimeAndGoldMovesInOneRunShowTheTripleGoldBoard) {
  const DebriefPlan plan = planDebrief(Completed | TimeGold | MovesGold, 0, 0, false, lengthOf);
  EXPECT_TRUE(plan.tripleGold);
  EXPECT_EQ(plan.boardMesh, "meshUIDebriefTripleGold");
  EXPECT_EQ(plan.continuePosition, (Vector3{-0.96f, -2.6f, -1.75f}));
  // Bronze time and bronze moves from nothing: one quarter each, bronze chimes.
  const DebriefPlan bronze = planDebrief(Completed, 2, 2, false, lengthOf);
  EXPECT_EQ(bronze.sounds[3], sound(TableSound::AwardChimeBronze, 1200 + 310));
  EXPECT_EQ(bronze.sounds[5], sound(TableSound::AwardChimeBronze, 1950 + 300));
  EXPECT_FALSE(bronze.tripleGold);
}

// A helped run earns nothing for its time and moves, gold or not: only a first completion
// turns, and its line takes the star's place on the tall board.
TEST(DebriefTest, AHelpedRunTurnsOnlyTheCompletionAndShowsItsLineOnTheTallBoard) {
  struct Case {
    int32_t previousFlags;
    const char* completion;
  } cases[] = {{0, "animDebriefRotDone90"}, {Completed | TimeBronze, "animDebriefRot0"}};
  for (const Case& test : cases) {
    const DebriefPlan plan = planDebrief(test.previousFlags, 0, 0, true, lengthOf);
    EXPECT_EQ(plan.completion.animation, test.completion);
    EXPECT_EQ(plan.time.animation, "animDebriefRot0");
    EXPECT_EQ(plan.moves.animation, "animDebriefRot0");
    for (std::size_t slot = 2; slot < plan.sounds.size(); ++slot) {
      EXPECT_FALSE(plan.sounds[slot].has_value()) << slot;
    }
    EXPECT_FALSE(plan.tripleGold);
    EXPECT_TRUE(plan.helpLine);
    EXPECT_EQ(plan.boardMesh, "meshUIDebriefTripleGold");
    EXPECT_EQ(plan.continuePosition, (Vector3{-0.96f, -2.6f, -1.75f}));
  }
}

}  // namespace
