// Fonts: the pictures and character maps of the interface's fonts.
//
// Every glyph lies in a cell of the font's one height. The game copies a cell without its top
// three rows and its bottom row, and puts the cell's fourth row four rows below the pen, so the
// lettering stays inside rows 3 to height - 2 and every cell shares one baseline. A cell is as
// wide as the glyph's advance, so it holds the glyph's own side bearings and the game spaces
// text by cell widths alone.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

#include "Fonts.h"
#include "ImageDraw.h"
#include "UIArt.h"

namespace {

// The code points the text fonts hold: up to the end of Latin Extended-A, so the accented
// letters of European languages can follow English.
constexpr char32_t TextGlyphCount = 0x180;
// The symbol font reaches "K".
constexpr char32_t SymbolGlyphCount = 'K' + 1;

struct Cell {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// The cells of one font: where each code point's cell lies, and the picture's size.
struct FontLayout {
  int width = 0;
  int height = 0;
  int cellHeight = 0;
  int baseline = 0;         // rows from a cell's top to its baseline
  std::vector<Cell> cells;  // by code point; an empty cell is all zeros
};

struct TextFontStyle {
  float pixelSize;
  int cellHeight;
  int imageWidth;
};

TextFontStyle textFontStyle(InterfaceFont font) {
  // The list's rows are 24 pixels apart and the title canvas is 44 high.
  return font == InterfaceFont::Title28 ? TextFontStyle{28.0f, 44, 1024}
                                        : TextFontStyle{18.0f, 24, 512};
}

bool drawnInTextFont(char32_t codePoint) {
  return codePoint >= 32 && !(codePoint >= 127 && codePoint < 160);
}

int powerOfTwoAtLeast(int value) {
  int size = 1;
  while (size < value) {
    size *= 2;
  }
  return size;
}

// Packs cells of the given widths into rows of the picture, glyph 0 first.
FontLayout packCells(const std::vector<int>& widths, int cellHeight, int imageWidth) {
  FontLayout layout;
  layout.cellHeight = cellHeight;
  layout.width = imageWidth;
  layout.cells.resize(widths.size());
  int x = 0;
  int y = 0;
  for (std::size_t index = 0; index < widths.size(); ++index) {
    if (widths[index] <= 0) {
      continue;
    }
    if (x + widths[index] > imageWidth) {
      x = 0;
      y += cellHeight;
    }
    layout.cells[index] = {x, y, x + widths[index], y + cellHeight};
    x += widths[index];
  }
  layout.height = powerOfTwoAtLeast(y + cellHeight);
  return layout;
}

// Blends the glyph into its cell with its pen on the cell's baseline. Ink beyond the cell's
// sides and outside the rows the game copies is left out: the game copies only those.
void blendGlyphIntoCell(Image& image, const GlyphBitmap& glyph, const Cell& cell, int baseline,
                        Colour colour) {
  blendGlyph(image, glyph, cell.left + glyph.left, cell.top + baseline - glyph.top, colour,
             {cell.left, cell.top + 3, cell.right, cell.bottom - 1});
}

// The replacement glyph: an open box as tall as the capitals.
void paintReplacementBox(Image& image, const Cell& cell, int baseline, int capHeight, Colour ink) {
  const float x0 = static_cast<float>(cell.left) + 1.5f;
  const float x1 = static_cast<float>(cell.right) - 1.5f;
  const float y1 = static_cast<float>(cell.top + baseline) - 0.5f;
  const float y0 = y1 - static_cast<float>(capHeight) + 1.0f;
  for (const auto& [ax, ay, bx, by] : std::vector<std::array<float, 4>>{
           {x0, y0, x1, y0}, {x1, y0, x1, y1}, {x1, y1, x0, y1}, {x0, y1, x0, y0}}) {
    strokeLine(image, ax, ay, bx, by, 1.0f, ink);
  }
}

struct TextFont {
  FontLayout layout;
  std::unique_ptr<FontFace> face;
  float pixelSize = 0.0f;
};

// The text font's cells. The size is the largest, from the nominal one down, at which every
// glyph's ink fits between a cell's fourth row and its last but one.
TextFont layTextFont(InterfaceFont font) {
  const TextFontStyle style = textFontStyle(font);
  const int usableTop = 3;
  const int usableBottom = style.cellHeight - 1;  // exclusive
  TextFont result;
  for (float size = style.pixelSize; size >= 0.6f * style.pixelSize; size -= 0.25f) {
    std::unique_ptr<FontFace> face = FontFace::open(Typeface::Serif, size, size);
    if (!face) {
      return result;
    }
    int ascent = 0;
    int descent = 0;
    std::vector<int> widths(TextGlyphCount, 0);
    for (char32_t codePoint = 0; codePoint < TextGlyphCount; ++codePoint) {
      if (!drawnInTextFont(codePoint) || !face->hasGlyph(codePoint)) {
        continue;
      }
      const GlyphBitmap glyph = face->render(codePoint);
      widths[codePoint] = std::max(1, static_cast<int>(std::lround(glyph.advance)));
      if (glyph.rows > 0) {
        ascent = std::max(ascent, glyph.top);
        descent = std::max(descent, glyph.rows - glyph.top);
      }
    }
    if (ascent + descent > usableBottom - usableTop) {
      continue;
    }
    // Glyph 0, the replacement, is as wide as a capital N.
    widths[0] = std::max(4, static_cast<int>(std::lround(face->render(U'N').advance)));
    result.layout = packCells(widths, style.cellHeight, style.imageWidth);
    // The spare rows go above the capitals' accents and below the descenders evenly.
    const int spare = usableBottom - usableTop - ascent - descent;
    result.layout.baseline = usableTop + spare / 2 + ascent;
    result.face = std::move(face);
    result.pixelSize = size;
    return result;
  }
  return result;
}

Image paintTextFont(InterfaceFont font) {
  const TextFont text = layTextFont(font);
  const FontLayout& layout = text.layout;
  if (!text.face) {
    return Image(1, 1);
  }
  const bool selected = font == InterfaceFont::Text18Selected;
  // Black ink on the parchment; the selected row in a deep red with a gilt glow round it; the
  // notices under the boards in pale brass, to read against the dark workshop behind them.
  const Colour ink = selected                             ? rgb(128, 20, 10)
                     : font == InterfaceFont::Text18Light ? rgb(240, 222, 176)
                                                          : rgb(26, 18, 12);
  const Colour glow = rgb(236, 188, 84);
  Image coverage(layout.width, layout.height, {0, 0, 0, 0});
  for (char32_t codePoint = 1; codePoint < TextGlyphCount; ++codePoint) {
    const Cell& cell = layout.cells[codePoint];
    if (cell.right == 0) {
      continue;
    }
    // Each pixel is drawn once on the clear picture, so its red is the glyph's coverage.
    blendGlyphIntoCell(coverage, text.face->render(codePoint), cell, layout.baseline, {1, 0, 0, 1});
  }
  const int capHeight = text.face->render(U'H').top;
  Image box(layout.width, layout.height, {0, 0, 0, 0});
  paintReplacementBox(box, layout.cells[0], layout.baseline, capHeight, {1, 1, 1, 1});

  Image image(layout.width, layout.height, {ink.r, ink.g, ink.b, 0.0f});
  for (int y = 0; y < layout.height; ++y) {
    for (int x = 0; x < layout.width; ++x) {
      const float value = std::max(coverage.at(x, y).r, box.at(x, y).a);
      float halo = 0.0f;
      if (selected) {
        // The glow: the coverage spread by a pixel, inside the same cell rows.
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < layout.width && ny < layout.height &&
                (ny / layout.cellHeight) == (y / layout.cellHeight)) {
              halo = std::max(halo, coverage.at(nx, ny).r * (dx == 0 || dy == 0 ? 0.55f : 0.35f));
            }
          }
        }
        const int row = y % layout.cellHeight;
        if (row < 3 || row >= layout.cellHeight - 1) {
          halo = 0.0f;
        }
      }
      const float alpha = value + halo * (1.0f - value);
      if (alpha <= 0.0f) {
        continue;
      }
      const Colour colour = mix(glow, ink, value / alpha);
      image.set(x, y, {colour.r, colour.g, colour.b, alpha});
    }
  }
  return image;
}

