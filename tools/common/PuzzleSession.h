#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/SimulatedHud.h"
#include "core/ProcessObjects.h"

class Puzzle;
class ToolProcess;

// Which tile stands on each board space (tile index, -1 = empty), in space order.
using BoardLayout = std::vector<int32_t>;

// One puzzle played the way the game's main loop plays it, with no window: the load with the
// steps that follow it, frames of the per-frame update, clicks, and the state as JSON.
class PuzzleSession {
 public:
  // The length of a frame of the simulated main loop, ms.
  static constexpr int32_t FrameMs = 10;
  // The update the main loop runs right after a load, ms.
  static constexpr int32_t LoadUpdateMs = 200;

  PuzzleSession(ToolProcess& process, GameMode mode);
  ~PuzzleSession();
  PuzzleSession(const PuzzleSession&) = delete;
  PuzzleSession& operator=(const PuzzleSession&) = delete;

  // Loads the puzzle as the main loop does: reads the file with the mode's start layout (or,
  // when given, puts the tiles on the layout instead), loads its sounds, recomputes the
  // networks once, refreshes the steam, fades the effects in, resets the display, runs one
  // update of 200 ms, starts the puzzle's sounds and music, lets the clock run and runs the
  // first frame with no time. False, with no puzzle loaded, when the file fails to load
  // ("Error loading puzzle data file\n" after the reader's lines) or the layout does not fit.
  bool load(const std::string& path, const BoardLayout* layout = nullptr);
  // Starts over, as a new session's load of the loaded puzzle's file with the layout would,
  // from a copy of the loaded puzzle instead of a read (see Puzzle::copyFrom): the puzzle of
  // an earlier load or copy goes, its sounds reset but the loaded puzzle's sounds kept
  // loaded, the display and its clock start again, and every step of load after the read
  // follows. The loaded puzzle (read with this session's mode and the process's sound
  // manager, and not played) must outlive this session's puzzle. False, with no puzzle
  // loaded, when the layout does not fit.
  bool loadCopy(const Puzzle& loaded, const BoardLayout& layout);
  // Queues a click on a tile, as a left press over it would; ignored while the iris is shut.
  void click(int32_t tile);
  // Runs frames of 10 ms (the last one shorter) for the milliseconds.
  void wait(int64_t milliseconds);
  // One pass of the main loop with the frame time: the puzzle update, the display's clock,
  // the particles and the sound manager's tick.
  void frame(int32_t elapsedMs);

  // {"solved", "failed", "moves", "leakCount", "finishTime", "tiles": [...], "gauges": [...]}.
  std::string stateJson() const;
  // The tile on each space now.
  BoardLayout layout() const;
  // True once no slide is running and no click waits.
  bool settled() const;

  // The loaded puzzle (borrowed); null before a load or after a failed one.
  Puzzle* puzzle() const { return puzzle_.get(); }
  // The move counter, clock and iris the puzzle reports to.
  SimulatedHud& hud() { return hud_; }

 private:
  bool placeLayout(const BoardLayout& layout);
  // The steps of the main loop between a puzzle's read and its first frame.
  void startPlay();

  ToolProcess& process_;
  GameMode mode_;
  SimulatedHud hud_;
  std::unique_ptr<Puzzle> puzzle_;
};
