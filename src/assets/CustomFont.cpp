/*
 * Turns a character map and a TGA image into glyph cells, lays texts out as copies of those cells,
 * and hands out the pixels of each copy. set reads the map before it calls loadImage, because the
 * glyphs decide which pixels are kept. cellCopied is the one rule for what can be drawn:
 * keepCopiedPixels stores by it and layoutString places by it, so once the image is read
 * copyPixels has the pixels for every copy laid out since. Text goes through decodeText and
 * glyphIndexFor both for measuring and for layout, so the two agree on the glyphs.
 */
#include "assets/CustomFont.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "assets/TgaImage.h"
#include "core/FileHandle.h"
#include "core/Log.h"
#include "core/Text.h"
#include "core/TokenReader.h"

namespace {

// The top three rows and the bottom row of every glyph cell are spacing and never copied.
constexpr int32_t SkippedTopRows = 3;
// Three rows at the top plus one at the bottom. A cell from top 10 to bottom 34 is 24 rows high
// and gives 20 copied rows, 13 to 32.
constexpr int32_t SkippedRows = 4;

// No TGA image is wider or taller than 65535 pixels, so a glyph with a number beyond this lies
// outside every image; refusing it keeps every width, height and sum of them in range.
constexpr int32_t MaxGlyphCoordinate = 65536;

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
  // The old glyphs and kept pixels are dropped before the first check that can fail, so a failed
  // call leaves a font without glyphs, which measures 0 and lays out nothing.
  imagePath_ = std::string(imagePath);
  mapPath_ = std::string(mapPath);
  localized_ = localized;
  glyphCount_ = 0;
  glyphs_.clear();
  // Kept cells belong to the glyphs of the map they were cut for.
  imageRead_ = false;
  keptCells_.clear();
  keptPixels_.clear();
  FileHandle file;
  if (!file.openRead(mapPath, FileLocation::GameFolder, false)) {
    logError("Error loading font character map %s\n", mapPath_.c_str());
    return false;
  }
  // The length test refuses a path that is nothing but ".txt". The file is opened first, so a
  // missing file is reported as such whatever its extension.
  if (mapPath_.size() < 5 || !mapPath_.ends_with(".txt")) {
    logError("Error: Unrecognized file extension in CustomFont::set\n");
    return false;
  }
  TokenReader reader(file);
  auto count = reader.readInt();
  if (!count) {
    logError("Error: Font character map %s does not begin with its glyph count\n",
             mapPath_.c_str());
    return false;
  }
  if (*count <= 0) {
    logError("Error: Font character map %s holds a glyph count of %d\n", mapPath_.c_str(), *count);
    return false;
  }
  glyphCount_ = *count;
  bool outOfRangeReported = false;
  // Only the lines the file holds are stored: a count far beyond them costs nothing.
  for (int32_t glyph = 0; glyph < glyphCount_; ++glyph) {
    // Each number is read only when the one before it was, so testing the last one covers all
    // four. A rectangle cut short is dropped whole, and the glyphs before it stay.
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
    // An empty glyph holds the place, because a glyph's index is its code point: leaving it out
    // would shift all later characters by one.
    glyphs_.emplace_back();
  }
  file.close();
  loadImage();
  return true;
}

