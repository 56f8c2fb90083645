/*
 * Runs one emitter's ring of particles. Starting sets the rate, spread and size and kills what an
 * earlier run left; after that, each frame advances the live particles and then emits new ones.
 * Emission writes at the next slot and wraps round, while the drawing helpers derive size and
 * colour from the life left. Stopping only clears the active flag, so the caller has to cease
 * calling emit but go on advancing.
 */
#include "assets/ParticleEmitter.h"

#include <algorithm>
#include <numbers>

#include "core/RandomTable.h"

namespace {

// A draw from the shared random table, centred on 0.
float centredRandom() {
  return randomValue() - 0.5f;
}

}  // namespace

void ParticleEmitter::start(int32_t particleCount, int32_t lifetimeMs, Vector3 origin,
                            Vector3 direction, int32_t startDelayMs, ParticleKind kind) {
  // The clamp keeps each slot number inside the fixed array; a count of 0 gives a rate of 0, so
  // nothing is written.
  particleCount_ = std::clamp(particleCount, 0, MaxParticles);
  nextSlot_ = 0;
  lifetime_ = lifetimeMs;
  origin_ = origin;
  direction_ = direction;
  active_ = true;
  free_ = false;
  startDelay_ = startDelayMs;
  accumulator_ = 0.0f;
  kind_ = kind;
  const float directionLength = length(direction);
  spread_ = 0.2f * directionLength;
  sizeScale_ = 6.5f * directionLength;
  for (int32_t slot = 0; slot < particleCount_; ++slot) {
    particles_[static_cast<std::size_t>(slot)].life = 0;
  }
}

void ParticleEmitter::place(Vector3 origin, Vector3 direction) {
  origin_ = origin;
  direction_ = direction;
}

bool ParticleEmitter::stop() {
  const bool wasActive = active_;
  active_ = false;
  return wasActive;
}

bool ParticleEmitter::release() {
  const bool wasActive = stop();
  free_ = true;
  // With a count of 0, loops over the slots find nothing. The kind is left alone, so it can still
  // be asked for after the release.
  particleCount_ = 0;
  return wasActive;
}

bool ParticleEmitter::advance(uint32_t elapsedMs) {
  const float seconds = static_cast<float>(elapsedMs) / 1000.0f;
  bool anyAlive = false;
  for (int32_t slot = 0; slot < particleCount_; ++slot) {
    Particle& particle = particles_[static_cast<std::size_t>(slot)];
    if (particle.life <= 0) {
      continue;
    }
    // Set before ageing, so a particle that dies in this call still counts and false comes one
    // call later.
    anyAlive = true;
    particle.position = particle.position + particle.velocity * seconds;
    particle.velocity = particle.velocity * (1.0f - 3.0f * seconds);
    // Signed 64-bit arithmetic lets the result go below zero instead of wrapping: 10 ms left less
    // 16 gives -6, stored as 0.
    const int64_t lifeLeft = static_cast<int64_t>(particle.life) - elapsedMs;
    particle.life = lifeLeft < 0 ? 0 : static_cast<int32_t>(lifeLeft);
    particle.angle += particle.angularSpeed * seconds;
  }
  return anyAlive;
}

void ParticleEmitter::emit(uint32_t elapsedMs) {
  if (startDelay_ > 0) {
    // The frame that uses up the delay emits nothing: a delay of 50 with 20 ms frames waits three
    // frames and emits from the fourth.
    startDelay_ -= static_cast<int32_t>(elapsedMs);
    return;
  }
  // A particle without a lifetime could never be seen, and the rate below divides by it.
  if (lifetime_ <= 0) {
    return;
  }
  // The rate is one full ring per lifetime. With 20 particles, 1000 ms and 16 ms frames, 0.32 is
  // added each time; the fourth frame reaches 1.28, emits one and keeps 0.28.
  accumulator_ += static_cast<float>(particleCount_) * static_cast<float>(elapsedMs) /
                  static_cast<float>(lifetime_);
  const auto owed = static_cast<int32_t>(accumulator_);
  accumulator_ -= static_cast<float>(owed);
  const float seconds = static_cast<float>(elapsedMs) / 1000.0f;
  for (int32_t index = 0; index < owed; ++index) {
    // Particles emitted together are spread along the path they would have flown this frame,
    // so a long frame gives a trail instead of a clump.
    const float fraction = static_cast<float>(index) / static_cast<float>(owed);
    Particle& particle = particles_[static_cast<std::size_t>(nextSlot_)];
    particle.velocity.x = (centredRandom() * spread_ + direction_.x) * 30.0f;
    particle.velocity.y = (centredRandom() * spread_ + direction_.y) * 30.0f;
    particle.velocity.z = (centredRandom() * spread_ + direction_.z) * 30.0f;
    const float flight = fraction * seconds;
    particle.position.x = centredRandom() / 40.0f + origin_.x + particle.velocity.x * flight;
    particle.position.y = centredRandom() / 40.0f + origin_.y + particle.velocity.y * flight;
    particle.position.z = centredRandom() / 40.0f + origin_.z + particle.velocity.z * flight;
    particle.angle = 2.0f * centredRandom() * std::numbers::pi_v<float>;
    particle.angularSpeed = centredRandom() * 10.0f;
    particle.life = lifetime_;
    particle.colour = colour_;
    nextSlot_ = nextSlot_ + 1 >= particleCount_ ? 0 : nextSlot_ + 1;
  }
}

// With the full life left the factor is 0.2, at half 0.4, near death almost 0.6. The division is
// sound for live particles, since none is emitted without a positive lifetime.
float ParticleEmitter::drawSize(const Particle& particle) const {
  return (0.6f - static_cast<float>(particle.life) * 0.4f / static_cast<float>(lifetime_)) *
         sizeScale_;
}

std::array<uint8_t, 4> ParticleEmitter::drawColour(const Particle& particle) const {
  // Half the life left gives 127. The product is taken in 64 bits because 255 times a long life
  // can exceed 32.
  const auto level = static_cast<uint8_t>(static_cast<int64_t>(particle.life) * 255 / lifetime_);
  if (kind_ == ParticleKind::Fire) {
    return {level, level, level, 255};
  }
  return {static_cast<uint8_t>(particle.colour >> 16), static_cast<uint8_t>(particle.colour >> 8),
          static_cast<uint8_t>(particle.colour), level};
}
