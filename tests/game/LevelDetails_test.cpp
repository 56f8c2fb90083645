#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/CustomFont.h"
#include "game/CanvasLines.h"
#include "game/InterfaceDisplayFixture.h"
#include "game/PlayerProgress.h"

namespace {

using namespace ProgressFlag;

class InterfaceDetailsTest : public InterfaceDisplayTest {
 protected:
  // The interface's fonts as a test measures texts with them.
  void SetUp() override {
    InterfaceDisplayTest::SetUp();
    ASSERT_TRUE(loadInterfaceFont(font28, Font28Files, preferences()));
    ASSERT_TRUE(loadInterfaceFont(font18, Font18Files, preferences()));
  }

  // Writes the records as the player's progress file and reads it back.
  void useProgress(const std::vector<LevelProgress>& records) {
    const std::vector<uint8_t> bytes = progressFileBytes(0, records);
    writeTempFile("data/Ostrel Studios/Tarn Vee/playerInfo.dat",
                  std::string(bytes.begin(), bytes.end()));
    ASSERT_TRUE(progress().load(PlayerProgress::FileName));
    progress().recomputeAwards(levelList());
    progress().markChanged();
  }

  // The texts of the lines, in order.
  static std::vector<std::string> textsOf(const UIWidgetCanvas& canvas) {
    std::vector<std::string> texts;
    for (const UIWidgetCanvas::Line& line : canvas.lines()) {
      texts.push_back(line.text);
    }
    return texts;
  }

  // The written lines of a string of the library.
  std::vector<std::string> writtenLines(const char* key) {
    std::vector<std::string> lines;
    if (const StringMultiLine* text = strings().find(key)) {
      std::copy_if(text->lines().begin(), text->lines().end(), std::back_inserter(lines),
                   [](const std::string& line) { return !line.empty(); });
    }
    return lines;
  }

  InventorDetailsWidgets& pair(std::size_t index) { return ui().widgets().inventorDetails[index]; }

