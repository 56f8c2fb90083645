// CustomFont: copying glyphs into the bound text texture.
#include <GL/glew.h>

#include "assets/CustomFont.h"

void CustomFont::drawString(int32_t x, int32_t y, std::string_view text, float scale,
                            const TextTarget& target) const {
  if (pixels_.empty()) {
    return;
  }
  // Makes GL step a whole image row between glyph rows; otherwise it would take the rows as packed
  // at the glyph's width.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, imageWidth_);
  for (const GlyphCopy& copy : layoutString(x, y, text, scale, target)) {
    // In an image 256 wide, row 2 and column 10 start at (512 + 10) * 4 = byte 2088.
    const std::size_t offset =
        (static_cast<std::size_t>(copy.sourceTop) * static_cast<std::size_t>(imageWidth_) +
         static_cast<std::size_t>(copy.sourceLeft)) *
        4;
    glTexSubImage2D(GL_TEXTURE_2D, 0, copy.x, copy.y, copy.width, copy.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels_.data() + offset);
  }
}
