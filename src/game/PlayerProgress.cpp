// The progress records: lookup and growth, the attempts and wins recorded in each mode, the
// awards and stars recomputed against the level list, and the locks they lift.
#include "game/PlayerProgress.h"

#include <limits>

#include "game/Awards.h"
#include "game/LevelList.h"

namespace {

// The record every id without one reads as.
const LevelProgress NothingAchieved{};

// Adds to a count or a total of seconds. The values come from a file the player may have
// edited, so the sum stops at the largest value instead of overflowing; a negative amount
// (a challenge clock still below 0) adds nothing, as no time can be taken off what was played.
void addCapped(int32_t& value, int32_t amount) {
  if (amount <= 0) {
    return;
  }
  // The sum is taken in 64 bits so that it can pass the 32-bit limit before the comparison:
  // 2147483647 plus 5 gives 2147483652 here, and 2147483647 is stored.
  const int64_t sum = static_cast<int64_t>(value) + amount;
  value = sum > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                    : static_cast<int32_t>(sum);
}

// Results of 0 and more are results; -1 (and any other value below 0 a file may hold) is none.
bool hasResult(int32_t value) {
  return value >= 0;
}

}  // namespace

// The reference points into the table or at the shared empty record. Growing the table can move
// its records, so don't hold the reference across a recording call, grow or load.
const LevelProgress& PlayerProgress::record(int32_t puzzleId) const {
  if (puzzleId < 0 || puzzleId >= recordCount()) {
    return NothingAchieved;
  }
  return records_[static_cast<std::size_t>(puzzleId)];
}

void PlayerProgress::grow(int32_t count) {
  if (count > recordCount()) {
    records_.resize(static_cast<std::size_t>(count));
  }
}

LevelProgress* PlayerProgress::recordToChange(int32_t puzzleId) {
  // The largest id is refused as well, because the puzzleId + 1 below would overflow.
  if (puzzleId < 0 || puzzleId == std::numeric_limits<int32_t>::max()) {
    return nullptr;
  }
  // A record's place is its id, so id 5 in a table of 3 makes 6 records, with 3 and 4 left at
  // their defaults. The address is taken after the growth, which may move the table.
  grow(puzzleId + 1);
  return &records_[static_cast<std::size_t>(puzzleId)];
}

void PlayerProgress::addSeconds(int32_t seconds) {
  addCapped(totalSeconds_, seconds);
}

bool PlayerProgress::recordAttempt(GameMode mode, int32_t puzzleId, int32_t seconds) {
  LevelProgress* progress = recordToChange(puzzleId);
  if (progress == nullptr) {
    return false;
  }
  switch (mode) {
    case GameMode::Inventor:
      addCapped(progress->attempts, 1);
      break;
    case GameMode::Time:
      addCapped(progress->timeChallengeAttempts, 1);
      break;
    case GameMode::Move:
      addCapped(progress->moveChallengeAttempts, 1);
      break;
  }
  // Only counters change in an attempt. Bests and flags stay as they were, so the stars cannot
  // change either.
  addSeconds(seconds);
  return true;
}

bool PlayerProgress::recordCompletion(const LevelInfo& level, int32_t seconds, int32_t moves) {
  LevelProgress* progress = recordToChange(level.puzzleId);
  if (progress == nullptr) {
    return false;
  }
  progress->flags |= ProgressFlag::Completed;
  // The -1 of a missing result would beat every real time, so it is tested first. Time and moves
  // are kept apart: runs of 30 s with 12 moves and 40 s with 8 moves leave bests of 30 and 8.
  if (!hasResult(progress->bestTime) || seconds < progress->bestTime) {
    progress->bestTime = seconds;
  }
  if (!hasResult(progress->bestMoves) || moves < progress->bestMoves) {
    progress->bestMoves = moves;
  }
  addCapped(progress->attempts, 1);
  addSeconds(seconds);
  // This is judged on the run itself, since the stored bests may come from two different runs. For
  // the same reason recomputeAwards cannot work this flag out later.
  if (seconds <= level.timeGold && moves <= level.movesGold) {
    progress->flags |= ProgressFlag::TripleGold;
  }
  refresh_ = true;
  return true;
}

bool PlayerProgress::recordHelpedCompletion(int32_t puzzleId, int32_t seconds) {
  LevelProgress* progress = recordToChange(puzzleId);
  if (progress == nullptr) {
    return false;
  }
  // This flag alone makes isLocked open the level in all three modes, even while the bests are
  // still -1.
  progress->flags |= ProgressFlag::Completed;
  addCapped(progress->attempts, 1);
  addSeconds(seconds);
  refresh_ = true;
  return true;
}

