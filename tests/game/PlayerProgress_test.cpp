#include "game/PlayerProgress.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "game/Awards.h"
#include "game/ProgressTestSupport.h"

namespace {

using namespace ProgressFlag;

class PlayerProgressTest : public ProgressTest {};

// Limits are inclusive and are tried from gold to bronze, so with 60, 90 and 120 a result of 60 is
// gold and 61 is silver. The order of trying matters once thresholds are not ascending: 50 against
// 40, 30 and 60 misses the first two and is within the third, which gives bronze.
TEST_F(PlayerProgressTest, AnAwardIsTheBestThresholdTheResultIsWithin) {
  struct Case {
    int32_t result;
    AwardLevel award;
  } cases[] = {
      {0, AwardLevel::Gold},
      {59, AwardLevel::Gold},
      {60, AwardLevel::Gold},
      {61, AwardLevel::Silver},
      {89, AwardLevel::Silver},
      {90, AwardLevel::Silver},
      {91, AwardLevel::Bronze},
      {119, AwardLevel::Bronze},
      {120, AwardLevel::Bronze},
      {121, AwardLevel::None},
      {100000, AwardLevel::None},
      // No result earns nothing, though -1 is below every threshold.
      {-1, AwardLevel::None},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(awardFor(test.result, 60, 90, 120), test.award) << test.result;
  }
  // Thresholds out of order are compared as they stand.
  EXPECT_EQ(awardFor(50, 40, 30, 60), AwardLevel::Bronze);
  // A level without thresholds (-1) gives no award.
  EXPECT_EQ(awardFor(0, -1, -1, -1), AwardLevel::None);
}

// Completion is worth 3 stars, the best time award and the best move award 1 to 3 each, triple
// gold 1 and each challenge won 3. A lower award beside a higher one adds nothing: bronze and
// silver time with completion give 3 + 2 = 5. The inventor part thus ends at 3 + 3 + 3 + 1 = 10,
// and the two challenges bring the total to 16.
TEST_F(PlayerProgressTest, StarsCountTheCompletionTheAwardsTheTripleGoldAndTheChallenges) {
  struct Case {
    int32_t flags;
    int32_t inventor;
    int32_t total;
  } cases[] = {
      {0, 0, 0},
      {Completed, 3, 3},
      {Completed | TimeBronze, 4, 4},
      {Completed | TimeBronze | TimeSilver, 5, 5},
      {Completed | TimeGold | MovesBronze, 7, 7},
      {Completed | TimeBronze | TimeSilver | TimeGold | MovesSilver, 8, 8},
      {Completed | TimeGold | MovesGold, 9, 9},
      {Completed | TimeGold | MovesGold | TripleGold, 10, 10},
      {Completed | TimeChallengeWon, 3, 6},
      {MoveChallengeWon, 0, 3},
      {0x3FF, 10, 16},
  };
  const LevelList levels = levelList({{0}});
  for (const Case& test : cases) {
    EXPECT_EQ(inventorStars(test.flags), test.inventor) << test.flags;
    EXPECT_EQ(totalStarsOf(test.flags), test.total) << test.flags;
  }
  PlayerProgress progress;
  // The level has the default thresholds, so 60 seconds and 10 moves are exactly at both gold
  // limits and earn triple gold in one run.
  progress.recordCompletion(levels.level(0), 60, 10);
  progress.recordTimeChallenge(0, 20, 8);
  progress.recordMoveChallenge(0, 40, 7);
  progress.recomputeAwards(&levels);
  EXPECT_EQ(progress.levelStars(0), 10);
  EXPECT_EQ(progress.totalStars(), 16);
}

// Every level of the list with a record adds its stars, also a level listed twice; records no
// level names add none.
TEST_F(PlayerProgressTest, TotalStarsAddUpTheListedLevelsWithRecords) {
  const LevelList levels = levelList({{0}, {2}, {2}, {9}});
  PlayerProgress progress;
  progress.recordCompletion(levels.level(0), 200, 30);  // completed only: 3
  progress.recordCompletion(levels.level(1), 60, 30);   // gold time: 6, listed twice
  // This makes records up to puzzle 5, so puzzle 9 in the list still lies beyond the last record
  // and must count as no stars.
  progress.recordMoveChallenge(5, 3, 3);                // not in the list
  progress.recomputeAwards(&levels);
  EXPECT_EQ(progress.totalStars(), 3 + 6 + 6);
  // The total is worked out anew at each call instead of being added to: with no list there is
  // nothing to sum and 15 falls back to 0.
  progress.recomputeAwards(nullptr);
  EXPECT_EQ(progress.totalStars(), 0);
}

TEST_F(PlayerProgressTest, LocksFollowTheStarsTheCompletionsAndTheChallengesWon) {
  // Puzzle 0 is completed (3 stars) and puzzle 5 won in the Time challenge only (3 stars);
  // puzzles 1 and 8 have nothing, and 8 no record at all.
  const LevelList levels = levelList({{0, 0}, {1, 10}, {1, 9}, {5, 3}, {8, 0}, {0, 50}});
  PlayerProgress progress;
  progress.recordCompletion(levels.level(0), 200, 30);
  progress.recordTimeChallenge(5, 20, 9);
  // Gives puzzle 1 a record without any flag, so the cases show that having a record does not open
  // a challenge; that takes a completion or an earlier win in the same mode.
  progress.recordAttempt(GameMode::Inventor, 1, 30);
  progress.recomputeAwards(&levels);
  ASSERT_EQ(progress.totalStars(), 3 + 3 + 3);  // puzzle 0 is listed twice

  struct Case {
    int32_t index;
    GameMode mode;
    bool locked;
  } cases[] = {
      {-1, GameMode::Inventor, true},
      {0, GameMode::Inventor, false},
      {0, GameMode::Time, false},  // completed opens both challenges
      {0, GameMode::Move, false},
      {1, GameMode::Inventor, true},   // needs 10 of the 9 stars
      {2, GameMode::Inventor, false},  // needs 9 of 9
      {2, GameMode::Time, true},       // not completed
      {2, GameMode::Move, true},
      {3, GameMode::Inventor, false},
      {3, GameMode::Time, false},  // won there before
      {3, GameMode::Move, true},
      {4, GameMode::Inventor, false},  // needs no star
      {4, GameMode::Time, true},
      {5, GameMode::Inventor, false},  // completed, whatever it needs
      {6, GameMode::Inventor, true},   // beyond the list
  };
  // The index picks the list entry, so indexes 0 and 5 both mean puzzle 0 with different star
  // needs. Index 5 asks for 50 stars and is open with 9, because a completed puzzle stays open in
  // Inventor mode whatever its entry requires.
  for (const Case& test : cases) {
    EXPECT_EQ(isLocked(test.index, test.mode, false, &progress, &levels), test.locked)
        << test.index << " " << static_cast<int>(test.mode);
  }
}

TEST_F(PlayerProgressTest, TheAllLevelsSwitchOpensEveryIndexFromZeroBeforeAnyOtherRule) {
  const LevelList levels = levelList({{0, 99}});
  for (const GameMode mode : {GameMode::Inventor, GameMode::Time, GameMode::Move}) {
    EXPECT_FALSE(isLocked(0, mode, true, nullptr, nullptr));
    // The switch is tested before the list is looked at, so an index past its end is open too. A
    // negative index stays locked even then.
    EXPECT_FALSE(isLocked(500, mode, true, nullptr, &levels));
    EXPECT_TRUE(isLocked(-1, mode, true, nullptr, &levels));
    // Without the switch, no progress or no list locks everything.
    PlayerProgress progress;
    EXPECT_TRUE(isLocked(0, mode, false, nullptr, &levels));
    EXPECT_TRUE(isLocked(0, mode, false, &progress, nullptr));
  }
}

TEST_F(PlayerProgressTest, TheChallengeButtonIsLockedUntilTheFirstStar) {
  const LevelList levels = levelList({{0}});
  EXPECT_TRUE(challengesLocked(nullptr));
  PlayerProgress progress;
  progress.recomputeAwards(&levels);
  EXPECT_TRUE(challengesLocked(&progress));
  // A failed attempt makes a record but earns no star, so the button must stay locked. The later
  // completion misses all thresholds with 500 and 500 and still opens it, through its 3 completion
  // stars.
  progress.recordAttempt(GameMode::Inventor, 0, 100);
  progress.recomputeAwards(&levels);
  EXPECT_TRUE(challengesLocked(&progress));
  progress.recordCompletion(levels.level(0), 500, 500);
  progress.recomputeAwards(&levels);
  EXPECT_FALSE(challengesLocked(&progress));
}

// Best time and best moves may come from different runs, but triple gold needs both gold limits
// met in a single run. After 61 seconds with 10 moves and then 60 seconds with 11, the stored
// bests are 60 and 10, yet the flag is missing until one run has both. The bests alone therefore
// can't tell whether triple gold was earned.
TEST_F(PlayerProgressTest, AnInventorWinKeepsTheBestTimeAndMovesEachOnItsOwn) {
  const LevelList levels = levelList({{3}});
  const LevelInfo& level = levels.level(0);
  PlayerProgress progress;
  struct Run {
    int32_t seconds;
    int32_t moves;
    int32_t bestTime;
    int32_t bestMoves;
    bool tripleGold;
  } runs[] = {
      {100, 15, 100, 15, false}, {80, 18, 80, 15, false},  // faster, more moves
      {95, 12, 80, 12, false},                             // slower, fewer moves
      {61, 10, 61, 10, false},                             // gold moves, silver time
      {60, 11, 60, 10, false},  // gold time, silver moves: no triple gold from two runs
      {60, 10, 60, 10, true},    {200, 40, 60, 10, true},  // a poor run takes nothing away
  };
  int32_t seconds = 0;
  int32_t attempts = 0;
  for (const Run& run : runs) {
    // Cleared before each run, so the check below proves that this win asked for a refresh, even
    // the poor last run that improves nothing.
    progress.clearRefresh();
    ASSERT_TRUE(progress.recordCompletion(level, run.seconds, run.moves));
    seconds += run.seconds;
    ++attempts;
    const LevelProgress& record = progress.record(3);
    EXPECT_EQ(record.bestTime, run.bestTime) << run.seconds;
    EXPECT_EQ(record.bestMoves, run.bestMoves) << run.seconds;
    EXPECT_EQ(record.attempts, attempts);
    EXPECT_TRUE(record.has(Completed));
    EXPECT_EQ(record.has(TripleGold), run.tripleGold) << run.seconds;
    EXPECT_EQ(progress.totalSeconds(), seconds);
    EXPECT_TRUE(progress.refreshNeeded());
  }
  // Records are indexed by puzzle id, so storing puzzle 3 creates records 0 to 3.
  EXPECT_EQ(progress.recordCount(), 4);
}

// A helped win completes the level and counts its attempt and seconds, but neither sets a best
// nor takes one away, so the awards stay those of the unhelped runs.
TEST_F(PlayerProgressTest, AHelpedWinCompletesTheLevelAndEarnsNoAward) {
  const LevelList levels = levelList({{0}, {1}});
  PlayerProgress progress;
  ASSERT_TRUE(progress.recordHelpedCompletion(0, 5));
  ASSERT_TRUE(progress.recordCompletion(levels.level(1), 100, 18));
  progress.clearRefresh();
  ASSERT_TRUE(progress.recordHelpedCompletion(1, 6));
  EXPECT_TRUE(progress.refreshNeeded());
  EXPECT_FALSE(progress.recordHelpedCompletion(-1, 6));
  progress.recomputeAwards(&levels);

  struct Case {
    int32_t puzzleId;
    LevelProgress record;
  } cases[] = {
      // Gold time and moves, but helped: completed only.
      {0, {.bestTime = -1, .bestMoves = -1, .attempts = 1, .flags = Completed}},
      // The unhelped bronze run keeps its bests and awards after the faster helped one.
      {1,
       {.bestTime = 100,
        .bestMoves = 18,
        .attempts = 2,
        .flags = Completed | TimeBronze | MovesBronze}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(progress.record(test.puzzleId), test.record) << test.puzzleId;
  }
  EXPECT_EQ(progress.totalSeconds(), 5 + 100 + 6);
  EXPECT_EQ(progress.totalStars(), 3 + 5);
  // Completed opens the level's challenges as any win does.
  EXPECT_FALSE(isLocked(0, GameMode::Time, false, &progress, &levels));
}

// A challenge keeps the time and moves of one run as a pair, unlike Inventor mode. In the Time
// challenge 22 seconds with 5 moves leaves 20 and 9 alone, 20 with 7 wins the tie, and 18 with 9
// replaces both numbers although its moves are worse.
TEST_F(PlayerProgressTest, AChallengeWinKeepsItsBestWithTheOtherNumberAsTheTieBreak) {
  struct Win {
    int32_t seconds;
    int32_t moves;
    int32_t bestTime;
    int32_t bestMoves;
  };
  // Time challenge: fewest seconds, then fewest moves at equal seconds.
  const Win timeWins[] = {
      {20, 9, 20, 9}, {22, 5, 20, 9}, {20, 7, 20, 7}, {20, 8, 20, 7}, {18, 9, 18, 9},
  };
  PlayerProgress progress;
  int32_t attempts = 0;
  for (const Win& win : timeWins) {
    progress.clearRefresh();
    ASSERT_TRUE(progress.recordTimeChallenge(1, win.seconds, win.moves));
    const LevelProgress& record = progress.record(1);
    EXPECT_EQ(record.timeChallengeBestTime, win.bestTime) << win.seconds << " " << win.moves;
    EXPECT_EQ(record.timeChallengeBestMoves, win.bestMoves) << win.seconds << " " << win.moves;
    EXPECT_EQ(record.timeChallengeAttempts, ++attempts);
    EXPECT_TRUE(record.has(TimeChallengeWon));
    EXPECT_FALSE(record.has(Completed));
    EXPECT_TRUE(progress.refreshNeeded());
  }
  // Move challenge: fewest moves, then fewest seconds at equal moves.
  const Win moveWins[] = {
      {30, 8, 30, 8}, {12, 9, 30, 8}, {25, 8, 25, 8}, {28, 8, 25, 8}, {40, 6, 40, 6},
  };
  // Starts again from 0 because the Move challenge counts its own attempts, though both challenges
  // share the record of puzzle 1.
  attempts = 0;
  for (const Win& win : moveWins) {
    ASSERT_TRUE(progress.recordMoveChallenge(1, win.seconds, win.moves));
    const LevelProgress& record = progress.record(1);
    EXPECT_EQ(record.moveChallengeBestTime, win.bestTime) << win.seconds << " " << win.moves;
    EXPECT_EQ(record.moveChallengeBestMoves, win.bestMoves) << win.seconds << " " << win.moves;
    EXPECT_EQ(record.moveChallengeAttempts, ++attempts);
    EXPECT_TRUE(record.has(MoveChallengeWon));
  }
  // Seconds of runs that beat nothing count as well: 100 from the Time challenge and 135 from the
  // Move challenge. Neither touches the Inventor attempts checked next.
  EXPECT_EQ(progress.totalSeconds(), 20 + 22 + 20 + 20 + 18 + 30 + 12 + 25 + 28 + 40);
  EXPECT_EQ(progress.record(1).attempts, 0);
}

TEST_F(PlayerProgressTest, AnAttemptCountsInItsOwnModeWithItsSeconds) {
  PlayerProgress progress;
  ASSERT_TRUE(progress.recordAttempt(GameMode::Inventor, 2, 40));
  ASSERT_TRUE(progress.recordAttempt(GameMode::Time, 2, 17));
  ASSERT_TRUE(progress.recordAttempt(GameMode::Time, 2, 30));
  ASSERT_TRUE(progress.recordAttempt(GameMode::Move, 2, 9));
  const LevelProgress& record = progress.record(2);
  EXPECT_EQ(record.attempts, 1);
  EXPECT_EQ(record.timeChallengeAttempts, 2);
  EXPECT_EQ(record.moveChallengeAttempts, 1);
  EXPECT_EQ(record.flags, 0);
  // -1 means no result yet. It differs from 0, which awardFor would count as a gold result.
  EXPECT_EQ(record.bestTime, -1);
  EXPECT_EQ(progress.totalSeconds(), 96);
  EXPECT_EQ(progress.recordCount(), 3);
}

// A Time challenge quit in its first two seconds has a clock below 0: the attempt counts and
// no time is taken off the total. Totals an edited file puts at the top stay there.
TEST_F(PlayerProgressTest, SecondsBelowZeroAddNothingAndTotalsStopAtTheirLargest) {
  PlayerProgress progress;
  ASSERT_TRUE(progress.recordAttempt(GameMode::Time, 0, 50));
  ASSERT_TRUE(progress.recordAttempt(GameMode::Time, 0, -1));
  EXPECT_EQ(progress.totalSeconds(), 50);
  EXPECT_EQ(progress.record(0).timeChallengeAttempts, 2);

  constexpr int32_t Largest = std::numeric_limits<int32_t>::max();
  LevelProgress full;
  full.attempts = Largest;
  full.timeChallengeAttempts = Largest;
  full.moveChallengeAttempts = Largest;
  // The total starts 5 below the largest value, so the first 100 seconds added would overflow. The
  // sum must stop at the limit, and the later calls must leave it there; the attempt counters
  // start at the limit already.
  const std::vector<uint8_t> bytes = progressFileBytes(Largest - 5, {full});
  writeTempFile("data/Ostrel Studios/Tarn Vee/playerInfo.dat",
                std::string(bytes.begin(), bytes.end()));
  PlayerProgress edited;
  ASSERT_TRUE(edited.load(PlayerProgress::FileName));
  const LevelList levels = levelList({{0}});
  edited.recordCompletion(levels.level(0), 100, 10);
  edited.recordAttempt(GameMode::Time, 0, 100);
  edited.recordMoveChallenge(0, 100, 5);
  EXPECT_EQ(edited.totalSeconds(), Largest);
  EXPECT_EQ(edited.record(0).attempts, Largest);
  EXPECT_EQ(edited.record(0).timeChallengeAttempts, Largest);
  EXPECT_EQ(edited.record(0).moveChallengeAttempts, Largest);
}

TEST_F(PlayerProgressTest, RecomputingAddsTheAwardsOfTheBestsAndNeverTakesOneAway) {
  const LevelList levels = levelList({{0, 0, 60, 90, 120, 10, 14, 20}});
  PlayerProgress progress;
  progress.recordCompletion(levels.level(0), 85, 20);
  // The completion has asked for a refresh itself. Clearing it here means the request seen below
  // comes from the new award flags.
  progress.clearRefresh();
  progress.recomputeAwards(&levels);
  EXPECT_EQ(progress.record(0).flags, Completed | TimeSilver | MovesBronze);
  EXPECT_EQ(progress.levelStars(0), 3 + 2 + 1);
  EXPECT_TRUE(progress.refreshNeeded());

  // Nothing new: no refresh.
  progress.clearRefresh();
  progress.recomputeAwards(&levels);
  EXPECT_FALSE(progress.refreshNeeded());

  // Lowered thresholds keep what was earned; raised ones add the higher awards beside it.
  const LevelList harder = levelList({{0, 0, 10, 20, 30, 2, 3, 4}});
  progress.recomputeAwards(&harder);
  EXPECT_EQ(progress.record(0).flags, Completed | TimeSilver | MovesBronze);
  EXPECT_EQ(progress.levelStars(0), 6);
  const LevelList easier = levelList({{0, 0, 85, 100, 200, 20, 30, 40}});
  // Both bests, 85 and 20, now sit exactly at gold. The gold flags join the silver and bronze
  // ones, but triple gold is not added: recomputing sees bests and not single runs, so the stars
  // are 9 and not 10.
  progress.recomputeAwards(&easier);
  EXPECT_EQ(progress.record(0).flags, Completed | TimeSilver | TimeGold | MovesBronze | MovesGold);
  EXPECT_EQ(progress.levelStars(0), 3 + 3 + 3);
  EXPECT_TRUE(progress.refreshNeeded());
  progress.recomputeAwards(&levels);
  EXPECT_EQ(progress.levelStars(0), 9);
}

TEST_F(PlayerProgressTest, GrowingNeverShrinksAndKeepsEveryRecordInPlace) {
  PlayerProgress progress;
  progress.recordAttempt(GameMode::Inventor, 1, 5);
  progress.grow(5);
  EXPECT_EQ(progress.recordCount(), 5);
  EXPECT_EQ(progress.record(1).attempts, 1);
  EXPECT_EQ(progress.record(4), LevelProgress{});
  // A size below the present one changes nothing; cutting down to 2 would lose records 2 to 4.
  progress.grow(2);
  EXPECT_EQ(progress.recordCount(), 5);
  progress.markChanged();
  EXPECT_TRUE(progress.refreshNeeded());
}

}  // namespace
