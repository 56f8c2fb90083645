/*
 * Writes small asset libraries as text, loads them and checks what the library keeps, finds and
 * logs. A library is read in the order models, textures, materials and then, if present,
 * animations. A test loads the returned path first, then takes the log with newLogText before any
 * lookup, which keeps load messages apart from lookup warnings. Lookups are compared by address
 * with the library's own lists, so a test shows which of several blocks was found.
 */
#include "assets/AssetLibrary.h"

#include <gtest/gtest.h>

#include "AssetTestFiles.h"
#include "assets/StripWriter.h"

namespace {

class AssetLibraryTest : public LogPieces<> {
 protected:
  // Uses one fixed file name, so load the returned path before writing the next text.
  std::string write(const std::string& text) {
    return writeTempFile("data/assetLibrary.txt", text).string();
  }

  // Builds a strip mesh of one triangle: three equal default corners, joined by the indexes 0, 1
  // and 2. No test here looks at its shape; it only has to load. The returned path goes into a
  // MODEL block as it is, without quotes.
  std::string gearStrip() {
    const auto path = tempFolder() / "data/meshes/gear.strip";
    StripVertex corner;
    writeBytes(path, encodeStripFile(1, true, {corner, corner, corner}, {{0, {0, 1, 2}}}));
    return path.string();
  }

