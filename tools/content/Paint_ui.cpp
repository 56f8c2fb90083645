// Painting: the interface's small pictures: the counters' digit wheels, the award wheels, the
// challenge clock's faces, the medals and the symbol font's pictures.
#include <cmath>
#include <memory>
#include <string>

#include "Fonts.h"
#include "ImageDraw.h"
#include "Noise.h"
#include "Paint.h"
#include "UIArt.h"
#include "puzzle/PuzzleRules.h"

namespace {

constexpr float Tau = 6.28318531f;

Colour metalColour(int metal) {
  switch (metal) {
    case 0:
      return rgb(178, 110, 56);
    case 1:
      return rgb(202, 206, 214);
    default:
      return rgb(232, 186, 72);
  }
}

// Draws the digits of the text centred on (x, y) at the em size (x and y differ where the mesh
// stretches the picture).
void drawFigures(Image& image, const std::string& text, float x, float y, float emX, float emY,
                 Colour colour) {
  const std::unique_ptr<FontFace> face = FontFace::open(Typeface::SerifBold, emX, emY);
  if (!face) {
    return;
  }
  // Figures of DejaVu Serif stand 0.729 of the em.
  drawText(image, *face, decodeUtf8(text), x, y + 0.5f * 0.729f * emY, TextAlign::Centre, colour);
}

// The emblems struck on medals and shown in the symbol font, centred on (x, y), radius r.
void clockEmblem(Image& image, float x, float y, float r, Colour ink) {
  fillRing(image, x, y, 0.78f * r, 0.92f * r, ink);
  strokeLine(image, x, y, x, y - 0.62f * r, 0.14f * r, ink);
  strokeLine(image, x, y, x + 0.45f * r, y + 0.12f * r, 0.14f * r, ink);
}

void movesEmblem(Image& image, float x, float y, float r, Colour ink) {
  // A tile between arrows: left, right, up and down.
  fillRectangle(image, x - 0.28f * r, y - 0.28f * r, x + 0.28f * r, y + 0.28f * r, ink);
  for (int side = 0; side < 4; ++side) {
    const float dx = side == 0 ? 1.0f : (side == 1 ? -1.0f : 0.0f);
    const float dy = side == 2 ? 1.0f : (side == 3 ? -1.0f : 0.0f);
    const float tipX = x + dx * 0.9f * r;
    const float tipY = y + dy * 0.9f * r;
    const float baseX = x + dx * 0.5f * r;
    const float baseY = y + dy * 0.5f * r;
    fillPolygon(image,
                {{tipX, tipY},
                 {baseX - dy * 0.28f * r, baseY + dx * 0.28f * r},
                 {baseX + dy * 0.28f * r, baseY - dx * 0.28f * r}},
                ink);
  }
}

std::vector<std::array<float, 2>> starPoints(float x, float y, float r) {
  std::vector<std::array<float, 2>> points;
  for (int point = 0; point < 10; ++point) {
    const float angle = -0.25f * Tau + Tau * static_cast<float>(point) / 10.0f;
    const float radius = point % 2 == 0 ? r : 0.42f * r;
    points.push_back({x + radius * std::cos(angle), y + radius * std::sin(angle)});
  }
  return points;
}

// A medal disc: the metal shaded from the upper left, a rim and its emblem (kind 0 a star for
// completion, 1 a clock, 2 a tile among arrows).
void paintMedalDisc(Image& image, float x, float y, float r, int kind, int metal) {
  const Colour base = metalColour(metal);
  fillDisc(image, x, y, r, shade(base, 0.72f));
  fillDisc(image, x - 0.04f * r, y - 0.04f * r, 0.9f * r, base);
  fillDisc(image, x - 0.2f * r, y - 0.22f * r, 0.45f * r, mix(base, rgb(255, 250, 230), 0.25f));
  fillDisc(image, x, y, 0.72f * r, mix(base, rgb(255, 250, 230), 0.08f));
  const Colour ink = shade(base, 0.5f);
  if (kind == 0) {
    fillPolygon(image, starPoints(x, y, 0.6f * r), ink);
  } else if (kind == 1) {
    clockEmblem(image, x, y, 0.66f * r, ink);
  } else {
    movesEmblem(image, x, y, 0.62f * r, ink);
  }
}

}  // namespace

