/*
 * Paints antialiased shapes from distance fields: functions that give the distance in pixels from
 * a point to a shape's edge, negative inside. Each fill function passes a bounding box and such a
 * field to fillField, which turns distance into coverage and blends the colour in. Lettering takes
 * another path: textSegments lays out glyphs from a built-in table of strokes as line segments,
 * and segmentsDistance measures the distance to them, from which a field can be made.
 */
#include "ImageDraw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace {

using Stroke = std::vector<std::array<float, 2>>;

// A quarter-turn-divided arc as a polyline: centre, radii, from startDegrees through
// sweepDegrees (y down, so positive angles turn clockwise as drawn).
Stroke arc(float cx, float cy, float rx, float ry, float startDegrees, float sweepDegrees) {
  // One step for each 12 degrees and at least four, so 180 degrees gives 15 steps and 16 points.
  // Both ends are included, which lets joined arcs meet other points exactly. A negative sweep
  // runs the other way round.
  Stroke stroke;
  const int steps = std::max(4, static_cast<int>(std::fabs(sweepDegrees) / 12.0f));
  for (int step = 0; step <= steps; ++step) {
    const float angle =
        (startDegrees + sweepDegrees * static_cast<float>(step) / static_cast<float>(steps)) *
        3.14159265f / 180.0f;
    stroke.push_back({cx + rx * std::cos(angle), cy + ry * std::sin(angle)});
  }
  return stroke;
}

// Adds no point between the two, so a straight line links the end of the first to the start of the
// second.
Stroke joined(Stroke first, const Stroke& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Each glyph is its advance and its strokes, in units of the letter height: y is 0 at the top and
// 1 at the baseline, and textSegments scales both.
std::map<char, StrokeGlyph> makeGlyphs() {
  std::map<char, StrokeGlyph> glyphs;
  glyphs['T'] = {0.72f, {{{0.0f, 0.0f}, {0.72f, 0.0f}}, {{0.36f, 0.0f}, {0.36f, 1.0f}}}};
  glyphs['A'] = {0.78f,
                 {{{0.0f, 1.0f}, {0.39f, 0.0f}, {0.78f, 1.0f}}, {{0.15f, 0.62f}, {0.63f, 0.62f}}}};
  // The bowl's arc runs from (0.4, 0) round to (0.4, 0.5), and the added point takes it back to
  // the stem; the leg is a stroke of its own.
  glyphs['R'] = {0.68f,
                 {joined(joined({{0.0f, 1.0f}, {0.0f, 0.0f}, {0.4f, 0.0f}},
                                arc(0.4f, 0.25f, 0.25f, 0.25f, -90.0f, 180.0f)),
                         {{0.0f, 0.5f}}),
                  {{0.34f, 0.5f}, {0.68f, 1.0f}}}};
  glyphs['N'] = {0.72f, {{{0.0f, 1.0f}, {0.0f, 0.0f}, {0.72f, 1.0f}, {0.72f, 0.0f}}}};
  glyphs['V'] = {0.78f, {{{0.0f, 0.0f}, {0.39f, 1.0f}, {0.78f, 0.0f}}}};
  glyphs['E'] = {
      0.6f,
      {{{0.6f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}, {0.6f, 1.0f}}, {{0.0f, 0.5f}, {0.48f, 0.5f}}}};
  // The space must stay in the table, as strokeGlyph falls back to it.
  glyphs[' '] = {0.45f, {}};
  glyphs['0'] = {0.6f, {arc(0.3f, 0.5f, 0.3f, 0.5f, 0.0f, 360.0f)}};
  glyphs['1'] = {0.4f, {{{0.05f, 0.2f}, {0.3f, 0.0f}, {0.3f, 1.0f}}}};
  glyphs['2'] = {
      0.6f, {joined(arc(0.3f, 0.28f, 0.28f, 0.28f, 200.0f, 200.0f), {{0.0f, 1.0f}, {0.6f, 1.0f}})}};
  glyphs['3'] = {0.6f,
                 {joined(arc(0.3f, 0.25f, 0.27f, 0.25f, 200.0f, 250.0f),
                         arc(0.3f, 0.74f, 0.3f, 0.26f, -90.0f, 250.0f))}};
  glyphs['4'] = {0.62f, {{{0.45f, 1.0f}, {0.45f, 0.0f}, {0.0f, 0.7f}, {0.62f, 0.7f}}}};
  glyphs['5'] = {0.6f,
                 {joined({{0.55f, 0.0f}, {0.05f, 0.0f}, {0.02f, 0.45f}},
                         arc(0.28f, 0.7f, 0.3f, 0.3f, -120.0f, 270.0f))}};
  // The first arc sweeps backwards over the top to the left side, where the full lower circle
  // begins, so the link between them is a short vertical line.
  glyphs['6'] = {0.6f,
                 {joined(arc(0.3f, 0.5f, 0.3f, 0.5f, -60.0f, -120.0f),
                         arc(0.3f, 0.7f, 0.3f, 0.3f, 180.0f, 360.0f))}};
  glyphs['7'] = {0.6f, {{{0.0f, 0.0f}, {0.6f, 0.0f}, {0.2f, 1.0f}}}};
  glyphs['8'] = {
      0.6f,
      {arc(0.3f, 0.25f, 0.24f, 0.25f, 0.0f, 360.0f), arc(0.3f, 0.74f, 0.3f, 0.26f, 0.0f, 360.0f)}};
  glyphs['9'] = {0.6f,
                 {joined(arc(0.3f, 0.3f, 0.3f, 0.3f, 0.0f, 360.0f),
                         arc(0.3f, 0.5f, 0.3f, 0.5f, 0.0f, 120.0f))}};
  return glyphs;
}

}  // namespace

