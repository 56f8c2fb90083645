// Painting: puzzle backgrounds. The game stretches a background across the window and shows
// only its top three quarters, so each picture is square with its 4:3 scene in rows 0 to
// 3/4 of the height; the rows below carry the scene on so that filtering at the cut is clean.
// They stay darker than the tiles, so the board reads in front of them.
#include <cmath>

#include "GearShape.h"
#include "ImageDraw.h"
#include "Noise.h"
#include "Paint.h"

namespace {

// The scene's coordinates: x from 0 to 1 across, y from 0 at the top to 1 at the bottom of the
// shown part (so the hidden rows run on to 4/3).
struct Scene {
  float width;
  float height;  // of the shown part, in pixels
  float px(float x) const { return x * width; }
  float py(float y) const { return y * height; }
};

Scene sceneOf(int size) {
  return {static_cast<float>(size), 0.75f * static_cast<float>(size)};
}

// Darkens toward the corners of the shown part and brightens under a lamp at (lampX, lampY).
void light(Image& image, float lampX, float lampY, float lampStrength, float vignette) {
  const Scene scene = sceneOf(image.width());
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const float sx = static_cast<float>(x) / scene.width;
      const float sy = static_cast<float>(y) / scene.height;
      const float toLamp = std::hypot(sx - lampX, (sy - lampY) * 0.75f);
      const float glow = lampStrength * std::exp(-3.5f * toLamp * toLamp);
      const float edge = std::hypot(sx - 0.5f, (std::min(sy, 1.0f) - 0.5f) * 0.75f);
      const float dark = 1.0f - vignette * smoothstep(0.25f, 0.75f, edge);
      Colour c = image.at(x, y);
      c = shade(c, dark * (1.0f + glow));
      c.r *= 1.0f + 0.12f * glow;
      c.b *= 1.0f - 0.1f * glow;
      image.set(x, y, c);
    }
  }
}

// A gear's silhouette (or its outline only, as a line of the width) centred at (cx, cy).
void drawGear(Image& image, float cx, float cy, float radius, int teeth, Colour colour,
              float lineWidth) {
  std::vector<std::array<float, 2>> points;
  for (const auto& point : gearOutline(radius, teeth)) {
    points.push_back({cx + point[0], cy - point[1]});
  }
  const float root = gearRootRadius(radius, teeth);
  const float extent = radius * 1.2f;
  if (lineWidth <= 0.0f) {
    fillField(
        image, cx - extent, cy - extent, cx + extent, cy + extent,
        [&](float x, float y) {
          // A gear with a hole and four round windows in its web.
          float d = polygonDistance(points, x, y);
          d = std::max(d, 0.14f * radius - std::hypot(x - cx, y - cy));
          for (int window = 0; window < 4; ++window) {
            const float angle = 0.5f * 3.14159265f * (static_cast<float>(window) + 0.5f);
            const float wx = cx + 0.55f * root * std::cos(angle);
            const float wy = cy + 0.55f * root * std::sin(angle);
            d = std::max(d, 0.22f * root - std::hypot(x - wx, y - wy));
          }
          return d;
        },
        colour);
    return;
  }
  const float half = 0.5f * lineWidth;
  fillField(
      image, cx - extent, cy - extent, cx + extent, cy + extent,
      [&](float x, float y) {
        float d = std::fabs(polygonDistance(points, x, y)) - half;
        d = std::min(d, std::fabs(std::hypot(x - cx, y - cy) - 0.14f * radius) - half);
        d = std::min(d, std::fabs(std::hypot(x - cx, y - cy) - radius) - 0.5f * half);
        return d;
      },
      colour);
}

}  // namespace

