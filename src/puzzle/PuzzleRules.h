#pragma once

#include <cstdint>
#include <string>

#include "core/GameMode.h"

// Seconds the Time-challenge clock may show before the puzzle fails, until a typed command
// changes it.
inline constexpr int32_t DefaultChallengeTimeLimit = 30;
// Moves allowed in the Move challenge.
inline constexpr int32_t MoveChallengeLimit = 10;
// The least time the finish runs from the win to the iris closing in the game's hand-off of
// puzzles, ms, so the player sees the machine run and the solved sign however short the
// level's own finish is.
inline constexpr int32_t GameMinimumFinishMs = 6000;

// The rules a puzzle is loaded with: the game mode picks its start layout and its challenge,
// the limits say when a challenge runs out.
struct PuzzleRules {
  GameMode mode = GameMode::Inventor;
  // Seconds the Time-challenge clock may show before the puzzle fails.
  int32_t timeLimitSeconds = DefaultChallengeTimeLimit;
  // Moves allowed in the Move challenge; with a tune to play, one more.
  int32_t moveLimit = MoveChallengeLimit;
  // The finish's pause closes the iris no sooner than this after the win, ms; 0 keeps the
  // puzzle file's time.
  int32_t minimumFinishMs = 0;
  // The level's name in the player's language, shown on the board's nameplate; empty leaves
  // the plate blank.
  std::string levelName;
};
