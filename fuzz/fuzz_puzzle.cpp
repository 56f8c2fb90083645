// Reads the input as a puzzle file with a sound manager over the headless audio backend and a
// particle pool in place, as the game loads a level, then loads the sounds it names. The game
// mode, which picks the start layout the reader takes, follows the input's length.

#include "FuzzInput.h"
#include "FuzzLevel.h"
#include "audio/SoundManager.h"
#include "puzzle/Puzzle.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  prepareFuzzProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = writeFuzzInput(data, size, "level.puzzle");
  FuzzLevel level(size);
  {
    Puzzle puzzle;
    puzzle.setSoundManager(&level.sounds());
    puzzle.setGadgetServices(level.gadgetServices());
    if (puzzle.load(path, level.rules())) {
      level.sounds().loadPuzzleSounds(level.device());
    }
  }
  return 0;
}
