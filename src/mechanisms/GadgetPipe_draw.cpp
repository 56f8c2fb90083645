// GadgetPipe: drawing the pipe and the plates that tell its steam colour by a mark.
#include <GL/glew.h>

#include "assets/Material.h"
#include "assets/Mesh.h"
#include "mechanisms/GadgetGauge.h"
#include "mechanisms/SteamSymbols.h"

namespace {

// Where a source's plate stands: just before the valve wheel on its capped end, which the
// content sets 0.13 before the pipe's middle; the plate is a badge over the wheel.
constexpr Vector3 ValvePlatePoint{0.0f, 0.0f, -0.145f};

}  // namespace

void GadgetPipe::draw(bool, const Matrix4& matrix, bool highlight, const GadgetView& view) {
  drawMesh(matrix, highlight, view);
  if (!view.colourShapes || symbols_ == nullptr || symbols_->material == nullptr ||
      isOccluded(matrix, &view)) {
    return;
  }
  if (getType() == GadgetType::Gauge) {
    static_cast<const GadgetGauge&>(*this).drawSymbols(matrix, view);
  } else if (source_) {
    drawSymbolPlate(colour_, false, ValvePlatePoint, matrix, view);
  }
}

void GadgetPipe::drawSymbolPlate(uint8_t colour, bool small, Vector3 point, const Matrix4& matrix,
                                 const GadgetView& view) const {
  const Mesh* plate = symbols_ != nullptr ? symbols_->plate(colour, small) : nullptr;
  if (plate == nullptr) {
    return;
  }
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(product(view.view, product(matrix, translation(point.x, point.y, point.z))).data());
  symbols_->material->apply(view.shaderEffects);
  plate->draw();
}
