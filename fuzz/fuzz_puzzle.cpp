// Reads the input as a puzzle file with a sound manager over the headless audio backend and a
// particle pool in place, as the game loads a level, then loads the sounds it names. The game
// mode, which picks the start layout the reader takes, follows the input's length.
#include <memory>

#include "FuzzInput.h"
#include "assets/ParticleManager.h"
#include "audio/SoundDevice.h"
#include "audio/SoundManager.h"
#include "core/ProcessObjects.h"
#include "platform/AudioBackend.h"
#include "puzzle/Puzzle.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  prepareFuzzProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = writeFuzzInput(data, size, "level.puzzle");
  SoundDevice device(std::make_unique<platform::HeadlessAudioBackend>());
  device.initialize();
  SoundManager sounds;
  ParticleManager particles;
  processObjects().soundManager = &sounds;
  processObjects().particleManager = &particles;
  processObjects().gameMode = static_cast<GameMode>(size % 3);
  {
    Puzzle puzzle;
    puzzle.setSoundManager(&sounds);
    if (puzzle.load(path)) {
      sounds.loadPuzzleSounds(device);
    }
  }
  processObjects().soundManager = nullptr;
  processObjects().particleManager = nullptr;
  processObjects().gameMode = GameMode::Inventor;
  return 0;
}
