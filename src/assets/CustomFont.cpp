/*
 * Reads a glyph map and a 32-bit TGA image, then turns UTF-8 text into glyph copies and pixel
 * widths. The map is read before the image, because the image step counts stored glyphs that fall
 * outside the picture. Drawing and measuring share the same decoding and glyph look-up, so a
 * missing glyph counts with the width of glyph 0 in both. The layout step lets through only source
 * rectangles inside the image, and the copying code relies on that when it indexes the pixels.
 */
#include "assets/CustomFont.h"

#include <algorithm>
#include <cstdint>

#include "assets/TgaImage.h"
#include "core/FileHandle.h"
#include "core/Log.h"
#include "core/Text.h"
#include "core/TokenReader.h"

namespace {

// The top three rows and the bottom row of every glyph cell are spacing and never copied.
constexpr int32_t SkippedTopRows = 3;
// A cell with top 10 and bottom 30 is 20 rows high and copies 16 of them, rows 13 to 28.
constexpr int32_t SkippedRows = 4;

// No TGA image is wider or taller than 65535 pixels, so a glyph with a number beyond this lies
// outside every image; refusing it keeps every width, height and sum of them in range.
constexpr int32_t MaxGlyphCoordinate = 65536;

// Both signs are tested on each edge, so right - left is at most 131072 and cannot overflow.
bool glyphInRange(const GlyphRectangle& glyph) {
  for (int32_t value : {glyph.left, glyph.top, glyph.right, glyph.bottom}) {
    if (value < -MaxGlyphCoordinate || value > MaxGlyphCoordinate) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool CustomFont::set(std::string_view imagePath, std::string_view mapPath, bool localized) {
  imagePath_ = std::string(imagePath);
  mapPath_ = std::string(mapPath);
  localized_ = localized;
  // The old glyphs go before the map is opened, so after a failed call every text measures 0.
  glyphCount_ = 0;
  glyphs_.clear();
  FileHandle file;
  if (!file.openRead(mapPath, FileLocation::GameFolder, false)) {
    logError("Error loading font character map %s\n", mapPath_.c_str());
    return false;
  }
  if (mapPath_.size() < 5 || !mapPath_.ends_with(".txt")) {
    logError("Error: Unrecognized file extension in CustomFont::set\n");
    return false;
  }
  TokenReader reader(file);
  auto count = reader.readInt();
  if (!count || *count <= 0) {
    return false;
  }
  // The stated count is kept even when the file ends early. With 200 stated and 150 lines held,
  // code points 150 to 199 draw glyph 0.
  glyphCount_ = *count;
  bool outOfRangeReported = false;
  // Only the lines the file holds are stored: a count far beyond them costs nothing.
  for (int32_t glyph = 0; glyph < glyphCount_; ++glyph) {
    // Each number is read only if the one before it was, so testing bottom covers all four and a
    // half-read line is dropped.
    auto left = reader.readInt();
    auto top = left ? reader.readInt() : std::nullopt;
    auto right = top ? reader.readInt() : std::nullopt;
    auto bottom = right ? reader.readInt() : std::nullopt;
    if (!bottom) {
      logError("Warning: Unexpected end of file while reading %s\n", mapPath_.c_str());
      break;
    }
    const GlyphRectangle read{*left, *top, *right, *bottom};
    if (glyphInRange(read)) {
      glyphs_.push_back(read);
      continue;
    }
    if (!outOfRangeReported) {
      logError("Warning: Glyphs in %s lie outside any image and are left empty\n",
               mapPath_.c_str());
      outOfRangeReported = true;
    }
    // The placeholder keeps later glyphs at the index of their code point; without it they would
    // all shift down by one.
    glyphs_.emplace_back();
  }
  file.close();
  loadImage();
  return true;
}

bool CustomFont::loadImage() {
  // Cleared first, so hasImage is false after any failure below.
  pixels_.clear();
  FileHandle file;
  if (!file.openRead(imagePath_, FileLocation::GameFolder, true)) {
    logError("Error opening font image %s.\n", imagePath_.c_str());
    return false;
  }
  auto header = readTgaHeader(file);
  if (header) {
    imageWidth_ = header->width;
    imageHeight_ = header->height;
  }
  if (!header || !header->supported()) {
    logError("Unexpected file parameters for font image %s.\n", imagePath_.c_str());
    return false;
  }
  if (header->bitsPerPixel == 24) {
    logError("ERROR: Expected 32-bit font texture, found %d: %s.\n", header->bitsPerPixel,
             imagePath_.c_str());
    return false;
  }
  auto pixels = readTgaPixels(file, *header);
  if (!pixels) {
    logError("Error reading image data for %s.\n", imagePath_.c_str());
    return false;
  }
  pixels_ = std::move(*pixels);
  // Glyphs with no columns, or with 4 rows or fewer, have nothing to copy and stay out of the
  // count.
  const auto outside = std::count_if(glyphs_.begin(), glyphs_.end(), [this](const auto& glyph) {
    return !glyph.empty() && glyph.height() > SkippedRows && glyph.width() > 0 &&
           !cellInsideImage(glyph);
  });
  if (outside > 0) {
    logError("Warning: %d glyphs of %s lie outside the font image and are not drawn\n",
             static_cast<int>(outside), mapPath_.c_str());
  }
  return true;
}

// The copied rows run from top + 3 up to, but not including, bottom - 1. In an image 64 rows high,
// top -3 and bottom 65 still pass, as rows 0 to 63 are copied.
bool CustomFont::cellInsideImage(const GlyphRectangle& glyph) const {
  return glyph.left >= 0 && glyph.right <= imageWidth_ && glyph.top + SkippedTopRows >= 0 &&
         glyph.bottom - 1 <= imageHeight_;
}

std::vector<uint32_t> CustomFont::decodeText(std::string_view text) {
  std::vector<uint32_t> codePoints;
  std::size_t index = 0;
  while (index < text.size()) {
    const Utf8Character character = decodeUtf8Character(text, index);
    if (character.codePoint == '\n') {
      break;
    }
    codePoints.push_back(character.codePoint);
    // The loop relies on byteCount being at least 1 to move on.
    index += character.byteCount;
  }
  return codePoints;
}

// Returned by value, since the fallback may be a local. Glyph 0 can itself be empty, and then the
// result has width 0.
GlyphRectangle CustomFont::glyphFor(uint32_t codePoint) const {
  const GlyphRectangle none;
  const GlyphRectangle& replacement = glyphs_.empty() ? none : glyphs_.front();
  if (codePoint >= static_cast<uint32_t>(std::max(glyphCount_, 0)) || codePoint >= glyphs_.size() ||
      glyphs_[codePoint].empty()) {
    return replacement;
  }
  return glyphs_[codePoint];
}

std::vector<GlyphCopy> CustomFont::layoutString(int32_t x, int32_t y, std::string_view text,
                                                float scale, const TextTarget& target) const {
  std::vector<GlyphCopy> copies;
  // The pen keeps its fraction and only the copy position is cut to whole pixels: from 10, widths
  // of 5 at scale 0.5 land at 10, 12 and 15.
  float penX = static_cast<float>(x);
  for (uint32_t codePoint : decodeText(text)) {
    const GlyphRectangle glyph = glyphFor(codePoint);
    const int32_t width = glyph.width();
    const int32_t height = glyph.height();
    const auto left = static_cast<int32_t>(penX);
    // The copy starts at y + 4 and ends at y + height, so y may be as low as -4. The pen is tested
    // before truncation, because -0.5 would become 0 and pass.
    if (penX >= 0.0f && y + SkippedRows >= 0 && width > 0 && height - SkippedRows > 0 &&
        penX + static_cast<float>(width) <= static_cast<float>(target.width) &&
        y + height <= target.height && cellInsideImage(glyph)) {
      copies.push_back({left, y + SkippedRows, width, height - SkippedRows, glyph.left,
                        glyph.top + SkippedTopRows});
    }
    // The scale narrows the advance and not the glyph itself. A reversed rectangle counts as 0, so
    // it never moves the pen back.
    penX += static_cast<float>(std::max(0, width)) * scale;
  }
  return copies;
}

int32_t CustomFont::stringWidth(std::string_view text) const {
  // Summed wide: a long text of wide glyphs may pass the 32-bit range, and then measures as
  // the widest value there is.
  int64_t total = 0;
  for (uint32_t codePoint : decodeText(text)) {
    total += std::max(0, glyphFor(codePoint).width());
  }
  return static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

// A text 300 wide in 200 gives about 0.67; one 500 wide gives 0.4, raised to 0.5.
float CustomFont::fitScale(std::string_view text, int32_t width) const {
  const int32_t textWidth = stringWidth(text);
  if (textWidth <= width) {
    return 1.0f;
  }
  return std::max(0.5f, static_cast<float>(width) / static_cast<float>(textWidth));
}
