/*
 * Turns integers into repeatable noise. Lattice corners are wrapped to the period, hashed to
 * fractions and blended into one smooth value, which octaves then layer; NoiseSequence instead
 * feeds the same mixer its own last output.
 */
#include "Noise.h"

#include <cmath>

namespace {

uint32_t mixBits(uint32_t value) {
  value ^= value >> 16;
  value *= 0x7feb352du;
  value ^= value >> 15;
  value *= 0x846ca68bu;
  value ^= value >> 16;
  return value;
}

// The remainder takes the sign of value, so negatives are shifted up: -1 with period 4 gives -1,
// then 3.
int32_t wrap(int32_t value, int32_t period) {
  if (period <= 0) {
    return value;
  }
  const int32_t wrapped = value % period;
  return wrapped < 0 ? wrapped + period : wrapped;
}

// Slope and curvature are zero at 0 and 1, so neighbouring cells join without creases.
float fade(float t) {
  return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

}  // namespace

float latticeValue(int32_t x, int32_t y, uint32_t seed) {
  const uint32_t hashed = mixBits(static_cast<uint32_t>(x) * 0x8da6b343u ^
                                  static_cast<uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu);
  // 24 bits fit a float exactly, so the largest result is 16777215/16777216, still below 1.
  return static_cast<float>(hashed >> 8) / 16777216.0f;
}

float valueNoise(float x, float y, uint32_t seed, int32_t periodX, int32_t periodY) {
  const float floorX = std::floor(x);
  const float floorY = std::floor(y);
  const auto cellX = static_cast<int32_t>(floorX);
  const auto cellY = static_cast<int32_t>(floorY);
  const float tx = fade(x - floorX);
  const float ty = fade(y - floorY);
  const int32_t x0 = wrap(cellX, periodX);
  // Wrapped after adding 1: with period 4, cell 3 blends corners 3 and 0, closing the seam.
  const int32_t x1 = wrap(cellX + 1, periodX);
  const int32_t y0 = wrap(cellY, periodY);
  const int32_t y1 = wrap(cellY + 1, periodY);
  const float top =
      latticeValue(x0, y0, seed) + (latticeValue(x1, y0, seed) - latticeValue(x0, y0, seed)) * tx;
  const float bottom =
      latticeValue(x0, y1, seed) + (latticeValue(x1, y1, seed) - latticeValue(x0, y1, seed)) * tx;
  return top + (bottom - top) * ty;
}

float fractalNoise(float x, float y, int octaves, uint32_t seed, int32_t periodX, int32_t periodY) {
  float sum = 0.0f;
  float weight = 1.0f;
  float total = 0.0f;
  for (int octave = 0; octave < octaves; ++octave) {
    sum +=
        weight * valueNoise(x, y, seed + static_cast<uint32_t>(octave) * 7919u, periodX, periodY);
    total += weight;
    weight *= 0.5f;
    x *= 2.0f;
    y *= 2.0f;
    periodX *= 2;
    periodY *= 2;
  }
  // Needs at least one octave, or this is 0/0; three give a total of 1.75.
  return sum / total;
}

float NoiseSequence::next() {
  // Without the added constant a zero state would stay zero, as mixBits(0) is 0.
  state_ = mixBits(state_ + 0x9e3779b9u);
  return static_cast<float>(state_ >> 8) / 16777216.0f;
}
