// GadgetGauge: the plates that tell the colour the gauge wants and the colour it gets.
#include "mechanisms/GadgetGauge.h"

namespace {

// The content's gauge has its dial (radius 0.28) 0.06 before the middle and a case of radius
// 0.31 whose bezel stands 0.08 before it. The wanted colour's small plate sits low on the dial,
// in the gap of the scale below the needle's pivot, clear of the figures 0 and 10; the large
// tag of the arriving colour stands outside the case at its upper left, where no arm runs.
constexpr Vector3 DialPlatePoint{0.0f, -0.165f, -0.085f};
constexpr Vector3 ArrivingPlatePoint{-0.34f, 0.34f, -0.085f};

}  // namespace

void GadgetGauge::drawSymbols(const Matrix4& matrix, const GadgetView& view) const {
  drawSymbolPlate(matchColour_, true, DialPlatePoint, matrix, view);
  if (pressurized()) {
    drawSymbolPlate(colour(), false, ArrivingPlatePoint, matrix, view);
  }
}
