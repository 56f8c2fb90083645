/*
 * Checks what a typed command word does once it is recognised: print the statistics, set the
 * challenge time limit or mark the progress as changed. The first tests fill a struct of target
 * pointers by hand, leaving out objects to see that an effect copes without them. The later ones
 * hand over the live interface and watch the level select and the clock react.
 */
#include "game/TypedCommandEffects.h"

#include <gtest/gtest.h>

#include "game/GameFlow.h"
#include "game/InterfaceFixture.h"
#include "game/PlayerProgress.h"
#include "game/ProgressTestSupport.h"

namespace {

class TypedCommandEffectsTest : public ProgressTest {
 protected:
  // Feeds the text as single key presses; the effect is carried out at the character that
  // completes a word, so one call can trigger several. The recogniser is told only whether the
  // interface and the progress exist. A missing level list is unknown to it and has to be handled
  // by the effect itself.
  void type(TypedCommands& commands, std::string_view text) {
    for (const char character : text) {
      const TypedCommandTargets known{targets.interface3D != nullptr, targets.progress != nullptr};
      if (const auto effect = commands.onChar(static_cast<uint8_t>(character), known)) {
        carryOutTypedCommand(*effect, targets);
      }
    }
  }

  TypedCommandEffectTargets targets;
};

TEST_F(TypedCommandEffectsTest, TheStatisticsWordWritesTheTableOfTheLevelList) {
  LevelList levels = levelList({{0, 0, 60, 90, 120, 10, 14, 20, "First Gear"}});
  PlayerProgress progress;
  // The run's 59 and 10 stay within the tightest limits of the level, 60 and 10, which gives the
  // 10 stars expected in the table.
  progress.recordCompletion(levels.level(0), 59, 10);
  progress.recomputeAwards(&levels);
  TypedCommands commands;
  targets.progress = &progress;

  // Without a level list there is no table.
  type(commands, "myscore");
  EXPECT_EQ(loggedText(), "");

  targets.levels = &levels;
  // The same recogniser is used again, so a finished word must not block the next one, and
  // capitals must not matter.
  type(commands, "MyScore");
  EXPECT_EQ(loggedMessages(), progress.statisticsLines(levels));
  EXPECT_TRUE(logged("Total stars: 10\n"));
}

TEST_F(TypedCommandEffectsTest, EachTimeLimitWordSetsTheLimitTheNextChallengeIsLoadedWith) {
  GameFlow flow;
  targets.gameFlow = &flow;
  // Two limits in a row show that the later one replaces the earlier, and that no interface is
  // needed.
  carryOutTypedCommand({TypedCommandKind::SetTimeLimit, 45}, targets);
  carryOutTypedCommand({TypedCommandKind::SetTimeLimit, 10}, targets);
  EXPECT_EQ(flow.challengeTimeLimit, 10);
  EXPECT_EQ(flow.rules().timeLimitSeconds, 10);
  EXPECT_EQ(loggedMessages(),
            (std::vector<std::string>{"Challenge time limit set to 45 seconds.\n",
                                      "Challenge time limit set to 10 seconds.\n"}));
}

TEST_F(TypedCommandEffectsTest, WithoutTheirObjectsTheEffectsDoNothing) {
  for (const TypedCommandKind kind :
       {TypedCommandKind::MarkProgressChanged, TypedCommandKind::PrintStatistics,
        TypedCommandKind::SetTimeLimit}) {
    carryOutTypedCommand({kind, 30}, targets);
  }
  EXPECT_EQ(loggedText(), "");
}

// The effects on the interface, built from the build tree's data folder.
class TypedCommandInterfaceTest : public InterfaceTest {
 protected:
  TypedCommandEffectTargets targets() { return {&ui(), &progress(), levelList(), &gameFlow()}; }
};

TEST_F(TypedCommandInterfaceTest, TheAllLevelsWordHasTheLevelSelectWrittenAgain) {
  ui().showTitle();
  advance(4000);
  // The level select must be on screen, since its frame is what clears the flag checked below.
  ASSERT_TRUE(click("title.play"));
  advance(4000);
  ASSERT_EQ(ui().screen(), Interface3D::Screen::LevelSelect);
  // The list has been written for the progress as it is.
  ASSERT_FALSE(progress().refreshNeeded());
  carryOutTypedCommand({TypedCommandKind::MarkProgressChanged, 0}, targets());
  EXPECT_TRUE(progress().refreshNeeded());
  advance(FrameMs);
  EXPECT_FALSE(progress().refreshNeeded()) << "the next frame writes the list again";
}

TEST_F(TypedCommandInterfaceTest, ATimeLimitReachesTheClockOnlyInTheTimeChallenge) {
  const struct {
    GameMode mode;
    int32_t clockLimit;
  } cases[] = {
      {GameMode::Time, 45},
      // The Move challenge's clock counts moves against its own limit.
      {GameMode::Move, MoveChallengeLimit},
      {GameMode::Inventor, MoveChallengeLimit},
  };
  for (const auto& [mode, clockLimit] : cases) {
    clearLogged();
    gameFlow().mode = mode;
    // The hand is shared by the cases, so it is reset; otherwise the 45 from the Time case would
    // still be there in the next.
    ui().widgets().hud.clockHand.setLimit(MoveChallengeLimit);
    carryOutTypedCommand({TypedCommandKind::SetTimeLimit, 45}, targets());
    EXPECT_EQ(gameFlow().challengeTimeLimit, 45);
    EXPECT_EQ(ui().widgets().hud.clockHand.limit(), clockLimit) << static_cast<int>(mode);
    EXPECT_EQ(loggedText(), "Challenge time limit set to 45 seconds.\n");
  }
}

}  // namespace
