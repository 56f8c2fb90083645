// Reads the input as a font image beside a fixed character map and lays out a text; every
// glyph copy must lie inside the image and give its pixels, which drawString hands to GL.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "assets/CustomFont.h"

namespace {

// Glyphs at the image's corners, one row and one column past them, and one of no size.
constexpr const char* CharacterMap =
    "8\n0 0 8 16\n8 0 16 16\n0 0 1 5\n24 0 32 16\n0 8 8 24\n-1 0 8 16\n0 -3 8 13\n4 4 4 4\n";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  prepareFuzzProcess();
  const std::string map(CharacterMap);
  writeFuzzInput(reinterpret_cast<const uint8_t*>(map.data()), map.size(), "font.txt");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string image = writeFuzzInput(data, size, "font.tga");
  CustomFont font;
  font.set(image, fuzzFolder() + "font.txt", false);
  if (!font.hasImage()) {
    return 0;
  }
  const std::string text("\x00\x01\x02\x03\x04\x05\x06\x07", 8);
  std::vector<uint8_t> texels;
  for (const GlyphCopy& copy : font.layoutString(0, 0, text, 1.0f, TextTarget{512, 512})) {
    const auto rowEnd = static_cast<std::size_t>(copy.sourceLeft + copy.width);
    const auto width = static_cast<std::size_t>(font.imageWidth());
    if (copy.sourceLeft < 0 || copy.sourceTop < 0 || rowEnd > width ||
        copy.sourceTop + copy.height > font.imageHeight() || !font.copyPixels(copy, texels) ||
        texels.size() !=
            static_cast<std::size_t>(copy.width) * static_cast<std::size_t>(copy.height) * 4) {
      std::fprintf(stderr, "glyph copy at %d,%d of %dx%d reads outside the %dx%d image\n",
                   copy.sourceLeft, copy.sourceTop, copy.width, copy.height, font.imageWidth(),
                   font.imageHeight());
      std::abort();
    }
  }
  return 0;
}
