// Interface art: the how-to board's sketches, small ink and colour drawings on its paper that
// show what the texts under them tell: a tile sliding into the gap, two gears meshing, a pipe
// carrying coloured steam from a valve to a gauge, a gear's peg lifting a chime's hammer, and
// the challenge clock beside a counted move; and for the keys page, the arrow keys under a
// pointer, a key taking a move back, and a controller with its right stick turning.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "ImageDraw.h"
#include "UIArt.h"

namespace {

constexpr float Pi = 3.14159265f;

const Colour Ink = rgb(62, 40, 24);
const Colour Brass = rgb(198, 156, 72);
const Colour Iron = rgb(92, 96, 104);
const Colour Walnut = rgb(150, 98, 56);
const Colour LightWood = rgb(222, 186, 128);

// Draws in the sketch's frame: (0, 0) at its centre.
class Pen {
 public:
  Pen(const BoardFill& fill, float x, float y) : fill_(fill), x_(x), y_(y) {}

  void disc(float x, float y, float radius, Colour colour) const {
    field(
        x - radius, y - radius, x + radius, y + radius,
        [=](float px, float py) { return std::hypot(px - x, py - y) - radius; }, colour);
  }
  void ring(float x, float y, float radius, float width, Colour colour) const {
    const float outer = radius + width;
    field(
        x - outer, y - outer, x + outer, y + outer,
        [=](float px, float py) {
          return std::fabs(std::hypot(px - x, py - y) - radius) - 0.5f * width;
        },
        colour);
  }
  void line(float x0, float y0, float x1, float y1, float width, Colour colour) const {
    const float half = 0.5f * width;
    field(
        std::min(x0, x1) - half, std::min(y0, y1) - half, std::max(x0, x1) + half,
        std::max(y0, y1) + half,
        [=](float px, float py) { return segmentDistance(px, py, x0, y0, x1, y1) - half; }, colour);
  }
  void box(float x0, float y0, float x1, float y1, Colour colour) const {
    field(
        x0, y0, x1, y1,
        [=](float px, float py) {
          return std::max(std::max(x0 - px, px - x1), std::max(y0 - py, py - y1));
        },
        colour);
  }
  // A box with an ink outline.
  void framedBox(float x0, float y0, float x1, float y1, Colour colour) const {
    box(x0, y0, x1, y1, Ink);
    box(x0 + 0.035f, y0 + 0.035f, x1 - 0.035f, y1 - 0.035f, colour);
  }
  void triangle(std::array<float, 2> a, std::array<float, 2> b, std::array<float, 2> c,
                Colour colour) const {
    const std::vector<std::array<float, 2>> points{a, b, c};
    const float x0 = std::min({a[0], b[0], c[0]});
    const float y0 = std::min({a[1], b[1], c[1]});
    const float x1 = std::max({a[0], b[0], c[0]});
    const float y1 = std::max({a[1], b[1], c[1]});
    field(
        x0, y0, x1, y1, [points](float px, float py) { return polygonDistance(points, px, py); },
        colour);
  }
  // A straight arrow from a to b with its head at b.
  void arrow(float x0, float y0, float x1, float y1, Colour colour) const {
    const float length = std::hypot(x1 - x0, y1 - y0);
    const float dx = (x1 - x0) / length;
    const float dy = (y1 - y0) / length;
    const float head = 0.16f;
    line(x0, y0, x1 - dx * head * 0.8f, y1 - dy * head * 0.8f, 0.06f, colour);
    triangle({x1, y1}, {x1 - dx * head - dy * head * 0.6f, y1 - dy * head + dx * head * 0.6f},
             {x1 - dx * head + dy * head * 0.6f, y1 - dy * head - dx * head * 0.6f}, colour);
  }
  // An arc round (x, y) from angle a0 to a1 (radians, counter-clockwise from +x as seen), with
  // its head at a1.
  void turnArrow(float x, float y, float radius, float a0, float a1, Colour colour) const {
    const int steps = 16;
    for (int step = 0; step < steps; ++step) {
      const float t0 = a0 + (a1 - a0) * static_cast<float>(step) / steps;
      const float t1 = a0 + (a1 - a0) * static_cast<float>(step + 1) / steps;
      line(x + radius * std::cos(t0), y + radius * std::sin(t0), x + radius * std::cos(t1),
           y + radius * std::sin(t1), 0.055f, colour);
    }
    const float direction = a1 > a0 ? 1.0f : -1.0f;
    const float ex = x + radius * std::cos(a1);
    const float ey = y + radius * std::sin(a1);
    // Along the turn at its end, and outward.
    const float tx = -std::sin(a1) * direction;
    const float ty = std::cos(a1) * direction;
    const float ox = std::cos(a1);
    const float oy = std::sin(a1);
    const float head = 0.15f;
    triangle({ex + tx * head, ey + ty * head}, {ex + ox * head * 0.6f, ey + oy * head * 0.6f},
             {ex - ox * head * 0.6f, ey - oy * head * 0.6f}, colour);
  }
  // A gear of the teeth about (x, y), with a hub.
  void gear(float x, float y, float radius, int teeth, float turn, Colour colour) const {
    const float outer = radius + 0.07f;
    auto shape = [=](float px, float py) {
      const float angle = std::atan2(py - y, px - x) - turn;
      const float tooth =
          std::clamp(3.0f * std::sin(static_cast<float>(teeth) * angle), -1.0f, 1.0f);
      return std::hypot(px - x, py - y) - (radius + 0.055f * tooth);
    };
    field(
        x - outer, y - outer, x + outer, y + outer,
        [=](float px, float py) { return shape(px, py) - 0.03f; }, Ink);
    field(x - outer, y - outer, x + outer, y + outer, shape, colour);
    ring(x, y, 0.45f * radius, 0.04f, shade(colour, 0.7f));
    disc(x, y, 0.09f, Ink);
  }

