#pragma once

#include <array>
#include <cstdint>

// The strike history of a chime: a ring of ten millisecond counts. The newest slot counts the
// time since the last strike; each older slot holds the interval that ended with the strike
// after it. Every slot starts at 10000 ms, which reads as "no recent strike".
class StrikeHistory {
 public:
  // The number of values the ring holds: the time since the last strike and nine intervals.
  static constexpr int32_t SlotCount = 10;
  // What every slot holds before the first strike, milliseconds.
  static constexpr int32_t QuietMs = 10000;

  // Starts a new interval at 0: the one that was counting becomes the interval of the last
  // two strikes.
  void recordStrike();

  // Counts the elapsed milliseconds into the newest slot.
  void advance(int32_t elapsedMs);

  // h(k), milliseconds: h(0) the time since the last strike, h(1) the interval that ended with
  // the last strike, and so on back. The ring holds ten values, so k wraps round every ten
  // strikes back; a negative k reads forward the same way.
  int32_t stepsBack(int32_t strikesBack) const;

  // Milliseconds since the last strike, h(0).
  int32_t sinceLastStrike() const { return slots_[static_cast<std::size_t>(current_)]; }

 private:
  std::array<int32_t, SlotCount> slots_ = {QuietMs, QuietMs, QuietMs, QuietMs, QuietMs,
                                           QuietMs, QuietMs, QuietMs, QuietMs, QuietMs};
  int32_t current_ = 0;
};
