#include "game/ResultWords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assets/StringLibrary.h"
#include "game/LevelList.h"
#include "support/ProcessObjectsFixture.h"

namespace {

const std::filesystem::path Loc = std::filesystem::path(TARN_SOURCE_DIR) / "data" / "loc";

class ResultWordsTest : public ProcessObjectsTest {
 protected:
  void SetUp() override {
    ProcessObjectsTest::SetUp();
    ASSERT_TRUE(english_.load((Loc / "english" / "stringLibrary.txt").string()));
  }

  // A level with gold, silver and bronze at 20, 30 and 45 seconds and 8, 10 and 14 moves.
  static LevelInfo level() {
    LevelInfo info;
    info.timeGold = 20;
    info.timeSilver = 30;
    info.timeBronze = 45;
    info.movesGold = 8;
    info.movesSilver = 10;
    info.movesBronze = 14;
    return info;
  }

  StringLibrary english_;
};

// Each award says what it is for and what it earned; short of gold, how far the run was from
// the next award's threshold, counted from that threshold.
TEST_F(ResultWordsTest, EachAwardSaysWhatItEarnedAndByHowMuchItMissedTheNext) {
  struct Case {
    int32_t seconds;
    int32_t moves;
    const char* time;
    const char* movesLine;
  } cases[] = {
      {20, 8, "Time 0:20: gold", "Moves 8: gold"},
      {24, 13, "Time 0:24: silver, 4 s over gold", "Moves 13: bronze, 3 over silver"},
      {31, 11, "Time 0:31: bronze, 1 s over silver", "Moves 11: bronze, 1 over silver"},
      {125, 20, "Time 2:05: 80 s over bronze", "Moves 20: 6 over bronze"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.time);
    DebriefResult result = debriefResultOf(level(), test.seconds, test.moves, -1, -1, true, false);
    result.starsAfter = 3;
    const std::vector<std::string> lines = debriefWords(result, english_);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Solved for the first time");
    EXPECT_EQ(lines[1], test.time);
    EXPECT_EQ(lines[2], test.movesLine);
    EXPECT_EQ(lines[3], "Stars: +3, 3 in all");
  }
}

// A new best is said only against a best held before; the stars line gives what the run
// brought and the total, or that it brought none; a helped run earns nothing and sets no best.
TEST_F(ResultWordsTest, ANewBestAndTheStarsAreSaidForAReplay) {
  struct Case {
    int32_t bestTime;
    int32_t bestMoves;
    bool helped;
    int32_t starsBefore;
    int32_t starsAfter;
    std::vector<std::string> lines;
  } cases[] = {
      {30,
       9,
       false,
       10,
       12,
       {"Solved again", "Time 0:25: silver, 5 s over gold", "Moves 9: silver, 1 over gold",
        "New best time!", "Stars: +2, 12 in all"}},
      {25,
       12,
       false,
       12,
       13,
       {"Solved again", "Time 0:25: silver, 5 s over gold", "Moves 9: silver, 1 over gold",
        "New best move count!", "Stars: +1, 13 in all"}},
      {40,
       14,
       false,
       12,
       14,
       {"Solved again", "Time 0:25: silver, 5 s over gold", "Moves 9: silver, 1 over gold",
        "New best time and move count!", "Stars: +2, 14 in all"}},
      {20,
       8,
       false,
       14,
       14,
       {"Solved again", "Time 0:25: silver, 5 s over gold", "Moves 9: silver, 1 over gold",
        "No new stars: 14 in all"}},
      {40,
       14,
       true,
       14,
       14,
       {"Solved again", "Time 0:25: no award", "Moves 9: no award", "No new stars: 14 in all"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.lines.back());
    DebriefResult result =
        debriefResultOf(level(), 25, 9, test.bestTime, test.bestMoves, false, test.helped);
    result.starsBefore = test.starsBefore;
    result.starsAfter = test.starsAfter;
    EXPECT_EQ(debriefWords(result, english_), test.lines);
  }
}

// A level without thresholds gives no distance to an award it does not have; a library without
// the texts leaves their lines out rather than writing a pattern.
TEST_F(ResultWordsTest, MissingThresholdsAndMissingTextsLeaveNoBrokenLine) {
  const DebriefResult bare = debriefResultOf(LevelInfo{}, 12, 5, -1, -1, true, false);
  const std::vector<std::string> lines = debriefWords(bare, english_);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1], "Time 0:12: no award");
  EXPECT_EQ(lines[2], "Moves 5: no award");
  const StringLibrary empty;
  EXPECT_TRUE(debriefWords(bare, empty).empty());
  EXPECT_EQ(challengeWonWords(true, 12, 30, empty), "");
}

TEST_F(ResultWordsTest, TheChallengeBoardsGiveTheResultAndTheLimit) {
  struct Case {
    std::string line;
    const char* expected;
  } cases[] = {
      {challengeWonWords(true, 12, 30, english_), "Solved in 12 of 30 seconds"},
      {challengeWonWords(false, 7, 10, english_), "Solved in 7 of 10 moves"},
      {challengeLostWords(true, 30, english_), "All 30 seconds used, not solved."},
      {challengeLostWords(false, 10, english_), "All 10 moves used, not solved."},
      {challengeLimitWords(true, 30, english_), "Solve it in 30 seconds"},
      {challengeLimitWords(false, 10, english_), "Solve it in 10 moves"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(test.line, test.expected);
  }
  EXPECT_EQ(minutesAndSeconds(0), "0:00");
  EXPECT_EQ(minutesAndSeconds(609), "10:09");
  EXPECT_EQ(minutesAndSeconds(-1), "0:00");
}

}  // namespace
