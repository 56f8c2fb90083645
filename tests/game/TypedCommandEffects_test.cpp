#include "game/TypedCommandEffects.h"

#include <gtest/gtest.h>

#include "core/ProcessObjects.h"
#include "game/GameFlow.h"
#include "game/PlayerProgress.h"
#include "game/ProgressTestSupport.h"

namespace {

class TypedCommandEffectsTest : public ProgressTest {
 protected:
  void type(TypedCommands& commands, std::string_view text) {
    for (const char character : text) {
      if (const auto effect = commands.onChar(static_cast<uint8_t>(character))) {
        carryOutTypedCommand(*effect, processObjects());
      }
    }
  }
};

TEST_F(TypedCommandEffectsTest, TheStatisticsWordWritesTheTableOfTheLevelList) {
  LevelList levels = levelList({{0, 0, 60, 90, 120, 10, 14, 20, "First Gear"}});
  PlayerProgress progress;
  progress.recordCompletion(levels.level(0), 59, 10);
  progress.recomputeAwards(&levels);
  TypedCommands commands;
  processObjects().typedCommands = &commands;
  processObjects().playerProgress = &progress;

  // Without a level list there is no table.
  type(commands, "myscore");
  EXPECT_EQ(loggedText(), "");

  processObjects().levelList = &levels;
  type(commands, "MyScore");
  EXPECT_EQ(loggedMessages(), progress.statisticsLines(levels));
  EXPECT_TRUE(logged("Total stars: 10\n"));
}

TEST_F(TypedCommandEffectsTest, EachTimeLimitWordSetsTheLimitTheNextChallengeIsLoadedWith) {
  GameFlow flow;
  processObjects().gameFlow = &flow;
  carryOutTypedCommand({TypedCommandKind::SetTimeLimit, 45}, processObjects());
  carryOutTypedCommand({TypedCommandKind::SetTimeLimit, 10}, processObjects());
  EXPECT_EQ(flow.challengeTimeLimit, 10);
  EXPECT_EQ(flow.rules().timeLimitSeconds, 10);
  EXPECT_EQ(loggedMessages(),
            (std::vector<std::string>{"Challenge time limit set to 45 seconds.\n",
                                      "Challenge time limit set to 10 seconds.\n"}));
}

TEST_F(TypedCommandEffectsTest, TheAllLevelsWordMarksTheLevelSelectForRewriting) {
  PlayerProgress progress;
  processObjects().playerProgress = &progress;
  carryOutTypedCommand({TypedCommandKind::MarkProgressChanged, 0}, processObjects());
  EXPECT_TRUE(progress.refreshNeeded());
  // Without the objects the effects do nothing.
  processObjects() = ProcessObjects{};
  for (const TypedCommandKind kind :
       {TypedCommandKind::MarkProgressChanged, TypedCommandKind::PrintStatistics,
        TypedCommandKind::SetTimeLimit}) {
    carryOutTypedCommand({kind, 30}, processObjects());
  }
  EXPECT_EQ(loggedText(), "");
}

}  // namespace
