// GadgetBalloon: drawing at its size.
#include <GL/glew.h>

#include "mechanisms/GadgetBalloon.h"

void GadgetBalloon::draw(bool, const Matrix4& matrix, bool highlight, const GadgetView& view) {
  const Matrix4 scaled = product(matrix, scaling(size_, size_, size_));
  const bool fixedFunction = !view.shaderEffects;
  if (fixedFunction) {
    // Fixed-function lighting would otherwise use normals stretched by the inverse of the scale,
    // 2.5 times too long at size 0.4.
    glEnable(GL_NORMALIZE);
  }
  drawMesh(scaled, highlight, view);
  if (fixedFunction) {
    glDisable(GL_NORMALIZE);
  }
}