Image paintCounterDigits(int width, int height, bool dark) {
  const Colour wheel = dark ? rgb(66, 20, 14) : rgb(22, 18, 16);
  const Colour figure = dark ? rgb(232, 196, 120) : rgb(240, 232, 212);
  Image image(width, height, wheel);
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  const float row = 0.1f * h;
  // A faint sheen down the middle of each column, as on a drum.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float grain =
          valueNoise(static_cast<float>(x) * 0.3f, static_cast<float>(y) * 0.05f, 61u);
      image.set(x, y, shade(wheel, 0.92f + 0.16f * grain));
    }
  }
  // The wheel mesh shows 0.22 units of width over 0.3 of the picture and 0.33 units of height
  // over 0.14 of it; the figures are drawn wider than tall by that ratio to stand true.
  const float stretch = (0.3f * w / 0.22f) / (0.14f * h / 0.33f);
  // Figures fill the middle half of their row: the top and bottom fifth stay blank, so a wheel at
  // rest shows its digit whole and nothing of its neighbours.
  const float emY = 0.5f * row / 0.729f;
  const float emX = emY * stretch;
  for (int digit = 0; digit <= 9; ++digit) {
    drawFigures(image, std::to_string(digit), 0.75f * w, (static_cast<float>(digit) + 0.5f) * row,
                emX, emY, figure);
  }
  for (int digit = 0; digit <= 6; ++digit) {
    drawFigures(image, std::to_string(digit % 6), 0.25f * w,
                (static_cast<float>(digit) + 0.5f) * row, emX, emY, figure);
  }
  // The colon, seen through u 0.2-0.3 and v 0.7-0.8.
  const float dotRadius = 0.035f * w;
  fillDisc(image, 0.25f * w, 7.3f * row, dotRadius, figure);
  fillDisc(image, 0.25f * w, 7.7f * row, dotRadius, figure);
  return image;
}

Image paintAwardWheel(int size, bool moves) {
  const float s = static_cast<float>(size);
  const float c = 0.5f * s;
  Image image = paintBrass(size, false);
  fillDisc(image, c, c, 0.42f * s, rgb(40, 28, 20));
  fillRing(image, c, c, 0.42f * s, 0.44f * s, rgb(120, 90, 40));
  const int kind = moves ? 2 : 1;
  // Gold at the top, silver at the right, bronze at the bottom; the left is empty.
  paintMedalDisc(image, c, c - 0.25f * s, 0.13f * s, kind, 2);
  paintMedalDisc(image, c + 0.25f * s, c, 0.13f * s, kind, 1);
  paintMedalDisc(image, c, c + 0.25f * s, 0.13f * s, kind, 0);
  fillRing(image, c - 0.25f * s, c, 0.1f * s, 0.12f * s, rgb(90, 70, 50));
  return image;
}