// The symbol font: the list's status pictures and the digits of a locked level's stars.
// Cells are 24 high like the list's rows and at most 22 wide, so three fit in 66 pixels.
constexpr int SymbolCellHeight = 24;
constexpr int SymbolPictureWidth = 22;

std::vector<int> symbolWidths(const FontFace& digits) {
  std::vector<int> widths(SymbolGlyphCount, 0);
  widths[0] = 12;
  widths[' '] = 8;
  for (char32_t letter = 'C'; letter <= 'K'; ++letter) {
    widths[letter] = SymbolPictureWidth;
  }
  for (char32_t digit = '0'; digit <= '9'; ++digit) {
    widths[digit] = std::min(SymbolPictureWidth,
                             static_cast<int>(std::lround(digits.render(digit).advance)) + 1);
  }
  return widths;
}

std::unique_ptr<FontFace> symbolDigitFace() {
  return FontFace::open(Typeface::SerifBold, 16.0f, 16.0f);
}

FontLayout laySymbolFont(const FontFace& digits) {
  FontLayout layout = packCells(symbolWidths(digits), SymbolCellHeight, 256);
  layout.baseline = 18;
  return layout;
}

}  // namespace

Image paintFontImage(InterfaceFont font) {
  if (font != InterfaceFont::Symbols) {
    return paintTextFont(font);
  }
  const std::unique_ptr<FontFace> digits = symbolDigitFace();
  if (!digits) {
    return Image(1, 1);
  }
  const FontLayout layout = laySymbolFont(*digits);
  const Colour ink = rgb(26, 18, 12);
  Image image(layout.width, layout.height, {ink.r, ink.g, ink.b, 0.0f});
  paintReplacementBox(image, layout.cells[0], layout.baseline, 12, ink);
  for (char letter = 'C'; letter <= 'K'; ++letter) {
    const Cell& cell = layout.cells[static_cast<std::size_t>(letter)];
    // The pictures fill rows 4 to 21, the part of the cell the game copies, less a margin.
    paintSymbolPicture(image, letter, 0.5f * static_cast<float>(cell.left + cell.right),
                       static_cast<float>(cell.top) + 12.5f);
  }
  for (char32_t digit = '0'; digit <= '9'; ++digit) {
    blendGlyphIntoCell(image, digits->render(digit), layout.cells[digit], layout.baseline, ink);
  }
  return image;
}

std::string fontCharacterMap(InterfaceFont font) {
  FontLayout layout;
  if (font == InterfaceFont::Symbols) {
    const std::unique_ptr<FontFace> digits = symbolDigitFace();
    if (!digits) {
      return {};
    }
    layout = laySymbolFont(*digits);
  } else {
    layout = layTextFont(font).layout;
  }
  if (layout.cells.empty()) {
    return {};
  }
  std::string text = std::to_string(layout.cells.size()) + "\n";
  for (const Cell& cell : layout.cells) {
    text += std::to_string(cell.left) + " " + std::to_string(cell.top) + " " +
            std::to_string(cell.right) + " " + std::to_string(cell.bottom) + "\n";
  }
  return text;
}
