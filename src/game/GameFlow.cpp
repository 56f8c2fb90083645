/*
 * Stores the limit that rules() puts into the next puzzle's PuzzleRules.
 */
#include "game/GameFlow.h"

#include "core/Log.h"

void GameFlow::setChallengeTimeLimit(int32_t seconds) {
  challengeTimeLimit = seconds;
  logInfo("Challenge time limit set to %d seconds.\n", seconds);
}
