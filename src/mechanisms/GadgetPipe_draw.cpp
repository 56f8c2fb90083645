// GadgetPipe: drawing the pipe and the plates that tell its steam colour by a mark.
#include <GL/glew.h>

#include "assets/Material.h"
#include "assets/Mesh.h"
#include "mechanisms/GadgetPipe.h"
#include "mechanisms/SteamSymbols.h"

// Draws the pipe's mesh first and then, when the view asks for colour shapes, one plate for each
// entry of symbolPlates(). The occlusion test is repeated here because drawMesh returns nothing to
// tell that it skipped the mesh.
void GadgetPipe::draw(bool, const Matrix4& matrix, bool highlight, const GadgetView& view) {
  drawMesh(matrix, highlight, view);
  if (!view.colourShapes || symbols_ == nullptr || symbols_->material == nullptr ||
      isOccluded(matrix, &view)) {
    return;
  }
  for (const SymbolPlate& plate : symbolPlates()) {
    drawSymbolPlate(plate.colour, plate.small, plate.point, matrix, view);
  }
}

void GadgetPipe::drawSymbolPlate(uint8_t colour, bool small, Vector3 point, const Matrix4& matrix,
                                 const GadgetView& view) const {
  const Mesh* plate = symbols_ != nullptr ? symbols_->plate(colour, small) : nullptr;
  if (plate == nullptr) {
    return;
  }
  glMatrixMode(GL_MODELVIEW);
  // The point's translation is applied before the pipe's matrix, so the plate moves and turns with
  // the pipe.
  glLoadMatrixf(product(view.view, product(matrix, translation(point.x, point.y, point.z))).data());
  symbols_->material->apply(view.shaderEffects);
  plate->draw();
}
