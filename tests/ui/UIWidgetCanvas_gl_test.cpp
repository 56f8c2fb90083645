#include <GL/glew.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WidgetGlFixture.h"
#include "assets/CustomFont.h"
#include "ui/UIWidgetCanvas.h"
#include "ui/UIWidgetKnob.h"
#include "ui/UIWidgetScroller.h"

namespace {

constexpr std::array<int, 3> White = {255, 255, 255};

// The fixture font: glyph 0 and "A" are 8 pixels wide, each with a white block from column 1
// to 6 (7 for "A") and from image row 4 to 14; "B" is transparent, and characters the map
// leaves out draw glyph 0.
class TextWidgetGlTest : public WidgetGlTest {
 protected:
  void SetUp() override {
    WidgetGlTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    ASSERT_TRUE(font.set(fixturePath("assets/font.tga"), fixturePath("assets/font.txt"), false));
  }

  // The texture's pixels as GL holds them, rows from texel row 0.
  static std::vector<uint8_t> textureAlpha(const TextTexture& texture) {
    std::vector<uint8_t> rgba(
        static_cast<std::size_t>(texture.textureWidth() * texture.textureHeight() * 4));
    glBindTexture(GL_TEXTURE_2D, texture.glName());
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<uint8_t> alpha;
    for (std::size_t texel = 0; texel < rgba.size() / 4; ++texel) {
      alpha.push_back(rgba[texel * 4 + 3]);
    }
    return alpha;
  }