bool PlayerProgress::recordTimeChallenge(int32_t puzzleId, int32_t seconds, int32_t moves) {
  LevelProgress* progress = recordToChange(puzzleId);
  if (progress == nullptr) {
    return false;
  }
  progress->flags |= ProgressFlag::TimeChallengeWon;
  // With a best of 40 s and 9 moves, a win of 40 s and 7 moves lowers only the moves, 38 s and 12
  // moves replaces both, and 41 s and 3 moves changes neither.
  if (hasResult(progress->timeChallengeBestTime) && seconds == progress->timeChallengeBestTime) {
    if (moves < progress->timeChallengeBestMoves) {
      progress->timeChallengeBestMoves = moves;
    }
  } else if (!hasResult(progress->timeChallengeBestTime) ||
             seconds < progress->timeChallengeBestTime) {
    progress->timeChallengeBestTime = seconds;
    progress->timeChallengeBestMoves = moves;
  }
  addCapped(progress->timeChallengeAttempts, 1);
  addSeconds(seconds);
  refresh_ = true;
  return true;
}

bool PlayerProgress::recordMoveChallenge(int32_t puzzleId, int32_t seconds, int32_t moves) {
  LevelProgress* progress = recordToChange(puzzleId);
  if (progress == nullptr) {
    return false;
  }
  progress->flags |= ProgressFlag::MoveChallengeWon;
  // Here moves decide and seconds break ties: against 6 moves in 50 s, 5 moves in 80 s replaces
  // both numbers, while 7 moves in 10 s changes neither.
  if (hasResult(progress->moveChallengeBestMoves) && moves == progress->moveChallengeBestMoves) {
    if (seconds < progress->moveChallengeBestTime) {
      progress->moveChallengeBestTime = seconds;
    }
  } else if (!hasResult(progress->moveChallengeBestMoves) ||
             moves < progress->moveChallengeBestMoves) {
    progress->moveChallengeBestMoves = moves;
    progress->moveChallengeBestTime = seconds;
  }
  addCapped(progress->moveChallengeAttempts, 1);
  addSeconds(seconds);
  refresh_ = true;
  return true;
}

// Must run after load and after a recorded win, as neither updates totalStars_. The stars are
// counted afresh on each call, while the flags only accumulate.
void PlayerProgress::recomputeAwards(const LevelList* levels) {
  bool changed = false;
  int32_t stars = 0;
  if (levels != nullptr) {
    for (const LevelInfo& level : levels->levels()) {
      // A level without a record has no stars to add, so it is passed over and the table is not
      // grown for it.
      if (level.puzzleId < 0 || level.puzzleId >= recordCount()) {
        continue;
      }
      LevelProgress& progress = records_[static_cast<std::size_t>(level.puzzleId)];
      const int32_t before = progress.flags;
      progress.flags |= timeAwardFlag(
          awardFor(progress.bestTime, level.timeGold, level.timeSilver, level.timeBronze));
      progress.flags |= movesAwardFlag(
          awardFor(progress.bestMoves, level.movesGold, level.movesSilver, level.movesBronze));
      changed = changed || progress.flags != before;
      // Counted after the flags above are added, so awards earned just now are included.
      stars += totalStarsOf(progress.flags);
    }
  }
  // The total can change without a new flag, for instance when the list has gained levels that
  // already have records.
  changed = changed || stars != totalStars_;
  totalStars_ = stars;
  refresh_ = refresh_ || changed;
}

int32_t PlayerProgress::levelStars(int32_t puzzleId) const {
  // Awards show here only once recomputeAwards has turned the bests into flags.
  return inventorStars(record(puzzleId).flags);
}

bool isLocked(int32_t listIndex, GameMode mode, bool allLevelsOpen, const PlayerProgress* progress,
              const LevelList* levels) {
  // Tested before the switch, so a negative index stays locked even with all levels open.
  if (listIndex < 0) {
    return true;
  }
  if (allLevelsOpen) {
    return false;
  }
  if (progress == nullptr || levels == nullptr ||
      static_cast<std::size_t>(listIndex) >= levels->count()) {
    return true;
  }
  const LevelInfo& level = levels->level(static_cast<std::size_t>(listIndex));
  const LevelProgress& record = progress->record(level.puzzleId);
  const bool completed = record.has(ProgressFlag::Completed);
  switch (mode) {
    case GameMode::Inventor:
      // With 20 stars needed, 18 keep an unsolved level locked and 20 open it. A completed level
      // stays open whatever the total.
      return progress->totalStars() < level.starsRequired && !completed;
    case GameMode::Time:
      return !completed && !record.has(ProgressFlag::TimeChallengeWon);
    case GameMode::Move:
      return !completed && !record.has(ProgressFlag::MoveChallengeWon);
  }
  // Reached only by a mode value outside the three cases, which counts as locked.
  return true;
}

bool challengesLocked(const PlayerProgress* progress) {
  return progress == nullptr || progress->totalStars() == 0;
}
