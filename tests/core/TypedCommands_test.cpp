/*
 * Feeds typed text one character at a time to a TypedCommands object and checks which words it
 * recognises, which switches they set and which effects they return. The fixture keeps one command
 * object and one set of targets per test, so typed characters and switches carry over from one
 * call of its typing helper to the next. The targets start with neither interface nor progress,
 * and a test turns these on before typing words that depend on them.
 */
#include "core/TypedCommands.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "support/ProcessObjectsFixture.h"

namespace {

class TypedCommandsTest : public ProcessObjectsTest {
 protected:
  // Types the text and returns every effect it produced, in order.
  std::vector<TypedCommandEffect> type(std::string_view text) {
    std::vector<TypedCommandEffect> effects;
    for (const char character : text) {
      // The cast keeps a char with its high bit set from reaching onChar as a huge sign-extended
      // code. Characters that complete no effect add nothing to the list.
      if (auto effect = commands.onChar(static_cast<unsigned char>(character), targets)) {
        effects.push_back(*effect);
      }
    }
    return effects;
  }
  void interfaceExists() { targets.interfaceExists = true; }
  void progressExists() { targets.progressExists = true; }

  TypedCommands commands;
  TypedCommandTargets targets;
};

TEST_F(TypedCommandsTest, StartsWithItsSwitchesAndASpaceFilledRing) {
  EXPECT_FALSE(commands.allLevelsOpen());
  EXPECT_FALSE(commands.drawSettings().fireSwitch);
  EXPECT_TRUE(commands.drawSettings().tuneHints);
  EXPECT_TRUE(commands.matches(""));
  // Twenty spaces are as long as the ring, so slots not yet typed into compare as spaces.
  EXPECT_TRUE(commands.matches("                    "));
  EXPECT_FALSE(commands.matches("zipall"));
}

TEST_F(TypedCommandsTest, AllLevelsWordInAnyCaseButNotBroken) {
  struct Case {
    const char* typed;
    bool opens;
  };
  const Case cases[] = {
      {"zipall", true},   {"ZIPALL", true}, {"ZiPaLl", true},   {"xxzipall", true},
      {"zip all", false}, {"zipal", false}, {"zipqall", false},
  };
  for (const auto& testCase : cases) {
    // A new object for each case, since the switch stays on once set: after "zipall", the broken
    // "zip all" would still read as open.
    TypedCommands fresh;
    for (const char* character = testCase.typed; *character != '\0'; ++character) {
      fresh.onChar(static_cast<unsigned char>(*character), targets);
    }
    EXPECT_EQ(fresh.allLevelsOpen(), testCase.opens) << testCase.typed;
  }
}

TEST_F(TypedCommandsTest, AllLevelsWordMarksProgressOnlyTheFirstTime) {
  interfaceExists();
  const std::vector<TypedCommandEffect> once = {{TypedCommandKind::MarkProgressChanged, 0}};
  EXPECT_EQ(type("zipall"), once);
  EXPECT_TRUE(commands.allLevelsOpen());
  EXPECT_TRUE(type("zipall").empty());
  EXPECT_TRUE(commands.allLevelsOpen());
}

TEST_F(TypedCommandsTest, AllLevelsWordWithoutInterfaceOnlyTurnsTheSwitchOn) {
  // The missing interface holds back only the effect; the switch itself does not depend on it.
  EXPECT_TRUE(type("zipall").empty());
  EXPECT_TRUE(commands.allLevelsOpen());
}

TEST_F(TypedCommandsTest, FireSwitchTurnsOnAndOff) {
  type("emberdwn");
  EXPECT_FALSE(commands.drawSettings().fireSwitch);
  type("emberup");
  EXPECT_TRUE(commands.drawSettings().fireSwitch);
  // Repeating the word leaves the switch on, so it sets the value and does not toggle it.
  type("emberup");
  EXPECT_TRUE(commands.drawSettings().fireSwitch);
  type("EmberDwn");
  EXPECT_FALSE(commands.drawSettings().fireSwitch);
}

TEST_F(TypedCommandsTest, TuneHintsAndStatisticsNeedThePlayerProgress) {
  EXPECT_TRUE(type("songguideoff myscore").empty());
  EXPECT_TRUE(commands.drawSettings().tuneHints);
  progressExists();
  // The word has to be typed again: the one typed before the progress existed was dropped, not
  // kept for later.
  type("songguideoff");
  EXPECT_FALSE(commands.drawSettings().tuneHints);
  type("songguideon");
  EXPECT_TRUE(commands.drawSettings().tuneHints);
  const std::vector<TypedCommandEffect> statistics = {{TypedCommandKind::PrintStatistics, 0}};
  EXPECT_EQ(type("myscore"), statistics);
}

TEST_F(TypedCommandsTest, ShaderEffectsWordsSetTheDrawSetting) {
  EXPECT_FALSE(commands.drawSettings().shaderEffects);
  type("lumenfxon");
  EXPECT_TRUE(commands.drawSettings().shaderEffects);
  type("lumenfxoff");
  EXPECT_FALSE(commands.drawSettings().shaderEffects);
}

TEST_F(TypedCommandsTest, TimeLimitWordsNeedTheInterfaceAndTheLastOneCounts) {
  EXPECT_TRUE(type("sprintcap10").empty());
  interfaceExists();
  const std::vector<TypedCommandEffect> expected = {
      {TypedCommandKind::SetTimeLimit, 10}, {TypedCommandKind::SetTimeLimit, 15},
      {TypedCommandKind::SetTimeLimit, 20}, {TypedCommandKind::SetTimeLimit, 25},
      {TypedCommandKind::SetTimeLimit, 30}, {TypedCommandKind::SetTimeLimit, 45},
      {TypedCommandKind::SetTimeLimit, 60},
  };
  // Each limit is reported once, when its last digit arrives. The limits 99 and 1 are not
  // accepted, so "sprintcap10" gives nothing at its "1" and 10 at its "0".
  EXPECT_EQ(type("sprintcap10 sprintcap15 SPRINTCAP20 sprintcap25 sprintcap30 sprintcap45 "
                 "sprintcap60 sprintcap99 sprintcap1"),
            expected);
}

TEST_F(TypedCommandsTest, WordsMatchAcrossTheWrapOfTheRing) {
  // 17 characters first, so "emberup" fills slots 17, 18, 19, 0, 1, 2 and 3.
  type("abcdefghijklmnopq");
  type("emberup");
  EXPECT_TRUE(commands.drawSettings().fireSwitch);
  // 20 characters bring the ring back to slot 4; "emberdwn" then wraps again at 19.
  type("abcdefghijklmnopqrst");
  type("abcdefghijklmnop");
  EXPECT_TRUE(commands.drawSettings().fireSwitch);
  type("emberdwn");
  EXPECT_FALSE(commands.drawSettings().fireSwitch);
  // A word cut in two by 20 other characters no longer matches.
  type("emb");
  // These twenty characters overwrite every slot, the "emb" included, so "erup" then follows a
  // "t".
  type("abcdefghijklmnopqrst");
  type("erup");
  EXPECT_FALSE(commands.drawSettings().fireSwitch);
}

TEST_F(TypedCommandsTest, OnlyTheLowByteOfTheCharacterIsKept) {
  // 0x17A is 'z' + 0x100; 0x45 is 'E', lowered.
  for (const uint32_t code : {0x17Au, 0x169u, 0x170u, 0x161u, 0x16Cu, 0x4Cu}) {
    // The low bytes are 0x7A, 0x69, 0x70, 0x61, 0x6C and 0x4C, "zipal" and a capital "L", so the
    // word completes only if the higher bits are dropped and the case is folded.
    commands.onChar(code, targets);
  }
  EXPECT_TRUE(commands.allLevelsOpen());
}

}  // namespace
