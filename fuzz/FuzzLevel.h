#pragma once

#include <cstddef>

#include "assets/ParticleManager.h"
#include "audio/SoundDevice.h"
#include "audio/SoundManager.h"
#include "mechanisms/GadgetServices.h"
#include "puzzle/PuzzleRules.h"

// What a level needs around it while a harness loads and plays it, as the game sets it up:
// a sound manager over the headless audio backend, a particle pool for its gadgets and the rules to
// load it with, whose game mode (which picks the start layout the reader takes) the input's
// length chooses.
class FuzzLevel {
 public:
  explicit FuzzLevel(std::size_t inputSize);
  FuzzLevel(const FuzzLevel&) = delete;
  FuzzLevel& operator=(const FuzzLevel&) = delete;

  SoundDevice& device() { return device_; }
  SoundManager& sounds() { return sounds_; }
  // What the level's gadgets are read with: the particle pool, no libraries.
  GadgetServices gadgetServices() { return {nullptr, nullptr, &particles_}; }
  const PuzzleRules& rules() const { return rules_; }

 private:
  SoundDevice device_;
  SoundManager sounds_;
  ParticleManager particles_;
  PuzzleRules rules_;
};
