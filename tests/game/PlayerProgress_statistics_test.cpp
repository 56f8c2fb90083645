/*
 * Checks the text table of a player's results against its expected lines, first as a returned list
 * and then as logged messages. The fixture's helper writes a progress file from given records,
 * loads it and recomputes the awards for a level list, so the table comes from file contents and
 * not from recorded play. A record's position in the file is its puzzle id, while the rows follow
 * the level list's order. The second test uses names with more bytes than characters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/PlayerProgress.h"
#include "game/ProgressTestSupport.h"

namespace {

using namespace ProgressFlag;

class PlayerProgressStatisticsTest : public ProgressTest {
 protected:
  // Thresholds of -1 earn nothing, so the flags shown are the ones the file holds.
  static TestLevel named(int32_t puzzleId, std::string name) {
    return {puzzleId, 0, -1, -1, -1, -1, -1, -1, std::move(name)};
  }

  PlayerProgress loaded(int32_t totalSeconds, const std::vector<LevelProgress>& records,
                        const LevelList& levels) {
    // Binary data with zero bytes in it: the string is built from an iterator range, as a C string
    // would end at the first zero.
    const std::vector<uint8_t> bytes = progressFileBytes(totalSeconds, records);
    writeTempFile("data/Ostrel Studios/Tarn Vee/playerInfo.dat",
                  std::string(bytes.begin(), bytes.end()));
    PlayerProgress progress;
    EXPECT_TRUE(progress.load(PlayerProgress::FileName));
    progress.recomputeAwards(&levels);
    return progress;
  }
};

TEST_F(PlayerProgressStatisticsTest, TheTableHasItsHeaderALinePerLevelAndTheTotals) {
  LevelProgress played;
  played.attempts = 5;
  played.bestTime = 125;
  played.bestMoves = 12;
  played.timeChallengeAttempts = 3;
  played.timeChallengeBestTime = 18;
  played.timeChallengeBestMoves = 9;
  // Silver time is set without bronze and shows as ".S.", while both move bits show as "BS.": each
  // letter stands for its own bit. Both groups are worth 2 stars, as the highest award counts and
  // not the sum.
  played.flags = Completed | TimeSilver | MovesBronze | MovesSilver | TimeChallengeWon;
  LevelProgress extreme;
  extreme.attempts = 1000;
  extreme.bestTime = 6000;
  extreme.bestMoves = 1234;
  extreme.timeChallengeAttempts = 5000;
  extreme.timeChallengeBestTime = 150;
  extreme.moveChallengeAttempts = 7;
  extreme.moveChallengeBestTime = 44;
  extreme.moveChallengeBestMoves = 7;
  extreme.flags = 0x3FF;
  const LevelList levels =
      levelList({named(0, "First Gear"), named(4, "Twenty-one characters"), named(1, "Steam")});
  const PlayerProgress progress = loaded(3725, {played, extreme}, levels);

  const std::vector<std::string> expected = {
      "Player stats: (level, attempts, best time, best moves, completion award,\n",
      "time awards, move awards, triple gold, time challenge attempts, best time,\n",
      "award, move challenge attempts, best moves, award)\n\n",
      "               Level        Inventor Mode        Time Mode   Move Mode\n",
      "--------------------  -------------------------  ----------  ---------\n",
      "          First Gear    5  2:05  12 G .S. BS. .    3 0:18 G    0 -- . \n",
      // Puzzle 4 has no record: nothing achieved.
      "Twenty-one character    0 --:-- --- . ... ... .    0 -:-- .    0 -- . \n",
      // 6000 s shows as 99 minutes and the seconds of the true time.
      "               Steam  999 99:00 999 G BSG BSG *  999 0:99 G    7 07 G \n",
      "Total stars: 26\n",  // 3 + 2 + 2 + 3, and 16
      "Total puzzle time: 1:02:05\n",
  };
  EXPECT_EQ(progress.statisticsLines(levels), expected);

  // Drops what was logged before, so the comparison sees just the lines printStatistics writes.
  clearLogged();
  progress.printStatistics(levels);
  EXPECT_EQ(loggedMessages(), expected);
}

// Names in other scripts are cut and aligned by characters, never inside one.
TEST_F(PlayerProgressStatisticsTest, ANameIsCutAndAlignedByItsCharacters) {
  const LevelList levels = levelList({named(0,
                                            "Zahnr\xC3\xA4"
                                            "der"),
                                      named(1,
                                            "\xC3\x9C"
                                            "ber die Zahnr\xC3\xA4"
                                            "der hinweg")});
  const PlayerProgress progress = loaded(0, {}, levels);
  const std::vector<std::string> lines = progress.statisticsLines(levels);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[5].substr(0, 21),
            "           Zahnr\xC3\xA4"
            "der");
  EXPECT_EQ(lines[6].substr(0, 22),
            "\xC3\x9C"
            "ber die Zahnr\xC3\xA4"
            "der h");
  // Both names fill 20 characters, but one umlaut makes 21 bytes and two make 22. What follows
  // must match, since neither level has a record.
  EXPECT_EQ(lines[6].substr(22), lines[5].substr(21));
  EXPECT_EQ(lines[8], "Total puzzle time: 0:00:00\n");
}

}  // namespace
