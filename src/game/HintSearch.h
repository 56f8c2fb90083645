#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/PuzzleFlow.h"
#include "game/Solver.h"

class Puzzle;

// The Inventor's hint: on request it finds the shortest solution from the layout on the board
// and lights the tile to click next; a second request while that tile is lit lights the one
// after it. The search runs in slices of bounded work, one slice a frame, so no frame stalls;
// its candidates play silently, on a copy of the puzzle read for them, away from the board. A
// solution found stays known while the board follows it, so the next request is answered at
// once. When no solution lies within the search's limits it says so until the next request or
// move.
class HintSearch {
 public:
  // The search's work in one frame, candidate frames: a small part of a frame in an optimised
  // build, whose whole search on the largest board takes about a third of a second.
  static constexpr int64_t WorkPerFrame = 300;
  // How far one search goes: deeper than any level's solution, and few enough layouts that its
  // memory stays a few megabytes.
  static constexpr SearchLimits Limits{.maxMoves = 30, .maxLayouts = 40'000, .maxWork = 4'000'000};

  // Borrows the libraries the candidates' puzzle names its gadgets' things in (null ones find
  // nothing).
  explicit HintSearch(const PuzzleServices& libraries);

  // Asks for a hint on the flow's puzzle: lights the known next tile, or starts a search.
  // False, with nothing asked, without a puzzle or where the puzzle takes no help (a
  // challenge, a finished puzzle; see Puzzle::showHint).
  bool request(const PuzzleFlow& flow);
  // Once a frame: a slice of the search of that much work; a search whose board has changed
  // starts again from the new layout, and a new puzzle forgets everything.
  void frame(const PuzzleFlow& flow, int64_t work = WorkPerFrame);

  // True while a search is under way.
  bool searching() const { return stage_ != Stage::Idle; }
  // True when the last search found no solution within its limits, until the next request or
  // move.
  bool noSolutionFound() const { return noSolution_; }
  // The solution found last, with the layout before each of its clicks; none before one.
  const SolveResult& solution() const { return solution_; }
  // The search's work since its last start, candidate frames.
  int64_t workDone() const { return solver_ ? solver_->workDone() : 0; }
  // The most work a frame's slice can do.
  int64_t longestSlice(int64_t work = WorkPerFrame) const;

 private:
  enum class Stage { Idle, LoadStart, ReadSource, Searching };

  // Forgets the search and the solution when the flow holds another puzzle than before.
  void follow(const PuzzleFlow& flow);
  // Lights the click of the known solution for the layout, the one after the lit one when it
  // is lit already, and says which on the information channel; false when the solution does
  // not pass through the layout.
  bool showKnown(Puzzle& puzzle, const BoardLayout& layout);

  PuzzleServices libraries_;
  std::unique_ptr<Solver> solver_;
  // The puzzle the solver was made for, and the file it read.
  const Puzzle* puzzle_ = nullptr;
  std::string path_;
  Stage stage_ = Stage::Idle;
  // The layout the last search started from.
  BoardLayout searchedLayout_;
  // The solution found last, with the layout before each of its clicks, and the click lit.
  SolveResult solution_;
  int32_t shownClick_ = -1;
  bool noSolution_ = false;
};
