#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "assets/ParticleEmitter.h"
#include "assets/Texture.h"
#include "core/DrawSettings.h"
#include "math/Matrix4.h"
#include "math/Vector3.h"

// One corner of a particle's quad as the fixed-function drawing sends it: placed, spun and sized
// in the drawing space, with the texture coordinate and the particle's colour.
struct ParticleCorner {
  std::array<float, 3> position{};
  std::array<float, 2> texCoord{};
  std::array<uint8_t, 4> colour{};
};

// The pool of particle emitters that venting pipes and gauges borrow by index: steam and fire
// drawn as small spinning quads after the puzzle. All storage is allocated here, once.
class ParticleManager {
 public:
  static constexpr int32_t EmitterCount = 50;
  static constexpr const char* SteamTexturePath = "data/textures/steam.tga";
  static constexpr const char* FireTexturePath = "data/textures/particle-fire.tga";

  // Every emitter free, no textures, no active emitters.
  ParticleManager();

  // The drawing switches (borrowed) that decide whether started emitters are fire and whether
  // the particles are drawn through the render hook; null keeps the defaults.
  void setDrawSettings(const DrawSettings* settings) { settings_ = settings; }

  // Loads the steam and the fire textures; false, with "Error loading steam particle
  // texture.\n" or "Error loading fire particle texture.\n" for each that failed, whose kind
  // then draws untextured. Needs a current GL context.
  bool loadTextures();

  // Deletes both textures and their GL textures, for when the GL context goes away.
  void releaseTextures();

  // Starts the lowest-numbered free emitter (at most 20 particles, all dead until the start
  // delay has passed) and returns its index; -1, changing nothing, when all are in use. While
  // the fire switch is on every emitter started is fire, whatever kind is asked for. The caller
  // sets the colour right after.
  int32_t addEmitter(int32_t particleCount, int32_t lifetimeMs, Vector3 origin, Vector3 direction,
                     int32_t startDelayMs, ParticleKind kind);

  // Moves an emitter to follow its tile; spread and size keep the values of its start. An
  // index outside the pool is ignored.
  void placeEmitter(int32_t index, Vector3 origin, Vector3 direction);

  // The colour (0x00RRGGBB) that particles emitted from now on carry. An index outside the
  // pool is ignored.
  void setEmitterColour(int32_t index, uint32_t colour);

  // Ends emission; the live particles play out and the slot frees itself when the last one
  // dies, so the caller forgets the index. An index outside the pool is ignored.
  void stopEmitter(int32_t index);

  // Frees the emitter at once, dropping its particles. An index outside the pool is ignored.
  void releaseEmitter(int32_t index);

  // How many emitters of the kind are emitting: the hiss (steam) and fire sound levels.
  int32_t activeEmitters(ParticleKind kind) const;

  // Advances every live particle by dt, frees stopped emitters whose particles have all died
  // and lets active ones emit.
  void update(uint32_t elapsedMs);

  // Draws every live particle as a quad in the xy plane of the current model-view space,
  // without depth writes. The matrix is handed to the render hook, and used only, while the
  // shader effects are on. Needs a current GL context.
  void draw(const Matrix4& matrix) const;

  // The emitter in a pool slot, or null for an index outside the pool.
  const ParticleEmitter* emitter(int32_t index) const;

  // The loaded textures, or null.
  const Texture* steamTexture() const { return steamTexture_.get(); }
  const Texture* fireTexture() const { return fireTexture_.get(); }

 private:
  ParticleEmitter* findEmitter(int32_t index);
  void drawShaded(const Matrix4& matrix) const;
  void drawCorners(ParticleKind kind) const;
  int32_t& activeCount(ParticleKind kind);
  const DrawSettings& drawSettings() const { return settings_ != nullptr ? *settings_ : defaults_; }

  std::vector<ParticleEmitter> emitters_;
  // Two triangles a live particle, refilled by every fixed-function draw: the software renderer
  // pays per draw call, so each run of emitters of one kind goes in one call.
  mutable std::vector<ParticleCorner> corners_;
  std::unique_ptr<Texture> steamTexture_;
  std::unique_ptr<Texture> fireTexture_;
  std::array<int32_t, 2> activeCounts_{};  // steam, fire
  // Emitters not free: active ones and stopped ones whose particles still live.
  int32_t emittersInUse_ = 0;
  const DrawSettings* settings_ = nullptr;
  DrawSettings defaults_;
};
