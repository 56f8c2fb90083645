// Painting: the dials of gauges.
#include <cmath>
#include <string>

#include "ImageDraw.h"
#include "Noise.h"
#include "Paint.h"

Image paintGaugeFace(int size, Colour band, bool hasBand) {
  const float s = static_cast<float>(size);
  const Colour brass = rgb(196, 152, 72);
  Image image(size, size, brass);
  const float cx = 0.5f * s;
  const float cy = 0.5f * s;
  const float radius = 0.5f * s;
  // Flat black for the needle in the top right corner.
  fillRectangle(image, 0.86f * s, 0.0f, s, 0.14f * s, rgb(18, 16, 14));

  // The enamel, a little warmer toward the edge, with faint crazing.
  const Colour enamel = rgb(238, 228, 200);
  fillDisc(image, cx, cy, radius - 1.0f, enamel);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - cx;
      const float dy = static_cast<float>(y) + 0.5f - cy;
      const float distance = std::hypot(dx, dy) / radius;
      if (distance > 0.98f) {
        continue;
      }
      const float crazing =
          valueNoise(static_cast<float>(x) * 0.08f, static_cast<float>(y) * 0.08f, 51u);
      image.set(x, y, shade(image.at(x, y), 1.0f - 0.08f * distance * distance - 0.03f * crazing));
    }
  }

  // The scale runs clockwise over the top, from lower left (0) to lower right (10): angle
  // (measured counter-clockwise from the right, y up) 225 degrees less 270 times the value.
  const float degrees = 3.14159265f / 180.0f;
  auto point = [&](float value, float r) {
    const float angle = (225.0f - 270.0f * value) * degrees;
    return std::array<float, 2>{cx + r * std::cos(angle), cy - r * std::sin(angle)};
  };
  if (hasBand) {
    // The band where the needle should stand: from 0.58 to 0.78 of the scale.
    for (int step = 0; step < 40; ++step) {
      const float a = 0.58f + 0.2f * static_cast<float>(step) / 40.0f;
      const float b = 0.58f + 0.2f * static_cast<float>(step + 1) / 40.0f;
      const auto p = point(a, 0.74f * radius);
      const auto q = point(b, 0.74f * radius);
      strokeLine(image, p[0], p[1], q[0], q[1], 0.13f * radius, band);
    }
  }
  const Colour ink = rgb(26, 22, 20);
  for (int tick = 0; tick <= 50; ++tick) {
    const float value = static_cast<float>(tick) / 50.0f;
    const bool major = tick % 5 == 0;
    const auto outer = point(value, 0.86f * radius);
    const auto inner = point(value, (major ? 0.72f : 0.79f) * radius);
    strokeLine(image, inner[0], inner[1], outer[0], outer[1],
               major ? 0.025f * radius : 0.012f * radius, ink);
  }
  // The arc the ticks stand on.
  for (int step = 0; step < 60; ++step) {
    const auto p = point(static_cast<float>(step) / 60.0f, 0.86f * radius);
    const auto q = point(static_cast<float>(step + 1) / 60.0f, 0.86f * radius);
    strokeLine(image, p[0], p[1], q[0], q[1], 0.012f * radius, ink);
  }
  // Figures at every second major tick.
  for (int figure = 0; figure <= 10; figure += 2) {
    const std::string text = std::to_string(figure);
    const float height = 0.13f * radius;
    float width = 0.0f;
    textSegments(text, 0.0f, 0.0f, height, 0.12f, &width);
    const auto centre = point(static_cast<float>(figure) / 10.0f, 0.56f * radius);
    const auto segments =
        textSegments(text, centre[0] - 0.5f * width, centre[1] - 0.5f * height, height, 0.12f);
    fillField(
        image, centre[0] - width, centre[1] - height, centre[0] + width, centre[1] + height,
        [&](float x, float y) { return segmentsDistance(segments, x, y) - 0.022f * radius; }, ink);
  }
  // A fine ring inside the bezel.
  fillRing(image, cx, cy, 0.93f * radius, 0.95f * radius, ink);
  return image;
}