Image paintWorkshopWall(int size) {
  const Scene scene = sceneOf(size);
  Image image(size, size);
  // Vertical boards of dark stained wood, the grain running up.
  const WoodStyle boards = {rgb(84, 56, 36), rgb(40, 26, 16), 7.0f, 1.6f, 0.3f, 0.12f, 101};
  const Image plank = paintWood(boards, 256);
  const int boardCount = 9;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float across =
          static_cast<float>(x) / static_cast<float>(size) * static_cast<float>(boardCount);
      const int board = static_cast<int>(across);
      const float within = across - static_cast<float>(board);
      // Each board shows its own part of the plank, grain upright.
      Colour c = plank.wrapped(y / 3 + board * 71, static_cast<int>(within * 64.0f) + board * 37);
      c = shade(c, 0.85f + 0.3f * latticeValue(board, 0, 102u));
      const float gap = std::min(within, 1.0f - within) * static_cast<float>(size) /
                        static_cast<float>(boardCount);
      c = shade(c, 0.35f + 0.65f * smoothstep(0.5f, 2.5f, gap));
      image.set(x, y, c);
    }
  }
  // A wainscot rail and panels along the bottom.
  const Colour rail = rgb(70, 47, 30);
  fillRectangle(image, 0.0f, scene.py(0.74f), scene.px(1.0f), scene.py(0.79f), rail);
  fillRectangle(image, 0.0f, scene.py(0.79f), scene.px(1.0f), scene.py(0.8f), shade(rail, 0.5f));
  fillRectangle(image, 0.0f, scene.py(0.735f), scene.px(1.0f), scene.py(0.745f), shade(rail, 1.4f));
  for (int panel = 0; panel < 5; ++panel) {
    const float left = 0.02f + 0.2f * static_cast<float>(panel);
    fillRectangle(image, scene.px(left), scene.py(0.83f), scene.px(left + 0.16f), scene.py(1.3f),
                  shade(rail, 0.72f));
    fillRectangle(image, scene.px(left), scene.py(0.83f), scene.px(left + 0.16f), scene.py(0.84f),
                  shade(rail, 0.4f));
  }
  // A shelf with its shadow, and gears and a wrench hanging under it on pegs.
  const Colour shadow = {0.0f, 0.0f, 0.0f, 0.45f};
  fillRectangle(image, scene.px(0.05f), scene.py(0.215f), scene.px(0.95f), scene.py(0.26f), shadow);
  fillRectangle(image, scene.px(0.04f), scene.py(0.18f), scene.px(0.96f), scene.py(0.215f),
                rgb(80, 54, 34));
  fillRectangle(image, scene.px(0.04f), scene.py(0.18f), scene.px(0.96f), scene.py(0.186f),
                rgb(118, 84, 52));
  const Colour steel = rgb(72, 68, 62);
  const Colour brass = rgb(112, 86, 44);
  drawGear(image, scene.px(0.18f) + 6.0f, scene.py(0.4f) + 8.0f, scene.px(0.075f), 14, shadow,
           0.0f);
  drawGear(image, scene.px(0.18f), scene.py(0.4f), scene.px(0.075f), 14, brass, 0.0f);
  drawGear(image, scene.px(0.8f) + 6.0f, scene.py(0.36f) + 8.0f, scene.px(0.05f), 10, shadow, 0.0f);
  drawGear(image, scene.px(0.8f), scene.py(0.36f), scene.px(0.05f), 10, steel, 0.0f);
  drawGear(image, scene.px(0.88f) + 5.0f, scene.py(0.46f) + 7.0f, scene.px(0.035f), 8, shadow,
           0.0f);
  drawGear(image, scene.px(0.88f), scene.py(0.46f), scene.px(0.035f), 8, brass, 0.0f);
  // A wrench: a bar with an open jaw.
  const float wx = scene.px(0.32f);
  const float top = scene.py(0.3f);
  strokeLine(image, wx + 5.0f, top + 8.0f, wx + 5.0f, top + scene.py(0.26f) + 8.0f, 14.0f, shadow);
  strokeLine(image, wx, top, wx, top + scene.py(0.26f), 14.0f, steel);
  // The wrench's head: a ring open at the top.
  fillField(
      image, wx - 26.0f, top - 26.0f, wx + 26.0f, top + 26.0f,
      [=](float x, float y) {
        const float ring = std::fabs(std::hypot(x - wx, y - top) - 18.0f) - 6.0f;
        const float jaw = std::max(std::fabs(x - wx) - 7.0f, y - top);
        return std::max(ring, -jaw);
      },
      steel);
  // Pegs the tools hang on.
  for (float peg : {0.18f, 0.32f, 0.8f, 0.88f}) {
    fillDisc(image, scene.px(peg), scene.py(0.275f), 4.0f, rgb(150, 112, 70));
  }
  light(image, 0.3f, 0.05f, 0.7f, 0.65f);
  return image;
}

