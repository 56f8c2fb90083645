#pragma once

#include <cstdint>
#include <string>

#include "puzzle/PuzzleHost.h"

struct GameFlow;
class LevelList;

// How the game plays until it has its title screen and in-game display: start-up asks for a
// puzzle itself (the one the environment variable TARN_PUZZLE names, a developer's aid, else
// the first level of the level list), each solved puzzle is followed by the next level (the
// last by the first), and this object stands in for the in-game display: it counts the moves,
// runs the clock and has an iris that shuts at once when asked, so puzzles load without one.
class PlayWithoutTitle : public PuzzleHost {
 public:
  // The environment variable naming the puzzle file to start on, from the game folder.
  static constexpr const char* PuzzleVariable = "TARN_PUZZLE";

  // Asks the game flow for the puzzle to start on; false, with "No puzzle to start on: the
  // level list is missing or empty and TARN_PUZZLE is not set.\n", when there is none.
  bool askForFirstPuzzle(GameFlow& flow, const LevelList* levels);
  // The puzzle asked for last is solved: asks for the level after it in the list, the first
  // after the last or after a puzzle the list does not hold, the same puzzle again without a
  // list.
  void askForNextPuzzle(GameFlow& flow, const LevelList* levels);

  void onMove() override { ++moves_; }
  void pause() override { running_ = false; }
  int32_t moveCount() const override { return moves_; }
  float clockSeconds() const override { return static_cast<float>(clockMs_) / 1000.0f; }
  void showNote(int32_t /*soundId*/) override {}
  void closeIris() override { irisShut_ = true; }
  bool irisClosing() const override { return irisShut_; }
  bool irisShut() const override { return irisShut_; }
  void reset() override;
  void unpause() override;
  void advance(int32_t elapsedMs) override;

 private:
  void askFor(GameFlow& flow, const std::string& puzzle);

  std::string asked_;
  int32_t moves_ = 0;
  int64_t clockMs_ = 0;
  bool running_ = false;
  // Shut until the first puzzle plays.
  bool irisShut_ = true;
};
