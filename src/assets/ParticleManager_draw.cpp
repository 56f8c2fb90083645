// ParticleManager: drawing the live particles as blended, spinning quads.
#include <GL/glew.h>

#include <numbers>

#include "assets/ParticleManager.h"
#include "assets/RenderHook.h"

namespace {

// The quad of one particle: a unit square about the origin in the xy plane, drawn as a fan.
constexpr std::array<float, 12> QuadPositions = {-0.5f, -0.5f, 0.0f, 0.5f,  -0.5f, 0.0f,
                                                 0.5f,  0.5f,  0.0f, -0.5f, 0.5f,  0.0f};
constexpr std::array<float, 8> QuadTextureCoordinates = {0.0f, 0.0f, 1.0f, 0.0f,
                                                         1.0f, 1.0f, 0.0f, 1.0f};
constexpr float DegreesPerRadian = 180.0f / std::numbers::pi_v<float>;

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
  const bool shaderEffects = shaderEffectsOn();
  // The generic arrays need GL 2.0; a driver without it draws the shader path from the
  // fixed-function arrays instead.
  const bool genericArrays = shaderEffects && glVertexAttribPointer != nullptr &&
                             glEnableVertexAttribArray != nullptr &&
                             glDisableVertexAttribArray != nullptr;
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glDisable(GL_LIGHTING);
  glEnable(GL_TEXTURE_2D);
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
  for (const ParticleEmitter& emitter : emitters_) {
    if (emitter.isFree()) {
      continue;
    }
    const bool fire = emitter.kind() == ParticleKind::Fire;
    glEnable(GL_BLEND);
    // Fire adds light and fades to black; steam covers what is behind it and fades out.
    glBlendFunc(GL_SRC_ALPHA, fire ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    const Texture* texture = fire ? fireTexture_.get() : steamTexture_.get();
    if (!shaderEffects) {
      bindParticleTexture(texture);
    }
    for (int32_t slot = 0; slot < emitter.particleCount(); ++slot) {
      const Particle& particle = emitter.particles()[slot];
      if (particle.life < 1) {
        continue;
      }
      const float size = emitter.drawSize(particle);
      const std::array<uint8_t, 4> colour = emitter.drawColour(particle);
      if (shaderEffects) {
        const Vector3& at = particle.position;
        const Matrix4 placed = product(matrix, translation(at.x, at.y, at.z));
        const Matrix4 placement =
            product(product(placed, rotationZ(particle.angle)), scaling(size, size, size));
        RenderHookState state;
        state.transform = &placement;
        state.texture = texture;
        for (std::size_t channel = 0; channel < colour.size(); ++channel) {
          state.colour[channel] = static_cast<float>(colour[channel]) / 255.0f;
        }
        renderHook(state);
        glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
        continue;
      }
      glPushMatrix();
      glTranslatef(particle.position.x, particle.position.y, particle.position.z);
      glRotatef(particle.angle * DegreesPerRadian, 0.0f, 0.0f, 1.0f);
      glScalef(size, size, size);
      glColor4ub(colour[0], colour[1], colour[2], colour[3]);
      glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
      glPopMatrix();
    }
  }
  if (genericArrays) {
    glDisableVertexAttribArray(0);
    glDisableVertexAttribArray(1);
  } else {
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  }
  glEnable(GL_LIGHTING);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
}