// The box only limits which pixels are tested; the field alone decides the shape. A box too small
// cuts the shape off, while one too large just costs time.
void fillField(Image& image, float x0, float y0, float x1, float y1, const DistanceField& field,
               Colour colour) {
  // The extra pixel on each side leaves room for the soft edge, and the clamping keeps the loops
  // inside the picture.
  const int left = std::max(0, static_cast<int>(std::floor(x0)) - 1);
  const int top = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  const int right = std::min(image.width() - 1, static_cast<int>(std::ceil(x1)) + 1);
  const int bottom = std::min(image.height() - 1, static_cast<int>(std::ceil(y1)) + 1);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      // Fields are sampled at pixel centres, hence the added half.
      const float distance = field(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      // The edge fades over one pixel: distance -0.5 or less is full coverage, 0 is half, and 0.5
      // or more is none.
      const float coverage = saturate(0.5f - distance);
      if (coverage > 0.0f) {
        image.blend(x, y, colour, coverage);
      }
    }
  }
}

void fillDisc(Image& image, float centreX, float centreY, float radius, Colour colour) {
  fillField(
      image, centreX - radius, centreY - radius, centreX + radius, centreY + radius,
      [=](float x, float y) { return std::hypot(x - centreX, y - centreY) - radius; }, colour);
}

void fillRing(Image& image, float centreX, float centreY, float innerRadius, float outerRadius,
              Colour colour) {
  fillField(
      image, centreX - outerRadius, centreY - outerRadius, centreX + outerRadius,
      centreY + outerRadius,
      [=](float x, float y) {
        const float distance = std::hypot(x - centreX, y - centreY);
        // The larger of two distances is the overlap of two shapes: inside the outer circle and
        // outside the inner. With radii 4 and 6, a point 5 from the centre gets -1, and one 2 from
        // it gets 2, so the hole stays unpainted.
        return std::max(distance - outerRadius, innerRadius - distance);
      },
      colour);
}

float segmentDistance(float x, float y, float x0, float y0, float x1, float y1) {
  const float dx = x1 - x0;
  const float dy = y1 - y0;
  const float lengthSquared = dx * dx + dy * dy;
  // The fraction along the segment of the nearest point on its line. A segment of no length uses
  // its start point, avoiding a division by zero.
  float t = lengthSquared > 0.0f ? ((x - x0) * dx + (y - y0) * dy) / lengthSquared : 0.0f;
  // Beyond the ends, the nearest point is the end itself: from (0, 0) to (10, 0), the point (13,
  // 4) gives 1.3, clamped to 1, and a distance of 5. This is what gives strokeLine its round ends.
  t = saturate(t);
  return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy));
}

void strokeLine(Image& image, float x0, float y0, float x1, float y1, float width, Colour colour) {
  const float half = 0.5f * width;
  fillField(
      image, std::min(x0, x1) - half, std::min(y0, y1) - half, std::max(x0, x1) + half,
      std::max(y0, y1) + half,
      [=](float x, float y) { return segmentDistance(x, y, x0, y0, x1, y1) - half; }, colour);
}

