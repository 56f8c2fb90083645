#pragma once

#include <cstdint>

// Noise from integer hashing only: the same seed gives the same numbers on every machine and
// every run. Coordinates are in lattice cells; a period (in cells, 0 for none) makes the
// noise repeat, so textures that tile stay seamless.

// A number in [0, 1) for the lattice point and seed.
float latticeValue(int32_t x, int32_t y, uint32_t seed);

// Smooth value noise in [0, 1) at (x, y), repeating every periodX and periodY cells.
float valueNoise(float x, float y, uint32_t seed, int32_t periodX = 0, int32_t periodY = 0);

// Octaves of value noise, each twice the frequency and half the weight of the one before,
// normalised to [0, 1). The periods double with the frequency, so the sum repeats as the first
// octave does.
float fractalNoise(float x, float y, int octaves, uint32_t seed, int32_t periodX = 0,
                   int32_t periodY = 0);

// A small deterministic random sequence for placing things (stars, rivets, scratches).
class NoiseSequence {
 public:
  explicit NoiseSequence(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  // The next number in [0, 1).
  float next();
  // The next number in [low, high).
  float between(float low, float high) { return low + (high - low) * next(); }

 private:
  uint32_t state_;
};