  // NUMKEYS 2 2 must agree with the two POSKEY and two ROTKEY lines below it. The failure table
  // reuses this block as the one good animation under a count of two.
  static constexpr const char* Animation =
      "ANIMATION {\n NAME animSpin\n NUMKEYS 2 2\n"
      " POSKEY 0 0 0 0\n POSKEY 1000 1 0 0\n ROTKEY 0 1 0 0 0\n ROTKEY 1000 1 0 0 0\n}\n";
};

TEST_F(AssetLibraryTest, LoadsEverySectionAndResolvesMaterials) {
  // meshGear stands twice, so the lookup below has to choose between the first and the third
  // model. The two materials name their texture once by BASEID and once by LIBBASEID; in a
  // library's own materials both lead to its own texture list.
  const std::string library =
      "MODELCOUNT 3\n"
      "MODEL { MESH " +
      gearStrip() +
      " NAME meshGear STATIC false }\n"
      "MODEL { MESH " +
      fixturePath("assets/cube.obj") +
      " NAME meshCube }\n"
      "MODEL { MESH " +
      gearStrip() +
      " NAME meshGear }\n"
      "TEXTURECOUNT 2\n"
      "TEXTURE { TXFILE data/textures/brass.tga NAME txBrass }\n"
      "TEXTURE { TXFILE data/textures/walnut.dds NAME txWalnut }\n"
      "MATERIALCOUNT 2\n"
      "MATERIAL { NAME matBrass BASEID txBrass }\n"
      "MATERIAL { NAME matWalnut LIBBASEID txWalnut }\n"
      "ANIMATIONCOUNT 1\n" +
      Animation + "END\n";
  AssetLibrary assets;
  ASSERT_TRUE(assets.load(write(library)));
  EXPECT_EQ(newLogText(), "");
  // The sizes are asserted, not just expected, because the lines below index into these lists.
  ASSERT_EQ(assets.meshes().size(), 3u);
  ASSERT_EQ(assets.textures().size(), 2u);
  ASSERT_EQ(assets.materials().size(), 2u);
  ASSERT_EQ(assets.animations().size(), 1u);
  EXPECT_EQ(assets.findMesh("meshGear"), &assets.meshes()[0]);
  EXPECT_EQ(assets.findMesh("meshCube")->objFaces().size(), 12u);
  EXPECT_EQ(assets.findMaterial("matBrass")->baseTexture(), &assets.textures()[0]);
  EXPECT_EQ(assets.findMaterial("matWalnut")->baseTexture(), &assets.textures()[1]);
  EXPECT_EQ(assets.findAnimation("animSpin"), &assets.animations()[0]);
  EXPECT_EQ(assets.findTexture("txWalnut"), &assets.textures()[1]);
  EXPECT_EQ(newLogText(), "");

  // Names are matched with their case: txbrass misses although txBrass is loaded. Each miss
  // returns null and logs one warning, in the order of the calls.
  EXPECT_EQ(assets.findTexture("txbrass"), nullptr);
  EXPECT_EQ(assets.findMaterial("matSteel"), nullptr);
  EXPECT_EQ(assets.findMesh("meshPipe"), nullptr);
  EXPECT_EQ(assets.findAnimation("animIntro"), nullptr);
  EXPECT_EQ(newLogText(),
            "Warning: Couldn't find textures txbrass in asset library\n"
            "Warning: Couldn't find material matSteel in asset library\n"
            "Warning: Couldn't find mesh meshPipe in asset library\n"
            "Warning: Couldn't find animation animIntro in asset library\n");
}

TEST_F(AssetLibraryTest, AnimationsAreOptionalAndZeroCountsAllocateNothing) {
  AssetLibrary assets;
  ASSERT_TRUE(
      assets.load(write("MODELCOUNT 0 TEXTURECOUNT 0 MATERIALCOUNT 1\n"
                        "MATERIAL { NAME matPlain }\n")));
  EXPECT_TRUE(assets.meshes().empty());
  // Being empty would also hold after a reserve; a capacity of 0 shows that no memory was taken.
  EXPECT_EQ(assets.meshes().capacity(), 0u);
  EXPECT_TRUE(assets.animations().empty());
  EXPECT_EQ(assets.findMaterial("matPlain")->baseTexture(), nullptr);
  EXPECT_EQ(newLogText(), "");
}

TEST_F(AssetLibraryTest, BrokenSectionsFailTheLoadAndKeepWhatWasRead) {
  // Each case joins good sections and breaks the one after them, so the expected counts show how
  // far the load came.
  const std::string textures = "TEXTURECOUNT 1 TEXTURE { TXFILE a.tga NAME txA }\n";
  const std::string model = "MODELCOUNT 1 MODEL { NAME meshA }\n";
  const std::string materials = "MATERIALCOUNT 1 MATERIAL { NAME matA BASEID txA }\n";
  struct Case {
    const char* what;
    std::string text;
    std::string messages;
    // Both counts include the block at which reading stopped. With a count of 2147483647 and one
    // good block, two meshes remain: the one read and the one that failed. The list thus grows
    // block by block and not by the declared count.
    std::size_t meshes;
    std::size_t textures;
  } cases[] = {
      {"no model count", "MODELS 1", "Error loading asset library file.  Expected 'MODELCOUNT'\n",
       0, 0},
      {"model count beyond the blocks", "MODELCOUNT 2147483647 MODEL { NAME meshA }\n",
       "Error loading asset library.  Expected 'MODEL {'\n", 2, 0},
      {"no texture count", model + "MATERIALCOUNT 0",
       "Error loading asset library file.  Expected 'TEXTURECOUNT'\n", 1, 0},
      {"bad texture", model + "TEXTURECOUNT 2 TEXTURE { NAME txA } TEXTURE { GLOSS }",
       "Unrecognized texture property, GLOSSError reading texture.\n", 1, 2},
      {"no material count", model + textures,
       "Error loading asset library file.  Expected 'MATERIALCOUNT'\n", 1, 1},
      {"bad material", model + textures + "MATERIALCOUNT 1 TEXTURE {", "Error reading material.\n",
       1, 1},
      {"animation count missing", model + textures + materials + "ANIMATIONCOUNT x",
       "Error loading asset library while reading 'ANIMATIONCOUNT'\n", 1, 1},
      {"animation keyword wrong", model + textures + materials + "ANIMATIONCOUNT 1 ANIM {",
       "Error loading asset library while reading ANIMATION\n", 1, 1},
      {"animation count beyond", model + textures + materials + "ANIMATIONCOUNT 2\n" + Animation,
       "Error loading asset library while reading ANIMATION\n", 1, 1},
  };
  for (const auto& c : cases) {
    AssetLibrary assets;
    EXPECT_FALSE(assets.load(write(c.text))) << c.what;
    EXPECT_EQ(newLogText(), c.messages) << c.what;
    EXPECT_EQ(assets.meshes().size(), c.meshes) << c.what;
    EXPECT_EQ(assets.textures().size(), c.textures) << c.what;
    // A failed load leaves material references unresolved.
    for (const Material& material : assets.materials()) {
      // In the three animation cases matA and its texture txA were both read in full, yet the
      // pointer is still null: references are resolved only once the whole file has been read.
      EXPECT_EQ(material.baseTexture(), nullptr) << c.what;
    }
  }
  // Stands outside the table because each case there writes its file first.
  AssetLibrary missing;
  EXPECT_FALSE(missing.load("nowhere/assetLibrary.txt"));
  EXPECT_EQ(newLogText(), "Error opening file nowhere/assetLibrary.txt\n");
}

// Names are looked up in an index made after the read: in a library of many names, each one is
// found where it first stands, a name given twice finds its first place, an unnamed block is
// found by no name, and what a failed load kept is found as well.
TEST_F(AssetLibraryTest, EveryNameIsFoundWhereItFirstStands) {
  // The names run from mat0 to mat299, which makes mat300 the first one that must miss.
  constexpr int Count = 300;
  std::string text =
      "MODELCOUNT 0 TEXTURECOUNT 0 MATERIALCOUNT " + std::to_string(Count + 3) + "\n";
  for (int index = 0; index < Count; ++index) {
    text += "MATERIAL { NAME mat" + std::to_string(index) + " }\n";
  }
  // These three blocks land at indexes 300, 301 and 302. The loop below still expects mat7 at
  // index 7, so an index in which a later duplicate replaced the earlier entry would fail there.
  text += "MATERIAL { NAME mat7 }\nMATERIAL { DIFFUSE 1 1 1 1 }\nMATERIAL { NAME matLast }\n";
  AssetLibrary assets;
  ASSERT_TRUE(assets.load(write(text)));
  ASSERT_EQ(assets.materials().size(), static_cast<std::size_t>(Count + 3));
  for (int index = 0; index < Count; ++index) {
    EXPECT_EQ(assets.findMaterial("mat" + std::to_string(index)),
              &assets.materials()[static_cast<std::size_t>(index)])
        << index;
  }
  EXPECT_EQ(assets.findMaterial("matLast"), &assets.materials().back());
  EXPECT_EQ(newLogText(), "");
  EXPECT_EQ(assets.findMaterial(""), nullptr);
  EXPECT_EQ(assets.findMaterial("mat300"), nullptr);
  EXPECT_EQ(newLogText(),
            "Warning: Couldn't find material  in asset library\n"
            "Warning: Couldn't find material mat300 in asset library\n");

  AssetLibrary broken;
  // The text ends after the models, so the load fails at the missing texture count with both
  // meshes already kept.
  EXPECT_FALSE(broken.load(write("MODELCOUNT 2 MODEL { NAME meshA }\nMODEL { NAME meshB }\n")));
  EXPECT_EQ(broken.findMesh("meshB"), &broken.meshes()[1]);
  newLogText();
}

}  // namespace
