#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Where one glyph lies in a font image, in image pixels. All four 0 is an empty glyph.
struct GlyphRectangle {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  // True for a glyph the map leaves out; its code point draws glyph 0.
  bool empty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  int32_t width() const { return right - left; }
  int32_t height() const { return bottom - top; }
};

// The size in pixels of the texture currently receiving text; whoever binds a texture for text
// knows it and passes it to drawString.
struct TextTarget {
  int32_t width = 0;
  int32_t height = 0;
};

// One glyph copy that drawString makes: from the image at (sourceLeft, sourceTop), width by
// height pixels, into the text target at (x, y).
struct GlyphCopy {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t sourceLeft = 0;
  int32_t sourceTop = 0;
  int32_t glyph = 0;  // the glyph of the character map whose cell is copied
};

// The image and character-map files of one of the interface's fonts. The localized ones hold a
// "%s" where the language folder goes (Preferences::localPath fills it in as plain text).
struct FontFiles {
  const char* image;
  const char* characterMap;
  bool localized;
};

inline constexpr FontFiles Font18Files = {"data/loc/%s/font18black.tga", "data/loc/%s/font18.txt",
                                          true};
inline constexpr FontFiles Font18SelectedFiles = {"data/loc/%s/font18black-selected.tga",
                                                  "data/loc/%s/font18.txt", true};
inline constexpr FontFiles Font18LightFiles = {"data/loc/%s/font18light.tga",
                                               "data/loc/%s/font18.txt", true};
inline constexpr FontFiles Font28Files = {"data/loc/%s/font28black.tga", "data/loc/%s/font28.txt",
                                          true};
inline constexpr FontFiles FontSymbolFiles = {"data/textures/fontSymbols.tga",
                                              "data/textures/fontSymbols24.txt", false};

// A bitmap font: a 32-bit TGA image of glyphs and a character map saying where each glyph
// lies. Text is written by copying glyph rectangles into a GL texture; it is never drawn as
// polygons. Texts are UTF-8; a glyph is found by its code point. Of the image only the pixels
// that are ever copied stay in memory: the copied rows of each distinct glyph cell, one byte a
// pixel (the alpha) when all of them share one colour, as the plain fonts' ink does.
class CustomFont {
 public:
  // Loads the character map and then the image; true when the map was read (whatever the image
  // gave). Logs and returns false for a map that is missing, not a ".txt" file, without its
  // glyph count (random bytes) or with a count of 0 or less; each line names the map. A
  // glyph with a number beyond 65536 either way lies outside any image: it is left empty, with
  // one warning for the map.
  bool set(std::string_view imagePath, std::string_view mapPath, bool localized);

  // Reads the 32-bit TGA image and keeps the pixels of its glyph cells that are copied; false,
  // with a log line, when it is missing, not 32-bit or shorter than its header says.
  bool loadImage();

  // The glyph copies drawString makes for the text with the pen starting at x, y: glyphs that
  // do not fit wholly inside the target, or whose cell lies outside the image, are skipped but
  // still advance the pen by their width times the spacing scale.
  std::vector<GlyphCopy> layoutString(int32_t x, int32_t y, std::string_view text, float scale,
                                      const TextTarget& target) const;

  // The pixels one copy of layoutString writes, red, green, blue, alpha, rows top first, exactly
  // as the image holds them; false, with the texels emptied, for a copy of no glyph cell this
  // font keeps (a font without an image keeps none).
  bool copyPixels(const GlyphCopy& copy, std::vector<uint8_t>& texels) const;

  // Copies the text's glyphs into the bound GL texture; nothing for a font without an image.
  void drawString(int32_t x, int32_t y, std::string_view text, float scale,
                  const TextTarget& target) const;

  // The sum of the text's glyph widths in pixels; 0 for a font without glyphs.
  int32_t stringWidth(std::string_view text) const;

  // 1 when the text fits the width, else width / text width, but never below 0.5.
  float fitScale(std::string_view text, int32_t width) const;

  // The glyph that draws the code point: glyph 0 for a code point beyond the map or whose glyph
  // is empty.
  GlyphRectangle glyphFor(uint32_t codePoint) const;

  // The code points of a UTF-8 text up to its first line feed: a broken or cut-short sequence
  // gives its lead byte's value.
  static std::vector<uint32_t> decodeText(std::string_view text);

  // The count the character map states.
  int32_t glyphCount() const { return glyphCount_; }
  // The image's size in pixels as its header states it, 0 until one is read; hasImage says
  // whether the pixels were read too.
  int32_t imageWidth() const { return imageWidth_; }
  int32_t imageHeight() const { return imageHeight_; }
  bool hasImage() const { return imageRead_; }
  // Bytes kept of the image's pixels.
  std::size_t keptImageBytes() const { return keptPixels_.size(); }
  const std::string& imagePath() const { return imagePath_; }
  const std::string& mapPath() const { return mapPath_; }
  bool localized() const { return localized_; }

 private:
  // Where the copied rows of one glyph's cell lie in the kept pixels.
  struct KeptCell {
    std::size_t firstPixel = 0;  // pixels into the kept ones
    int32_t rowPixels = 0;       // pixels from one row to the next; 0 when nothing is kept
  };

  bool cellInsideImage(const GlyphRectangle& glyph) const;
  bool cellCopied(const GlyphRectangle& glyph) const;
  // The index in glyphs_ of the glyph that draws the code point, -1 when there are none.
  int32_t glyphIndexFor(uint32_t codePoint) const;
  void keepCopiedPixels(const std::vector<uint8_t>& image);

  std::string imagePath_;
  std::string mapPath_;
  bool localized_ = false;
  // The count the map states; glyphs beyond the lines it holds are empty and not stored.
  int32_t glyphCount_ = 0;
  std::vector<GlyphRectangle> glyphs_;
  bool imageRead_ = false;
  int32_t imageWidth_ = 0;
  int32_t imageHeight_ = 0;
  // One per glyph of glyphs_ once an image is read.
  std::vector<KeptCell> keptCells_;
  // keptBytesPerPixel_ bytes a pixel: 4 (red, green, blue, alpha) or 1 (alpha, the colour
  // being inkColour_).
  std::vector<uint8_t> keptPixels_;
  int32_t keptBytesPerPixel_ = 4;
  std::array<uint8_t, 3> inkColour_{};
};
