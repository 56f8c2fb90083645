// Painting: woods, the fixed tiles' face and the board's squares.
#include <cmath>

#include "ImageDraw.h"
#include "Noise.h"
#include "Paint.h"

namespace {

// The wood's shade at (x, y), both in [0, 1) of the picture: 0 light early wood, 1 dark.
// Plain-sawn boards: growth rings run along the grain as thin dark late-wood lines that wander
// and bunch, over long fine streaks of fibre and scattered pores.
float grainShade(const WoodStyle& style, float x, float y) {
  const uint32_t seed = style.seed * 101u;
  // Slow wander of the rings across the board, and a shorter ripple along it.
  const float wander = fractalNoise(x * 2.0f, y * 3.0f, 4, seed, 2, 3) - 0.5f;
  const float ripple = fractalNoise(x * 6.0f, y * 2.0f, 3, seed + 7u, 6, 2) - 0.5f;
  const float ring = y * style.rings + style.wobble * (2.2f * wander + 0.6f * ripple);
  const float phase = ring - std::floor(ring);
  // Early wood darkens slowly through the year, then the late-wood line.
  const float late = smoothstep(0.62f, 0.86f, phase) * (1.0f - smoothstep(0.88f, 1.0f, phase));
  const float year = 0.3f * phase;
  // Fine streaks along the grain, very long in x and thin in y.
  const float streaks = valueNoise(x * 3.0f, y * 240.0f, seed + 13u, 3, 240);
  const float fine = valueNoise(x * 8.0f, y * 512.0f, seed + 17u, 8, 512);
  // Pores: short dark dashes scattered along the grain.
  const float poreField = valueNoise(x * 64.0f, y * 400.0f, seed + 19u, 64, 400);
  const float pore = smoothstep(0.8f, 0.92f, poreField);
  // Whole boards vary a little in tone along their length.
  const float tone = fractalNoise(x * 2.0f, y * 1.0f, 2, seed + 23u, 2, 1) - 0.5f;
  return 0.32f * late + year + style.fibre * (0.8f * streaks + 0.6f * fine - 0.7f) +
         style.pores * pore + 0.3f * tone;
}

}  // namespace

WoodStyle walnutWood() {
  return {rgb(128, 84, 52), rgb(50, 30, 18), 17.0f, 1.6f, 0.35f, 0.2f, 3};
}

WoodStyle oakWood() {
  return {rgb(190, 146, 92), rgb(110, 74, 40), 22.0f, 1.2f, 0.35f, 0.35f, 5};
}

WoodStyle cherryWood() {
  return {rgb(176, 94, 58), rgb(96, 44, 26), 15.0f, 1.1f, 0.3f, 0.1f, 7};
}

WoodStyle mapleWood() {
  return {rgb(226, 192, 140), rgb(170, 128, 82), 19.0f, 1.0f, 0.22f, 0.06f, 11};
}

WoodStyle ebonyWood() {
  return {rgb(58, 42, 32), rgb(20, 14, 11), 26.0f, 1.3f, 0.3f, 0.05f, 13};
}

Image paintWood(const WoodStyle& style, int size) {
  Image image(size, size);
  const float inverse = 1.0f / static_cast<float>(size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float shade = saturate(
          grainShade(style, static_cast<float>(x) * inverse, static_cast<float>(y) * inverse) +
          0.1f);
      image.set(x, y, mix(style.light, style.dark, shade));
    }
  }
  return image;
}