 private:
  void field(float x0, float y0, float x1, float y1,
             const std::function<float(float, float)>& distance, Colour colour) const {
    const float x = x_;
    const float y = y_;
    fill_(
        x0 + x, y0 + y, x1 + x, y1 + y,
        [&distance, x, y](float px, float py) { return distance(px - x, py - y); }, colour);
  }

  const BoardFill& fill_;
  float x_;
  float y_;
};

// Five tiles in a frame of six with the gap at the top right; the top middle tile slides in.
void slidingTile(const Pen& pen) {
  const float cell = 0.5f;
  const float left = -0.75f;
  const float bottom = -0.75f;
  pen.box(left - 0.06f, bottom - 0.06f, left + 3 * cell + 0.06f, bottom + 2 * cell + 0.06f, Walnut);
  pen.box(left, bottom, left + 3 * cell, bottom + 2 * cell, rgb(58, 40, 28));
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 2) {
        continue;
      }
      const float x0 = left + cell * static_cast<float>(column);
      const float y0 = bottom + cell * static_cast<float>(row);
      pen.framedBox(x0 + 0.03f, y0 + 0.03f, x0 + cell - 0.03f, y0 + cell - 0.03f,
                    row == 1 && column == 1 ? rgb(236, 200, 110) : LightWood);
    }
  }
  // The light tile's way into the gap.
  pen.arrow(-0.1f, 0.0f, 0.66f, 0.0f, rgb(180, 40, 30));
}

// A big gear turning clockwise drives a small one counter-clockwise, faster.
void meshingGears(const Pen& pen) {
  pen.gear(-0.33f, -0.15f, 0.5f, 12, 0.0f, Brass);
  pen.gear(0.44f, 0.22f, 0.29f, 7, 0.22f, rgb(176, 120, 60));
  pen.turnArrow(-0.33f, -0.15f, 0.72f, 2.3f, 1.0f, rgb(180, 40, 30));
  pen.turnArrow(0.44f, 0.22f, 0.46f, -0.3f, 1.6f, rgb(30, 90, 160));
}