Image paintClockFace(int size, bool moves) {
  const float s = static_cast<float>(size);
  const float c = 0.5f * s;
  const float radius = 0.5f * s;
  Image image = paintBrass(size, false);
  fillDisc(image, c, c, 0.97f * radius, rgb(236, 226, 198));
  const Colour ink = rgb(30, 24, 20);
  fillRing(image, c, c, 0.9f * radius, 0.915f * radius, ink);
  auto at = [&](float turn, float r) {
    const float angle = turn * Tau;
    return std::array<float, 2>{c + r * std::sin(angle), c - r * std::cos(angle)};
  };
  const int divisions = moves ? 10 : 60;
  for (int tick = 0; tick < divisions; ++tick) {
    const bool major = moves || tick % 5 == 0;
    const float turn = static_cast<float>(tick) / static_cast<float>(divisions);
    const auto outer = at(turn, 0.9f * radius);
    const auto inner = at(turn, (major ? 0.76f : 0.84f) * radius);
    strokeLine(image, inner[0], inner[1], outer[0], outer[1], (major ? 0.022f : 0.009f) * s, ink);
  }
  if (moves) {
    // The figures give the moves left: 10 at the top where the hand starts, one fewer at each
    // step clockwise, so the hand never reads as moves made.
    for (int move = 1; move <= 10; ++move) {
      const auto place = at(static_cast<float>(move) / 10.0f, 0.6f * radius);
      const int left = move == 10 ? 10 : 10 - move;
      drawFigures(image, std::to_string(left), place[0], place[1], 0.13f * s, 0.13f * s, ink);
    }
    movesEmblem(image, c, c + 0.32f * radius, 0.1f * radius, rgb(150, 40, 30));
  } else {
    // The seconds of the usual limit, every five, the limit itself at the top where the turn
    // ends.
    for (int second = 5; second <= DefaultChallengeTimeLimit; second += 5) {
      const auto place =
          at(static_cast<float>(second) / static_cast<float>(DefaultChallengeTimeLimit),
             0.54f * radius);
      drawFigures(image, std::to_string(second), place[0], place[1], 0.11f * s, 0.11f * s, ink);
    }
    // The limit is the whole turn: a red sector marks its last tenth.
    for (int step = 0; step < 24; ++step) {
      const float a = 0.9f + 0.1f * static_cast<float>(step) / 24.0f;
      const float b = 0.9f + 0.1f * static_cast<float>(step + 1) / 24.0f;
      const auto p = at(a, 0.7f * radius);
      const auto q = at(b, 0.7f * radius);
      strokeLine(image, p[0], p[1], q[0], q[1], 0.05f * s, rgb(170, 40, 30));
    }
    // Above the 15, clear of its figures.
    clockEmblem(image, c, c + 0.27f * radius, 0.1f * radius, rgb(150, 40, 30));
  }
  fillDisc(image, c, c, 0.05f * radius, ink);
  return image;
}

Image paintMedal(int size, int kind, int metal) {
  const float s = static_cast<float>(size);
  Image image(size, size, shade(metalColour(metal), 0.72f));
  paintMedalDisc(image, 0.5f * s, 0.5f * s, 0.5f * s, kind, metal);
  // A fine ring of beads round the face.
  for (int bead = 0; bead < 36; ++bead) {
    const float angle = Tau * static_cast<float>(bead) / 36.0f;
    fillDisc(image, 0.5f * s + 0.8f * 0.5f * s * std::cos(angle),
             0.5f * s + 0.8f * 0.5f * s * std::sin(angle), 0.012f * s,
             shade(metalColour(metal), 0.6f));
  }
  return image;
}

void paintSymbolPicture(Image& image, char letter, float centreX, float centreY) {
  const float r = 8.5f;
  switch (letter) {
    case 'C': {
      // Completed: a green tick in a ring.
      const Colour green = rgb(40, 120, 50);
      fillRing(image, centreX, centreY, r - 1.6f, r, green);
      strokeLine(image, centreX - 4.0f, centreY, centreX - 1.0f, centreY + 3.5f, 2.2f, green);
      strokeLine(image, centreX - 1.0f, centreY + 3.5f, centreX + 4.5f, centreY - 4.0f, 2.2f,
                 green);
      break;
    }
    case 'D':
    case 'E':
    case 'F':
      paintMedalDisc(image, centreX, centreY, r, 1, letter - 'D');
      break;
    case 'G':
    case 'H':
    case 'I':
      paintMedalDisc(image, centreX, centreY, r, 2, letter - 'G');
      break;
    case 'J': {
      // A padlock.
      const Colour iron = rgb(60, 58, 62);
      fillRing(image, centreX, centreY - 2.5f, 3.2f, 5.0f, iron);
      fillRectangle(image, centreX - 6.5f, centreY - 1.5f, centreX + 6.5f, centreY + 8.0f,
                    rgb(176, 140, 60));
      fillDisc(image, centreX, centreY + 2.5f, 1.6f, rgb(30, 24, 20));
      fillRectangle(image, centreX - 0.7f, centreY + 2.5f, centreX + 0.7f, centreY + 5.5f,
                    rgb(30, 24, 20));
      break;
    }
    case 'K': {
      // Triple gold: a gold star over three small gold medals.
      for (int medal = 0; medal < 3; ++medal) {
        paintMedalDisc(image, centreX + static_cast<float>(medal - 1) * 6.5f, centreY + 4.5f, 3.6f,
                       medal, 2);
      }
      fillPolygon(image, starPoints(centreX, centreY - 2.5f, 6.5f), rgb(236, 190, 70));
      break;
    }
    default:
      break;
  }
}
