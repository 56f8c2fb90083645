// ParticleManager: drawing the live particles as blended, spinning quads.
#include <GL/glew.h>

#include <cmath>

#include "assets/ParticleManager.h"
#include "assets/RenderHook.h"

namespace {

// The quad of one particle: a unit square about the origin in the xy plane, drawn as a fan.
constexpr std::array<float, 12> QuadPositions = {-0.5f, -0.5f, 0.0f, 0.5f,  -0.5f, 0.0f,
                                                 0.5f,  0.5f,  0.0f, -0.5f, 0.5f,  0.0f};
// Pairs by index with QuadPositions: corner 0 at (-0.5, -0.5) takes (0, 0), corner 2 at (0.5, 0.5)
// takes (1, 1).
constexpr std::array<float, 8> QuadTextureCoordinates = {0.0f, 0.0f, 1.0f, 0.0f,
                                                         1.0f, 1.0f, 0.0f, 1.0f};
// The quad's corners in the order the two triangles of its fan take them.
constexpr std::array<int32_t, 6> FanTriangleCorners = {0, 1, 2, 0, 2, 3};

// Selects the texture for the next draw call. Without a usable one texturing is switched off, so
// the quads show their plain colour; the other path switches it on again because an earlier run
// may have turned it off.
void bindParticleTexture(const Texture* texture) {
  if (texture == nullptr || !texture->hasGlTexture()) {
    glDisable(GL_TEXTURE_2D);
    return;
  }
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texture->glName());
}

}  // namespace

void ParticleManager::draw(const Matrix4& matrix) const {
  // With culling off, a quad is visible from both sides.
  glDisable(GL_CULL_FACE);
  // Particles are still depth-tested if the test is on, but leave no depth behind, so overlapping
  // quads blend instead of hiding one another.
  glDepthMask(GL_FALSE);
  glDisable(GL_LIGHTING);
  glEnable(GL_TEXTURE_2D);
  if (drawSettings().shaderEffects) {
    drawShaded(matrix);
  } else {
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    // Emptying the list keeps its capacity, so the storage reserved by the constructor is reused
    // in every frame.
    corners_.clear();
    ParticleKind runKind = ParticleKind::Steam;
    for (const ParticleEmitter& emitter : emitters_) {
      if (emitter.isFree()) {
        continue;
      }
      // A change of kind needs another blend mode and texture, so the corners gathered so far are
      // drawn first. Emitters in the order steam, steam, fire, steam, each with live particles,
      // take three draw calls. Slot order is kept; free slots do not break a run.
      if (!corners_.empty() && emitter.kind() != runKind) {
        drawCorners(runKind);
        corners_.clear();
      }
      runKind = emitter.kind();
      for (int32_t slot = 0; slot < emitter.particleCount(); ++slot) {
        const Particle& particle = emitter.particles()[slot];
        if (particle.life < 1) {
          continue;
        }
        const float size = emitter.drawSize(particle);
        // Size is folded into the sine and cosine, so one rotation both spins and scales a corner.
        // With size 2 and a quarter turn, cosine is 0 and sine 2: corner (0.5, -0.5) lands at (1,
        // 1) from the particle's position.
        const float cosine = std::cos(particle.angle) * size;
        const float sine = std::sin(particle.angle) * size;
        const std::array<uint8_t, 4> colour = emitter.drawColour(particle);
        for (const int32_t corner : FanTriangleCorners) {
          const auto at = static_cast<std::size_t>(corner);
          const float x = QuadPositions[3 * at];
          const float y = QuadPositions[3 * at + 1];
          corners_.push_back({{particle.position.x + cosine * x - sine * y,
                               particle.position.y + sine * x + cosine * y, particle.position.z},
                              {QuadTextureCoordinates[2 * at], QuadTextureCoordinates[2 * at + 1]},
                              colour});
        }
      }
    }
    // The last run has no change of kind after it to trigger its drawing.
    if (!corners_.empty()) {
      drawCorners(runKind);
    }
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
  }
  // Sets fixed values rather than restoring saved ones: afterwards lighting, depth writes and
  // culling are on and blending is off, whatever the caller had before.
  glEnable(GL_LIGHTING);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
}

// Draws the gathered corners in one call. The list must not be empty, because front() is taken,
// and the caller must have enabled the three client arrays.
void ParticleManager::drawCorners(ParticleKind kind) const {
  const bool fire = kind == ParticleKind::Fire;
  glEnable(GL_BLEND);
  // Fire adds light and fades to black; steam covers what is behind it and fades out.
  glBlendFunc(GL_SRC_ALPHA, fire ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  bindParticleTexture(fire ? fireTexture_.get() : steamTexture_.get());
  const ParticleCorner& first = corners_.front();
  constexpr auto stride = static_cast<GLsizei>(sizeof(ParticleCorner));
  // All three arrays point into the same interleaved records, one ParticleCorner apart, so
  // corners_ must not change until glDrawArrays has returned.
  glVertexPointer(3, GL_FLOAT, stride, first.position.data());
  glTexCoordPointer(2, GL_FLOAT, stride, first.texCoord.data());
  glColorPointer(4, GL_UNSIGNED_BYTE, stride, first.colour.data());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners_.size()));
}

// The shader effects place each particle through the render hook, one draw call a particle.
void ParticleManager::drawShaded(const Matrix4& matrix) const {
  // The generic arrays need GL 2.0; a driver without it draws the shader path from the
  // fixed-function arrays instead.
  const bool genericArrays = glVertexAttribPointer != nullptr &&
                             glEnableVertexAttribArray != nullptr &&
                             glDisableVertexAttribArray != nullptr;
  if (genericArrays) {
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, QuadPositions.data());
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 0, QuadTextureCoordinates.data());
  } else {
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, QuadPositions.data());
    glTexCoordPointer(2, GL_FLOAT, 0, QuadTextureCoordinates.data());
  }
  // The array pointers are set once, since every particle uses the same unit quad; only the state
  // handed to the hook differs.
  for (const ParticleEmitter& emitter : emitters_) {
    if (emitter.isFree()) {
      continue;
    }
    const bool fire = emitter.kind() == ParticleKind::Fire;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, fire ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    const Texture* texture = fire ? fireTexture_.get() : steamTexture_.get();
    for (int32_t slot = 0; slot < emitter.particleCount(); ++slot) {
      const Particle& particle = emitter.particles()[slot];
      if (particle.life < 1) {
        continue;
      }
      const float size = emitter.drawSize(particle);
      const std::array<uint8_t, 4> colour = emitter.drawColour(particle);
      const Vector3& at = particle.position;
      const Matrix4 placed = product(matrix, translation(at.x, at.y, at.z));
      // Translation, rotation and uniform scale are the steps draw works out by hand for each
      // corner, here combined with the caller's matrix.
      const Matrix4 placement =
          product(product(placed, rotationZ(particle.angle)), scaling(size, size, size));
      RenderHookState state;
      // Points at a local that lasts for this particle only, so the hook must not keep the
      // pointer.
      state.transform = &placement;
      state.texture = texture;
      for (std::size_t channel = 0; channel < colour.size(); ++channel) {
        // Maps bytes to the 0 to 1 range: 255 becomes 1.0 and 51 becomes 0.2.
        state.colour[channel] = static_cast<float>(colour[channel]) / 255.0f;
      }
      renderHook(state);
      glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    }
  }
  // The same flag chose which arrays were enabled, so exactly those are disabled again.
  if (genericArrays) {
    glDisableVertexAttribArray(0);
    glDisableVertexAttribArray(1);
  } else {
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  }
}