void fillRectangle(Image& image, float x0, float y0, float x1, float y1, Colour colour) {
  fillField(
      image, x0, y0, x1, y1,
      [=](float x, float y) {
        // Each term is negative on the inner side of its edge, so the largest belongs to the edge
        // that is nearest or most exceeded. Past a corner it is the larger gap rather than the
        // true distance, which keeps corners square.
        return std::max(std::max(x0 - x, x - x1), std::max(y0 - y, y - y1));
      },
      colour);
}

// Works out the size and the sign separately: the nearest edge gives the distance, and the number
// of edges crossed by a ray toward +x tells inside from outside, odd meaning inside. The winding
// direction doesn't matter. With no points the result is 1e9, far outside.
float polygonDistance(const std::vector<std::array<float, 2>>& points, float x, float y) {
  float nearest = 1e9f;
  bool inside = false;
  // Starting with the last point as previous closes the outline, so the first point needn't be
  // repeated.
  for (std::size_t index = 0, previous = points.size() - 1; index < points.size();
       previous = index++) {
    const auto& a = points[previous];
    const auto& b = points[index];
    nearest = std::min(nearest, segmentDistance(x, y, a[0], a[1], b[0], b[1]));
    // The first test needs the edge's ends on different sides of y, which also rules out level
    // edges and so a division by zero.
    if ((a[1] > y) != (b[1] > y) && x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0]) {
      inside = !inside;
    }
  }
  return inside ? -nearest : nearest;
}

void fillPolygon(Image& image, const std::vector<std::array<float, 2>>& points, Colour colour) {
  if (points.size() < 3) {
    return;
  }
  float x0 = points[0][0];
  float y0 = points[0][1];
  float x1 = x0;
  float y1 = y0;
  for (const auto& point : points) {
    x0 = std::min(x0, point[0]);
    y0 = std::min(y0, point[1]);
    x1 = std::max(x1, point[0]);
    y1 = std::max(y1, point[1]);
  }
  // The field may refer to points rather than copy them because fillField calls it only before
  // returning.
  fillField(
      image, x0, y0, x1, y1, [&points](float x, float y) { return polygonDistance(points, x, y); },
      colour);
}

// The table is built on the first call and kept, so the reference stays valid. Characters it
// lacks, lowercase letters among them, are treated as spaces.
const StrokeGlyph& strokeGlyph(char character) {
  static const std::map<char, StrokeGlyph> glyphs = makeGlyphs();
  const auto found = glyphs.find(character);
  return found != glyphs.end() ? found->second : glyphs.at(' ');
}

// Here y is the top of the letters, and tracking is a fraction of the height.
std::vector<std::array<float, 4>> textSegments(std::string_view text, float x, float y,
                                               float height, float tracking, float* width) {
  std::vector<std::array<float, 4>> segments;
  float pen = x;
  for (std::size_t index = 0; index < text.size(); ++index) {
    const StrokeGlyph& glyph = strokeGlyph(text[index]);
    for (const auto& stroke : glyph.strokes) {
      // A stroke of n points gives n - 1 segments; writing the test as a sum avoids underflow for
      // an empty stroke.
      for (std::size_t point = 0; point + 1 < stroke.size(); ++point) {
        segments.push_back({pen + stroke[point][0] * height, y + stroke[point][1] * height,
                            pen + stroke[point + 1][0] * height,
                            y + stroke[point + 1][1] * height});
      }
    }
    pen += glyph.advance * height;
    // Tracking goes between letters but not after the last: at height 100 and tracking 0.1, TA
    // spans 72 + 10 + 78 = 160.
    if (index + 1 < text.size()) {
      pen += tracking * height;
    }
  }
  if (width != nullptr) {
    *width += pen - x;
  }
  return segments;
}

// Taking the nearest segment merges all strokes into one shape, so crossings and joints aren't
// blended twice. The result isn't negative; subtract half a stroke width to get a field with an
// inside. No segments gives 1e9.
float segmentsDistance(const std::vector<std::array<float, 4>>& segments, float x, float y) {
  float nearest = 1e9f;
  for (const auto& segment : segments) {
    nearest =
        std::min(nearest, segmentDistance(x, y, segment[0], segment[1], segment[2], segment[3]));
  }
  return nearest;
}
