#pragma once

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
inline constexpr FontFiles Font28Files = {"data/loc/%s/font28black.tga", "data/loc/%s/font28.txt",
                                          true};
inline constexpr FontFiles FontSymbolFiles = {"data/textures/fontSymbols.tga",
                                              "data/textures/fontSymbols24.txt", false};

// A bitmap font: a 32-bit TGA image of glyphs kept in memory and a character map saying where
// each glyph lies. Text is written by copying glyph rectangles into a GL texture; it is never
// drawn as polygons. Texts are UTF-8; a glyph is found by its code point.
class CustomFont {
 public:
  // Loads the character map and then the image; true when the map was read (whatever the image
  // gave). Logs and returns false for a map that is missing, not a ".txt" file or empty. A
  // glyph with a number beyond 65536 either way lies outside any image: it is left empty, with
  // one warning for the map.
  bool set(std::string_view imagePath, std::string_view mapPath, bool localized);

  // Reads the 32-bit TGA image into memory with red and blue swapped into place; false, with a
  // log line, when it is missing, not 32-bit or shorter than its header says.
  bool loadImage();

  // The glyph copies drawString makes for the text with the pen starting at x, y: glyphs that
  // do not fit wholly inside the target, or whose cell lies outside the image, are skipped but
  // still advance the pen by their width times the spacing scale.
  std::vector<GlyphCopy> layoutString(int32_t x, int32_t y, std::string_view text, float scale,
                                      const TextTarget& target) const;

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
  bool hasImage() const { return !pixels_.empty(); }
  // Red, green, blue, alpha per pixel, rows in file order.
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  const std::string& imagePath() const { return imagePath_; }
  const std::string& mapPath() const { return mapPath_; }
  bool localized() const { return localized_; }

 private:
  bool cellInsideImage(const GlyphRectangle& glyph) const;

  std::string imagePath_;
  std::string mapPath_;
  bool localized_ = false;
  // The count the map states; glyphs beyond the lines it holds are empty and not stored.
  int32_t glyphCount_ = 0;
  std::vector<GlyphRectangle> glyphs_;
  std::vector<uint8_t> pixels_;
  int32_t imageWidth_ = 0;
  int32_t imageHeight_ = 0;
};
