/*
 * Turns results, thresholds and progress flags into award levels, stars and clock values. The
 * functions keep no state: awardFor makes a level of a result, the flag functions translate
 * between levels and flag bits, and the star counts are summed from those bits. The numeric values
 * of AwardLevel are added as stars, so renumbering it changes the totals.
 */
#include "game/Awards.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/PlayerProgress.h"

namespace {

// A float held within the 32-bit range and truncated toward zero; NaN gives 0. A float outside
// the range would make the conversion undefined.
int32_t truncateToInt(float value) {
  // NaN fails both comparisons in std::clamp and would come through unchanged, so it is caught
  // first.
  if (std::isnan(value)) {
    return 0;
  }
  constexpr float Lowest = static_cast<float>(std::numeric_limits<int32_t>::min());
  // The largest float below 2^31, which converts exactly.
  constexpr float Highest = 2147483520.0f;
  return static_cast<int32_t>(std::clamp(value, Lowest, Highest));
}

}  // namespace

AwardLevel awardFor(int32_t result, int32_t gold, int32_t silver, int32_t bronze) {
  // Tested first, because -1 is also at most any gold threshold from 0 up and would earn gold. The
  // thresholds are tried in rising order: with 30, 45 and 60, a result of 42 misses gold and earns
  // silver.
  if (result < 0) {
    return AwardLevel::None;
  }
  if (result <= gold) {
    return AwardLevel::Gold;
  }
  if (result <= silver) {
    return AwardLevel::Silver;
  }
  if (result <= bronze) {
    return AwardLevel::Bronze;
  }
  return AwardLevel::None;
}

AwardLevel timeAwardOf(int32_t flags) {
  // The highest award is tested first, so flags that hold both bronze and gold count as gold.
  if ((flags & ProgressFlag::TimeGold) != 0) return AwardLevel::Gold;
  if ((flags & ProgressFlag::TimeSilver) != 0) return AwardLevel::Silver;
  if ((flags & ProgressFlag::TimeBronze) != 0) return AwardLevel::Bronze;
  return AwardLevel::None;
}

AwardLevel movesAwardOf(int32_t flags) {
  if ((flags & ProgressFlag::MovesGold) != 0) return AwardLevel::Gold;
  if ((flags & ProgressFlag::MovesSilver) != 0) return AwardLevel::Silver;
  if ((flags & ProgressFlag::MovesBronze) != 0) return AwardLevel::Bronze;
  return AwardLevel::None;
}

int32_t timeAwardFlag(AwardLevel level) {
  switch (level) {
    case AwardLevel::Gold:
      return ProgressFlag::TimeGold;
    case AwardLevel::Silver:
      return ProgressFlag::TimeSilver;
    case AwardLevel::Bronze:
      return ProgressFlag::TimeBronze;
    case AwardLevel::None:
      break;
  }
  return 0;
}

int32_t movesAwardFlag(AwardLevel level) {
  switch (level) {
    case AwardLevel::Gold:
      return ProgressFlag::MovesGold;
    case AwardLevel::Silver:
      return ProgressFlag::MovesSilver;
    case AwardLevel::Bronze:
      return ProgressFlag::MovesBronze;
    case AwardLevel::None:
      break;
  }
  return 0;
}

int32_t inventorStars(int32_t flags) {
  // A completed puzzle with gold time and silver moves gives 3 + 3 + 2 = 8 stars.
  int32_t stars = (flags & ProgressFlag::Completed) != 0 ? 3 : 0;
  stars += static_cast<int32_t>(timeAwardOf(flags));
  stars += static_cast<int32_t>(movesAwardOf(flags));
  stars += (flags & ProgressFlag::TripleGold) != 0 ? 1 : 0;
  return stars;
}

int32_t totalStarsOf(int32_t flags) {
  int32_t stars = inventorStars(flags);
  stars += (flags & ProgressFlag::TimeChallengeWon) != 0 ? 3 : 0;
  stars += (flags & ProgressFlag::MoveChallengeWon) != 0 ? 3 : 0;
  return stars;
}

int32_t secondsFromTimeCounter(float shownSeconds) {
  return truncateToInt(shownSeconds + 0.5f);
}

int32_t secondsFromChallengeClock(float shownSeconds) {
  // A clock of -1.5 truncates to -1, which awardFor takes as no result, so it is raised to 0.
  return std::max(truncateToInt(shownSeconds), 0);
}

float timeChallengeClock(float countedSeconds, int32_t limitSeconds) {
  return std::min(TimeChallengeClockStart + countedSeconds, static_cast<float>(limitSeconds));
}

bool timeChallengeRunOut(float clockSeconds, int32_t limitSeconds) {
  // timeChallengeClock stops exactly at the limit, so equality has to count as run out.
  return clockSeconds >= static_cast<float>(limitSeconds);
}
