#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Image.h"

// The typefaces the interface's lettering is drawn from, files of Debian's fonts-dejavu-core
// (the Bitstream Vera licence, with DejaVu's changes in the public domain): DejaVu Serif, a
// book face that suits the brass and walnut look and covers Latin-1 and Latin Extended-A.
enum class Typeface { Serif, SerifBold };

// The path of the typeface's file, fixed when the generator is built.
const char* typefaceFile(Typeface typeface);

// One glyph's coverage as FreeType draws it: rows of 0..255 from the top, placed by its bearings
// from the pen on the baseline (left to the right, top up from the baseline), and the pen's
// advance in pixels.
struct GlyphBitmap {
  int left = 0;
  int top = 0;
  int width = 0;
  int rows = 0;
  std::vector<uint8_t> coverage;
  float advance = 0.0f;
};

// A typeface opened at one size. Each user opens its own, so pieces made on several threads
// never share a FreeType object.
class FontFace {
 public:
  // The typeface at width x height pixels per em (they differ for lettering drawn onto a picture
  // that the mesh stretches); null, with a line on standard error, when the file cannot be read.
  static std::unique_ptr<FontFace> open(Typeface typeface, float width, float height);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // Whether the typeface has a glyph of its own for the code point.
  bool hasGlyph(char32_t codePoint) const;
  // The glyph of the code point (the typeface's missing-glyph box when it has none).
  GlyphBitmap render(char32_t codePoint) const;
  // The width of the text's glyphs side by side, in pixels.
  float textWidth(std::u32string_view text) const;

 private:
  FontFace() = default;
  struct Handles;
  std::unique_ptr<Handles> handles_;
};

// The code points of UTF-8 text (a malformed byte stands for itself).
std::u32string decodeUtf8(std::string_view text);

// A rectangle of a picture's pixels, from left and top up to but not including right and
// bottom.
struct PixelBounds {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Blends the glyph into the picture in the colour by its coverage, with its bitmap's top-left
// pixel at (left, top); the glyph's pixels outside the bounds, or outside the picture, are left
// out.
void blendGlyph(Image& image, const GlyphBitmap& glyph, int left, int top, Colour colour,
                const PixelBounds& bounds);

// How a line of lettering stands on its anchor.
enum class TextAlign { Left, Centre, Right };

// Draws the line with its baseline at y and its anchor at x, in the colour, blending by the
// glyphs' coverage.
void drawText(Image& image, const FontFace& face, std::u32string_view text, float x, float y,
              TextAlign align, Colour colour);

// The interface's fonts: a 32-bit picture of glyph cells and the character map that says where
// each lies ("count" then "left top right bottom" per code point, from 0).
enum class InterfaceFont { Text18, Text18Selected, Text18Light, Title28, Symbols };

// The font's picture; every style of one size lays its cells out alike, so the 18-pixel plain,
// selected and light pictures share one map.
Image paintFontImage(InterfaceFont font);
// The font's character map text.
std::string fontCharacterMap(InterfaceFont font);
