// Gadget: drawing with its material, and the occluder test that may skip it.
#include <GL/glew.h>

#include "assets/Animation.h"
#include "assets/Material.h"
#include "assets/Mesh.h"
#include "assets/Occluder.h"
#include "core/Log.h"
#include "mechanisms/Gadget.h"

void Gadget::draw(bool, const Matrix4& matrix, bool highlight, const GadgetView& view) {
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
  material_->apply();
  // Cut-out leaves and grilles: only the solid part of the texture is drawn.
  const bool alphaTest = material_->effect() == Material::AlphaBumpReflectShadow;
  if (alphaTest) {
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.8f);
  }
  mesh_->draw();
  if (highlight) {
    material_->clearHighlight();
  }
  if (alphaTest) {
    glDisable(GL_ALPHA_TEST);
  }
}

bool Gadget::isOccluded(const Matrix4& matrix, const GadgetView* view) const {
  if (view == nullptr || mesh_ == nullptr) {
    return true;
  }
  for (const Occluder& occluder : view->occluders) {
    if (occluder.hides(matrix, mesh_->boundsMin(), mesh_->boundsMax())) {
      return true;
    }
  }
  return false;
}
