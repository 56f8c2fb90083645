/*
 * Checks a scrolling text sign against a real GL context, reading back both its texture and the
 * state its draw calls leave behind. The fixture loads one font, and each test that needs text
 * hands the scroller a StringMultiLine and that font, makes the texture, then calls update, which
 * writes the lines into it. Because the texture holds only part of a long text, scrolling moves an
 * origin and the lines are redrawn from there. The draw tests follow that same origin into the
 * texture coordinates.
 */
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "assets/CustomFont.h"
#include "assets/Material.h"
#include "assets/Mesh.h"
#include "assets/StringMultiLine.h"
#include "mechanisms/GadgetScroller.h"
#include "mechanisms/MeshFixture.h"
#include "mechanisms/Tile.h"
#include "support/GlContext.h"
#include "support/OpenTextFile.h"

namespace {

constexpr int32_t TextureSize = 512;

class GadgetScrollerGlTest : public GlContextTest {
 protected:
  void SetUp() override {
    GlContextTest::SetUp();
    // A skip in the base SetUp only returns from that function, so without this check the code
    // below would go on without a context.
    if (IsSkipped()) {
      return;
    }
    ASSERT_TRUE(font.set(fixturePath("assets/font.tga"), fixturePath("assets/font.txt"), false))
        << loggedText();
  }

  // The rows of the scroller's texture in which some texel is not transparent, and the
  // leftmost and rightmost columns written.
  struct Written {
    std::vector<int32_t> rows;
    int32_t left = TextureSize;
    int32_t right = -1;
  };
  // Reads the texture back as four bytes per texel and looks at the alpha byte of each. For a
  // blank texture rows is empty, left stays 512 and right stays -1. It binds the scroller's
  // texture and leaves it bound.
  static Written writtenTexels(const GadgetScroller& scroller) {
    std::vector<uint8_t> pixels(static_cast<std::size_t>(TextureSize) * TextureSize * 4);
    glBindTexture(GL_TEXTURE_2D, scroller.texture());
    // Zero means rows are packed by the image's own width, which the index (y * 512 + x) * 4 + 3
    // relies on.
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    Written written;
    for (int32_t y = 0; y < TextureSize; ++y) {
      bool any = false;
      for (int32_t x = 0; x < TextureSize; ++x) {
        if (pixels[static_cast<std::size_t>((y * TextureSize + x) * 4 + 3)] != 0) {
          any = true;
          written.left = std::min(written.left, x);
          written.right = std::max(written.right, x);
        }
      }
      if (any) {
        // Rows are added in ascending order, so front() and back() are the first and last written
        // rows.
        written.rows.push_back(y);
      }
    }
    return written;
  }

  CustomFont font;
};

TEST_F(GadgetScrollerGlTest, TheTextureIsMadeAndReleasedWithTheContext) {
  OpenTextFile text(writeTempFile(
      "sign.txt", "POSITION 0 LAYERCOUNT 2 GADGET geometry { } GADGET scroller { LAYER 1 }"));
  Tile tile;
  ASSERT_TRUE(tile.load(text.reader, GadgetServices{})) << loggedText();
  // The cast holds because gadget 1 is the second block of the text, the scroller.
  auto& scroller = *static_cast<GadgetScroller*>(tile.gadget(1));
  tile.createScrollerTextures();
  ASSERT_NE(scroller.texture(), 0u);
  EXPECT_EQ(scroller.textureWidth(), TextureSize);
  EXPECT_EQ(scroller.textureHeight(), TextureSize);
  glBindTexture(GL_TEXTURE_2D, scroller.texture());
  GLint width = 0;
  GLint height = 0;
  GLint format = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
  EXPECT_EQ(width, TextureSize);
  EXPECT_EQ(height, TextureSize);
  EXPECT_EQ(format, GL_RGBA);
  GLint minFilter = 0;
  GLint wrapT = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrapT);
  EXPECT_EQ(minFilter, GL_LINEAR);
  EXPECT_EQ(wrapT, GL_REPEAT);
  EXPECT_EQ(scroller.font(), nullptr);
  // Kept aside because texture() returns 0 after the release, while glIsTexture needs the old
  // name.
  const GLuint name = scroller.texture();
  // Made once: a second call keeps the texture, and gives the sign the font it is handed.
  tile.createScrollerTextures(&font);
  EXPECT_EQ(scroller.texture(), name);
  EXPECT_EQ(scroller.font(), &font);
  // A call without a font leaves the one given earlier in place.
  tile.createScrollerTextures();
  EXPECT_EQ(scroller.font(), &font);
  tile.deleteScrollerTextures();
  EXPECT_EQ(scroller.texture(), 0u);
  EXPECT_FALSE(glIsTexture(name));
  // Releasing again with no texture left must raise no GL error.
  tile.deleteScrollerTextures();
  EXPECT_TRUE(noGlError());
}

