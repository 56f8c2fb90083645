#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/PuzzleFlow.h"
#include "game/SimulatedHud.h"
#include "mechanisms/BoardSpace.h"
#include "mechanisms/GadgetReference.h"
#include "mechanisms/Tile.h"
#include "puzzle/Puzzle.h"
#include "puzzle/PuzzleRules.h"

// What a search found: the clicks of the shortest solution, or none within its limits.
struct SolveResult {
  // The tiles to click in order; present when a solution was found.
  std::optional<std::vector<int32_t>> clicks;
  // The layout before each click of the solution, the search's start first.
  std::vector<BoardLayout> layouts;
  // Board layouts reached and tried.
  int64_t layoutsTried = 0;
  // True when every layout reachable within the move limit was tried.
  bool exhausted = false;
};

// How far one search may go: moves deep, board layouts kept (what bounds its memory) and
// work done, counted in candidate frames (each frame of a candidate's machine, and the start
// of each candidate, is one).
struct SearchLimits {
  int32_t maxMoves = 20;
  int64_t maxLayouts = INT64_MAX;
  int64_t maxWork = INT64_MAX;
};

// Where a search stands after a step.
enum class SearchState { Searching, Found, NoSolution };

// Breadth-first search over board layouts with the real runtime. Every candidate starts from
// a copy of the puzzle as it was read, before anything ran, with its tiles put on the layout
// as the game places a start layout and every step of a load after the read, so no state of
// an earlier candidate (turning gears, hammers, chime histories, the finish) leaks into the
// next, and the file is read only once for them; the click is played through the per-frame
// update, jam take-backs included, and the machine then runs long enough for steam starts,
// engine easing, hammers and tunes to settle, the goals being checked as the game checks
// them; a candidate stops early once no frame left to it can change its outcome. Layouts are
// tried once each. The search runs in steps of bounded work, so the game can spread it over
// its frames and drop it at any step; tarn-solve runs it to its end.
class Solver {
 public:
  // The length of a candidate's frame, ms.
  static constexpr int32_t FrameMs = 10;

  // Borrows the services the candidates play through (a null sound manager plays them
  // silently) and keeps the rules and the puzzle file's path.
  Solver(const PuzzleServices& services, const PuzzleRules& rules, std::string path);

  // Loads the puzzle once through the puzzle flow as the game does, to learn its board, its
  // start layout and how long its machine settles; false, with the flow's log lines, when it
  // fails.
  bool loadStart();
  // Reads the puzzle once more, for the candidates to copy; needs loadStart first. The read
  // repeats loadStart's log lines. False when it fails.
  bool readCandidateSource();

  // Starts a search from the layout, with that many moves already made; forgets any search
  // before it. Needs readCandidateSource first.
  void begin(const BoardLayout& layout, int32_t movesMade, const SearchLimits& limits);
  // Plays candidates until at least the work is done or the search ends; a candidate is never
  // cut short, so a step may go over by one candidate's frames.
  SearchState step(int64_t work);
  // Drops the search and the memory it holds.
  void cancel();
  // What the search found so far: the solution once Found.
  const SolveResult& result() const { return result_; }
  // The candidate frames the search has run since begin.
  int64_t workDone() const { return workDone_; }
  // The most frames one candidate can run: the bound on how far a step goes over its work.
  int64_t longestCandidate() const;

  // Searches from the start layout for at most maxMoves moves, to the end.
  SolveResult solve(int32_t maxMoves);
  // The layout the puzzle's game mode starts with, as loadStart found it.
  const BoardLayout& startLayout() const { return start_; }
  // How long the machine runs after each move before its goals are judged, ms.
  int32_t settleMs() const { return settleMs_; }

  // What one click came to: the layout after it with the key the search knows it by, and
  // whether the puzzle was solved or a challenge failed.
  struct Outcome {
    BoardLayout layout;
    std::string key;
    bool solved = false;
    bool failed = false;
  };
  // Plays one click on a copy of the puzzle as read with the layout, after movesMade moves, as
  // the search plays every candidate; needs readCandidateSource first. An empty layout when
  // the copy could not take the layout. A click that reaches a layout among the seen ones
  // stops as soon as the move is made, its solved and failed left false: its outcome is
  // thrown away.
  Outcome play(const BoardLayout& layout, int32_t movesMade, int32_t tile,
               const std::unordered_set<std::string>& seen);

 private:
  struct Node {
    BoardLayout layout;
    int32_t parent;
    int32_t click;
    int32_t depth;
  };

  // One frame of the candidate's machine, counted as work.
  void frame();
  // Runs the machine for the settle time, stopping early once its outcome is final.
  void settle();
  // True once no further frame can change the layout, the solved flag or the failed flag.
  bool outcomeFinal(const Puzzle& puzzle) const;
  // Tries the next click of the node being expanded; false once the search has ended.
  bool tryNextClick();
  void finish(SearchState state, bool exhausted);
  void recordSolution(int32_t node);

  PuzzleServices services_;
  PuzzleRules rules_;
  std::string path_;
  // The puzzle as read, which every candidate copies; it outlives the flow's copy.
  std::unique_ptr<Puzzle> loaded_;
  // The display and the flow every candidate plays in.
  SimulatedHud hud_;
  PuzzleFlow flow_;
  BoardLayout start_;
  // The board's links and slide rules, for the slide rule's test of which tiles can move; a
  // space holding a tile points at the stand-in tile.
  std::vector<BoardSpace> board_;
  Tile occupied_;
  int32_t tileCount_ = 0;
  int32_t settleMs_ = 0;
  // Where the hammers stand, the same in the puzzle as read and in every copy.
  std::vector<GadgetReference> hammers_;
  // True when a Time challenge's clock may reach its limit within a candidate's frames.
  bool clockMayRunOut_ = false;

  // The search under way.
  SearchLimits limits_;
  SearchState state_ = SearchState::NoSolution;
  int32_t movesBefore_ = 0;
  std::vector<Node> nodes_;
  std::unordered_set<std::string> seen_;
  std::deque<int32_t> queue_;
  // The node whose clicks are being tried, -1 = none, and the next tile to try on it.
  int32_t expanding_ = -1;
  int32_t nextTile_ = 0;
  bool cutShort_ = false;
  int64_t workDone_ = 0;
  SolveResult result_;
};
