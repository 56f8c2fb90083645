/*
 * Keeps the ring by moving one index, so a strike overwrites the oldest slot.
 */
#include "mechanisms/StrikeHistory.h"

void StrikeHistory::recordStrike() {
  current_ = (current_ + 1) % SlotCount;
  slots_[static_cast<std::size_t>(current_)] = 0;
}

void StrikeHistory::advance(int32_t elapsedMs) {
  slots_[static_cast<std::size_t>(current_)] += elapsedMs;
}

int32_t StrikeHistory::stepsBack(int32_t strikesBack) const {
  // Lifts a negative remainder into range: current_ 2 and strikesBack 5 give -3, then slot 7.
  const int32_t slot = ((current_ - strikesBack % SlotCount) % SlotCount + SlotCount) % SlotCount;
  return slots_[static_cast<std::size_t>(slot)];
}
