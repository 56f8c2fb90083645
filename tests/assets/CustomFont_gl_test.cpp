/*
 * Draws two glyphs into a cleared 32 by 32 texture and reads it back to see which pixels changed.
 * The texture has to be bound and given its storage before the draw, which copies into whatever is
 * bound.
 */
#include <GL/glew.h>
#include <gtest/gtest.h>

#include "AssetTestFiles.h"
#include "assets/CustomFont.h"
#include "support/GlContext.h"

namespace {

class CustomFontGlTest : public LogPieces<GlContextTest> {};

TEST_F(CustomFontGlTest, GlyphsAreCopiedIntoTheBoundTexture) {
  CustomFont font;
  ASSERT_TRUE(font.set(fixturePath("assets/font.tga"), fixturePath("assets/font.txt"), false));
  const TextTarget target{32, 32};
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  const std::vector<uint8_t> clear(32 * 32 * 4, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 32, 32, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
  font.drawString(0, 0, "AB", 1.0f, target);
  EXPECT_TRUE(noGlError());
  // Row length is context state; 0, its default, stops later uploads from using another stride.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);

  std::vector<uint8_t> pixels(32 * 32 * 4, 0);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  auto alphaAt = [&](int x, int y) {
    return pixels[static_cast<std::size_t>((y * 32 + x) * 4 + 3)];
  };
  // The two glyphs' cells land at x 0 and 8 from row 4 on; outside them nothing was written.
  int written = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      if (alphaAt(x, y) != 0) {
        ++written;
        EXPECT_TRUE(x < 16 && y >= 4 && y < 16) << x << ", " << y;
      }
    }
  }
  // Without this, a draw that wrote nothing would pass the loop above.
  EXPECT_GT(written, 0);
  glDeleteTextures(1, &name);
  EXPECT_EQ(newLogText(), "");
}

}  // namespace
