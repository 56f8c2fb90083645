#pragma once

#include <array>
#include <cstdint>

#include "math/Vector3.h"

// What an emitter vents: steam is alpha-blended and tinted by its colour, fire is added to the
// scene and darkens as it dies.
enum class ParticleKind : int32_t { Steam = 0, Fire = 1 };

// One quad drifting away from its emitter.
struct Particle {
  Vector3 position;
  Vector3 velocity;           // units per second
  float angle = 0.0f;         // radians, about the z axis of the drawing space
  float angularSpeed = 0.0f;  // radians per second
  int32_t life = 0;           // ms left; 0 or less is dead: it neither moves nor draws
  uint32_t colour = 0;        // copied from the emitter at emission: 0x00RRGGBB
};

// One slot of the particle pool: a point that emits up to MaxParticles particles in a ring,
// each living `lifetime` ms. It is free, active (emitting) or stopped (its live particles play
// out). The active counts of each kind are kept by the ParticleManager.
class ParticleEmitter {
 public:
  static constexpr int32_t MaxParticles = 20;

  // Takes the slot for a new run: at most MaxParticles particles, all dead, emitting after the
  // start delay. Spread and size scale follow from the direction's length here and only here.
  void start(int32_t particleCount, int32_t lifetimeMs, Vector3 origin, Vector3 direction,
             int32_t startDelayMs, ParticleKind kind);

  // Moves the point particles start from and their mean velocity.
  void place(Vector3 origin, Vector3 direction);

  // The colour that particles emitted from now on carry: 0x00RRGGBB, the top byte ignored.
  void setColour(uint32_t colour) { colour_ = colour; }

  // Ends emission; true when the emitter was active until now.
  bool stop();

  // Frees the slot and drops its particles at once; true when it was active until now.
  bool release();

  // Moves, slows, spins and ages every live particle by dt; true when any was alive before.
  bool advance(uint32_t elapsedMs);

  // Waits out the start delay, then emits the particles owed for dt into the ring, drawing
  // eight values per particle from the shared random table.
  void emit(uint32_t elapsedMs);

  // The edge of the quad drawn for a live particle: 0.2 x size scale at birth, growing to
  // 0.6 x size scale as it dies.
  float drawSize(const Particle& particle) const;

  // The red, green, blue and alpha bytes a live particle is drawn with: fire is grey fading
  // to black at full alpha, steam is its colour fading to transparent.
  std::array<uint8_t, 4> drawColour(const Particle& particle) const;

  // The slot's state as started, placed and emitted so far (times in ms), for the manager, the
  // drawing and the tests.
  bool isFree() const { return free_; }
  bool isActive() const { return active_; }
  ParticleKind kind() const { return kind_; }
  int32_t particleCount() const { return particleCount_; }
  int32_t nextSlot() const { return nextSlot_; }
  int32_t lifetime() const { return lifetime_; }
  Vector3 origin() const { return origin_; }
  Vector3 direction() const { return direction_; }
  float sizeScale() const { return sizeScale_; }
  float spread() const { return spread_; }
  int32_t startDelay() const { return startDelay_; }
  float accumulator() const { return accumulator_; }
  uint32_t colour() const { return colour_; }
  // The slots in use, particleCount() of them; dead ones among them.
  const Particle* particles() const { return particles_.data(); }

 private:
  int32_t particleCount_ = 0;
  int32_t nextSlot_ = 0;
  int32_t lifetime_ = 0;  // ms
  Vector3 origin_;
  Vector3 direction_;  // units per second divided by 30
  float sizeScale_ = 0.0f;
  float spread_ = 0.0f;
  std::array<Particle, MaxParticles> particles_{};
  bool active_ = false;
  bool free_ = true;
  int32_t startDelay_ = 0;    // ms
  float accumulator_ = 0.0f;  // particles owed, below 1 after each emission
  uint32_t colour_ = 0;
  ParticleKind kind_ = ParticleKind::Steam;
};
