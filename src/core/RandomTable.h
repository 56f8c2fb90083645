#pragma once

#include <array>
#include <cstdint>

// The shared cycle of 101 pseudo-random values that sound variants and particles draw from.
// Every run draws the same sequence: entries 1, 2, ..., 100, 0, 1, ...
class RandomTable {
 public:
  RandomTable();

  // The next value of the cycle, in [0, 1].
  float next();

 private:
  static constexpr int32_t Size = 101;
  std::array<float, Size> values_{};
  int32_t cursor_ = 0;
};

// The next value of the process-wide random table, or 0.5 when there is none.
float randomValue();