Image paintNightSky(int size) {
  const Scene scene = sceneOf(size);
  Image image(size, size);
  const Colour zenith = rgb(6, 8, 22);
  const Colour horizon = rgb(34, 40, 70);
  for (int y = 0; y < size; ++y) {
    const float t = saturate(static_cast<float>(y) / scene.height / 0.75f);
    for (int x = 0; x < size; ++x) {
      image.set(x, y, mix(zenith, horizon, t * t));
    }
  }
  // Stars: many faint, a few bright, none below the roofs.
  NoiseSequence random(111u);
  for (int star = 0; star < 700; ++star) {
    const float x = random.next() * scene.width;
    const float y = random.next() * scene.py(0.7f);
    const float bright = random.next();
    const float radius = 0.5f + 1.4f * bright * bright * bright;
    const float warm = random.next();
    Colour colour = mix(rgb(190, 205, 255), rgb(255, 236, 200), warm);
    colour.a = 0.35f + 0.65f * bright;
    fillDisc(image, x, y, radius, colour);
  }
  // Thin clouds drifting across.
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float u = static_cast<float>(x) / scene.width;
      const float v = static_cast<float>(y) / scene.height;
      const float cloud = fractalNoise(u * 3.0f, v * 9.0f, 5, 112u);
      const float amount =
          0.35f * smoothstep(0.55f, 0.8f, cloud) * (1.0f - smoothstep(0.3f, 0.7f, v));
      if (amount > 0.0f) {
        image.set(x, y, mix(image.at(x, y), rgb(70, 76, 110), amount));
      }
    }
  }
  // A crescent moon with a soft halo.
  const float mx = scene.px(0.8f);
  const float my = scene.py(0.18f);
  const float mr = scene.px(0.045f);
  const float glowRadius = 3.5f * mr;
  for (int y = static_cast<int>(my - glowRadius); y <= static_cast<int>(my + glowRadius); ++y) {
    for (int x = static_cast<int>(mx - glowRadius); x <= static_cast<int>(mx + glowRadius); ++x) {
      const float distance = std::hypot(static_cast<float>(x) - mx, static_cast<float>(y) - my);
      const float glow = 0.22f * (1.0f - smoothstep(mr, glowRadius, distance));
      if (x >= 0 && y >= 0 && x < size && y < size && glow > 0.0f) {
        image.blend(x, y, rgb(150, 160, 200), glow);
      }
    }
  }
  fillField(
      image, mx - mr, my - mr, mx + mr, my + mr,
      [=](float x, float y) {
        return std::max(std::hypot(x - mx, y - my) - mr,
                        0.82f * mr - std::hypot(x - mx - 0.42f * mr, y - my + 0.2f * mr));
      },
      rgb(246, 240, 214));
  // Roofs and chimneys against the sky, with a few lit windows.
  const Colour roof = rgb(10, 10, 16);
  NoiseSequence houses(113u);
  float x = -0.02f;
  while (x < 1.0f) {
    const float width = houses.between(0.07f, 0.16f);
    const float top = houses.between(0.6f, 0.7f);
    const float peak = top - houses.between(0.03f, 0.07f);
    std::vector<std::array<float, 2>> house = {{scene.px(x), scene.py(1.34f)},
                                               {scene.px(x), scene.py(top)},
                                               {scene.px(x + 0.5f * width), scene.py(peak)},
                                               {scene.px(x + width), scene.py(top)},
                                               {scene.px(x + width), scene.py(1.34f)}};
    fillPolygon(image, house, roof);
    if (houses.next() < 0.6f) {
      const float cx = x + houses.between(0.2f, 0.7f) * width;
      fillRectangle(image, scene.px(cx), scene.py(peak - 0.02f), scene.px(cx + 0.015f),
                    scene.py(top), roof);
    }
    for (int window = 0; window < 3; ++window) {
      if (houses.next() < 0.45f) {
        const float wx = x + houses.between(0.15f, 0.75f) * width;
        const float wy = top + houses.between(0.03f, 0.1f);
        fillRectangle(image, scene.px(wx), scene.py(wy), scene.px(wx + 0.012f),
                      scene.py(wy + 0.022f), rgb(230, 170, 80));
      }
    }
    x += width;
  }
  return image;
}

