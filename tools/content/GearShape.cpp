#include "GearShape.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float PressureAngle = 20.0f * 3.14159265f / 180.0f;
constexpr float TwoPi = 2.0f * 3.14159265f;
// Points on each flank and on each tip and root arc: enough to read as curves at 1024 x 768.
constexpr int FlankPoints = 3;
constexpr int TipPoints = 2;
constexpr int RootPoints = 2;
// Tooth height above and depth below the pitch circle, in modules: a little short of the
// standard 1 and 1.25, as stubbier teeth read better at the game's sizes.
constexpr float Addendum = 0.9f;
constexpr float Dedendum = 1.15f;

float involute(float angle) {
  return std::tan(angle) - angle;
}

}  // namespace

float gearRootRadius(float pitchRadius, int teeth) {
  const float module = 2.0f * pitchRadius / static_cast<float>(teeth);
  return pitchRadius - Dedendum * module;
}

std::vector<std::array<float, 2>> gearOutline(float pitchRadius, int teeth) {
  const float module = 2.0f * pitchRadius / static_cast<float>(teeth);
  const float tipRadius = pitchRadius + Addendum * module;
  const float rootRadius = gearRootRadius(pitchRadius, teeth);
  const float baseRadius = pitchRadius * std::cos(PressureAngle);
  const float pitchAngle = TwoPi / static_cast<float>(teeth);
  // Half the tooth's angular width at the pitch circle is a quarter of the pitch, less a little
  // backlash so that meshing teeth never seem to cut into each other.
  const float halfTooth = 0.25f * pitchAngle * 0.96f;
  const float pitchInvolute = involute(PressureAngle);

  // The half-width angle of the tooth at radius r along its flank.
  auto halfWidthAt = [&](float radius) {
    if (radius <= baseRadius) {
      return halfTooth + pitchInvolute;
    }
    const float angle = std::acos(baseRadius / radius);
    return halfTooth + pitchInvolute - involute(angle);
  };
  const float flankStart = std::max(rootRadius, baseRadius);
  const float tipHalf = std::max(0.15f * halfTooth, halfWidthAt(tipRadius));
  const float rootHalf = halfWidthAt(flankStart);

  std::vector<std::array<float, 2>> points;
  auto polar = [&](float radius, float angle) {
    points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  };
  for (int tooth = 0; tooth < teeth; ++tooth) {
    const float centre = pitchAngle * static_cast<float>(tooth);
    // The gap before the tooth: the root arc from the previous tooth's flank.
    const float gapStart = centre - pitchAngle + rootHalf;
    const float gapEnd = centre - rootHalf;
    for (int k = 1; k <= RootPoints; ++k) {
      polar(rootRadius, gapStart + (gapEnd - gapStart) * static_cast<float>(k) /
                                       static_cast<float>(RootPoints + 1));
    }
    if (flankStart > rootRadius) {
      polar(rootRadius, gapEnd);
    }
    // The rising flank, the tip, the falling flank.
    for (int k = 0; k < FlankPoints; ++k) {
      const float radius = flankStart + (tipRadius - flankStart) * static_cast<float>(k) /
                                            static_cast<float>(FlankPoints);
      polar(radius, centre - std::max(tipHalf, halfWidthAt(radius)));
    }
    for (int k = 0; k < TipPoints; ++k) {
      polar(tipRadius,
            centre - tipHalf +
                2.0f * tipHalf * static_cast<float>(k) / static_cast<float>(TipPoints - 1));
    }
    for (int k = FlankPoints - 1; k >= 0; --k) {
      const float radius = flankStart + (tipRadius - flankStart) * static_cast<float>(k) /
                                            static_cast<float>(FlankPoints);
      polar(radius, centre + std::max(tipHalf, halfWidthAt(radius)));
    }
    if (flankStart > rootRadius) {
      polar(rootRadius, centre + rootHalf);
    }
  }
  return points;
}
