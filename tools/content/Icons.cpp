// The game's icon: the PNGs the desktop shows in its menus and the BMP the window carries.
#include "Icons.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Catalogue.h"
#include "GearShape.h"
#include "IconFiles.h"
#include "ImageDraw.h"
#include "Paint.h"

namespace {

// The sizes of the hicolor icon theme the game installs into.
constexpr int IconSizes[] = {48, 64, 128, 256};
// The window's icon: big enough for a window manager's task switcher.
constexpr int WindowIconSize = 64;

// The signed distance to a square of half-width half with corners rounded by radius.
float roundedSquareDistance(float x, float y, float centre, float half, float radius) {
  const float qx = std::abs(x - centre) - (half - radius);
  const float qy = std::abs(y - centre) - (half - radius);
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

}  // namespace

Image paintGameIcon(int size) {
  const float s = static_cast<float>(size);
  const float centre = 0.5f * s;
  Image image(size, size, {0.0f, 0.0f, 0.0f, 0.0f});

  // The tile: walnut, darker toward a bevelled edge, lit from the top left.
  const Image walnut = paintWood(walnutWood(), 256);
  const float half = 0.46f * s;
  const float corner = 0.16f * s;
  const float bevel = std::max(1.5f, 0.05f * s);
  const float woodScale = 256.0f / s;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float fx = static_cast<float>(x) + 0.5f;
      const float fy = static_cast<float>(y) + 0.5f;
      const float d = roundedSquareDistance(fx, fy, centre, half, corner);
      const float coverage = saturate(0.5f - d);
      if (coverage <= 0.0f) {
        continue;
      }
      float factor = 1.0f;
      if (-d < bevel) {
        factor = (fx + fy < s) ? 1.3f : 0.6f;
      }
      const Colour wood =
          walnut.wrapped(static_cast<int>(fx * woodScale * 0.5f), static_cast<int>(fy * woodScale));
      image.blend(x, y, shade(wood, factor), coverage);
    }
  }

  // The gear, with a soft shadow below and right, a lit rim and an axle through its hub.
  std::vector<std::array<float, 2>> outline;
  for (const auto& point : gearOutline(0.3f * s, 12)) {
    outline.push_back({centre + point[0], centre - point[1]});
  }
  const float hole = 0.07f * s;
  auto gearField = [&](float x, float y) {
    return std::max(polygonDistance(outline, x, y), hole - std::hypot(x - centre, y - centre));
  };
  const float offset = std::max(1.0f, 0.025f * s);
  fillField(image, 0.0f, 0.0f, s, s,
            [&](float x, float y) { return gearField(x - offset, y - offset); },
            {0.0f, 0.0f, 0.0f, 0.55f});
  const Image brass = paintBrass(256, false);
  const float rimWidth = std::max(1.0f, 0.03f * s);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float fx = static_cast<float>(x) + 0.5f;
      const float fy = static_cast<float>(y) + 0.5f;
      const float d = gearField(fx, fy);
      const float coverage = saturate(0.5f - d);
      if (coverage <= 0.0f) {
        continue;
      }
      const float rim = 1.0f - smoothstep(0.0f, rimWidth, -d);
      const float facing =
          ((centre - fx) + (centre - fy)) / (std::hypot(fx - centre, fy - centre) + 1.0f);
      const float hub = std::hypot(fx - centre, fy - centre) < 0.15f * s ? 0.85f : 1.0f;
      const Colour metal =
          shade(brass.wrapped(x * 256 / size, y * 256 / size), hub * (0.85f + 0.4f * rim * facing));
      image.blend(x, y, metal, coverage);
    }
  }
  fillRing(image, centre, centre, hole, hole + rimWidth, rgb(96, 70, 30));
  return image;
}

void addIcons(Catalogue& catalogue) {
  for (const int size : IconSizes) {
    catalogue.addFile("data/icons/tarnvee-" + std::to_string(size) + ".png",
                      [size] { return encodePng(paintGameIcon(size)); });
  }
  catalogue.addFile("data/icons/tarnvee-" + std::to_string(WindowIconSize) + ".bmp",
                    [] { return encodeBmp(paintGameIcon(WindowIconSize)); });
}