// A valve wheel on the left, a pipe along and up to a gauge on the right, and puffs of red and
// yellow steam meeting as orange over the pipe.
void steamPipe(const Pen& pen) {
  const float pipeY = -0.45f;
  pen.line(-0.6f, pipeY, 0.55f, pipeY, 0.2f, Ink);
  pen.line(0.55f, pipeY, 0.55f, 0.05f, 0.2f, Ink);
  pen.line(-0.6f, pipeY, 0.55f, pipeY, 0.13f, Iron);
  pen.line(0.55f, pipeY, 0.55f, 0.05f, 0.13f, Iron);
  // The valve: a wheel with spokes.
  pen.disc(-0.62f, pipeY, 0.3f, Ink);
  pen.disc(-0.62f, pipeY, 0.25f, rgb(170, 50, 40));
  pen.disc(-0.62f, pipeY, 0.17f, rgb(236, 222, 190));
  pen.line(-0.79f, pipeY, -0.45f, pipeY, 0.05f, rgb(170, 50, 40));
  pen.line(-0.62f, pipeY - 0.17f, -0.62f, pipeY + 0.17f, 0.05f, rgb(170, 50, 40));
  // The gauge: a brass dial with its needle up.
  pen.disc(0.55f, 0.35f, 0.34f, Ink);
  pen.disc(0.55f, 0.35f, 0.3f, Brass);
  pen.disc(0.55f, 0.35f, 0.24f, rgb(246, 238, 214));
  pen.line(0.55f, 0.35f, 0.66f, 0.52f, 0.04f, Ink);
  // Steam.
  pen.disc(-0.45f, 0.05f, 0.16f, rgb(220, 70, 60));
  pen.disc(-0.28f, 0.3f, 0.12f, rgb(220, 70, 60));
  pen.disc(0.02f, 0.02f, 0.16f, rgb(240, 210, 60));
  pen.disc(-0.05f, 0.32f, 0.11f, rgb(240, 210, 60));
  pen.disc(-0.18f, 0.62f, 0.17f, rgb(240, 140, 50));
  pen.disc(0.05f, 0.78f, 0.12f, rgb(240, 140, 50));
}

// A gear's peg lifts a hammer on its pivot, which falls on a chime bar.
void chimeHammer(const Pen& pen) {
  pen.gear(-0.35f, -0.35f, 0.4f, 10, 0.0f, Brass);
  pen.disc(-0.35f + 0.3f * std::cos(0.9f), -0.35f + 0.3f * std::sin(0.9f), 0.07f, Ink);
  // The hammer: an arm from its pivot over the gear, the head over the bar.
  pen.disc(-0.1f, 0.45f, 0.07f, Ink);
  pen.line(-0.1f, 0.45f, 0.45f, 0.15f, 0.06f, Walnut);
  pen.box(0.38f, 0.08f, 0.56f, 0.3f, Ink);
  // The chime bar and the ring of its note.
  pen.framedBox(0.42f, -0.9f, 0.58f, 0.02f, rgb(200, 204, 214));
  pen.turnArrow(0.5f, -0.45f, 0.3f, -0.7f, 0.7f, rgb(30, 90, 160));
  pen.turnArrow(0.5f, -0.45f, 0.44f, -0.6f, 0.6f, rgb(30, 90, 160));
}

// The challenge clock with its hand, and a tile with a move arrow beside a count.
void challengeClock(const Pen& pen) {
  pen.disc(-0.35f, 0.15f, 0.48f, Ink);
  pen.disc(-0.35f, 0.15f, 0.43f, Brass);
  pen.disc(-0.35f, 0.15f, 0.37f, rgb(246, 238, 214));
  for (int mark = 0; mark < 12; ++mark) {
    const float angle = 2.0f * Pi * static_cast<float>(mark) / 12.0f;
    pen.line(-0.35f + 0.3f * std::sin(angle), 0.15f + 0.3f * std::cos(angle),
             -0.35f + 0.35f * std::sin(angle), 0.15f + 0.35f * std::cos(angle), 0.03f, Ink);
  }
  pen.line(-0.35f, 0.15f, -0.35f, 0.43f, 0.04f, Ink);
  pen.line(-0.35f, 0.15f, -0.15f, 0.25f, 0.04f, rgb(180, 40, 30));
  pen.disc(-0.35f, 0.15f, 0.05f, Ink);
  pen.framedBox(0.25f, -0.75f, 0.65f, -0.35f, LightWood);
  pen.arrow(0.45f, -0.25f, 0.45f, 0.35f, rgb(180, 40, 30));
}

// A keycap: a light top on a darker rim, as seen from above.
void keycap(const Pen& pen, float x0, float y0, float x1, float y1) {
  pen.framedBox(x0, y0, x1, y1, rgb(206, 196, 176));
  pen.box(x0 + 0.07f, y0 + 0.1f, x1 - 0.07f, y1 - 0.05f, rgb(238, 230, 212));
}

