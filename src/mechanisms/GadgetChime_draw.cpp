// GadgetChime: drawing the shaking chime.
#include <GL/glew.h>

#include "assets/Material.h"
#include "assets/Mesh.h"
#include "core/Log.h"
#include "mechanisms/GadgetChime.h"

void GadgetChime::draw(bool, const Matrix4& matrix, bool, const GadgetView& view) {
  if (material() == nullptr) {
    logError("ERROR: NULL material for GadgetChime\n");
    return;
  }
  if (mesh() == nullptr) {
    return;
  }
  const Vector3 offset = shakeOffset();
  // The offset is the right-hand factor, so the shake follows the chime's own axes as matrix turns
  // them.
  const Matrix4 shaken = product(matrix, translation(offset.x, offset.y, offset.z));
  glMatrixMode(GL_MODELVIEW);
  // This replaces the modelview matrix without saving it, so later drawing must load its own.
  glLoadMatrixf(product(view.view, shaken).data());
  material()->apply(view.shaderEffects);
  mesh()->draw();
}
