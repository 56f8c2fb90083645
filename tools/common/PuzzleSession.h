#pragma once

#include <cstdint>
#include <string>

#include "game/SimulatedHud.h"
#include "core/GameMode.h"
#include "game/PuzzleFlow.h"

class Puzzle;
class ToolProcess;

// One puzzle a tool plays through the game's puzzle flow, with no window: the simulated
// display as the flow's host, frames of a simulated main loop that also move the headless
// sound device's clock on, and the state as JSON.
class PuzzleSession {
 public:
  // The length of a frame of the simulated main loop, ms.
  static constexpr int32_t FrameMs = 10;

  PuzzleSession(ToolProcess& process, GameMode mode);
  PuzzleSession(const PuzzleSession&) = delete;
  PuzzleSession& operator=(const PuzzleSession&) = delete;

  // Loads the puzzle through the puzzle flow with the game flow's rules in the session's mode
  // (see PuzzleFlow::load); false, with no puzzle loaded, when it fails.
  bool load(const std::string& path, const BoardLayout* layout = nullptr);
  // Starts over from a copy of the loaded puzzle with the tiles on the layout, as a new
  // session's load of its file would (see PuzzleFlow::loadCopy), the display and its clock
  // started again; false, with no puzzle loaded, when the layout does not fit.
  bool loadCopy(const Puzzle& loaded, const BoardLayout& layout);
  // Queues a click on a tile, as a left press over it would; ignored while the iris is shut.
  void click(int32_t tile) { flow_.click(tile); }
  // Runs frames of 10 ms (the last one shorter) for the milliseconds.
  void wait(int64_t milliseconds);
  // One pass of the main loop with the frame time (PuzzleFlow::frame), then the headless
  // sound device's clock moves on by it.
  void frame(int32_t elapsedMs);

  // {"solved", "failed", "moves", "leakCount", "finishTime", "camera": {...}, "iris": {...},
  // "tiles": [...], "gauges": [...], "balloons": [...]}.
  std::string stateJson() const;
  // The tile on each space now.
  BoardLayout layout() const { return flow_.layout(); }
  // True once no slide is running and no click waits.
  bool settled() const { return flow_.settled(); }

  // The loaded puzzle (borrowed); null before a load or after a failed one.
  Puzzle* puzzle() const { return flow_.puzzle(); }
  // The flow the puzzle plays through, for an interface that shows what it has loaded.
  PuzzleFlow& flow() { return flow_; }
  // The move counter, clock and iris the puzzle reports to.
  SimulatedHud& hud() { return hud_; }

 private:
  ToolProcess& process_;
  GameMode mode_;
  SimulatedHud hud_;
  PuzzleFlow flow_;
};
