// Fonts: typefaces opened with FreeType, and lettering drawn from them onto pictures.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>

#include "Fonts.h"

// Both handles start null so that the destructor can tell how far open got before it failed.
struct FontFace::Handles {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  // The typeface's hints fit glyphs to a square pixel grid; lettering stretched for a mesh is
  // drawn from the outlines as they are.
  FT_Int32 loadFlags = FT_LOAD_DEFAULT;
};

const char* typefaceFile(Typeface typeface) {
  return typeface == Typeface::SerifBold ? TARN_FONT_SERIF_BOLD : TARN_FONT_SERIF;
}

std::unique_ptr<FontFace> FontFace::open(Typeface typeface, float width, float height) {
  // The constructor is private, which rules out make_unique. Owning the object from the start
  // means every early return below releases whatever FreeType handles exist so far.
  std::unique_ptr<FontFace> font(new FontFace());
  font->handles_ = std::make_unique<Handles>();
  Handles& handles = *font->handles_;
  if (FT_Init_FreeType(&handles.library) != 0) {
    std::fprintf(stderr, "FreeType could not start\n");
    return nullptr;
  }
  const char* file = typefaceFile(typeface);
  if (FT_New_Face(handles.library, file, 0, &handles.face) != 0) {
    std::fprintf(stderr, "Cannot read the typeface %s\n", file);
    return nullptr;
  }
  // Sizes in 26.6 fixed point at 72 dots per inch are pixels per em.
  if (FT_Set_Char_Size(handles.face, static_cast<FT_F26Dot6>(std::lround(width * 64.0f)),
                       static_cast<FT_F26Dot6>(std::lround(height * 64.0f)), 72, 72) != 0) {
    std::fprintf(stderr, "The typeface %s has no size %gx%g\n", file, static_cast<double>(width),
                 static_cast<double>(height));
    return nullptr;
  }
  // A size of 18 by 18 keeps the default hinting, while 18 by 24 turns it off.
  if (std::fabs(width - height) > 0.01f) {
    handles.loadFlags = FT_LOAD_NO_HINTING;
  }
  return font;
}

// The face goes first: FT_Done_FreeType also destroys the library's remaining faces, so closing
// the face afterwards would touch freed memory.
FontFace::~FontFace() {
  if (handles_ && handles_->face != nullptr) {
    FT_Done_Face(handles_->face);
  }
  if (handles_ && handles_->library != nullptr) {
    FT_Done_FreeType(handles_->library);
  }
}

bool FontFace::hasGlyph(char32_t codePoint) const {
  // FreeType returns index 0 for a code point that the typeface does not map.
  return FT_Get_Char_Index(handles_->face, codePoint) != 0;
}

GlyphBitmap FontFace::render(char32_t codePoint) const {
  GlyphBitmap glyph;
  FT_Face face = handles_->face;
  const FT_UInt index = FT_Get_Char_Index(face, codePoint);
  // A failure gives an empty glyph with zero advance, so drawText draws nothing for it and leaves
  // the pen where it is.
  if (FT_Load_Glyph(face, index, handles_->loadFlags) != 0 ||
      FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
    return glyph;
  }
  // The glyph slot belongs to the face and is overwritten by the next load, so the pixels are
  // copied out before returning.
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  glyph.left = face->glyph->bitmap_left;
  glyph.top = face->glyph->bitmap_top;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.rows = static_cast<int>(bitmap.rows);
  // Advances come in 64ths of a pixel: 640 means 10 pixels.
  glyph.advance = static_cast<float>(face->glyph->advance.x) / 64.0f;
  glyph.coverage.resize(static_cast<std::size_t>(glyph.width * glyph.rows));
  for (int row = 0; row < glyph.rows; ++row) {
    for (int column = 0; column < glyph.width; ++column) {
      // Rows in FreeType's buffer lie pitch bytes apart, which can be more than the width; the
      // copy is packed without gaps.
      glyph.coverage[static_cast<std::size_t>(row * glyph.width + column)] =
          bitmap.buffer[row * bitmap.pitch + column];
    }
  }
  return glyph;
}

float FontFace::textWidth(std::u32string_view text) const {
  float width = 0.0f;
  for (char32_t codePoint : text) {
    FT_Face face = handles_->face;
    // Loading with the same flags as render gives the same advances, so the sum matches how far
    // drawText moves its pen. Kerning is not applied in either place.
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, codePoint), handles_->loadFlags) == 0) {
      width += static_cast<float>(face->glyph->advance.x) / 64.0f;
    }
  }
  return width;
}

// The lead byte's high bits give the sequence length, and each later byte adds six bits. For C3 A9
// the lead leaves 3, and 3 * 64 + 41 gives 233, which is U+00E9.
std::u32string decodeUtf8(std::string_view text) {
  std::u32string result;
  for (std::size_t index = 0; index < text.size();) {
    const auto lead = static_cast<unsigned char>(text[index]);
    int length = 1;
    char32_t codePoint = lead;
    if ((lead & 0xE0u) == 0xC0u) {
      length = 2;
      codePoint = lead & 0x1Fu;
    } else if ((lead & 0xF0u) == 0xE0u) {
      length = 3;
      codePoint = lead & 0x0Fu;
    } else if ((lead & 0xF8u) == 0xF0u) {
      length = 4;
      codePoint = lead & 0x07u;
    }
    if (length > 1 && index + static_cast<std::size_t>(length) <= text.size()) {
      for (int extra = 1; extra < length; ++extra) {
        codePoint =
            (codePoint << 6) |
            (static_cast<unsigned char>(text[index + static_cast<std::size_t>(extra)]) & 0x3Fu);
      }
      index += static_cast<std::size_t>(length);
    } else {
      // A sequence cut off by the end of the text falls back to its lead byte alone, so a final C3
      // becomes U+00C3 and nothing is read past the end.
      codePoint = lead;
      index += 1;
    }
    result.push_back(codePoint);
  }
  return result;
}

void blendGlyph(Image& image, const GlyphBitmap& glyph, int left, int top, Colour colour,
                const PixelBounds& bounds) {
  for (int row = 0; row < glyph.rows; ++row) {
    for (int column = 0; column < glyph.width; ++column) {
      const int x = left + column;
      const int y = top + row;
      const float coverage =
          static_cast<float>(glyph.coverage[static_cast<std::size_t>(row * glyph.width + column)]) /
          255.0f;
      if (coverage > 0.0f && x >= bounds.left && x < bounds.right && y >= bounds.top &&
          y < bounds.bottom) {
        image.blend(x, y, colour, coverage);
      }
    }
  }
}

void drawText(Image& image, const FontFace& face, std::u32string_view text, float x, float y,
              TextAlign align, Colour colour) {
  const float width = face.textWidth(text);
  float pen =
      x - (align == TextAlign::Centre ? 0.5f * width : (align == TextAlign::Right ? width : 0.0f));
  for (char32_t codePoint : text) {
    const GlyphBitmap glyph = face.render(codePoint);
    // Only the drawing position is rounded; the pen keeps its fraction so that errors do not add
    // up. Advances of 7.4 from 0 put glyphs at 0, 7, 15 and 22. The glyph's top is subtracted
    // because it counts upwards while picture rows count down.
    blendGlyph(image, glyph, static_cast<int>(std::lround(pen)) + glyph.left,
               static_cast<int>(std::lround(y)) - glyph.top, colour,
               {0, 0, image.width(), image.height()});
    pen += glyph.advance;
  }
}
