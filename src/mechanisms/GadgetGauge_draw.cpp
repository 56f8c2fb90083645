// GadgetGauge: the plates that tell the colour the gauge wants and the colour it gets.
#include "mechanisms/GadgetGauge.h"

namespace {

// The content's gauge has its dial face 0.06 before the middle and a case of radius 0.31. The
// wanted colour's plate sits low on the dial, in the gap of the scale below the needle's pivot;
// the tag of the arriving colour outside the case at its upper left, where no arm runs.
constexpr Vector3 DialPlatePoint{0.0f, -0.15f, -0.08f};
constexpr Vector3 ArrivingPlatePoint{-0.28f, 0.28f, -0.08f};

}  // namespace

void GadgetGauge::drawSymbols(const Matrix4& matrix, const GadgetView& view) const {
  drawSymbolPlate(matchColour_, DialPlatePoint, matrix, view);
  if (pressurized()) {
    drawSymbolPlate(colour(), ArrivingPlatePoint, matrix, view);
  }
}
