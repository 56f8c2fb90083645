#pragma once

#include <cstdint>
#include <string>
#include <vector>

class StringLibrary;
struct LevelInfo;

// The result boards in words, in the player's language: what each award of a won level was
// for and how near the run came to the next, the stars it brought and a new best; what a won
// or lost challenge came to; and the limit a challenge sets before it starts. A text the
// string library lacks leaves its line out.

// What the debrief says of one Inventor win.
struct DebriefResult {
  int32_t seconds = 0;
  int32_t moves = 0;
  // The level's thresholds: gold, silver and bronze, seconds and moves.
  int32_t timeThresholds[3] = {-1, -1, -1};
  int32_t moveThresholds[3] = {-1, -1, -1};
  // The best time and moves held before the run; -1 for none.
  int32_t previousBestTime = -1;
  int32_t previousBestMoves = -1;
  bool firstCompletion = false;
  // A hint or a taken-back move: the run earns no time or moves award and sets no best.
  bool helped = false;
  // The player's stars before and after the run was recorded.
  int32_t starsBefore = 0;
  int32_t starsAfter = 0;
};

// The result of a win of the level: its thresholds, the run and what was held before.
DebriefResult debriefResultOf(const LevelInfo& level, int32_t seconds, int32_t moves,
                              int32_t previousBestTime, int32_t previousBestMoves,
                              bool firstCompletion, bool helped);

// Seconds as minutes and two-figure seconds ("1:05"); below 0 as 0:00.
std::string minutesAndSeconds(int32_t seconds);

// The debrief's lines: the completion, the time and the moves each with its award or what
// was missing for the next award, a new best, and the stars gained and held in all.
std::vector<std::string> debriefWords(const DebriefResult& result, const StringLibrary& strings);

// The line of a won Time challenge (the time against the limit) or Move challenge (the moves
// against the limit).
std::string challengeWonWords(bool timed, int32_t result, int32_t limit,
                              const StringLibrary& strings);
// The line of a lost challenge: the limit that ran out.
std::string challengeLostWords(bool timed, int32_t limit, const StringLibrary& strings);
// The line that gives a challenge's limit before it starts.
std::string challengeLimitWords(bool timed, int32_t limit, const StringLibrary& strings);
