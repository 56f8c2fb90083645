// CustomFont: copying glyphs into the bound text texture.
#include <GL/glew.h>

#include <vector>

#include "assets/CustomFont.h"

void CustomFont::drawString(int32_t x, int32_t y, std::string_view text, float scale,
                            const TextTarget& target) const {
  if (keptPixels_.empty()) {
    return;
  }
  // A row length of 0 makes GL take each row as exactly copy.width pixels. A value left by an
  // earlier upload would skew the glyphs.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  std::vector<uint8_t> texels;
  for (const GlyphCopy& copy : layoutString(x, y, text, scale, target)) {
    // The buffer is reused between glyphs, and a copy that yields no pixels uploads nothing.
    if (copyPixels(copy, texels)) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, copy.x, copy.y, copy.width, copy.height, GL_RGBA,
                      GL_UNSIGNED_BYTE, texels.data());
    }
  }
}
