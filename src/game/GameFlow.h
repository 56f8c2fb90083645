#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/GameMode.h"
#include "puzzle/PuzzleRules.h"

// The game flow's own state: how the current level is played, the puzzle the flow asked the
// main loop for and the Time-challenge limit the typed commands change.
struct GameFlow {
  GameMode mode = GameMode::Inventor;
  // The puzzle file the game flow asked for; the main loop takes it and clears it.
  std::optional<std::string> pendingPuzzleName;
  // The name of the level the pending puzzle plays, in the player's language; empty for a
  // puzzle that is no level of the list.
  std::string pendingLevelName;
  // Seconds allowed in the Time challenge.
  int32_t challengeTimeLimit = DefaultChallengeTimeLimit;

  // Makes the Time challenge allow that many seconds from the next puzzle on, and logs
  // "Challenge time limit set to %d seconds." The limit is not saved.
  void setChallengeTimeLimit(int32_t seconds);

  // The rules the next puzzle is loaded with: the mode and the challenge limits.
  PuzzleRules rules() const { return {mode, challengeTimeLimit, MoveChallengeLimit, 0, {}}; }
};