bool CustomFont::loadImage() {
  imageRead_ = false;
  keptCells_.clear();
  keptPixels_.clear();
  FileHandle file;
  if (!file.openRead(imagePath_, FileLocation::GameFolder, true)) {
    logError("Error opening font image %s.\n", imagePath_.c_str());
    return false;
  }
  auto header = readTgaHeader(file);
  // cellInsideImage and keepCopiedPixels work with this size, so it is set before any pixels are
  // looked at. It stays set even when a check below fails.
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
  keepCopiedPixels(*pixels);
  imageRead_ = true;
  // Only glyphs that have something to copy are counted. An empty glyph, or one no higher than its
  // four spacing rows, brings no warning.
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

// Only the copied rows have to lie in the image, not the spacing around them. With an image 64
// rows high, top may be -3 and bottom may be 65, since the last copied row is then 63.
bool CustomFont::cellInsideImage(const GlyphRectangle& glyph) const {
  return glyph.left >= 0 && glyph.right <= imageWidth_ && glyph.top + SkippedTopRows >= 0 &&
         glyph.bottom - 1 <= imageHeight_;
}

// A cell exactly four rows high has no rows left to copy and is refused, as is one whose right
// edge is not beyond its left.
bool CustomFont::cellCopied(const GlyphRectangle& glyph) const {
  return glyph.width() > 0 && glyph.height() - SkippedRows > 0 && cellInsideImage(glyph);
}

// The copied rows of each distinct cell are kept one after another. Cells that overlap so much
// that together they would be larger than the image keep the whole image instead, so no
// character map makes a font larger than its image.
void CustomFont::keepCopiedPixels(const std::vector<uint8_t>& image) {
  const auto imageWidth = static_cast<std::size_t>(imageWidth_);
  const std::size_t imagePixels = imageWidth * static_cast<std::size_t>(imageHeight_);
  // The coordinates are widened before the multiplication, because the byte offset in a large
  // image passes the 32-bit range.
  auto pixelAt = [&](int32_t x, int32_t y) {
    return image.data() +
           (static_cast<std::size_t>(y) * imageWidth + static_cast<std::size_t>(x)) * 4;
  };
  // Each distinct cell (left, top, right, bottom) with the pixel where its rows start, handed
  // out in the order the map sorts the cells, which is the order they are kept in.
  std::map<std::array<int32_t, 4>, std::size_t> firstPixels;
  std::size_t packedPixels = 0;
  for (const GlyphRectangle& glyph : glyphs_) {
    // A cell shared by several glyphs is counted once, since try_emplace reports only new keys.
    // Counting stops as soon as the sum passes the image size: in a 100 by 100 image, four
    // distinct cells of 60 by 50 copied pixels make 12000, more than 10000, so the whole image is
    // kept.
    if (packedPixels <= imagePixels && cellCopied(glyph) &&
        firstPixels.try_emplace({glyph.left, glyph.top, glyph.right, glyph.bottom}, 0).second) {
      packedPixels += static_cast<std::size_t>(glyph.width()) *
                      static_cast<std::size_t>(glyph.height() - SkippedRows);
    }
  }
  const bool packed = packedPixels <= imagePixels;
  std::size_t place = 0;
  // Places can be given only once all cells are known, as a later glyph may sort before an earlier
  // one. If the first cell is 10 wide with 20 copied rows, the second starts at pixel 200.
  for (auto& [cell, firstPixel] : firstPixels) {
    firstPixel = place;
    place += static_cast<std::size_t>(cell[2] - cell[0]) *
             static_cast<std::size_t>(cell[3] - cell[1] - SkippedRows);
  }
  // Visits every pixel that is kept, in the order it is kept.
  auto forEachKeptPixel = [&](auto&& visit) {
    if (!packed) {
      for (int32_t y = 0; y < imageHeight_; ++y) {
        for (int32_t x = 0; x < imageWidth_; ++x) {
          visit(pixelAt(x, y));
        }
      }
      return;
    }
    for (const auto& entry : firstPixels) {
      const std::array<int32_t, 4>& cell = entry.first;
      for (int32_t y = cell[1] + SkippedTopRows; y < cell[3] - 1; ++y) {
        for (int32_t x = cell[0]; x < cell[2]; ++x) {
          visit(pixelAt(x, y));
        }
      }
    }
  };

  // A first pass finds out whether one colour is enough, and a second stores the pixels in the
  // same order. Alpha is not compared, but the colour of a fully transparent pixel is, so a single
  // differing one makes all pixels take four bytes.
  bool oneColour = true;
  bool colourSeen = false;
  forEachKeptPixel([&](const uint8_t* pixel) {
    if (!colourSeen) {
      inkColour_ = {pixel[0], pixel[1], pixel[2]};
      colourSeen = true;
    } else if (pixel[0] != inkColour_[0] || pixel[1] != inkColour_[1] ||
               pixel[2] != inkColour_[2]) {
      oneColour = false;
    }
  });
  keptBytesPerPixel_ = oneColour ? 1 : 4;
  keptPixels_.reserve((packed ? packedPixels : imagePixels) *
                      static_cast<std::size_t>(keptBytesPerPixel_));
  forEachKeptPixel([&](const uint8_t* pixel) {
    if (oneColour) {
      keptPixels_.push_back(pixel[3]);
    } else {
      keptPixels_.insert(keptPixels_.end(), pixel, pixel + 4);
    }
  });

  // Glyphs that are not copied keep a rowPixels of 0, which copyPixels takes as nothing to copy.
  keptCells_.assign(glyphs_.size(), KeptCell{});
  for (std::size_t index = 0; index < glyphs_.size(); ++index) {
    const GlyphRectangle& glyph = glyphs_[index];
    if (!cellCopied(glyph)) {
      continue;
    }
    // Packed rows follow each other directly, so the step is the glyph's width. In a whole image
    // it is the image's width: a glyph at left 5, top 10 in an image 100 wide starts at pixel 13 *
    // 100 + 5 = 1305 and steps by 100.
    if (packed) {
      keptCells_[index] = {firstPixels.at({glyph.left, glyph.top, glyph.right, glyph.bottom}),
                           glyph.width()};
    } else {
      keptCells_[index] = {static_cast<std::size_t>(glyph.top + SkippedTopRows) * imageWidth +
                               static_cast<std::size_t>(glyph.left),
                           imageWidth_};
    }
  }
}

bool CustomFont::copyPixels(const GlyphCopy& copy, std::vector<uint8_t>& texels) const {
  texels.clear();
  if (copy.glyph < 0 || static_cast<std::size_t>(copy.glyph) >= keptCells_.size() ||
      static_cast<std::size_t>(copy.glyph) >= glyphs_.size()) {
    return false;
  }
  const KeptCell& cell = keptCells_[static_cast<std::size_t>(copy.glyph)];
  const GlyphRectangle& glyph = glyphs_[static_cast<std::size_t>(copy.glyph)];
  // The size must match the cell, so a copy laid out for a glyph of another size is refused and
  // the loop below stays within the cell's rows.
  if (cell.rowPixels == 0 || copy.width != glyph.width() ||
      copy.height != glyph.height() - SkippedRows) {
    return false;
  }
  const auto width = static_cast<std::size_t>(copy.width);
  const auto height = static_cast<std::size_t>(copy.height);
  const auto bytesPerPixel = static_cast<std::size_t>(keptBytesPerPixel_);
  texels.resize(width * height * 4);
  uint8_t* out = texels.data();
  for (std::size_t row = 0; row < height; ++row) {
    // With firstPixel 200 and rowPixels 10, row 2 starts at pixel 220, which is byte 880 at four
    // bytes a pixel and byte 220 at one.
    const uint8_t* kept =
        keptPixels_.data() +
        (cell.firstPixel + row * static_cast<std::size_t>(cell.rowPixels)) * bytesPerPixel;
    for (std::size_t column = 0; column < width; ++column, out += 4, kept += bytesPerPixel) {
      if (bytesPerPixel == 1) {
        out[0] = inkColour_[0];
        out[1] = inkColour_[1];
        out[2] = inkColour_[2];
        out[3] = kept[0];
      } else {
        std::copy(kept, kept + 4, out);
      }
    }
  }
  return true;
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
    index += character.byteCount;
  }
  return codePoints;
}

