#pragma once

class Interface3D;
class PuzzleFlow;
struct GameFlow;

// The hand-off between the interface and the main loop, once for the game, its tests and its
// tools: the puzzle the game flow asks for is loaded through the puzzle flow once the
// interface's iris has shut over the scene, and a solved, failed or abandoned puzzle is
// unloaded with the interface told in the order its scoring needs.
class PuzzleHandOff {
 public:
  // Borrows the interface, the game flow whose pending puzzle is the mailbox, and the puzzle
  // flow the puzzles are loaded and unloaded through.
  PuzzleHandOff(Interface3D& interface3D, GameFlow& gameFlow, PuzzleFlow& puzzleFlow)
      : interface_(interface3D), gameFlow_(gameFlow), puzzleFlow_(puzzleFlow) {}

  // One pass of the main loop's puzzle handling, before its frame: loads the pending puzzle
  // once the iris has shut (a puzzle that does not load is the interface's to answer), then
  // unloads a finished or abandoned one. True when the pass took the pending puzzle, loaded or
  // not: the time the load took is not the game's, so that pass's frame has none.
  bool runPass();

 private:
  bool loadPendingPuzzle();
  void unloadFinishedPuzzle();

  Interface3D& interface_;
  GameFlow& gameFlow_;
  PuzzleFlow& puzzleFlow_;
};