TEST_F(GadgetScrollerGlTest, LinesAreWrittenCentredOneBandAtATime) {
  // Glyph "A" of the fixture font is 8 texels wide with its ink in columns 1 to 7.
  std::string lines = "A";
  for (int line = 1; line < 40; ++line) {
    lines += "\nA";
  }
  const StringMultiLine text(lines);
  GadgetScroller scroller;
  scroller.setText(&text);
  scroller.setFont(&font);
  scroller.createTexture();
  scroller.update(16, identity());
  EXPECT_FALSE(scroller.needsRedraw());
  Written written = writtenTexels(scroller);
  // Centred on column 150: the cell starts at 146.
  EXPECT_EQ(written.left, 147);
  EXPECT_EQ(written.right, 153);
  // The first line starts at row 16; the rows its ink covers repeat every 22 rows for the
  // lines starting at or above row 490, which are 22.
  ASSERT_FALSE(written.rows.empty());
  // Offsets of the inked rows within the first line's band, rows 16 to 37. They serve as the
  // pattern that the other lines are compared with.
  std::set<int32_t> inkRows;
  for (int32_t row : written.rows) {
    if (row < 16 + 22) {
      inkRows.insert(row - 16);
    }
  }
  ASSERT_FALSE(inkRows.empty());
  EXPECT_EQ(written.rows.size(), 22u * inkRows.size());
  // The 22nd line starts at 16 + 21 * 22 = 478. The next would start at 500, past the limit of
  // 490, so it is not written.
  EXPECT_EQ(written.rows.back(), 16 + 21 * 22 + *inkRows.rbegin());

  // Scrolled on until the band moves, the texture is cleared and redrawn from the new origin.
  scroller.setSpeed(1.0f);
  // Small steps leave the origin at 0 at first; the loop stops on the frame that moves it, so that
  // one update must also have redrawn the texture.
  while (scroller.origin() == 0) {
    scroller.update(16, identity());
  }
  EXPECT_FALSE(scroller.needsRedraw());
  const int32_t origin = scroller.origin();
  ASSERT_GT(origin, 0);
  written = writtenTexels(scroller);
  ASSERT_FALSE(written.rows.empty());
  EXPECT_LT(written.rows.front(), 22);
  for (int32_t row : written.rows) {
    // Adding the origin turns a texture row into a row of the whole text. With an origin of 50,
    // row 10 is 10 + 50 - 16 = 44 rows below the first line's start, which is offset 0 of the
    // third line.
    EXPECT_EQ(inkRows.count((row + origin - 16) % 22), 1u) << row;
  }
  // Index of the last line starting at or above row 490, rounded down by the integer division.
  // With an origin of 0 it gives 474 / 22 = 21, the same last line as before the scroll.
  const int32_t lastLine = (490 + origin - 16) / 22;
  EXPECT_EQ(written.rows.back(), lastLine * 22 - origin + 16 + *inkRows.rbegin());
  EXPECT_TRUE(noGlError());
  scroller.deleteTexture();
}

TEST_F(GadgetScrollerGlTest, DrawsTheBodyAndTheTextRolledByThePosition) {
  Mesh board;
  ASSERT_TRUE(loadBoxMesh(tempFolder() / "board.strip", 0.5f, board)) << loggedText();
  Material walnut;
  std::string lines = "A";
  for (int line = 1; line < 60; ++line) {
    lines += "\nA";
  }
  const StringMultiLine text(lines);
  GadgetScroller scroller;
  scroller.setMesh(&board);
  scroller.setMaterial(&walnut);
  scroller.setText(&text);
  scroller.setFont(&font);
  scroller.createTexture();
  scroller.setSpeed(1.0f);
  for (int frame = 0; frame < 200; ++frame) {
    scroller.update(16, identity());
  }
  const float position = scroller.position();
  ASSERT_GT(position, 0.5f);
  // With an origin of 0 both passes would expect the same offset, and the subtraction in the
  // second check would go untested.
  ASSERT_NE(scroller.origin(), 0);
  const GadgetView view{translation(0.0f, 0.0f, -5.0f), {}};
  // The box's texture coordinates are all 0, so each transformed v is the pass's offset.
  scroller.draw(false, identity(), false, view);
  ASSERT_FALSE(board.transformedTexCoords().empty());
  EXPECT_NEAR(board.transformedTexCoords()[1], 300.0f * position / 512.0f, 1e-5f);
  scroller.draw(true, identity(), false, view);
  EXPECT_TRUE(noGlError());
  // Row 0 of the texture holds the text row at the origin, so the text pass takes the origin off
  // the roll before dividing by the height of 512. The body's pass uses the whole roll.
  EXPECT_NEAR(board.transformedTexCoords()[1],
              (300.0f * position - static_cast<float>(scroller.origin())) / 512.0f, 1e-5f);
  // The text pass must hand back plain state: blending and alpha test off and depth writes on, or
  // whatever is drawn next would inherit its settings.
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
  GLboolean depthWrites = GL_FALSE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
  EXPECT_TRUE(depthWrites);
  EXPECT_TRUE(loggedMessages().empty()) << loggedText();
  scroller.deleteTexture();
}

// The third field of the view selects the shader path, where the material carries a texture
// transform instead of the mesh getting new coordinates. The factor 300 / 512, about 0.586, is the
// share of the texture's 512 texels that 300 texels cover; the body pass has it in one entry and
// the text pass in two. This scroller is never updated, and the other entries stay 0.
TEST_F(GadgetScrollerGlTest, WithShaderEffectsTheRollGoesToTheMaterial) {
  Mesh board;
  ASSERT_TRUE(loadBoxMesh(tempFolder() / "board.strip", 0.5f, board)) << loggedText();
  Material walnut;
  GadgetScroller scroller;
  scroller.setMesh(&board);
  scroller.setMaterial(&walnut);
  scroller.draw(false, identity(), false, {identity(), {}, true});
  EXPECT_TRUE(walnut.hasTextureTransform());
  EXPECT_EQ(walnut.textureTransform(), (std::array<float, 4>{1.0f, 0.0f, 300.0f / 512.0f, 0.0f}));
  scroller.draw(true, identity(), false, {identity(), {}, true});
  EXPECT_EQ(walnut.textureTransform(),
            (std::array<float, 4>{300.0f / 512.0f, 0.0f, 300.0f / 512.0f, 0.0f}));
  // The mesh's own coordinates are left as the file gives them.
  EXPECT_TRUE(board.transformedTexCoords().empty());
  EXPECT_TRUE(noGlError());
}

}  // namespace
