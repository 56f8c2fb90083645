/*
 * Forwards the interface's questions and sounds to the borrowed services, reading the pointers
 * afresh on each call, so a puzzle flow set after start-up is picked up at once.
 */
#include "game/InterfaceServices.h"

#include "audio/SoundManager.h"
#include "core/TypedCommands.h"
#include "game/GameFlow.h"
#include "game/LevelList.h"
#include "game/PlayerProgress.h"
#include "game/PuzzleFlow.h"

GameMode InterfaceServices::gameMode() const {
  return gameFlow != nullptr ? gameFlow->mode : GameMode::Inventor;
}

const LevelInfo* InterfaceServices::levelAt(int32_t index) const {
  return levels != nullptr ? levels->levelAt(index) : nullptr;
}

Puzzle* InterfaceServices::puzzle() const {
  return puzzleFlow != nullptr ? puzzleFlow->puzzle() : nullptr;
}

// Without typed commands the all-levels switch counts as off; progress and levels are handed on as
// they are, null included.
bool InterfaceServices::levelLocked(int32_t index, GameMode mode) const {
  const bool allOpen = typedCommands != nullptr && typedCommands->allLevelsOpen();
  return isLocked(index, mode, allOpen, progress, levels);
}

void InterfaceServices::playSound(int32_t soundId) const {
  if (sounds != nullptr) {
    sounds->playSound(soundId, false, 1.0f);
  }
}
