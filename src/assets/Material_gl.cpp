// Material: setting the GL state for the draws that follow.
#include <GL/glew.h>

#include "assets/Material.h"
#include "assets/RenderHook.h"

void Material::apply(bool shaderEffects) const {
  // Blending is set either way, so a material never inherits it from the one applied before.
  if (effect_ == AlphaBumpReflectShadow) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glDisable(GL_BLEND);
  }
  const Colour diffuse = appliedDiffuse();
  const Colour ambient = appliedAmbient();
  if (shaderEffects) {
    RenderHookState state;
    // The hook gets a pointer to this material and its base texture, along with the diffuse colour
    // already brightened if highlighted.
    state.material = this;
    state.texture = baseTexture_;
    state.colour = diffuse;
    state.textureTransform = textureTransform_;
    state.highlighted = highlighted_;
    renderHook(state);
  } else {
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular_.data());
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, shininess_);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient.data());
  }
  // Without a GL texture, texturing is switched off; otherwise the draw would sample whichever
  // texture was bound last.
  if (baseTexture_ == nullptr || !baseTexture_->hasGlTexture()) {
    glDisable(GL_TEXTURE_2D);
  } else {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, baseTexture_->glName());
  }
}
