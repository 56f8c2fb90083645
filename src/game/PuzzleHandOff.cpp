#include "game/PuzzleHandOff.h"

#include <string>
#include <utility>

#include "game/GameFlow.h"
#include "game/Interface3D.h"
#include "game/PuzzleFlow.h"
#include "puzzle/Puzzle.h"

bool PuzzleHandOff::runPass() {
  const bool loaded = loadPendingPuzzle();
  unloadFinishedPuzzle();
  return loaded;
}

bool PuzzleHandOff::loadPendingPuzzle() {
  if (!gameFlow_.pendingPuzzleName) {
    return false;
  }
  // The scene goes behind the iris before the puzzle replaces it.
  interface_.display().closeIris();
  if (!interface_.display().irisShut()) {
    return false;
  }
  const std::string name = *gameFlow_.pendingPuzzleName;
  gameFlow_.pendingPuzzleName.reset();
  PuzzleRules rules = gameFlow_.rules();
  rules.levelName = std::move(gameFlow_.pendingLevelName);
  gameFlow_.pendingLevelName.clear();
  // Played with the interface, the finish runs long enough for the solved sign and the
  // running machine to be seen; the tools' sessions play the file's own finish.
  rules.minimumFinishMs = GameMinimumFinishMs;
  if (!puzzleFlow_.load(name, rules)) {
    interface_.levelLoadFailed();
  }
  return true;
}

void PuzzleHandOff::unloadFinishedPuzzle() {
  const Puzzle* puzzle = puzzleFlow_.puzzle();
  if (puzzle == nullptr) {
    return;
  }
  if (interface_.display().irisShut()) {
    // The result is scored from the solved puzzle, so it goes only after; a failure is shown
    // once the failed puzzle has gone.
    if (puzzle->solved()) {
      interface_.levelComplete();
      puzzleFlow_.unload();
    } else if (puzzle->failed()) {
      puzzleFlow_.unload();
      interface_.levelFailure();
    }
  }
  if (puzzleFlow_.puzzle() != nullptr && interface_.unloadRequested()) {
    puzzleFlow_.unload();
    interface_.clearUnloadRequest();
  }
}
