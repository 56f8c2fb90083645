#include "ui/UIWidgetCanvas.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/ProcessObjectsFixture.h"

namespace {

class UIWidgetCanvasTest : public ProcessObjectsTest {};

// Each side of a text texture is the smallest power of two of at least 16 that holds the area's
// side: a wide, low title line takes a wide, low texture, not a square one.
TEST_F(UIWidgetCanvasTest, EachSideIsTheSmallestPowerOfTwoThatHoldsTheArea) {
  struct Case {
    int32_t areaSide;
    int64_t side;
  };
  const std::vector<Case> cases = {
      {352, 512}, {44, 64},   {16, 16},    {17, 32},     {0, 16},
      {210, 256}, {512, 512}, {513, 1024}, {1025, 2048}, {-4, 16},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(TextTexture::sideFor(test.areaSide), test.side) << test.areaSide;
  }
  TextTexture texture;
  ASSERT_TRUE(texture.setSize(352, 44));
  EXPECT_EQ(texture.textureWidth(), 512);
  EXPECT_EQ(texture.textureHeight(), 64);
  EXPECT_EQ(texture.drawingWidth(), 352);
  EXPECT_EQ(texture.drawingHeight(), 44);
  EXPECT_FALSE(texture.exists()) << "sized, not yet made";
  EXPECT_FALSE(texture.setSize(10, -1));
  EXPECT_TRUE(logged("ERROR: a text texture cannot be 10x-1.\n"));
  EXPECT_EQ(texture.textureWidth(), 0);
}

// The pen for a line 200 pixels wide (25 glyphs of 8) at x = 176.
TEST_F(UIWidgetCanvasTest, AlignedTextStartsItsPenByTheAlignment) {
  CustomFont font;
  ASSERT_TRUE(font.set(fixturePath("assets/font.tga"), fixturePath("assets/font.txt"), false));
  const std::string text(25, 'A');
  ASSERT_EQ(font.stringWidth(text), 200);
  struct Case {
    int32_t alignment;
    float scale;
    std::optional<int32_t> penX;
  };
  const std::vector<Case> cases = {
      {0, 1.0f, 176},           {1, 0.5f, 126}, {1, 1.0f, 76},
      {2, 1.0f, -24},           {2, 0.75f, 26}, {3, 1.0f, std::nullopt},
      {-1, 1.0f, std::nullopt},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(alignedPenX(font, 176, text, test.alignment, test.scale), test.penX)
        << test.alignment << " at scale " << test.scale;
  }
  // As a text 100 wide centred at half scale: the pen starts at 176 - 25.
  EXPECT_EQ(alignedPenX(font, 176, text, 1, 0.25f), 151);
}

// The lines are the panel's content without GL: kept in order, dropped by a clear, and each
// change marks them for writing.
TEST_F(UIWidgetCanvasTest, ACanvasKeepsTheLinesWrittenSinceItsLastClear) {
  CustomFont font;
  UIWidgetCanvas canvas;
  EXPECT_TRUE(canvas.lines().empty());
  EXPECT_FALSE(canvas.linesChanged()) << "a new canvas has nothing to write";
  EXPECT_FALSE(canvas.textureRequested());

  canvas.addLine(&font, 176, 0, "Steam Line", 1, 0.75f);
  canvas.addLine(nullptr, 140, 26, "no font", 7, 1.0f);
  ASSERT_EQ(canvas.lines().size(), 2u);
  const UIWidgetCanvas::Line& first = canvas.lines()[0];
  EXPECT_EQ(first.font, &font);
  EXPECT_EQ(first.x, 176);
  EXPECT_EQ(first.y, 0);
  EXPECT_EQ(first.text, "Steam Line");
  EXPECT_EQ(first.alignment, 1);
  EXPECT_FLOAT_EQ(first.scale, 0.75f);
  EXPECT_EQ(canvas.lines()[1].alignment, 7) << "kept, though it draws nothing";
  EXPECT_TRUE(canvas.linesChanged());

  // A text the caller lets go of stays with the canvas.
  {
    std::string passing = "Ring Road";
    canvas.addLine(&font, 0, 52, passing, 0, 1.0f);
    passing.assign("overwritten");
  }
  EXPECT_EQ(canvas.lines()[2].text, "Ring Road");

  canvas.clearLines();
  EXPECT_TRUE(canvas.lines().empty());
  EXPECT_TRUE(canvas.linesChanged()) << "a cleared panel must be cleared in its texture too";

  // Without GL a texture is only asked for; a bad size asks for none.
  EXPECT_TRUE(canvas.requestTexture(600, 450));
  EXPECT_TRUE(canvas.textureRequested());
  EXPECT_EQ(canvas.texture().drawingWidth(), 600);
  EXPECT_EQ(canvas.texture().textureWidth(), 1024);
  EXPECT_FALSE(canvas.texture().exists());
  canvas.withdrawTexture();
  EXPECT_FALSE(canvas.textureRequested());
  EXPECT_FALSE(canvas.requestTexture(-1, 450));
  EXPECT_FALSE(canvas.textureRequested());
  EXPECT_TRUE(logged("ERROR: a text texture cannot be -1x450.\n"));
}

}  // namespace
