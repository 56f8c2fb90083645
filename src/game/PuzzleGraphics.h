#pragma once

class Puzzle;

// What the puzzle flow asks of the game's drawing around a puzzle: the game's program gives
// it, while the tools and the logic tests play with none. The flow stays headless; the GL work
// is done behind this interface.
class PuzzleGraphics {
 public:
  PuzzleGraphics() = default;
  PuzzleGraphics(const PuzzleGraphics&) = delete;
  PuzzleGraphics& operator=(const PuzzleGraphics&) = delete;
  virtual ~PuzzleGraphics() = default;

  // Creates the puzzle's GL resources and shows its background picture, right after its file
  // and sounds were read; a texture that fails is logged and the puzzle plays on without it.
  virtual void createGraphics(Puzzle& puzzle) = 0;
  // Computes the puzzle's camera for the window, before the first update after a load.
  virtual void computeCamera(Puzzle& puzzle) = 0;
  // Releases the puzzle's GL resources before the puzzle is destroyed.
  virtual void releaseGraphics(Puzzle& puzzle) = 0;
};