int32_t CustomFont::glyphIndexFor(uint32_t codePoint) const {
  if (glyphs_.empty()) {
    return -1;
  }
  // Both limits are needed, because the map may state more glyphs than it holds: with 256 stated
  // and 100 read, code point 150 draws glyph 0. Glyph 0 is returned even when it is empty itself.
  if (codePoint >= static_cast<uint32_t>(std::max(glyphCount_, 0)) || codePoint >= glyphs_.size() ||
      glyphs_[codePoint].empty()) {
    return 0;
  }
  return static_cast<int32_t>(codePoint);
}

GlyphRectangle CustomFont::glyphFor(uint32_t codePoint) const {
  const int32_t index = glyphIndexFor(codePoint);
  return index < 0 ? GlyphRectangle{} : glyphs_[static_cast<std::size_t>(index)];
}

std::vector<GlyphCopy> CustomFont::layoutString(int32_t x, int32_t y, std::string_view text,
                                                float scale, const TextTarget& target) const {
  std::vector<GlyphCopy> copies;
  // The pen keeps its fraction, and only the place of each copy is cut to whole pixels. Glyphs 9
  // wide at scale 0.5 put the pen at 0, 4.5 and 9, so the copies start at 0, 4 and 9.
  float penX = static_cast<float>(x);
  for (uint32_t codePoint : decodeText(text)) {
    const int32_t index = glyphIndexFor(codePoint);
    const GlyphRectangle glyph =
        index < 0 ? GlyphRectangle{} : glyphs_[static_cast<std::size_t>(index)];
    const int32_t width = glyph.width();
    const int32_t height = glyph.height();
    const auto left = static_cast<int32_t>(penX);
    // The right edge is tested with the unrounded pen, so a glyph that would end at 100.5 is
    // skipped in a target 100 wide.
    if (penX >= 0.0f && y + SkippedRows >= 0 && cellCopied(glyph) &&
        penX + static_cast<float>(width) <= static_cast<float>(target.width) &&
        y + height <= target.height) {
      // The source starts three rows into the cell but lands four rows below y, so the copy ends
      // exactly at y + height. For a cell 24 high at y 0, cell rows 3 to 22 go to target rows 4 to
      // 23.
      copies.push_back({left, y + SkippedRows, width, height - SkippedRows, glyph.left,
                        glyph.top + SkippedTopRows, index});
    }
    // The scale changes only the spacing, not the glyphs, so below 1 neighbouring cells overlap. A
    // negative width counts as 0 and never moves the pen back.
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

float CustomFont::fitScale(std::string_view text, int32_t width) const {
  const int32_t textWidth = stringWidth(text);
  if (textWidth <= width) {
    return 1.0f;
  }
  // A text 200 wide in a width of 150 gives 0.75. One 400 wide would give 0.375 and is raised to
  // 0.5, so it still does not fit, and layoutString skips the glyphs that pass the target's edge.
  return std::max(0.5f, static_cast<float>(width) / static_cast<float>(textWidth));
}
