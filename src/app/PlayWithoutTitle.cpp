/*
 * Feeds puzzle names to the game flow through its pendingPuzzleName field and keeps the last one
 * in asked_, by which the next level is then looked up in the list. The rest is play state: the
 * clock gains time only after unpause() and until pause() or reset().
 */
#include "app/PlayWithoutTitle.h"

#include <cstdlib>

#include "core/Log.h"
#include "game/GameFlow.h"
#include "game/LevelList.h"

bool PlayWithoutTitle::askForFirstPuzzle(GameFlow& flow, const LevelList* levels) {
  const char* named = std::getenv(PuzzleVariable);
  if (named != nullptr && named[0] != '\0') {
    askFor(flow, named);
    return true;
  }
  if (levels != nullptr && levels->count() > 0) {
    askFor(flow, levels->level(0).puzzleFile);
    return true;
  }
  logError(
      "No puzzle to start on: the level list is missing or empty and TARN_PUZZLE is not "
      "set.\n");
  return false;
}

void PlayWithoutTitle::askForNextPuzzle(GameFlow& flow, const LevelList* levels) {
  if (levels == nullptr || levels->count() == 0) {
    // askFor() gets a reference to asked_ and assigns it to itself, which std::string allows, so
    // the name survives.
    askFor(flow, asked_);
    return;
  }
  std::size_t next = 0;
  for (std::size_t index = 0; index < levels->count(); ++index) {
    if (levels->level(index).puzzleFile == asked_) {
      // Of 3 levels, index 2 gives (2 + 1) % 3 = 0.
      next = (index + 1) % levels->count();
      break;
    }
  }
  askFor(flow, levels->level(next).puzzleFile);
}

void PlayWithoutTitle::askFor(GameFlow& flow, const std::string& puzzle) {
  asked_ = puzzle;
  flow.pendingPuzzleName = puzzle;
}

// Leaves the iris as it is; only unpause() opens it.
void PlayWithoutTitle::reset() {
  moves_ = 0;
  clockMs_ = 0;
  running_ = false;
}

void PlayWithoutTitle::unpause() {
  running_ = true;
  irisShut_ = false;
}

void PlayWithoutTitle::advance(int32_t elapsedMs) {
  if (running_) {
    clockMs_ += elapsedMs;
  }
}
