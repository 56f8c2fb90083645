// Every language folder of the repository's data: its string library holds every text the
// game looks up, its level list matches the English one level for level, and each text keeps
// to the room it has on screen. Where the build has made a language's fonts, every line is
// also measured with them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "assets/CustomFont.h"
#include "assets/StringLibrary.h"
#include "game/LevelList.h"
#include "game/ResultWords.h"
#include "puzzle/Puzzle.h"
#include "support/ProcessObjectsFixture.h"

namespace {

const std::filesystem::path SourceData = std::filesystem::path(TARN_SOURCE_DIR) / "data";
const std::filesystem::path GameData = std::filesystem::path(TARN_BINARY_DIR) / "data";

// The strings the game's code looks up, and those the puzzles name for their scrollers.
std::vector<std::string> lookedUpKeys() {
  std::vector<std::string> keys = {
      "strNoSound",         "strLocked",         "strChallengeLocked", "strHowto1", "strHowto2",
      "strHowto3",          "strHowto4",         "strHowto5",          "strHowto6", "strHowto7",
      "strDebriefHelpUsed", "strHintNoSolution", "strBonusLevels"};
  for (const char* key :
       {"strDebriefFirstSolve",  "strDebriefSolvedAgain",  "strDebriefTime",
        "strDebriefTimeShort",   "strDebriefMoves",        "strDebriefMovesShort",
        "strDebriefTimeMissed",  "strDebriefMovesMissed",  "strDebriefNewBestBoth",
        "strDebriefNewBestTime", "strDebriefNewBestMoves", "strDebriefStarsGained",
        "strDebriefStarsHeld",   "strAwardGold",           "strAwardSilver",
        "strAwardBronze",        "strAwardNone",           "strChallengeWonTime",
        "strChallengeWonMoves",  "strChallengeLostTime",   "strChallengeLostMoves",
        "strChallengeLimitTime", "strChallengeLimitMoves", "strLevelSolved"}) {
    keys.emplace_back(key);
  }
  for (const auto& entry : std::filesystem::directory_iterator(SourceData / "puzzles")) {
    std::ifstream puzzle(entry.path());
    std::string word;
    while (puzzle >> word) {
      if (word == "LIBSTRING" && puzzle >> word) {
        keys.push_back(word);
      }
    }
  }
  return keys;
}

std::vector<std::string> languages() {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(SourceData / "loc")) {
    found.push_back(entry.path().filename().string());
  }
  return found;
}

// The rows (top, bottom in page pixels) of a how-to block of the lines centred on the y.
std::pair<int, int> blockRows(std::size_t lines, int centre) {
  const int top = centre - static_cast<int>(lines) * 25 / 2;
  return {top, top + static_cast<int>(lines) * 25};
}

// A description's height: 26 pixels a line, 13 for an empty one.
int textHeight(const std::vector<std::string>& lines) {
  int height = 0;
  for (const std::string& line : lines) {
    height += line.empty() ? 13 : 26;
  }
  return height;
}

// The space each looked-up text has: the width its lines fit and its most lines.
struct Room {
  const char* key;
  int width;
  std::size_t lines;
};

class LocalizedTextsTest : public ProcessObjectsTest {
 protected:
  // The 18-pixel font the build made for the language, when it has made one.
  static std::unique_ptr<CustomFont> fontOf(const std::string& language) {
    const std::filesystem::path map = GameData / "loc" / language / "font18.txt";
    if (!std::filesystem::exists(map)) {
      return nullptr;
    }
    auto font = std::make_unique<CustomFont>();
    const std::string image = (GameData / "loc" / language / "font18black.tga").string();
    return font->set(image, map.string(), true) ? std::move(font) : nullptr;
  }
};

TEST_F(LocalizedTextsTest, EveryLanguageHoldsEveryStringWithinItsRoom) {
  // How-to lines fit 145 pixels and eight lines, clear of their cards' edges; a notice's two
  // lines fit 340, the list's heading 175; on page two the left column's blocks stay clear of
  // the three "=" marks drawn at y 170, 219 and 268 (each a line of 25 pixels).
  const std::vector<Room> rooms = {
      {"strNoSound", 224, 2},     {"strLocked", 250, 8},          {"strChallengeLocked", 250, 8},
      {"strHowto1", 145, 8},      {"strHowto2", 145, 8},          {"strHowto3", 145, 8},
      {"strHowto4", 145, 7},      {"strHowto5", 145, 8},          {"strHowto6", 145, 8},
      {"strHowto7", 145, 8},      {"strDebriefHelpUsed", 340, 1}, {"strHintNoSolution", 340, 1},
      {"strBonusLevels", 175, 1}, {"strLevelSolved", 200, 1}};
  for (const std::string& language : languages()) {
    SCOPED_TRACE(language);
    StringLibrary strings;
    ASSERT_TRUE(strings.load((SourceData / "loc" / language / "stringLibrary.txt").string()));
    for (const std::string& key : lookedUpKeys()) {
      EXPECT_NE(strings.find(key), nullptr) << key;
    }
    const std::unique_ptr<CustomFont> font = fontOf(language);
    for (const Room& room : rooms) {
      const StringMultiLine* text = strings.find(room.key);
      if (text == nullptr) {
        continue;
      }
      EXPECT_LE(text->lineCount(), room.lines) << room.key;
      if (room.width == 250) {
        EXPECT_LE(textHeight(text->lines()), 210) << room.key;
      }
      for (const std::string& line : text->lines()) {
        if (font) {
          EXPECT_LE(font->stringWidth(line), room.width) << room.key << ": " << line;
        }
      }
    }
    // The lock text names the stars a level needs and the stars held, in that order.
    if (const StringMultiLine* locked = strings.find("strLocked")) {
      const std::string text = locked->joined();
      const std::size_t needed = text.find("%s");
      ASSERT_NE(needed, std::string::npos) << "strLocked names no stars";
      const std::size_t held = text.find("%s", needed + 2);
      ASSERT_NE(held, std::string::npos) << "strLocked names only one count";
      EXPECT_EQ(text.find("%s", held + 2), std::string::npos) << "strLocked names three counts";
    }
    const StringMultiLine* awards = strings.find("strHowto4");
    const StringMultiLine* stars = strings.find("strHowto5");
    ASSERT_NE(awards, nullptr);
    ASSERT_NE(stars, nullptr);
    EXPECT_LE(blockRows(awards->lineCount(), 92).second, 170);
    EXPECT_GE(blockRows(stars->lineCount(), 355).first, 268 + 25);
  }
}

