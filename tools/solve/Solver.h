#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/PuzzleSession.h"
#include "core/GameMode.h"
#include "mechanisms/BoardSpace.h"
#include "mechanisms/GadgetReference.h"
#include "mechanisms/Tile.h"
#include "puzzle/Puzzle.h"

class ToolProcess;

// What a search found: the clicks of the shortest solution, or none within the move limit.
struct SolveResult {
  // The tiles to click in order; present when a solution was found.
  std::optional<std::vector<int32_t>> clicks;
  // Board layouts reached and tried.
  int64_t layouts = 0;
  // True when every layout reachable within the limit was tried.
  bool exhausted = false;
};

// Breadth-first search over board layouts with the real runtime. Every candidate starts from
// a copy of the puzzle as it was read, before anything ran, with its tiles put on the layout
// as the game places a start layout and every step of a load after the read, so no state of
// an earlier candidate (turning gears, hammers, chime histories, the finish) leaks into the
// next, and the file is read only once; the click is played through the per-frame update, jam
// take-backs included, and the machine then runs long enough for steam starts, engine
// easing, hammers and tunes to settle, the goals being checked as the game checks them; a
// candidate stops early once no frame left to it can change its outcome. Layouts are tried
// once each.
class Solver {
 public:
  Solver(ToolProcess& process, GameMode mode, std::string path)
      : process_(process), mode_(mode), path_(std::move(path)), session_(process, mode) {}

  // Loads the puzzle once as the game does, then reads it once more for the candidates to
  // copy; false, with its log lines kept, when it fails.
  bool loadStart();
  // Searches from the start layout for at most maxMoves moves.
  SolveResult solve(int32_t maxMoves);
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
  // the search plays every candidate; needs loadStart first. An empty layout when the copy
  // could not take the layout. A click that reaches a layout among the seen ones stops as soon
  // as the move is made, its solved and failed left false: its outcome is thrown away.
  Outcome play(const BoardLayout& layout, int32_t movesMade, int32_t tile,
               const std::unordered_set<std::string>& seen);

 private:
  // Runs the machine for the settle time, stopping early once its outcome is final.
  void settle(PuzzleSession& session) const;
  // True once no further frame can change the layout, the solved flag or the failed flag.
  bool outcomeFinal(const Puzzle& puzzle) const;

  ToolProcess& process_;
  GameMode mode_;
  std::string path_;
  // The puzzle as read, which every candidate copies; it outlives the session's copy.
  std::unique_ptr<Puzzle> loaded_;
  // The session every candidate plays in.
  PuzzleSession session_;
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
  bool startSolved_ = false;
};
