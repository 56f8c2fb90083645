// Painting: the title picture. A walnut panel, a great brass gear behind, and a brass plate
// with the game's name engraved in our own line lettering.
#include <cmath>

#include "GearShape.h"
#include "ImageDraw.h"
#include "Noise.h"
#include "Paint.h"

Image paintSplash(int size) {
  const float s = static_cast<float>(size);
  Image image = paintWood(walnutWood(), size);
  const float cx = 0.5f * s;
  const float cy = 0.5f * s;

  // The gear behind the plate, embossed: a shadow offset down and right, then the brass.
  std::vector<std::array<float, 2>> outline;
  for (const auto& point : gearOutline(0.4f * s, 24)) {
    outline.push_back({cx + point[0], cy - point[1]});
  }
  const Image brass = paintBrass(256, true);
  auto gearField = [&](float x, float y) {
    float d = polygonDistance(outline, x, y);
    const float r = std::hypot(x - cx, y - cy);
    // Six windows in the web.
    for (int window = 0; window < 6; ++window) {
      const float angle = static_cast<float>(window) * 3.14159265f / 3.0f;
      const float wx = cx + 0.24f * s * std::cos(angle);
      const float wy = cy + 0.24f * s * std::sin(angle);
      d = std::max(d, 0.075f * s - std::hypot(x - wx, y - wy));
    }
    return std::max(d, 0.04f * s - r);
  };
  fillField(image, 0.0f, 0.0f, s, s,
            [&](float x, float y) { return gearField(x - 6.0f, y - 8.0f); },
            {0.0f, 0.0f, 0.0f, 0.5f});
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float fx = static_cast<float>(x) + 0.5f;
      const float fy = static_cast<float>(y) + 0.5f;
      const float d = gearField(fx, fy);
      const float coverage = saturate(0.5f - d);
      if (coverage <= 0.0f) {
        continue;
      }
      // A lit rim: brighter near the edge facing the light (top left).
      const float rim = 1.0f - smoothstep(0.0f, 6.0f, -d);
      const float facing = ((cx - fx) + (cy - fy)) / (std::hypot(fx - cx, fy - cy) + 1.0f);
      Colour metal = shade(brass.wrapped(x, y), 0.8f + 0.35f * rim * facing);
      image.blend(x, y, metal, coverage);
    }
  }

  // The plate: bevelled brass with rivets, the name cut into it.
  const float left = 0.08f * s;
  const float right = 0.92f * s;
  const float top = 0.39f * s;
  const float bottom = 0.61f * s;
  const Image polished = paintBrass(256, false);
  fillRectangle(image, left + 6.0f, top + 8.0f, right + 6.0f, bottom + 8.0f,
                {0.0f, 0.0f, 0.0f, 0.55f});
  for (int y = static_cast<int>(top); y < static_cast<int>(bottom); ++y) {
    for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x) {
      const float fx = static_cast<float>(x) + 0.5f;
      const float fy = static_cast<float>(y) + 0.5f;
      const float edge = std::min(std::min(fx - left, right - fx), std::min(fy - top, bottom - fy));
      float factor = 1.0f;
      if (edge < 8.0f) {
        const bool litSide =
            (fx - left < 8.0f || fy - top < 8.0f) && right - fx > 8.0f && bottom - fy > 8.0f;
        factor = litSide ? 1.35f : 0.6f;
      }
      image.set(x, y, shade(polished.wrapped(x, y), factor));
    }
  }
  for (float rx : {left + 16.0f, right - 16.0f}) {
    for (float ry : {top + 16.0f, bottom - 16.0f}) {
      fillDisc(image, rx, ry, 6.0f, rgb(90, 64, 28));
      fillDisc(image, rx - 1.5f, ry - 1.5f, 3.5f, rgb(250, 220, 150));
    }
  }
  const float height = 0.1f * s;
  const float tracking = 0.14f;
  float width = 0.0f;
  textSegments("TARN VEE", 0.0f, 0.0f, height, tracking, &width);
  const auto title =
      textSegments("TARN VEE", cx - 0.5f * width, cy - 0.5f * height, height, tracking);
  const float stroke = 0.011f * s;
  for (int y = static_cast<int>(top); y < static_cast<int>(bottom); ++y) {
    for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x) {
      const float fx = static_cast<float>(x) + 0.5f;
      const float fy = static_cast<float>(y) + 0.5f;
      const float d = segmentsDistance(title, fx, fy) - stroke;
      if (d > 2.0f) {
        continue;
      }
      // The cut: dark in the groove, its lower right wall catching the light.
      const float lower = segmentsDistance(title, fx - 2.0f, fy - 2.0f) - stroke;
      Colour cut = rgb(58, 38, 16);
      if (lower > -1.5f) {
        cut = rgb(255, 232, 168);
      }
      image.blend(x, y, cut, saturate(0.5f - d));
    }
  }
  return image;
}