// The result boards' lines with long figures (runs of many minutes and hundreds of moves,
// limits of two figures), each within the
// width its canvas fits without shrinking: a board's 340 pixels, and 200 for a challenge's limit
// beside the stars of its awards panel.
TEST_F(LocalizedTextsTest, EveryLanguagesResultWordsFitTheirBoards) {
  for (const std::string& language : languages()) {
    SCOPED_TRACE(language);
    StringLibrary strings;
    ASSERT_TRUE(strings.load((SourceData / "loc" / language / "stringLibrary.txt").string()));
    const std::unique_ptr<CustomFont> font = fontOf(language);
    if (!font) {
      continue;
    }
    LevelInfo level;
    level.timeGold = 100;
    level.timeSilver = 200;
    level.timeBronze = 300;
    level.movesGold = 100;
    level.movesSilver = 200;
    level.movesBronze = 300;
    std::vector<std::string> lines;
    // Short of silver, and of gold, with distances of three figures; both bests new.
    for (const int32_t run : {250, 199}) {
      DebriefResult result = debriefResultOf(level, run + 300, run, 999, 999, false, false);
      result.starsBefore = 900;
      result.starsAfter = 916;
      for (std::string& line : debriefWords(result, strings)) {
        lines.push_back(std::move(line));
      }
    }
    DebriefResult replay = debriefResultOf(level, 20, 20, 10, 10, true, true);
    replay.starsBefore = replay.starsAfter = 999;
    for (std::string& line : debriefWords(replay, strings)) {
      lines.push_back(std::move(line));
    }
    for (const bool timed : {true, false}) {
      lines.push_back(challengeWonWords(timed, 99, 99, strings));
      lines.push_back(challengeLostWords(timed, 99, strings));
      const std::string limit = challengeLimitWords(timed, 99, strings);
      EXPECT_LE(font->stringWidth(limit), 200) << limit;
    }
    EXPECT_GE(lines.size(), 16u);
    for (const std::string& line : lines) {
      EXPECT_LE(font->stringWidth(line), 340) << line;
    }
  }
}

TEST_F(LocalizedTextsTest, EveryLevelListMatchesTheEnglishOneAndItsTextsFit) {
  LevelList english;
  ASSERT_TRUE(english.load((SourceData / "loc/english/levelInfo.txt").string(), 0, 1000));
  for (const std::string& language : languages()) {
    SCOPED_TRACE(language);
    LevelList levels;
    ASSERT_TRUE(levels.load((SourceData / "loc" / language / "levelInfo.txt").string(), 0, 1000));
    ASSERT_EQ(levels.count(), english.count());
    const std::unique_ptr<CustomFont> font = fontOf(language);
    for (std::size_t index = 0; index < levels.count(); ++index) {
      const LevelInfo& level = levels.level(index);
      const LevelInfo& original = english.level(index);
      EXPECT_EQ(level.puzzleId, original.puzzleId);
      EXPECT_EQ(level.puzzleFile, original.puzzleFile);
      EXPECT_EQ(level.starsRequired, original.starsRequired);
      EXPECT_EQ(level.timeGold, original.timeGold);
      EXPECT_EQ(level.movesGold, original.movesGold);
      EXPECT_LE(level.description.lineCount(), 8u) << level.displayName;
      EXPECT_LE(textHeight(level.description.lines()), 210) << level.displayName;
      if (font) {
        // Names may be drawn at down to half size in the list's 175 pixels; a description
        // line fits the 250 pixels of the details panel at its full size.
        EXPECT_LE(font->stringWidth(level.displayName), 2 * 175) << level.displayName;
        for (const std::string& line : level.description.lines()) {
          EXPECT_LE(font->stringWidth(line), 250) << line;
        }
        // The name on the board's nameplate keeps its full spacing inside the plate's margins
        // and its full height inside the plate.
        const Puzzle::NameplateLettering plate =
            Puzzle::nameplateLettering(*font, level.displayName);
        EXPECT_EQ(plate.scale, 1.0f) << level.displayName;
        EXPECT_GE(plate.x, Puzzle::NameplateMargin) << level.displayName;
        EXPECT_LE(plate.x + plate.width, Puzzle::NameplateAreaWidth - Puzzle::NameplateMargin)
            << level.displayName;
        EXPECT_GE(plate.y, 0) << level.displayName;
        EXPECT_LE(plate.y + font->glyphFor('A').height(), Puzzle::NameplateAreaHeight)
            << level.displayName;
      }
    }
  }
}

}  // namespace