// The four arrow keys in their inverted T, each with its arrow, and the pointer over a tile
// above them.
void arrowKeys(const Pen& pen) {
  const float size = 0.34f;
  const float gap = 0.04f;
  const float bottom = -0.75f;
  const float middle = bottom + size + gap;
  for (int column = -1; column <= 1; ++column) {
    const float x = static_cast<float>(column) * (size + gap);
    keycap(pen, x - 0.5f * size, bottom, x + 0.5f * size, bottom + size);
  }
  keycap(pen, -0.5f * size, middle, 0.5f * size, middle + size);
  const float centreY = bottom + 0.5f * size;
  const Colour red = rgb(180, 40, 30);
  pen.arrow(-(size + gap) + 0.1f, centreY, -(size + gap) - 0.1f, centreY, red);
  pen.arrow((size + gap) - 0.1f, centreY, (size + gap) + 0.1f, centreY, red);
  pen.arrow(0.0f, centreY + 0.1f, 0.0f, centreY - 0.1f, red);
  pen.arrow(0.0f, middle + 0.5f * size - 0.1f, 0.0f, middle + 0.5f * size + 0.1f, red);
  // A tile ringed by the cursor, and the mouse's pointer on it.
  pen.framedBox(-0.25f, 0.35f, 0.25f, 0.85f, LightWood);
  pen.ring(0.0f, 0.6f, 0.36f, 0.05f, rgb(30, 90, 160));
  pen.triangle({0.12f, 0.62f}, {0.12f, 0.22f}, {0.4f, 0.34f}, Ink);
}

// A wide key with the back arrow on it, and a tile going back the way it came.
void takeBackKey(const Pen& pen) {
  keycap(pen, -0.7f, -0.75f, 0.7f, -0.3f);
  pen.arrow(0.35f, -0.52f, -0.4f, -0.52f, Ink);
  pen.framedBox(-0.65f, 0.15f, -0.15f, 0.65f, rgb(236, 200, 110));
  pen.box(0.15f, 0.15f, 0.65f, 0.65f, rgb(58, 40, 28));
  pen.turnArrow(0.0f, 0.3f, 0.45f, 0.4f, 2.6f, rgb(180, 40, 30));
}

// A controller seen from above: the cross on the left, four buttons on the right and the
// right stick ringed by the way it turns the board.
void gamePad(const Pen& pen) {
  const Colour body = rgb(92, 96, 104);
  pen.disc(-0.5f, -0.1f, 0.42f, Ink);
  pen.disc(0.5f, -0.1f, 0.42f, Ink);
  pen.box(-0.5f, -0.38f, 0.5f, 0.32f, Ink);
  pen.disc(-0.5f, -0.1f, 0.37f, body);
  pen.disc(0.5f, -0.1f, 0.37f, body);
  pen.box(-0.5f, -0.33f, 0.5f, 0.27f, body);
  // The cross.
  pen.box(-0.68f, -0.05f, -0.38f, 0.05f, Ink);
  pen.box(-0.58f, -0.15f, -0.48f, 0.15f, Ink);
  // The four buttons.
  const std::array<Colour, 4> buttons = {rgb(80, 170, 80), rgb(200, 60, 50), rgb(60, 110, 200),
                                         rgb(230, 190, 60)};
  const std::array<std::array<float, 2>, 4> spots = {
      {{0.55f, -0.2f}, {0.7f, -0.05f}, {0.4f, -0.05f}, {0.55f, 0.1f}}};
  for (std::size_t button = 0; button < buttons.size(); ++button) {
    pen.disc(spots[button][0], spots[button][1], 0.07f, buttons[button]);
  }
  // The sticks, the right one turning.
  pen.disc(-0.2f, -0.28f, 0.1f, Ink);
  pen.disc(0.2f, -0.28f, 0.1f, Ink);
  pen.disc(0.2f, -0.28f, 0.06f, Iron);
  pen.turnArrow(0.2f, -0.28f, 0.24f, -2.6f, -0.6f, rgb(180, 40, 30));
  // The board above, turned a little.
  pen.framedBox(-0.45f, 0.4f, 0.45f, 0.75f, LightWood);
  pen.turnArrow(0.0f, 0.45f, 0.5f, 2.3f, 0.85f, rgb(30, 90, 160));
}

}  // namespace

void paintSketch(const BoardSketch& sketch, const BoardFill& fill) {
  const Pen pen(fill, sketch.x, sketch.y);
  switch (sketch.kind) {
    case SketchKind::SlidingTile:
      slidingTile(pen);
      break;
    case SketchKind::MeshingGears:
      meshingGears(pen);
      break;
    case SketchKind::SteamPipe:
      steamPipe(pen);
      break;
    case SketchKind::ChimeHammer:
      chimeHammer(pen);
      break;
    case SketchKind::ChallengeClock:
      challengeClock(pen);
      break;
    case SketchKind::ArrowKeys:
      arrowKeys(pen);
      break;
    case SketchKind::TakeBackKey:
      takeBackKey(pen);
      break;
    case SketchKind::GamePad:
      gamePad(pen);
      break;
  }
}
