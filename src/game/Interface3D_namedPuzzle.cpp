// Interface3D: a puzzle named by its file started from the title's place, the developer's way
// into a puzzle without going through the menus.
#include <cstddef>

#include "game/GameFlow.h"
#include "game/Interface3D.h"
#include "game/LevelList.h"

void Interface3D::startNamedPuzzle(const std::string& puzzleFile) {
  GameFlow* flow = services_.gameFlow;
  if (flow == nullptr) {
    return;
  }
  flow->mode = GameMode::Inventor;
  screen_ = Screen::Playing;
  // A level of the list plays as its Play button would start it, so that its result is
  // scored and recorded; any other puzzle plays as no level.
  if (const LevelList* levels = services_.levels) {
    for (std::size_t index = 0; index < levels->count(); ++index) {
      if (levels->level(index).puzzleFile == puzzleFile) {
        startLevel(static_cast<int32_t>(index));
        return;
      }
    }
  }
  display_.presetForMode();
  display_.show();
  flow->pendingPuzzleName = puzzleFile;
  flow->pendingLevelName.clear();
  namedPuzzleFile_ = puzzleFile;
  currentLevel_ = -1;
}
