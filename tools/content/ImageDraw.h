#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "Image.h"

// Drawing on pictures with smooth edges. Positions and sizes are in pixels, y down.

// The signed distance in pixels from a point to a shape: negative inside.
using DistanceField = std::function<float(float x, float y)>;

// Lays the colour over every pixel of the box (x0, y0)-(x1, y1) by the field's coverage: full
// inside, fading over one pixel at the edge, none outside.
void fillField(Image& image, float x0, float y0, float x1, float y1, const DistanceField& field,
               Colour colour);

// A disc.
void fillDisc(Image& image, float centreX, float centreY, float radius, Colour colour);
// A ring between the two radii.
void fillRing(Image& image, float centreX, float centreY, float innerRadius, float outerRadius,
              Colour colour);
// A line of the width with round ends.
void strokeLine(Image& image, float x0, float y0, float x1, float y1, float width, Colour colour);
// A rectangle.
void fillRectangle(Image& image, float x0, float y0, float x1, float y1, Colour colour);

// A closed polygon (either winding).
void fillPolygon(Image& image, const std::vector<std::array<float, 2>>& points, Colour colour);
// The signed distance from (x, y) to the closed polygon: negative inside.
float polygonDistance(const std::vector<std::array<float, 2>>& points, float x, float y);

// The distance from (x, y) to the segment (x0, y0)-(x1, y1).
float segmentDistance(float x, float y, float x0, float y0, float x1, float y1);

// Our own line lettering for the title and the dial figures: capitals T A R N V E and the
// digits, drawn as strokes. A glyph is polylines in a cell one unit high, y down.
struct StrokeGlyph {
  float advance = 0.7f;  // cell widths
  std::vector<std::vector<std::array<float, 2>>> strokes;
};

// The glyph of the character; a blank one for a character the lettering lacks.
const StrokeGlyph& strokeGlyph(char character);

// The segments of the text set at (x, y) (top left) with letters height pixels high and
// tracking extra cell widths between letters; the width it takes is added to width when given.
std::vector<std::array<float, 4>> textSegments(std::string_view text, float x, float y,
                                               float height, float tracking,
                                               float* width = nullptr);

// The distance from (x, y) to the nearest of the segments.
float segmentsDistance(const std::vector<std::array<float, 4>>& segments, float x, float y);