Image paintBrassRoom(int size) {
  const Scene scene = sceneOf(size);
  // Worn brass, a quarter of the wall's width to a repeat, so its blotches stay small.
  const Image metal = paintBrass(256, true);
  Image image(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      image.set(x, y, metal.wrapped(x, y));
    }
  }
  // Darken the metal to a wall and cut it into riveted plates.
  const int columns = 6;
  const int rows = 5;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float u = static_cast<float>(x) / scene.width * static_cast<float>(columns);
      const float v = static_cast<float>(y) / scene.height * static_cast<float>(rows) +
                      static_cast<float>(static_cast<int>(u) % 2) * 0.5f;
      const float fu = u - std::floor(u);
      const float fv = v - std::floor(v);
      const float edge = std::min(std::min(fu, 1.0f - fu) * 1.33f, std::min(fv, 1.0f - fv));
      // Dim and a little grey, so that brass gears in front stand out from it.
      float factor = 0.42f;
      // Light from the top left: the plates' upper and left edges are bright, the others dark.
      if (edge < 0.03f) {
        factor *= (fu < 0.5f || fv < 0.5f) && !(fu > 0.97f || fv > 0.97f) ? 1.5f : 0.45f;
      }
      if (edge < 0.006f) {
        factor = 0.2f;
      }
      const Colour metalColour = image.at(x, y);
      const float grey = 0.3f * metalColour.r + 0.59f * metalColour.g + 0.11f * metalColour.b;
      image.set(x, y, shade(mix(metalColour, {grey, grey, grey, 1.0f}, 0.35f), factor));
    }
  }
  for (int column = 0; column < columns; ++column) {
    for (int row = -1; row <= rows + 2; ++row) {
      const float offset = static_cast<float>(column % 2) * 0.5f;
      for (float along : {0.15f, 0.5f, 0.85f}) {
        const float rx =
            scene.px((static_cast<float>(column) + 0.06f) / static_cast<float>(columns));
        const float ry =
            scene.py((static_cast<float>(row) + along - offset) / static_cast<float>(rows));
        fillDisc(image, rx, ry, 5.0f, rgb(60, 44, 20));
        fillDisc(image, rx - 1.2f, ry - 1.2f, 3.0f, rgb(200, 160, 90));
      }
    }
  }
  // Two big pipes across the wall, lit from above.
  for (float centre : {0.12f, 0.66f}) {
    const float radius = scene.py(0.045f);
    for (int y = static_cast<int>(scene.py(centre) - radius);
         y <= static_cast<int>(scene.py(centre) + radius); ++y) {
      const float t = (static_cast<float>(y) - scene.py(centre)) / radius;
      if (y < 0 || y >= size || std::fabs(t) > 1.0f) {
        continue;
      }
      const float lit = 0.35f + 0.65f * std::sqrt(1.0f - t * t) * (0.7f - 0.3f * t);
      for (int x = 0; x < size; ++x) {
        image.set(x, y, shade(rgb(130, 76, 46), lit));
      }
    }
    for (int joint = 0; joint < 4; ++joint) {
      const float jx = scene.px(0.12f + 0.26f * static_cast<float>(joint));
      fillRectangle(image, jx, scene.py(centre) - radius * 1.25f, jx + 14.0f,
                    scene.py(centre) + radius * 1.25f, rgb(90, 60, 30));
    }
  }
  // A great dial on the wall, its face dim in the gloom.
  const float dx = scene.px(0.16f);
  const float dy = scene.py(0.4f);
  fillDisc(image, dx, dy, scene.px(0.09f), rgb(70, 50, 24));
  fillDisc(image, dx, dy, scene.px(0.078f), rgb(104, 96, 76));
  for (int tick = 0; tick < 12; ++tick) {
    const float angle = static_cast<float>(tick) * 3.14159265f / 6.0f;
    strokeLine(image, dx + scene.px(0.06f) * std::cos(angle),
               dy + scene.px(0.06f) * std::sin(angle), dx + scene.px(0.072f) * std::cos(angle),
               dy + scene.px(0.072f) * std::sin(angle), 3.0f, rgb(40, 30, 20));
  }
  strokeLine(image, dx, dy, dx + scene.px(0.05f), dy - scene.px(0.03f), 4.0f, rgb(40, 20, 14));
  light(image, 0.55f, 0.25f, 0.6f, 0.7f);
  return image;
}

