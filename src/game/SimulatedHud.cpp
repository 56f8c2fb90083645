/*
 * Keeps the display as a few counters that move only when told to. advance drives the time, the
 * ticks and the iris, while reset, restart and unpause set the flags that decide what runs and
 * which way the iris travels.
 */
#include "game/SimulatedHud.h"

#include <algorithm>

void SimulatedHud::reset() {
  running_ = false;
  moves_ = 0;
  timeCounterMs_ = 0;
  notes_.clear();
}

void SimulatedHud::restart() {
  reset();
  irisClosing_ = true;
  irisOpennessMs_ = 0;
  tickCountMs_ = StartTickCountMs;
}

void SimulatedHud::unpause() {
  running_ = true;
  irisClosing_ = false;
}

void SimulatedHud::advance(int32_t elapsedMs) {
  tickCountMs_ += static_cast<uint32_t>(std::max(elapsedMs, 0));
  if (running_) {
    timeCounterMs_ += elapsedMs;
  }
  const int64_t travel = irisClosing_ ? -int64_t{elapsedMs} : int64_t{elapsedMs};
  // The clamp stops the iris at either end: 300 ms open and closing for 500 gives 0, which
  // irisShut tests for exactly.
  irisOpennessMs_ =
      static_cast<int32_t>(std::clamp<int64_t>(irisOpennessMs_ + travel, 0, IrisTravelMs));
}

void SimulatedHud::setMoveCount(int32_t moves) {
  moves_ = std::clamp(moves, 0, MaxMoves);
}

void SimulatedHud::onMove() {
  moves_ = std::min(moves_ + 1, MaxMoves);
}

float SimulatedHud::clockSeconds() const {
  const float counted = static_cast<float>(timeCounterMs_) / 1000.0f;
  switch (mode_) {
    case GameMode::Time:
      // After 5 counted seconds this clock shows 3.
      return TimeModeClockStart + counted;
    case GameMode::Move:
      return static_cast<float>(moves_);
    case GameMode::Inventor:
      break;
  }
  return counted;
}