  CustomFont font;
};

// A canvas 64 x 16 (a texture of the same size) on a mesh 6.4 by 1.6: ten world units per hundred
// texels, texel row 0 at the top.
TEST_F(TextWidgetGlTest, ACanvasShowsTheTextDrawnIntoItsTexture) {
  auto panel = rectangle("panel", 3.2f, 0.8f);
  UIWidgetCanvas canvas;
  EXPECT_EQ(canvas.getType(), WidgetType::Canvas);
  canvas.setMesh(panel.get());
  ASSERT_TRUE(canvas.createTexture(64, 16));
  EXPECT_TRUE(logged("Initializing off-screen canvas texture with dimensions 64x16.\n"));
  EXPECT_EQ(canvas.texture().textureWidth(), 64);
  const TextTarget target = canvas.bindTarget();
  EXPECT_EQ(target.width, 64);
  EXPECT_EQ(target.height, 16) << "as low as the drawing area, not square";
  canvas.clear();
  drawAlignedText(font, target, 0, 0, "A", 0, 1.0f);
  drawAlignedText(font, target, 40, 0, "C", 0, 1.0f);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  EXPECT_TRUE(noGlError());

  // Texel (u, v) of the drawing area shows at world (3.2 - 6.4 u / 64, ...) mirrored: u runs
  // left to right as seen, so world x = -3.2 + 0.1 u and y = 0.8 - 0.1 v.
  const auto texelAt = [](float u, float v) {
    return Vector3{-3.2f + 0.1f * u, 0.8f - 0.1f * v, 0};
  };
  drawRoot(canvas);
  EXPECT_TRUE(noGlError());
  expectColour(pixelAt(texelAt(4, 10)), White, "in the A's block");
  expectColour(pixelAt(texelAt(44, 10)), White, "in the block of glyph 0 that C draws");
  expectColour(pixelAt(texelAt(24, 8)), Black, "between the letters, transparent");
  expectColour(pixelAt(texelAt(4, 2)), Black,
               "above the letters (the cell's top rows are not copied)");
  drawRoot(canvas, 0);
  EXPECT_EQ(countOf(White), 0) << "pass 0 draws no canvas";

  // Released with the context and made again, the canvas starts empty; without a texture it
  // draws its mesh untextured.
  const uint32_t before = canvas.texture().glName();
  canvas.releaseTexture();
  EXPECT_FALSE(canvas.texture().exists());
  EXPECT_EQ(glIsTexture(before), GL_FALSE);
  drawRoot(canvas);
  expectColour(pixelAt(texelAt(24, 8)), White, "untextured");
  ASSERT_TRUE(canvas.createTexture(64, 16));
  canvas.bindTarget();
  canvas.clear();
  drawRoot(canvas);
  EXPECT_EQ(countOf(White), 0) << "made again and cleared: nothing drawn into it yet";
  canvas.releaseTexture();
  EXPECT_TRUE(noGlError());
}

TEST_F(TextWidgetGlTest, ACanvasLargerThanGLCanMakeGetsNoTextureAndSaysSo) {
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  UIWidgetCanvas canvas;
  clearLogged();
  EXPECT_FALSE(canvas.createTexture(largest + 1, 10));
  EXPECT_FALSE(canvas.texture().exists());
  const std::string expected = "ERROR: a text texture of " + std::to_string(largest + 1) +
                               "x10 needs " + std::to_string(2 * largest) +
                               " texels a side, more than the largest of " +
                               std::to_string(largest) + ".\n";
  EXPECT_TRUE(logged(expected)) << loggedText();
  // Binding, clearing and writing into it are harmless.
  const TextTarget target = canvas.bindTarget();
  EXPECT_EQ(target.width, 0);
  canvas.clear();
  drawAlignedText(font, target, 0, 0, "A", 0, 1.0f);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  EXPECT_TRUE(noGlError());
  EXPECT_FALSE(canvas.createTexture(-1, 10));
}

// The canvas writes its lines into its texture when they changed, into a new texture of the
// same context or of the next, and into one asked for only when writeLines runs.
TEST_F(TextWidgetGlTest, ACanvasWritesItsLinesIntoEachTextureItGets) {
  UIWidgetCanvas canvas;
  ASSERT_TRUE(canvas.createTexture(64, 16));
  canvas.addLine(&font, 0, 0, "A", 0, 1.0f);
  canvas.addLine(&font, 48, 0, "A", 2, 1.0f);
  canvas.writeLines();
  EXPECT_FALSE(canvas.linesChanged());
  EXPECT_TRUE(noGlError());
  auto alpha = textureAlpha(canvas.texture());
  const auto at = [&](int32_t x, int32_t y) {
    return alpha[static_cast<std::size_t>(y * canvas.texture().textureWidth() + x)];
  };
  EXPECT_EQ(at(4, 10), 255) << "the first A from x = 0";
  EXPECT_EQ(at(44, 10), 255) << "the second A ending at x = 48";
  EXPECT_EQ(at(24, 10), 0);

  // Written again only after a change; a clear empties the texture.
  canvas.clearLines();
  canvas.addLine(&font, 16, 0, "A", 0, 1.0f);
  canvas.writeLines();
  alpha = textureAlpha(canvas.texture());
  EXPECT_EQ(at(4, 10), 0) << "the old line went with the clear";
  EXPECT_EQ(at(20, 10), 255);

  // Released with its context and made again: the same text comes back by itself.
  canvas.releaseTexture();
  EXPECT_TRUE(canvas.textureRequested());
  clearLogged();
  canvas.writeLines();
  EXPECT_TRUE(logged("Initializing off-screen canvas texture with dimensions 64x16.\n"));
  ASSERT_TRUE(canvas.texture().exists());
  alpha = textureAlpha(canvas.texture());
  EXPECT_EQ(at(20, 10), 255) << "rewritten into the new texture";
  EXPECT_EQ(at(4, 10), 0) << "the new texture was cleared first";

  // Withdrawn, no texture comes back until one is asked for again.
  canvas.withdrawTexture();
  canvas.writeLines();
  EXPECT_FALSE(canvas.texture().exists());
  ASSERT_TRUE(canvas.requestTexture(64, 16));
  EXPECT_FALSE(canvas.texture().exists());
  canvas.writeLines();
  ASSERT_TRUE(canvas.texture().exists());
  alpha = textureAlpha(canvas.texture());
  EXPECT_EQ(at(20, 10), 255);

  // A texture GL cannot make withdraws the request, so it is not tried every frame.
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  ASSERT_TRUE(canvas.requestTexture(largest + 1, 4));
  canvas.writeLines();
  EXPECT_FALSE(canvas.texture().exists());
  EXPECT_FALSE(canvas.textureRequested());
  EXPECT_TRUE(noGlError());
}

// The list writes its band of rows into its texture at the update after they change: row r at
// y = 16 + 24 r, the text at x = 10, the glyphs' copies 4 rows lower.
TEST_F(TextWidgetGlTest, TheListWritesItsRowsIntoItsTextureWhenTheyChange) {
  UIWidgetScroller list;
  list.setFonts(&font, &font);
  ASSERT_TRUE(list.createTexture(256, 512, 256));
  EXPECT_TRUE(logged("Creating offscreen scroller texture 256x512.\n"));
  list.setRowCount(3);
  list.setRowText(0, "A");
  list.setRowText(1, "");
  list.setRowText(2, "AA");
  list.update(10, false);
  EXPECT_FALSE(list.needsRedraw());
  EXPECT_TRUE(noGlError());
  auto alpha = textureAlpha(list.texture());
  const auto at = [&](int32_t x, int32_t y) {
    return alpha[static_cast<std::size_t>(y * list.texture().textureWidth() + x)];
  };
  EXPECT_EQ(at(12, 16 + 10), 255) << "row 0's A";
  EXPECT_EQ(at(12, 40 + 10), 0) << "row 1 is empty";
  EXPECT_EQ(at(20, 64 + 10), 255) << "row 2's second A";
  EXPECT_EQ(at(40, 64 + 10), 0) << "after row 2's text";

  // A changed row is written again; the old text goes with the clear.
  list.setRowText(0, "");
  list.update(10, false);
  alpha = textureAlpha(list.texture());
  EXPECT_EQ(at(12, 16 + 10), 0);
  EXPECT_EQ(at(20, 64 + 10), 255);

  // Without its texture the list waits to write until it has one again.
  list.releaseTexture();
  list.setRowText(1, "A");
  list.update(10, false);
  EXPECT_TRUE(list.needsRedraw());
  ASSERT_TRUE(list.createTexture(256, 512, 256));
  list.update(10, false);
  alpha = textureAlpha(list.texture());
  EXPECT_EQ(at(12, 40 + 10), 255) << "row 1 written into the new texture";
  list.releaseTexture();
  EXPECT_TRUE(noGlError());
}

}  // namespace