Image paintBlueprint(int size) {
  const Scene scene = sceneOf(size);
  Image image(size, size);
  const Colour paper = rgb(22, 52, 104);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float mottle =
          fractalNoise(static_cast<float>(x) / 128.0f, static_cast<float>(y) / 128.0f, 4, 121u);
      image.set(x, y, shade(paper, 0.85f + 0.3f * mottle));
    }
  }
  const Colour faint = {0.7f, 0.8f, 1.0f, 0.12f};
  const Colour line = {0.86f, 0.92f, 1.0f, 0.85f};
  const float cell = static_cast<float>(size) / 32.0f;
  for (int k = 0; k <= 32; ++k) {
    const float at = cell * static_cast<float>(k);
    const float width = k % 4 == 0 ? 1.6f : 0.8f;
    strokeLine(image, at, 0.0f, at, static_cast<float>(size), width, faint);
    strokeLine(image, 0.0f, at, static_cast<float>(size), at, width, faint);
  }
  // A drawn train of gears with their centre lines.
  const float cy = scene.py(0.42f);
  struct Drawn {
    float x;
    float radius;
    int teeth;
  };
  const std::array<Drawn, 3> train = {Drawn{0.24f, 0.12f, 24}, Drawn{0.48f, 0.08f, 16},
                                      Drawn{0.66f, 0.06f, 12}};
  for (const Drawn& gear : train) {
    drawGear(image, scene.px(gear.x), cy, scene.px(gear.radius), gear.teeth, line, 2.0f);
    strokeLine(image, scene.px(gear.x), cy - scene.px(gear.radius) * 1.3f, scene.px(gear.x),
               cy + scene.px(gear.radius) * 1.3f, 1.0f, faint);
  }
  strokeLine(image, scene.px(0.08f), cy, scene.px(0.8f), cy, 1.0f, line);
  // Dimension lines under the train.
  const float dimension = scene.py(0.7f);
  strokeLine(image, scene.px(0.24f), dimension, scene.px(0.66f), dimension, 1.5f, line);
  for (float end : {0.24f, 0.48f, 0.66f}) {
    strokeLine(image, scene.px(end), dimension - 10.0f, scene.px(end), dimension + 10.0f, 1.5f,
               line);
  }
  // The title block, lettered.
  const float bx = scene.px(0.7f);
  const float by = scene.py(0.8f);
  strokeLine(image, bx, by, scene.px(0.96f), by, 2.0f, line);
  strokeLine(image, bx, by, bx, scene.py(0.96f), 2.0f, line);
  strokeLine(image, bx, scene.py(0.96f), scene.px(0.96f), scene.py(0.96f), 2.0f, line);
  strokeLine(image, scene.px(0.96f), by, scene.px(0.96f), scene.py(0.96f), 2.0f, line);
  const float letters = scene.py(0.045f);
  float titleWidth = 0.0f;
  textSegments("TARN VEE", 0.0f, 0.0f, letters, 0.15f, &titleWidth);
  const float boxWidth = scene.px(0.26f);
  const auto title = textSegments("TARN VEE", bx + 0.5f * (boxWidth - titleWidth),
                                  0.5f * (by + scene.py(0.96f)) - 0.5f * letters, letters, 0.15f);
  fillField(
      image, bx, by, scene.px(0.96f), scene.py(0.96f),
      [&](float x, float y) { return segmentsDistance(title, x, y) - 1.6f; }, line);
  return image;
}
