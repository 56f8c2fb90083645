#include "ui/UIWidgetCanvas.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "support/ProcessObjectsFixture.h"

namespace {

class UIWidgetCanvasTest : public ProcessObjectsTest {};

// Every text texture is one square power of two of at least 16 a side.
TEST_F(UIWidgetCanvasTest, TheTextureIsTheSmallestSquarePowerOfTwoThatHoldsTheArea) {
  struct Case {
    int32_t width;
    int32_t height;
    int64_t size;
  };
  const std::vector<Case> cases = {
      {352, 44, 512},  {16, 10, 16},     {17, 5, 32},     {0, 0, 16},      {280, 210, 512},
      {320, 240, 512}, {600, 450, 1024}, {256, 512, 512}, {1025, 3, 2048}, {-4, 2, 16},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(TextTexture::squareSizeFor(test.width, test.height), test.size)
        << test.width << " x " << test.height;
  }
  TextTexture texture;
  ASSERT_TRUE(texture.setSize(352, 44));
  EXPECT_EQ(texture.textureWidth(), 512);
  EXPECT_EQ(texture.textureHeight(), 512);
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

}  // namespace
