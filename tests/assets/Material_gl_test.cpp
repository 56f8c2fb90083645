/*
 * Applies materials to a live GL context and reads back the state they leave. Blocks are read from
 * text, resolved against a list of one texture and then applied. GL state carries over from one
 * material to the next, so the later checks depend on the order in which the three are applied.
 */
#include <GL/glew.h>
#include <gtest/gtest.h>

#include "AssetTestFiles.h"
#include "assets/Material.h"
#include "support/GlContext.h"

namespace {

class MaterialGlTest : public LogPieces<GlContextTest> {
 protected:
  Material read(const std::string& body) {
    OpenTextFile source(writeTempFile("material.txt", "MATERIAL { " + body + " }"));
    Material material;
    EXPECT_TRUE(material.readBlock(source.reader));
    return material;
  }
  static bool enabled(GLenum capability) { return glIsEnabled(capability) == GL_TRUE; }
};

TEST_F(MaterialGlTest, ApplySetsBlendingColoursAndTexture) {
  std::vector<Texture> textures(1);
  textures[0].setFile(fixturePath("assets/rgb24.tga"));
  ASSERT_TRUE(textures[0].load());

  Material glass = read("EFFECT alphaBumpReflectShadow BASEID 0 DIFFUSE 0.8 0.4 0.2 1");
  glass.resolveTextures(textures, nullptr, false);
  // Without a HIGHLIGHT in the block the colours are scaled by 1.25, so 0.8 reaches GL as 1.0,
  // while alpha stays 1. The highlight has to be set before apply(), which is when GL receives the
  // colours.
  glass.setHighlight();
  glass.apply(false);
  glass.clearHighlight();
  EXPECT_TRUE(enabled(GL_BLEND));
  EXPECT_TRUE(enabled(GL_TEXTURE_2D));
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(static_cast<uint32_t>(bound), textures[0].glName());
  std::array<GLfloat, 4> diffuse{};
  glGetMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse.data());
  EXPECT_FLOAT_EQ(diffuse[0], 1.0f);
  EXPECT_FLOAT_EQ(diffuse[1], 0.5f);
  EXPECT_FLOAT_EQ(diffuse[2], 0.25f);
  EXPECT_FLOAT_EQ(diffuse[3], 1.0f);

  Material plain = read("EFFECT bumpShadow SPECULAR 1 1 1 1 32");
  plain.resolveTextures(textures, nullptr, false);
  plain.apply(false);
  EXPECT_FALSE(enabled(GL_BLEND));
  EXPECT_FALSE(enabled(GL_TEXTURE_2D));
  GLfloat shininess = 0;
  glGetMaterialfv(GL_FRONT, GL_SHININESS, &shininess);
  EXPECT_FLOAT_EQ(shininess, 32.0f);
  EXPECT_TRUE(noGlError());

  // With the shader effects on the colours go to the render hook, not to GL.
  Material hooked = read("DIFFUSE 0.1 0.1 0.1 1");
  hooked.apply(true);
  // The hooked material has no SPECULAR, so finding 32 from the plain one shows that apply(true)
  // left GL's shininess alone.
  glGetMaterialfv(GL_FRONT, GL_SHININESS, &shininess);
  EXPECT_FLOAT_EQ(shininess, 32.0f);
  EXPECT_TRUE(noGlError());
}

}  // namespace
