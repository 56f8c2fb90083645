// Gadget: drawing each kind, the plain ones with their material.
#include <GL/glew.h>

#include "assets/Animation.h"
#include "assets/Material.h"
#include "assets/Mesh.h"
#include "core/Log.h"
#include "mechanisms/Gadget.h"
#include "mechanisms/GadgetBalloon.h"
#include "mechanisms/GadgetChime.h"
#include "mechanisms/GadgetScroller.h"

// The casts rely on getType matching the object's real class. Only the three kinds with a draw of
// their own receive mainPass; drawMesh runs the same in either pass.
void Gadget::draw(bool mainPass, const Matrix4& matrix, bool highlight, const GadgetView& view) {
  switch (getType()) {
    case GadgetType::Chime:
      static_cast<GadgetChime&>(*this).draw(mainPass, matrix, highlight, view);
      return;
    case GadgetType::Balloon:
      static_cast<GadgetBalloon&>(*this).draw(mainPass, matrix, highlight, view);
      return;
    case GadgetType::Scroller:
      static_cast<GadgetScroller&>(*this).draw(mainPass, matrix, highlight, view);
      return;
    default:
      drawMesh(matrix, highlight, view);
      return;
  }
}

namespace {

// The warm light added over a highlighted gadget, 0 to 1 a channel: brightening by the material
// alone is lost on the pale woods, which are near white already.
constexpr float GlowRed = 0.24f;
constexpr float GlowGreen = 0.17f;
constexpr float GlowBlue = 0.05f;

// Draws the mesh again where it was just drawn, adding the glow to its pixels.
void drawGlow(const Mesh& mesh) {
  glDisable(GL_LIGHTING);
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  glDepthMask(GL_FALSE);
  glColor4f(GlowRed, GlowGreen, GlowBlue, 1.0f);
  mesh.draw();
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_LIGHTING);
}

}  // namespace

void Gadget::drawMesh(const Matrix4& matrix, bool highlight, const GadgetView& view) {
  if (mesh_ == nullptr || material_ == nullptr) {
    logError("WARNING: Call to Gadget::draw with null mesh or material\n");
    return;
  }
  if (isOccluded(matrix, &view)) {
    return;
  }
  const Matrix4 placed = animation_ != nullptr ? product(matrix, animation_->matrix()) : matrix;
  if (highlight) {
    material_->setHighlight();
  }
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(product(view.view, placed).data());
  material_->apply(view.shaderEffects);
  // Cut-out leaves and grilles: only the solid part of the texture is drawn.
  const bool alphaTest = material_->effect() == Material::AlphaBumpReflectShadow;
  if (alphaTest) {
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.8f);
  }
  mesh_->draw();
  if (highlight) {
    material_->clearHighlight();
    if (!view.shaderEffects) {
      drawGlow(*mesh_);
    }
  }
  if (alphaTest) {
    glDisable(GL_ALPHA_TEST);
  }
}
