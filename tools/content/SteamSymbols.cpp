#include "SteamSymbols.h"

#include <algorithm>
#include <cmath>

#include "ImageDraw.h"
#include "Noise.h"

namespace {

constexpr float NoMark = 1.0e6f;
// The parts of the marks, on a plate of radius 1: the ring's radius and half its width, the
// bars' half length and half width, and the dots' distance from the middle and radius. The
// widths are wide enough to read at the plate's size on the board at 640 by 480.
constexpr float RingRadius = 0.6f;
constexpr float RingHalfWidth = 0.16f;
constexpr float BarHalfLength = 0.85f;
constexpr float BarHalfWidth = 0.17f;
constexpr float DotDistance = 0.42f;
constexpr float DotRadius = 0.22f;
// The plate's mark area inside its rim, as a share of the cell's half size.
constexpr float PlateRadius = 0.94f;
constexpr float MarkRadius = 0.78f;

float ringDistance(float x, float y) {
  return std::fabs(std::hypot(x, y) - RingRadius) - RingHalfWidth;
}

float barDistance(float along, float across) {
  return segmentDistance(along, across, -BarHalfLength, 0.0f, BarHalfLength, 0.0f) - BarHalfWidth;
}

float dotsDistance(float x, float y) {
  float nearest = NoMark;
  for (int dot = 0; dot < 3; ++dot) {
    // The first dot stands on top, the others below it to either side.
    const float angle = -0.5f * 3.14159265f + 2.0f * 3.14159265f * static_cast<float>(dot) / 3.0f;
    const float dotX = DotDistance * std::cos(angle);
    const float dotY = DotDistance * std::sin(angle);
    nearest = std::min(nearest, std::hypot(x - dotX, y - dotY) - DotRadius);
  }
  return nearest;
}

}  // namespace

float steamSymbolDistance(uint8_t colour, float x, float y) {
  if (colour == 8) {
    return dotsDistance(x, y);
  }
  if (colour == 0 || colour > 8) {
    return NoMark;
  }
  float nearest = NoMark;
  if (colour & 1) {
    nearest = std::min(nearest, ringDistance(x, y));
  }
  if (colour & 2) {
    nearest = std::min(nearest, barDistance(y, x));
  }
  if (colour & 4) {
    nearest = std::min(nearest, barDistance(x, y));
  }
  return nearest;
}

Image paintSteamSymbolPlate(uint8_t colour, int size) {
  const float s = static_cast<float>(size);
  const float centre = 0.5f * s;
  const float radius = 0.5f * s;
  const Colour darkBrass = rgb(120, 86, 36);
  const Colour brass = rgb(206, 164, 82);
  Image image(size, size, darkBrass);
  // The face: brushed brass, lighter toward the top left where the light comes from.
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float u = (static_cast<float>(x) + 0.5f - centre) / radius;
      const float v = (static_cast<float>(y) + 0.5f - centre) / radius;
      const float grain =
          valueNoise(static_cast<float>(x) * 0.6f, static_cast<float>(y) * 0.04f, 71u);
      image.set(x, y, shade(brass, 1.05f - 0.12f * (u + v) - 0.08f * grain));
    }
  }
  // The rolled rim: dark at its foot, light on its crown.
  fillRing(image, centre, centre, PlateRadius * radius - 0.07f * s, PlateRadius * radius,
           rgb(150, 110, 46));
  fillRing(image, centre, centre, PlateRadius * radius - 0.045f * s,
           PlateRadius * radius - 0.02f * s, rgb(236, 204, 130));
  // The mark is stamped in: a light lip on the lower right of each edge, then the dark floor.
  const float markScale = MarkRadius * radius;
  auto field = [&](float offset) {
    return [&, offset](float x, float y) {
      return markScale * steamSymbolDistance(colour, (x - centre - offset) / markScale,
                                             (y - centre - offset) / markScale);
    };
  };
  const float lip = 0.018f * s;
  fillField(image, 0.0f, 0.0f, s, s, field(lip), rgb(244, 214, 146));
  fillField(image, 0.0f, 0.0f, s, s, field(0.0f), rgb(48, 34, 18));
  return image;
}

Image paintSteamSymbols(int cellSize) {
  Image atlas(SteamSymbolColumns * cellSize, SteamSymbolRows * cellSize);
  for (int colour = 1; colour <= SteamSymbolColumns * SteamSymbolRows; ++colour) {
    const Image plate = paintSteamSymbolPlate(static_cast<uint8_t>(colour), cellSize);
    const int left = ((colour - 1) % SteamSymbolColumns) * cellSize;
    const int top = ((colour - 1) / SteamSymbolColumns) * cellSize;
    for (int y = 0; y < cellSize; ++y) {
      for (int x = 0; x < cellSize; ++x) {
        atlas.set(left + x, top + y, plate.at(x, y));
      }
    }
  }
  return atlas;
}

std::array<float, 4> steamSymbolCell(uint8_t colour) {
  const int index = colour >= 1 && colour <= 8 ? colour - 1 : 0;
  const float width = 1.0f / static_cast<float>(SteamSymbolColumns);
  const float height = 1.0f / static_cast<float>(SteamSymbolRows);
  const float u0 = static_cast<float>(index % SteamSymbolColumns) * width;
  const float v0 = static_cast<float>(index / SteamSymbolColumns) * height;
  return {u0, v0, u0 + width, v0 + height};
}