Image paintFixedTile(int size) {
  WoodStyle ebony = ebonyWood();
  Image image = paintWood(ebony, size);
  const float s = static_cast<float>(size);
  const float band = 0.11f * s;
  const Colour iron = rgb(46, 46, 50);
  // The iron band, hammered: its shade wanders a little.
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float fx = static_cast<float>(x) + 0.5f;
      const float fy = static_cast<float>(y) + 0.5f;
      const float edge = std::min(std::min(fx, s - fx), std::min(fy, s - fy));
      const float inside = smoothstep(band - 1.0f, band + 1.0f, edge);
      if (inside >= 1.0f) {
        continue;
      }
      const float hammered = fractalNoise(fx / s * 24.0f, fy / s * 24.0f, 3, 41u, 24, 24);
      Colour metal = shade(iron, 0.8f + 0.45f * hammered);
      // A lighter bevel along the band's inner edge catches the light.
      const float lip = smoothstep(band - 4.0f, band - 1.0f, edge);
      metal = mix(metal, shade(iron, 1.7f), 0.5f * lip);
      image.set(x, y, mix(metal, image.at(x, y), inside));
    }
  }
  // Brass rivets along the band: a tile that cannot move is pinned to the board, and says so
  // in metal that no free space or loose block shows.
  const Colour brass = rgb(200, 156, 74);
  const int perSide = 5;
  for (int index = 0; index < perSide; ++index) {
    const float t = (static_cast<float>(index) + 0.5f) / static_cast<float>(perSide);
    for (const auto& [cx, cy] :
         {std::pair{t * s, 0.5f * band}, std::pair{t * s, s - 0.5f * band},
          std::pair{0.5f * band, t * s}, std::pair{s - 0.5f * band, t * s}}) {
      fillDisc(image, cx, cy, 0.026f * s, shade(brass, 0.6f));
      fillDisc(image, cx, cy, 0.02f * s, brass);
      fillDisc(image, cx - 0.006f * s, cy - 0.006f * s, 0.01f * s, shade(brass, 1.3f));
    }
  }
  // A brass plate in the middle with an engraved border and a screw at each corner.
  const float half = 0.2f * s;
  const float middle = 0.5f * s;
  const auto plate = [=](float inset) {
    return [=](float x, float y) {
      const float dx = std::fabs(x - middle) - (half - inset - 0.03f * s);
      const float dy = std::fabs(y - middle) - (half - inset - 0.03f * s);
      return std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) - 0.03f * s;
    };
  };
  const float box0 = middle - half - 2.0f;
  const float box1 = middle + half + 2.0f;
  fillField(image, box0, box0, box1, box1, plate(-0.012f * s), shade(brass, 0.5f));
  fillField(image, box0, box0, box1, box1, plate(0.0f), brass);
  fillField(image, box0, box0, box1, box1, plate(0.03f * s), shade(brass, 0.72f));
  fillField(image, box0, box0, box1, box1, plate(0.036f * s), shade(brass, 1.08f));
  const float screw = half - 0.055f * s;
  for (float cx : {middle - screw, middle + screw}) {
    for (float cy : {middle - screw, middle + screw}) {
      fillDisc(image, cx, cy, 0.018f * s, shade(brass, 0.55f));
      strokeLine(image, cx - 0.014f * s, cy + 0.014f * s, cx + 0.014f * s, cy - 0.014f * s,
                 0.006f * s, shade(brass, 0.35f));
    }
  }
  return image;
}

Image paintBoardSquare(int size) {
  WoodStyle stained = oakWood();
  stained.light = rgb(40, 29, 20);
  stained.dark = rgb(22, 15, 10);
  stained.rings = 6.0f;
  stained.seed = 23;
  Image image = paintWood(stained, size);
  const float s = static_cast<float>(size);
  // The floor of an open space lies deep between the blocks around it: their sides shade it
  // toward its edges, so a space with no block reads as a hole and never as a block's face.
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float fx = (static_cast<float>(x) + 0.5f) / s;
      const float fy = (static_cast<float>(y) + 0.5f) / s;
      const float toEdge = std::min(std::min(fx, 1.0f - fx), std::min(fy, 1.0f - fy));
      const float lit = 0.55f + 0.45f * smoothstep(0.02f, 0.3f, toEdge);
      image.set(x, y, shade(image.at(x, y), lit));
    }
  }
  // A thin dull brass line at the very edge, where the walls of the hole meet its floor;
  // neighbouring spaces put their lines side by side.
  const Colour brass = rgb(112, 86, 42);
  const float inset = 0.02f * s;
  const float width = 0.008f * s;
  for (const auto& [x0, y0, x1, y1] :
       {std::array<float, 4>{inset, inset, s - inset, inset},
        std::array<float, 4>{inset, s - inset, s - inset, s - inset},
        std::array<float, 4>{inset, inset, inset, s - inset},
        std::array<float, 4>{s - inset, inset, s - inset, s - inset}}) {
    strokeLine(image, x0, y0, x1, y1, width, brass);
  }
  return image;
}
