#pragma once

#include <cstdint>
#include <vector>

#include "core/GameMode.h"
#include "puzzle/PuzzleHost.h"

// The in-game display as the tools and the solver's candidates keep it, standing in for the
// interface: the move counter, the time counter, the challenge clock and the iris, which opens
// when play starts and shuts a second after it is asked to close, as the game's does. The tools keep a puzzle loaded once
// the iris has shut over it, to look at it.
class SimulatedHud : public PuzzleHost {
 public:
  // The largest value the move counter shows.
  static constexpr int32_t MaxMoves = 999;
  // Where the Time-challenge clock starts, seconds.
  static constexpr float TimeModeClockStart = -2.0f;
  // The simulated system tick count at start, ms: a machine up for a day, so that before the
  // first click the no-touch goal sees a long quiet, as it does in the game.
  static constexpr uint32_t StartTickCountMs = 86'400'000;
  // How long the iris takes to open or to close fully, ms.
  static constexpr int32_t IrisTravelMs = 1000;

  explicit SimulatedHud(GameMode mode) : mode_(mode) {}

  // The display after a load: counters at 0, the clock at its start, everything stopped; the
  // iris is left as it is.
  void reset() override;
  // The display of a new session: as after reset, the iris shut and the tick count back at its
  // start.
  void restart();
  // Lets the time counter and the clock run and opens the iris.
  void unpause() override;
  // One frame of the interface's update: the running counters and the iris move on by the
  // time.
  void advance(int32_t elapsedMs) override;
  // Sets the move counter, as if that many moves had been made; the Move-challenge clock
  // follows it.
  void setMoveCount(int32_t moves);

  // The PuzzleHost calls, answered as the in-game HUD answers them.
  void onMove() override;
  void pause() override { running_ = false; }
  int32_t moveCount() const override { return moves_; }
  float clockSeconds() const override;
  void showNote(int32_t soundId) override { notes_.push_back(soundId); }
  void closeIris() override { irisClosing_ = true; }
  bool irisClosing() const override { return irisClosing_; }
  bool irisShut() const override { return irisClosing_ && irisOpennessMs_ == 0; }
  uint32_t tickCount() const override { return tickCountMs_; }

  // How far the iris is open, from 0 (shut) to 1000 ms (fully open).
  int32_t irisOpenness() const { return irisOpennessMs_; }
  // The puzzle sounds the chimes have shown, oldest first.
  const std::vector<int32_t>& notes() const { return notes_; }

 private:
  GameMode mode_;
  bool running_ = false;
  // A new iris is shut: closing, and not open at all.
  bool irisClosing_ = true;
  int32_t irisOpennessMs_ = 0;
  int32_t moves_ = 0;
  int64_t timeCounterMs_ = 0;
  uint32_t tickCountMs_ = StartTickCountMs;
  std::vector<int32_t> notes_;
};
