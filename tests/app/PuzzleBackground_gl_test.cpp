#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "OffscreenFrame.h"
#include "app/GlState.h"
#include "app/PuzzleBackground.h"
#include "assets/Texture.h"
#include "platform/WindowGeometry.h"
#include "support/GlContext.h"

namespace {

using Rgb = std::array<int, 3>;

// Four bands of a picture from its top: only the first three may show in a 4:3 viewport.
constexpr std::array<Rgb, 4> Bands = {{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}}};

class PuzzleBackgroundTest : public GlContextTest {
 protected:
  // An 8 x 8 uncompressed TGA whose rows, from the first in the file, make the four bands.
  std::string writeBandedPicture() {
    std::vector<char> bytes = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 8, 0, 24, 0x20};
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 8; ++column) {
        const Rgb& band = Bands[static_cast<std::size_t>(row / 2)];
        bytes.push_back(static_cast<char>(band[2]));
        bytes.push_back(static_cast<char>(band[1]));
        bytes.push_back(static_cast<char>(band[0]));
      }
    }
    return writeTempFile("bands.tga", std::string_view(bytes.data(), bytes.size())).string();
  }
};

TEST_F(PuzzleBackgroundTest, ThePictureFillsTheViewportWithItsTopThreeQuartersAndBarsStayBlack) {
  struct Case {
    const char* name;
    int32_t screenWidth;
    int32_t screenHeight;
    platform::Viewport viewport;
  };
  const Case cases[] = {
      {"a 640 x 480 window", 640, 480, {0, 0, 640, 480}},
      {"a 4:3 viewport inside a wide frame", 1920, 1080, {240, 0, 1440, 1080}},
  };

  PuzzleBackground background;
  EXPECT_FALSE(background.hasBackground());
  ASSERT_TRUE(background.setBackground(writeBandedPicture())) << loggedText();
  for (const Case& test : cases) {
    OffscreenFrame frame(test.screenWidth, test.screenHeight);
    if (!frame.ready()) {
      GTEST_SKIP() << "no framebuffer objects";
    }
    glViewport(0, 0, test.screenWidth, test.screenHeight);
    clearFrame();
    const platform::Viewport& viewport = test.viewport;
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    background.drawBackground(viewport);

    // The middle of each band shows at a sixth, a half and five sixths of the height: three
    // bands fill the viewport, and the fourth is not seen anywhere.
    const int32_t middle = viewport.x + viewport.width / 2;
    const auto down = [&](double share) {
      return static_cast<int32_t>(share * static_cast<double>(viewport.height));
    };
    EXPECT_EQ(frame.pixel(middle, down(1.0 / 6.0)), Bands[0]) << test.name;
    EXPECT_EQ(frame.pixel(middle, down(0.5)), Bands[1]) << test.name;
    EXPECT_EQ(frame.pixel(middle, down(5.0 / 6.0)), Bands[2]) << test.name;
    for (const int32_t x : {viewport.x + 1, middle, viewport.x + viewport.width - 2}) {
      EXPECT_NE(frame.pixel(x, viewport.height - 1), Bands[3]) << test.name << " at " << x;
      EXPECT_EQ(frame.pixel(x, 0), Bands[0]) << test.name << " at " << x;
    }
    // The bars beside a fullscreen viewport keep the frame's black.
    if (viewport.x > 0) {
      EXPECT_EQ(frame.pixel(viewport.x - 1, test.screenHeight / 2), (Rgb{0, 0, 0}));
      EXPECT_EQ(frame.pixel(viewport.x + viewport.width, test.screenHeight / 2), (Rgb{0, 0, 0}));
    }
  }
  // Depth writes and lighting are back on for the board drawn next.
  GLboolean depthWrites = GL_FALSE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
  EXPECT_EQ(depthWrites, GL_TRUE);
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_TRUE(noGlError());

  background.releaseBackground();
  EXPECT_FALSE(background.hasBackground());
}

// The picture is kept uncompressed as the driver decodes it, so it shows the very colours the
// compressed texture gives: at one texel a pixel, each pixel is its texel.
TEST_F(PuzzleBackgroundTest, ACompressedPictureShowsTheColoursItsBlocksDecodeTo) {
  if (!GLEW_EXT_texture_compression_s3tc) {
    GTEST_SKIP() << "no S3TC support";
  }
  const std::string path = fixturePath("assets/dxt1-mipmaps.dds");
  Texture compressed;
  compressed.setFile(path);
  ASSERT_TRUE(compressed.load()) << loggedText();
  std::vector<uint8_t> texels(8 * 8 * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());

  PuzzleBackground background;
  ASSERT_TRUE(background.setBackground(path)) << loggedText();
  OffscreenFrame frame(8, 6);
  if (!frame.ready()) {
    GTEST_SKIP() << "no framebuffer objects";
  }
  glViewport(0, 0, 8, 6);
  clearFrame();
  glEnable(GL_DEPTH_TEST);
  background.drawBackground({0, 0, 8, 6});
  for (int32_t y = 0; y < 6; ++y) {
    for (int32_t x = 0; x < 8; ++x) {
      const std::size_t at = static_cast<std::size_t>(4 * (y * 8 + x));
      EXPECT_EQ(frame.pixel(x, y), (Rgb{texels[at], texels[at + 1], texels[at + 2]}))
          << x << ", " << y;
    }
  }
  GLint shown = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &shown);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(shown));
  GLint stillCompressed = GL_TRUE;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_COMPRESSED, &stillCompressed);
  EXPECT_EQ(stillCompressed, GL_FALSE);
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_TRUE(noGlError());
}

TEST_F(PuzzleBackgroundTest, APictureThatCannotBeLoadedShowsNothing) {
  PuzzleBackground background;
  EXPECT_FALSE(background.setBackground(tempFolder().string() + "/missing.tga"));
  EXPECT_FALSE(background.hasBackground());
  OffscreenFrame frame(64, 48);
  if (!frame.ready()) {
    GTEST_SKIP() << "no framebuffer objects";
  }
  glViewport(0, 0, 64, 48);
  clearFrame();
  background.drawBackground({0, 0, 64, 48});
  EXPECT_EQ(frame.pixel(32, 24), (Rgb{0, 0, 0}));
}

}  // namespace
