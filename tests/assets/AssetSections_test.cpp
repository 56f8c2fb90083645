/*
 * Feeds short texts through readAssetSections and checks the meshes, textures and materials that
 * come back, together with the log. Each text is written to a temporary file and opened there, and
 * the results land in three lists held by the fixture. The tests cover counts that are negative,
 * missing or too high, a text that fills all three lists, and the switch that decides which
 * normals a mesh ends up with.
 */
#include "assets/AssetSections.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AssetTestFiles.h"
#include "assets/StripWriter.h"

namespace {

class AssetSectionsTest : public LogPieces<> {
 protected:
  bool read(const std::string& text, ModelBlockDialect dialect, bool shaderEffects = false) {
    // The lists outlive a single read, so they are emptied first; a test that reads in a loop can
    // then take their sizes as the result of the latest read alone.
    meshes.clear();
    textures.clear();
    materials.clear();
    OpenTextFile source(writeTempFile("sections.txt", text));
    return readAssetSections(source.reader, dialect, shaderEffects, {meshes, textures, materials});
  }

  std::vector<Mesh> meshes;
  std::vector<Texture> textures;
  std::vector<Material> materials;
};

// The asset library reads no blocks for a negative count; a puzzle file refuses it. Either
// names its own file in the message for a count that is not there.
TEST_F(AssetSectionsTest, CountsAreReadInTheDialectOfTheFile) {
  struct Case {
    const char* what;
    const char* text;
    ModelBlockDialect dialect;
    bool reads;
    const char* messages;
  };
  // The last case promises one texture but MATERIALCOUNT comes next, so the failure is reported
  // for the block and its message names no kind of file.
  const Case cases[] = {
      {"negative counts in the library", "MODELCOUNT -1 TEXTURECOUNT -2 MATERIALCOUNT -3",
       ModelBlockDialect::Library, true, ""},
      {"a negative count in a puzzle", "MODELCOUNT 0 TEXTURECOUNT -1 MATERIALCOUNT 0",
       ModelBlockDialect::Puzzle, false, "Error loading puzzle file.  Expected 'TEXTURECOUNT'\n"},
      {"no material count in the library", "MODELCOUNT 0 TEXTURECOUNT 0",
       ModelBlockDialect::Library, false,
       "Error loading asset library file.  Expected 'MATERIALCOUNT'\n"},
      {"another word in a puzzle", "MODELS 0", ModelBlockDialect::Puzzle, false,
       "Error loading puzzle file.  Expected 'MODELCOUNT'\n"},
      {"a short texture section", "MODELCOUNT 0 TEXTURECOUNT 1 MATERIALCOUNT 0",
       ModelBlockDialect::Puzzle, false, "Error reading texture.\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(read(c.text, c.dialect), c.reads) << c.what;
    // Called once in each pass, so an empty expectation proves that this very case logged nothing.
    EXPECT_EQ(newLogText(), c.messages) << c.what;
  }
}

TEST_F(AssetSectionsTest, EverySectionFillsItsList) {
  ASSERT_TRUE(
      read("MODELCOUNT 1 MODEL { NAME meshBox }\n"
           "TEXTURECOUNT 1 TEXTURE { NAME txBrass TXFILE brass.tga }\n"
           "MATERIALCOUNT 2 MATERIAL { NAME matBrass } MATERIAL { NAME matWood }\n",
           ModelBlockDialect::Library));
  EXPECT_EQ(newLogText(), "");
  ASSERT_EQ(meshes.size(), 1u);
  EXPECT_TRUE(meshes[0].isNamed("meshBox"));
  ASSERT_EQ(textures.size(), 1u);
  EXPECT_TRUE(textures[0].isNamed("txBrass"));
  ASSERT_EQ(materials.size(), 2u);
  EXPECT_TRUE(materials[1].isNamed("matWood"));
}

// With the shader effects on the meshes keep the normals of their files.
TEST_F(AssetSectionsTest, TheShaderEffectsReachTheMeshes) {
  // All three points lie on the x axis, so the triangle has no area and its positions give no
  // facing. A normal of (0, 0, 1) can then be told apart as the one stored in the file.
  StripVertex left;
  left.position = {-2.0f, 0.0f, 0.0f};
  left.normal = {0.0f, 0.0f, 1.0f};
  StripVertex middle = left;
  middle.position = {0.0f, 0.0f, 0.0f};
  StripVertex right = left;
  right.position = {2.0f, 0.0f, 0.0f};
  const std::filesystem::path strip = tempFolder() / "gears" / "gear.strip";
  std::filesystem::create_directories(strip.parent_path());
  writeBytes(strip, encodeStripFile(1, true, {left, middle, right}, {{0, {0, 1, 2}}}));
  const std::string text =
      "MODELCOUNT 1 MODEL { MESH " + strip.string() + " }\nTEXTURECOUNT 0\nMATERIALCOUNT 0\n";
  for (const bool shaderEffects : {false, true}) {
    ASSERT_TRUE(read(text, ModelBlockDialect::Puzzle, shaderEffects)) << newLogText();
    ASSERT_EQ(meshes.size(), 1u);
    // The comparison has to be false in the first pass and true in the second, so a flag that is
    // ignored fails one of them.
    EXPECT_EQ(meshes[0].stripNormal(2) == (Vector3{0.0f, 0.0f, 1.0f}), shaderEffects)
        << shaderEffects;
  }
}

}  // namespace
