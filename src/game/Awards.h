#pragma once

#include <cstdint>

// The bronze, silver and gold awards of the Inventor mode, the stars they give and the
// challenge clock, as plain rules of numbers.

// An award level: what a result earned against three thresholds.
enum class AwardLevel : int32_t { None = 0, Bronze = 1, Silver = 2, Gold = 3 };

// The award of a result (seconds or moves) against the gold, silver and bronze thresholds: gold
// when it is at most the gold threshold, else silver, else bronze, else none. A result below 0
// is no result and earns nothing.
AwardLevel awardFor(int32_t result, int32_t gold, int32_t silver, int32_t bronze);

// The time award the flags hold (the highest of TimeGold, TimeSilver, TimeBronze).
AwardLevel timeAwardOf(int32_t flags);
// The moves award the flags hold.
AwardLevel movesAwardOf(int32_t flags);
// The flag that stands for a time award; 0 for none.
int32_t timeAwardFlag(AwardLevel level);
// The flag that stands for a moves award; 0 for none.
int32_t movesAwardFlag(AwardLevel level);

// The Inventor stars the flags give, 0 to 10: 3 for Completed, the time and moves award
// levels, and 1 for TripleGold.
int32_t inventorStars(int32_t flags);
// The stars a level adds to the total, 0 to 16: its Inventor stars and 3 for each challenge
// won.
int32_t totalStarsOf(int32_t flags);

// The whole seconds a run is recorded with from the time counter's shown value: rounded to
// the nearest second (0.5 up). Values beyond the 32-bit range are held at its ends.
int32_t secondsFromTimeCounter(float shownSeconds);
// The whole seconds of a Time-challenge run from the clock's shown value: truncated, and 0
// for the two seconds before its hand moves (-1 would read as no result).
int32_t secondsFromChallengeClock(float shownSeconds);

// Where the Time-challenge clock starts, seconds: the player has two seconds before its hand
// moves.
inline constexpr float TimeChallengeClockStart = -2.0f;
// What the Time-challenge clock shows after counting for that many seconds: it starts at -2
// and stops at the limit.
float timeChallengeClock(float countedSeconds, int32_t limitSeconds);
// True when the Time challenge has run out: the clock shows the limit or more.
bool timeChallengeRunOut(float clockSeconds, int32_t limitSeconds);
