#pragma once

#include <cstdint>

#include "puzzle/PuzzleHost.h"

// The in-game display at its simplest, for tests of what the window's input does to a puzzle
// without the interface: it counts the moves, and its iris shuts at once when asked and opens
// when play starts.
class StandInDisplay : public PuzzleHost {
 public:
  void onMove() override { ++moves_; }
  void pause() override {}
  int32_t moveCount() const override { return moves_; }
  float clockSeconds() const override { return 0.0f; }
  void showNote(int32_t /*soundId*/) override {}
  void closeIris() override { irisShut_ = true; }
  bool irisClosing() const override { return irisShut_; }
  bool irisShut() const override { return irisShut_; }
  void reset() override { moves_ = 0; }
  void unpause() override { irisShut_ = false; }
  void advance(int32_t /*elapsedMs*/) override {}

 private:
  int32_t moves_ = 0;
  bool irisShut_ = true;
};
