/*
 * Checks how a material is read from a MATERIAL block, how its texture references become pointers
 * and how highlighting changes the colours it applies. Tests write a block to a temporary file,
 * read it into a Material and, where textures matter, resolve it against a texture list and
 * perhaps an asset library. Reading only stores the references as text; the lookup is a separate,
 * later step. Log text is compared along with the results, since an odd property is reported
 * without failing the block.
 */
#include "assets/Material.h"

#include <gtest/gtest.h>

#include "AssetTestFiles.h"
#include "assets/AssetLibrary.h"

namespace {

class MaterialTest : public LogPieces<> {
 protected:
  // Returns only whether the block was read; whatever was logged on the way stays for the caller
  // to check with newLogText().
  bool readBlock(const std::string& text, Material& material) {
    OpenTextFile source(writeTempFile("block.txt", text));
    return material.readBlock(source.reader);
  }

  // Five textures named tx0 to tx4, as a puzzle's own list.
  static std::vector<Texture> fiveTextures() {
    std::vector<Texture> textures(5);
    for (std::size_t index = 0; index < textures.size(); ++index) {
      // The names differ from the bare indices, so \"2\" can only match by position and \"tx4\"
      // only by name.
      textures[index].setName("tx" + std::to_string(index));
    }
    return textures;
  }
};

TEST_F(MaterialTest, BlockSetsEveryProperty) {
  Material material;
  ASSERT_TRUE(
      readBlock("MATERIAL {\n"
                "  # brass with a walnut inlay\n"
                "  NAME matBrass EFFECT alphaBumpReflectShadow\n"
                "  BASEID txBrass BUMPID txBrassBump CUBEMAPID txSky SPHEREMAPID txSphere\n"
                "  DIFFUSE 0.8 0.4 0.2 1 AMBIENT 0.1 0.2 0.3 0.4\n"
                "  SPECULAR 1 1 1 1 200\n"
                "  HIGHLIGHT 1.5 1.5 2 BUMPINESS 0.25 REFLECTANCE 0.75\n"
                "  REFLECTION_CLARITY 2\n"
                "}\n",
                material));
  EXPECT_EQ(newLogText(), "");
  EXPECT_TRUE(material.isNamed("matBrass"));
  EXPECT_EQ(material.effect(), Material::AlphaBumpReflectShadow);
  EXPECT_EQ(material.baseReference(), "txBrass");
  EXPECT_EQ(material.bumpReference(), "txBrassBump");
  EXPECT_EQ(material.cubeMapReference(), "txSky");
  EXPECT_EQ(material.sphereMapReference(), "txSphere");
  EXPECT_FALSE(material.baseFromLibrary());
  EXPECT_EQ(material.diffuse(), (Material::Colour{0.8f, 0.4f, 0.2f, 1.0f}));
  EXPECT_EQ(material.ambient(), (Material::Colour{0.1f, 0.2f, 0.3f, 0.4f}));
  EXPECT_EQ(material.specular(), (Material::Colour{1, 1, 1, 1}));
  // The block asks for 200, which is limited to 128, the highest shininess fixed-function GL
  // accepts.
  EXPECT_EQ(material.shininess(), 128.0f);
  EXPECT_EQ(material.highlight(), (std::array<float, 3>{1.5f, 1.5f, 2.0f}));
  EXPECT_EQ(material.bumpiness(), 0.25f);
  EXPECT_EQ(material.reflectance(), 0.75f);
  EXPECT_EQ(material.reflectionClarity(), 2.0f);
}

TEST_F(MaterialTest, OddPropertiesAreLoggedAndSkipped) {
  // Reading goes on after an odd word. GLOW is unknown, so its value 3 is taken as the next
  // property and logged too. A SPECULAR cut short after two numbers leaves EFFECT unread, so the
  // effect still becomes Reflect. A shininess of -5 is raised to 0 without a message, and an
  // unknown effect leaves the default, Textured.
  struct Case {
    std::string body;
    std::string messages;
    int32_t effect;
    float shininess;
  } cases[] = {
      {"EFFECT bumpShadow", "", Material::BumpShadow, 0.0f},
      {"EFFECT glossy", "Unrecognized material effect, glossy\n", Material::Textured, 0.0f},
      {"EDIT NAME matEdited", "Material property 'EDIT' unsupported\n", Material::Textured, 0.0f},
      {"GLOW 3", "Unrecognized material property, GLOW\nUnrecognized material property, 3\n",
       Material::Textured, 0.0f},
      {"SPECULAR 0.5 0.5 0.5 1 -5", "", Material::Textured, 0.0f},
      {"SPECULAR 0.5 0.5 0.5 1 64", "", Material::Textured, 64.0f},
      {"SPECULAR 0.5 0.5 EFFECT reflect",
       "Warning: Expected 5 params while reading SPECULAR, found 2", Material::Reflect, 0.0f},
  };
  for (const auto& c : cases) {
    Material material;
    ASSERT_TRUE(readBlock("MATERIAL { " + c.body + " }", material)) << c.body;
    EXPECT_EQ(newLogText(), c.messages) << c.body;
    EXPECT_EQ(material.effect(), c.effect) << c.body;
    EXPECT_EQ(material.shininess(), c.shininess) << c.body;
  }
  // EDIT is refused as a single word, so the NAME after it is read as an ordinary property and
  // still takes effect.
  Material edited;
  ASSERT_TRUE(readBlock("MATERIAL { EDIT NAME matEdited }", edited));
  EXPECT_TRUE(edited.isNamed("matEdited"));

  Material wrong;
  EXPECT_FALSE(readBlock("TEXTURE { }", wrong));
  EXPECT_FALSE(readBlock("MATERIAL", wrong));
  // What the two failed reads log is not part of this test, so it is taken and dropped.
  newLogText();
}

TEST_F(MaterialTest, ReferencesResolveByIndexThenByName) {
  const std::vector<Texture> textures = fiveTextures();
  struct Case {
    std::string body;
    // Compared by address: a resolved material points into the caller's vector, which therefore
    // has to stay alive and keep its size while the material is used.
    const Texture* expected;
    std::string messages;
  } cases[] = {
      {"BASEID 2", &textures[2], ""},
      {"BASEID tx4", &textures[4], ""},
      {"BASEID 7", nullptr, "The texture '7' could not be found for this material.\n"},
      {"BASEID 99999999999999999999", nullptr,
       "The texture '99999999999999999999' could not be found for this material.\n"},
      {"BASEID -1", nullptr, "The texture '-1' could not be found for this material.\n"},
      {"", nullptr, ""},
  };
  for (const auto& c : cases) {
    Material material;
    ASSERT_TRUE(readBlock("MATERIAL { " + c.body + " }", material));
    // A number too large for an integer and a negative one both end as not found, with no wrapping
    // to a valid index. A block without BASEID has nothing to look up and logs nothing.
    material.resolveTextures(textures, nullptr, false);
    EXPECT_EQ(material.baseTexture(), c.expected) << c.body;
    EXPECT_EQ(newLogText(), c.messages) << c.body;
  }

  std::vector<Texture> named7 = fiveTextures();
  // Index 7 is out of range in a list of five, so the lookup falls back to names and finds the
  // fourth texture.
  named7[3].setName("7");
  Material byName;
  ASSERT_TRUE(readBlock("MATERIAL { BASEID 7 }", byName));
  byName.resolveTextures(named7, nullptr, false);
  EXPECT_EQ(byName.baseTexture(), &named7[3]);
}

TEST_F(MaterialTest, LibraryReferencesGoToTheAssetLibrary) {
  const auto libraryFile = writeTempFile("assetLibrary.txt",
                                         "MODELCOUNT 0\nTEXTURECOUNT 1\n"
                                         "TEXTURE { NAME txBrass TXFILE brass.tga }\n"
                                         "MATERIALCOUNT 0\n");
  AssetLibrary library;
  ASSERT_TRUE(library.load(libraryFile.string()));
  const std::vector<Texture> textures = fiveTextures();

  Material material;
  // The LIB forms send the lookup to the library. It has no txSky, yet nothing is logged below,
  // because the cube map is not looked up while the last argument is false.
  ASSERT_TRUE(readBlock("MATERIAL { LIBBASEID txBrass LIBCUBEMAPID txSky }", material));
  material.resolveTextures(textures, &library, false);
  EXPECT_EQ(material.baseTexture(), &library.textures()[0]);
  // Cube maps are only looked up for the shader effects.
  EXPECT_EQ(material.cubeMapTexture(), nullptr);
  EXPECT_EQ(newLogText(), "");

  Material missing;
  // tx0 is in the puzzle's own list but not in the library. A LIB reference does not fall back to
  // that list, so the base texture stays null and a warning is logged.
  ASSERT_TRUE(readBlock("MATERIAL { LIBBASEID tx0 CUBEMAPID 1 }", missing));
  missing.resolveTextures(textures, &library, true);
  EXPECT_EQ(missing.baseTexture(), nullptr);
  EXPECT_EQ(missing.cubeMapTexture(), &textures[1]);
  EXPECT_EQ(newLogText(), "Warning: Couldn't find textures tx0 in asset library\n");
}

TEST_F(MaterialTest, HighlightBrightensDiffuseAndAmbientButNotAlpha) {
  Material material;
  ASSERT_TRUE(readBlock("MATERIAL { DIFFUSE 0.8 0.4 0.2 1 AMBIENT 0.4 0.2 0.1 0.5 }", material));
  EXPECT_EQ(material.appliedDiffuse(), (Material::Colour{0.8f, 0.4f, 0.2f, 1.0f}));
  // The default highlight multiplies by 1.25: diffuse 0.8 becomes 1.0 and ambient 0.4 becomes 0.5.
  // Ambient alpha stays 0.5, where scaling would have made it 0.625.
  material.setHighlight();
  const Material::Colour diffuse = material.appliedDiffuse();
  EXPECT_FLOAT_EQ(diffuse[0], 1.0f);
  EXPECT_FLOAT_EQ(diffuse[1], 0.5f);
  EXPECT_FLOAT_EQ(diffuse[2], 0.25f);
  EXPECT_FLOAT_EQ(diffuse[3], 1.0f);
  EXPECT_FLOAT_EQ(material.appliedAmbient()[0], 0.5f);
  EXPECT_FLOAT_EQ(material.appliedAmbient()[3], 0.5f);
  material.clearHighlight();
  // Clearing brings back the exact ambient colour, so the highlight is applied on reading and
  // never written into the stored colours.
  EXPECT_EQ(material.appliedAmbient(), material.ambient());

  material.setTextureTransform(2, 0.5f, 1, 0);
  EXPECT_TRUE(material.hasTextureTransform());
  EXPECT_EQ(material.textureTransform(), (std::array<float, 4>{2, 0.5f, 1, 0}));
}

}  // namespace