  CustomFont font28;
  CustomFont font18;
};

// The front of the panel: the name centred at the top, the description centred in its canvas
// (a written line 26 pixels, an empty one 13); the back: the thresholds, times as minutes and
// seconds.
TEST_F(InterfaceDetailsTest, TheDetailsPanelLaysOutTheLevelsTexts) {
  DisplayTestLevel level;
  level.name = "Ring Road";
  level.description = "Five gears\n\nround the ring";
  level.timeGold = 65;
  level.timeSilver = 125;
  level.timeBronze = 600;
  level.movesGold = 5;
  level.movesSilver = 7;
  level.movesBronze = 12;
  useLevels({level});
  ui().details().show(0, true, DetailsPlace::LevelSelect);

  const auto fit = [this](const std::string& text) { return font18.fitScale(text, 250); };
  expectLines(pair(0).title, {{"Ring Road", 176, 0, 1.0f}});
  expectLines(pair(0).description, {{"Five gears", 140, 72, fit("Five gears")},
                                    {"round the ring", 140, 72 + 26 + 13, fit("round the ring")}});
  expectLines(pair(0).thresholds, {{"1:05", 106, 37, 1.0f},
                                   {"5", 270, 37, 1.0f},
                                   {"2:05", 106, 81, 1.0f},
                                   {"7", 270, 81, 1.0f},
                                   {"10:00", 106, 125, 1.0f},
                                   {"12", 270, 125, 1.0f}});
  EXPECT_EQ(pair(0).panel.getState(), UIWidgetFrame::Intro);
  EXPECT_EQ(pair(0).awardsPanel.getState(), UIWidgetFrame::Intro);
}

// A name is shrunk to fit 290 pixels, but never below half its size.
TEST_F(InterfaceDetailsTest, ALongNameIsShrunkToFitButNotBelowHalf) {
  std::string longer = "Ring Road";
  while (font28.stringWidth(longer) <= 290 * 3 / 2) {
    longer += " and on";
  }
  std::string longest = longer;
  while (font28.stringWidth(longest) <= 290 * 3) {
    longest += " and on";
  }
  const std::vector<std::string> names = {"Ring Road", longer, longest};
  std::vector<DisplayTestLevel> levels(names.size());
  for (std::size_t index = 0; index < names.size(); ++index) {
    levels[index].name = names[index];
  }
  useLevels(levels);
  const std::vector<float> scales = {1.0f, 290.0f / static_cast<float>(font28.stringWidth(longer)),
                                     0.5f};
  for (std::size_t index = 0; index < names.size(); ++index) {
    remakeInterface();
    ui().details().show(static_cast<int32_t>(index), true, DetailsPlace::LevelSelect);
    ASSERT_EQ(pair(0).title.lines().size(), 1u);
    EXPECT_FLOAT_EQ(pair(0).title.lines()[0].scale, scales[index]) << names[index];
  }
}

// A level the player cannot play yet shows why instead of its description: in Inventor mode
// the stars it opens at and the stars the player has.
TEST_F(InterfaceDetailsTest, ALockedLevelShowsTheLockText) {
  DisplayTestLevel open;
  open.description = "Turn the mill";
  DisplayTestLevel needsStars = open;
  needsStars.starsRequired = 99;
  useLevels({open, needsStars});
  useProgress({LevelProgress{.flags = Completed}});
  struct Case {
    GameMode mode;
    int32_t level;
    std::vector<std::string> description;
  };
  const std::vector<Case> cases = {
      {GameMode::Inventor, 0, {"Turn the mill"}},
      {GameMode::Inventor,
       1,
       {"This level is locked.", "It opens at 99 stars,", "and you have 3.", "Every award you win",
        "brings stars."}},
      {GameMode::Time, 0, {"Turn the mill"}},
      {GameMode::Time, 1, writtenLines("strChallengeLocked")},
      {GameMode::Move, 1, writtenLines("strChallengeLocked")},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(static_cast<int>(test.mode) * 10 + test.level);
    ASSERT_FALSE(test.description.empty());
    remakeInterface();
    gameFlow().mode = test.mode;
    ui().details().show(test.level, true, DetailsPlace::LevelSelect);
    EXPECT_EQ(textsOf(pair(0).description), test.description);
    const UIWidgetFrame& panel =
        test.mode == GameMode::Inventor ? pair(0).panel : ui().widgets().challengeDetails[0].panel;
    EXPECT_EQ(panel.getState(), UIWidgetFrame::Intro);
  }
}

// The records side and the awards panel: stars, best results and the medals of the awards held;
// a challenge pair shows its best with medal and stars only once there is one.
TEST_F(InterfaceDetailsTest, ThePanelsShowTheRecordsHeld) {
  useLevels({DisplayTestLevel{}, DisplayTestLevel{}});
  LevelProgress done;
  done.bestTime = 14;
  done.bestMoves = 5;
  done.flags = Completed;
  done.timeChallengeBestTime = 12;
  done.timeChallengeBestMoves = 9;
  done.flags |= TimeChallengeWon;
  useProgress({done, LevelProgress{}});

  ui().details().show(0, true, DetailsPlace::LevelSelect);
  const InventorDetailsWidgets& shown = pair(0);
  EXPECT_EQ(shown.bestTime.target(), 14);
  EXPECT_EQ(shown.bestMoves.target(), 5);
  // Completed (3), silver time (2), bronze moves (1).
  for (std::size_t star = 0; star < shown.stars.size(); ++star) {
    EXPECT_EQ(shown.stars[star].hidden(), star >= 6) << star;
  }
  EXPECT_FALSE(shown.largeAwards[0].hidden());
  EXPECT_EQ(shown.largeAwards[1].material(), assets().findMaterial("matAwardTimeSilver"));
  EXPECT_FALSE(shown.largeAwards[1].hidden());
  EXPECT_EQ(shown.largeAwards[2].material(), assets().findMaterial("matAwardMovesBronze"));

  remakeInterface();
  ui().details().show(1, true, DetailsPlace::LevelSelect);
  EXPECT_EQ(pair(0).bestTime.target(), UIWidgetCounter::Blank);
  for (const UIWidgetMesh& award : pair(0).largeAwards) {
    EXPECT_TRUE(award.hidden());
  }

  struct Case {
    GameMode mode;
    int32_t level;
    int32_t best;
  };
  for (const Case& test :
       {Case{GameMode::Time, 0, 12}, Case{GameMode::Move, 0, -1}, Case{GameMode::Time, 1, -1}}) {
    SCOPED_TRACE(static_cast<int>(test.mode) * 10 + test.level);
    remakeInterface();
    gameFlow().mode = test.mode;
    ui().details().show(test.level, true, DetailsPlace::LevelSelect);
    const ChallengeDetailsWidgets& challenge = ui().widgets().challengeDetails[0];
    EXPECT_EQ(challenge.best.target(), test.best);
    EXPECT_EQ(challenge.largeAward.hidden(), test.best == -1);
    for (const UIWidgetMesh& star : challenge.stars) {
      EXPECT_EQ(star.hidden(), test.best == -1);
    }
  }
}

// Two pairs take turns: while the panel of one level still comes in, another selection waits,
// and fills the other pair as soon as the first is at rest, sending the first away.
TEST_F(InterfaceDetailsTest, ASelectionWaitsUntilAPairIsFree) {
  DisplayTestLevel first;
  first.name = "First";
  DisplayTestLevel second;
  second.name = "Second";
  useLevels({first, second});
  ui().details().show(0, true, DetailsPlace::LevelSelect);
  ASSERT_EQ(pair(0).panel.getState(), UIWidgetFrame::Intro);

  int32_t waited = 0;
  ui().details().show(1, true, DetailsPlace::LevelSelect);
  while (pair(1).panel.getState() == UIWidgetFrame::Closed && waited < 10000) {
    EXPECT_EQ(textsOf(pair(0).title), std::vector<std::string>{"First"});
    EXPECT_TRUE(pair(1).title.lines().empty()) << "nothing is filled while a panel moves";
    advance(FrameMs);
    waited += FrameMs;
    ui().details().show(1, true, DetailsPlace::LevelSelect);
  }
  EXPECT_GT(waited, 0);
  EXPECT_EQ(pair(0).panel.getState(), UIWidgetFrame::Extro) << "the first pair goes";
  EXPECT_EQ(pair(0).awardsPanel.getState(), UIWidgetFrame::Extro);
  EXPECT_EQ(pair(1).panel.getState(), UIWidgetFrame::Intro);
  EXPECT_EQ(textsOf(pair(1).title), std::vector<std::string>{"Second"});
}

// The level list's status column: the lock with the stars needed, the triple gold, or the
// completion and the two awards; in a challenge its win or its lock.
TEST_F(InterfaceDetailsTest, TheLevelListShowsEachLevelsStatus) {
  DisplayTestLevel needsStars;
  needsStars.starsRequired = 99;
  useLevels(
      {DisplayTestLevel{}, DisplayTestLevel{}, DisplayTestLevel{}, DisplayTestLevel{}, needsStars});
  useProgress({
      LevelProgress{.flags = Completed | TimeSilver},
      LevelProgress{.flags = Completed | TimeGold | MovesGold | TripleGold | TimeChallengeWon},
      LevelProgress{.flags = Completed | TimeBronze | MovesGold | MoveChallengeWon},
      LevelProgress{},
      LevelProgress{},
  });
  struct Case {
    GameMode mode;
    std::vector<std::string> statuses;
  };
  const std::vector<Case> cases = {
      {GameMode::Inventor, {"CE ", " K ", "CDI", "   ", "J99"}},
      {GameMode::Time, {"   ", " K ", "   ", " J ", " J "}},
      {GameMode::Move, {"   ", "   ", " K ", " J ", " J "}},
  };
  // A new interface writes its list at once, though no refresh is asked for.
  progress().clearRefresh();
  remakeInterface();
  ui().update(FrameMs);
  UIWidgetScroller2Col& list = ui().widgets().levelSelect.list;
  EXPECT_EQ(list.rowCount(), 5);
  ASSERT_TRUE(list.setListSize(256, 512, 256));
  for (const Case& test : cases) {
    SCOPED_TRACE(static_cast<int>(test.mode));
    gameFlow().mode = test.mode;
    ui().markProgressChanged();
    ui().update(FrameMs);
    EXPECT_FALSE(progress().refreshNeeded());
    ASSERT_EQ(list.rowCount(), 5);
    std::vector<std::string> statuses;
    for (const UIWidgetScroller::RowText& row : list.bandTexts()) {
      if (row.x == UIWidgetScroller::SecondColumnX) {
        statuses.emplace_back(row.text);
      } else {
        EXPECT_EQ(row.text, "Level");
      }
    }
    EXPECT_EQ(statuses, test.statuses);
  }
}

// The expansion packs' levels (puzzle ids from 50) stand under a heading of their own in the
// list, and a list without them has none.
TEST_F(InterfaceDetailsTest, TheBonusLevelsStandUnderTheirHeading) {
  DisplayTestLevel bonus;
  bonus.name = "Bonus";
  bonus.puzzleId = 50;
  DisplayTestLevel secondBonus = bonus;
  secondBonus.puzzleId = 51;
  const StringMultiLine* heading = strings().find("strBonusLevels");
  ASSERT_NE(heading, nullptr);
  struct Case {
    std::vector<DisplayTestLevel> levels;
    std::vector<std::string> rows;
  };
  const std::vector<Case> cases = {
      {{DisplayTestLevel{}, DisplayTestLevel{}, bonus, secondBonus},
       {"Level", "Level", heading->joined(), "Bonus", "Bonus"}},
      {{DisplayTestLevel{}, DisplayTestLevel{}}, {"Level", "Level"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.levels.size());
    useLevels(test.levels);
    ui().update(FrameMs);
    UIWidgetScroller2Col& list = ui().widgets().levelSelect.list;
    ASSERT_TRUE(list.setListSize(256, 512, 256));
    std::vector<std::string> rows;
    for (const UIWidgetScroller::RowText& row : list.bandTexts()) {
      if (row.x != UIWidgetScroller::SecondColumnX) {
        rows.emplace_back(row.text);
      }
    }
    EXPECT_EQ(rows, test.rows);
  }
}

}  // namespace
