// Reads the input as a puzzle file as fuzz_puzzle does and, when it loads, plays it as the
// game would for a few frames: the networks are recomputed, every tile is clicked in turn and
// the frames run on, so whatever the file gave reaches the slide rule, power and steam.
#include <algorithm>

#include "FuzzInput.h"
#include "FuzzLevel.h"
#include "audio/SoundManager.h"
#include "math/Matrix4.h"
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
      bool jammed = false;
      puzzle.recomputeNetworks(jammed);
      const Matrix4 camera = identity();
      constexpr int32_t FrameMs = 33;
      const auto tileCount = static_cast<int32_t>(std::min<std::size_t>(puzzle.tiles().size(), 8));
      for (int32_t tile = -1; tile < tileCount; ++tile) {
        puzzle.click(tile);
        for (int32_t frame = 0; frame < 12; ++frame) {
          puzzle.update(camera, FrameMs);
        }
      }
    }
  }
  return 0;
}
