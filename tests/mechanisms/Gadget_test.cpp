/*
 * Checks how gadget blocks in a tile's text become gadget objects, and two services that work on
 * any gadget: hiding behind occluders and marking visits. Most tests pass a section to readTile,
 * which writes it to a file, loads a Tile with the fixture's services and records the result in
 * loaded. They then inspect the gadgets by index, in the order of their blocks, and the logged
 * messages. A block can go wrong while its tile still loads, so the tests look at loaded, the
 * gadget's state and the log separately.
 */
#include "mechanisms/Gadget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "assets/AssetLibrary.h"
#include "assets/Occluder.h"
#include "mechanisms/GadgetBalloon.h"
#include "mechanisms/GadgetChime.h"
#include "mechanisms/GadgetGauge.h"
#include "mechanisms/GadgetGear.h"
#include "mechanisms/GadgetGeometry.h"
#include "mechanisms/GadgetHammer.h"
#include "mechanisms/GadgetPipe.h"
#include "mechanisms/GadgetScroller.h"
#include "mechanisms/MeshFixture.h"
#include "mechanisms/Tile.h"
#include "support/OpenTextFile.h"
#include "support/ProcessObjectsFixture.h"

namespace {

class GadgetTest : public ProcessObjectsTest {
 protected:
  // Reads one tile section holding the given gadget blocks.
  std::unique_ptr<Tile> readTile(const std::string& section) {
    OpenTextFile text(writeTempFile("tile.txt", section));
    auto tile = std::make_unique<Tile>();
    // The services are handed over during the load, so a test that wants an asset library must set
    // it before calling readTile. The tile is returned whatever the result, which is why callers
    // check loaded themselves.
    loaded = tile->load(text.reader, services);
    return tile;
  }
  GadgetServices services;
  bool loaded = false;
};

// Runs one block through all the kinds listed, so a keyword shared by them can't be dropped from
// one kind unnoticed. The commented TRANSLATE 9 9 9 must have no effect; if it were read, the
// position would not be 1 2 3. LAYER 3 is accepted with LAYERCOUNT 1, since the count is the
// number of gadget blocks and not a bound on their layers.
TEST_F(GadgetTest, EveryKindIsCreatedAndReadsTheCommonKeywords) {
  struct Case {
    const char* type;
    GadgetType kind;
  } cases[] = {
      {"geometry", GadgetType::Geometry}, {"gear", GadgetType::Gear},
      {"hammer", GadgetType::Hammer},     {"chime", GadgetType::Chime},
      {"pipe", GadgetType::Pipe},         {"gauge", GadgetType::Gauge},
      {"balloon", GadgetType::Balloon},   {"scroller", GadgetType::Scroller},
  };
  for (const Case& c : cases) {
    auto tile = readTile(std::string("POSITION 0 LAYERCOUNT 1 GADGET ") + c.type +
                         " {\n  LAYER 3\n  # TRANSLATE 9 9 9 is a comment\n"
                         "  MESHID wheel\n  MATERIAL brass\n  TRANSLATE 1 2 3\n}\n");
    ASSERT_TRUE(loaded) << c.type;
    const Gadget* gadget = tile->gadget(0);
    ASSERT_NE(gadget, nullptr) << c.type;
    EXPECT_EQ(gadget->getType(), c.kind);
    EXPECT_EQ(gadget->layer(), 3);
    EXPECT_EQ(gadget->meshName(), "wheel");
    EXPECT_EQ(gadget->materialName(), "brass");
    EXPECT_EQ(gadget->transform().position(), (Vector3{1, 2, 3}));
    // Element 13 is the y translation of a column-major matrix, so the matrix already follows the
    // position after reading, with no update call.
    EXPECT_EQ(gadget->transform().matrix().m[13], 2.0f);
    // No visit pass has marked the gadget yet.
    EXPECT_EQ(gadget->visitStamp(), -1);
  }
  EXPECT_EQ(loggedText(), "");
}

TEST_F(GadgetTest, AnEmptyBlockGivesAPlainGadgetOnLayerZero) {
  auto tile = readTile("POSITION 0 LAYERCOUNT 1 GADGET geometry { }");
  ASSERT_TRUE(loaded);
  const Gadget* gadget = tile->gadget(0);
  EXPECT_EQ(gadget->layer(), 0);
  EXPECT_EQ(gadget->mesh(), nullptr);
  EXPECT_FALSE(gadget->meshName().has_value());
  // With a null view the answer is occluded, even for a gadget that has no mesh.
  EXPECT_TRUE(gadget->isOccluded(identity(), nullptr));
}

TEST_F(GadgetTest, RotationsApplyInFileOrder) {
  auto tile = readTile(
      "POSITION 0 LAYERCOUNT 1 GADGET gear { ROTATE 0 1 0 1.5707964 ROTATE 1 0 0 1.5707964 }");
  ASSERT_TRUE(loaded);
  const Quaternion first = quaternionFromAxisAngle({0, 1, 0}, 1.5707964f);
  const Quaternion second = quaternionFromAxisAngle({1, 0, 0}, 1.5707964f);
  // The right-hand operand turns first, so each later ROTATE is multiplied in from the left.
  const Quaternion expected = multiply(second, first);
  const Quaternion& read = tile->gadget(0)->transform().orientation();
  EXPECT_FLOAT_EQ(read.w, expected.w);
  EXPECT_FLOAT_EQ(read.x, expected.x);
  EXPECT_FLOAT_EQ(read.y, expected.y);
  EXPECT_FLOAT_EQ(read.z, expected.z);
  // Turned about Y first, then X: +x goes to -z, then to +y.
  const Vector3 turned = transformDirection(tile->gadget(0)->transform().matrix(), {1, 0, 0});
  // The order shows here: turning about X first would leave +x where it is, and the turn about Y
  // would then take it to -z, giving y = 0 instead of 1.
  EXPECT_NEAR(turned.y, 1.0f, 1e-5f);
}

// SCALE on a gear or balloon changes the library's own mesh, which other gadgets share, so the
// factors multiply: 2 from the gear and 2 from the balloon make 4. The pipe's 5 has no effect
// because its SCALE comes before LIBMESH, when there is no mesh to grow. The chime's 3 does not
// reach the shared mesh either.
TEST_F(GadgetTest, ScaleGrowsASharedLibraryMeshOncePerGadget) {
  const auto library = writeTempFile(
      "library.txt", "MODELCOUNT 1\nMODEL {\n MESH " + fixturePath("assets/cube.obj") +
                         "\n NAME meshBox\n}\nTEXTURECOUNT 0\nMATERIALCOUNT 0\n");
  AssetLibrary assets;
  ASSERT_TRUE(assets.load(library.string())) << loggedText();
  services.assets = &assets;
  // Copied before the tile is read, because the load changes the bounds of this same mesh.
  const Vector3 readMinimum = assets.findMesh("meshBox")->boundsMin();
  const Vector3 readMaximum = assets.findMesh("meshBox")->boundsMax();
  auto tile = readTile(
      "POSITION 0 LAYERCOUNT 4\n"
      "GADGET gear { LIBMESH meshBox SCALE 2 2 2 }\n"
      "GADGET pipe { SCALE 5 5 5 LIBMESH meshBox }\n"
      "GADGET chime { LIBMESH meshBox SCALE 3 3 3 }\n"
      "GADGET balloon { LIBMESH meshBox SCALE 2 2 2 LIBMATERIAL matNone }\n");
  ASSERT_TRUE(loaded);
  const Mesh* mesh = assets.findMesh("meshBox");
  EXPECT_EQ(tile->gadget(0)->mesh(), mesh);
  EXPECT_EQ(tile->gadget(3)->mesh(), mesh);
  EXPECT_EQ(mesh->boundsMax(), readMaximum * 4.0f);
  EXPECT_EQ(mesh->boundsMin(), readMinimum * 4.0f);
  // An unknown material name leaves the pointer null and logs a warning; the tile still loads.
  EXPECT_EQ(tile->gadget(3)->material(), nullptr);
  EXPECT_TRUE(logged("Warning: Couldn't find material matNone in asset library\n"));
}

// A gear the library has no mesh for would be played invisible: the gadget keeps the name for
// the puzzle's reader, which refuses the puzzle. Without a library nothing is missed.
TEST_F(GadgetTest, ALibraryMeshTheLibraryLacksIsKeptByName) {
  AssetLibrary assets;
  // This library was never loaded, so it has no mesh of any name.
  services.assets = &assets;
  auto tile = readTile("POSITION 0 LAYERCOUNT 1 GADGET gear { LIBMESH meshGear }");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(tile->gadget(0)->missingLibraryMesh(), std::optional<std::string>("meshGear"));
  EXPECT_TRUE(logged("Warning: Couldn't find mesh meshGear in asset library\n"));
  // With no library the name is not reported as missing, so a reader that has no assets at all
  // does not refuse the puzzle.
  services.assets = nullptr;
  auto headless = readTile("POSITION 0 LAYERCOUNT 1 GADGET gear { LIBMESH meshGear }");
  EXPECT_EQ(headless->gadget(0)->missingLibraryMesh(), std::nullopt);
}

// The warnings read the same as for a library that lacks the names, and the load still succeeds
// with a null mesh.
TEST_F(GadgetTest, LibraryNamesWithoutALibraryAreWarned) {
  auto tile =
      readTile("POSITION 0 LAYERCOUNT 1 GADGET gear { LIBMESH meshGear LIBMATERIAL matGear }");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(tile->gadget(0)->mesh(), nullptr);
  EXPECT_TRUE(logged("Warning: Couldn't find mesh meshGear in asset library\n"));
  EXPECT_TRUE(logged("Warning: Couldn't find material matGear in asset library\n"));
}

TEST_F(GadgetTest, UnknownKeywordsFailTheBlockWithTheKindsMessage) {
  struct Case {
    const char* type;
    const char* message;
  } cases[] = {
      {"geometry", "Unrecognized geometry property, WOBBLE\n"},
      {"gear", "Unrecognized gear property, WOBBLE"},
      {"hammer", "Unrecognized hammer property, WOBBLE\n"},
      {"chime", "Unrecognized chime property, WOBBLE\n"},
      {"pipe", "Unrecognized pipe property, WOBBLE"},
      {"gauge", "Unrecognized gauge property, WOBBLE"},
      {"balloon", "Unrecognized balloon property, WOBBLE"},
      {"scroller", "Unrecognized scroller property, WOBBLE\n"},
  };
  for (const Case& c : cases) {
    // Empties the log, so each kind is judged on its own message only.
    clearLogged();
    // The failed block does not fail the tile; the reader goes on from where the block
    // stopped, so the rest of this block is read as the tile's next tokens.
    auto tile = readTile(std::string("POSITION 0 LAYERCOUNT 1 GADGET ") + c.type +
                         " { LAYER 2 WOBBLE LAYER 5 }");
    EXPECT_TRUE(loaded) << c.type;
    // Keywords before the unknown one keep their effect and the gadget stays in the tile. LAYER 5
    // comes after the block was given up, so it does not change the layer.
    EXPECT_EQ(tile->gadget(0)->layer(), 2);
    EXPECT_TRUE(logged(c.message)) << c.type << ": " << loggedText();
  }
}

// Reads one gadget of each kind with the keywords that link it to others. Some take several
// numbers: STEAMPOWER 3 1 is tile 3, gadget 1, and CHIMETILE 1 2 is reference 1, layer 2. The
// casts below depend on the order of the blocks, so a block added in the middle shifts every index
// after it.
TEST_F(GadgetTest, KindKeywordsTheWiringNeeds) {
  auto tile = readTile(
      "POSITION 2 LAYERCOUNT 8\n"
      "GADGET gear { ENGINESPEED 1.5 STEAMPOWER 3 1 SOUNDID 4 }\n"
      "GADGET pipe { LAYER 1 SOURCE true LAYERCONNECT 2 4 6 }\n"
      "GADGET gauge { LAYER 4 SOURCE false }\n"
      "GADGET hammer { POWERSOURCE 7 POWERANGLE 0.5 CHIMETILE 1 2 }\n"
      "GADGET chime { SOUNDID 3 RINGVECTOR 0 0.1 0 }\n"
      "GADGET balloon { STEAMPOWER 0 2 }\n"
      "GADGET scroller { LIBSTRING strCredits }\n"
      "GADGET geometry { VISIBLE false ANIMATE spin SCALE 2 2 2 }\n");
  ASSERT_TRUE(loaded) << loggedText();
  const auto* gear = static_cast<const GadgetGear*>(tile->gadget(0));
  EXPECT_EQ(gear->engineSpeed(), 1.5f);
  EXPECT_EQ(gear->steamPowerTile(), 3);
  EXPECT_EQ(gear->steamPowerGadget(), 1);
  EXPECT_EQ(gear->soundId(), 4);
  const auto* pipe = static_cast<const GadgetPipe*>(tile->gadget(1));
  EXPECT_TRUE(pipe->isSource());
  // The first number of LAYERCONNECT is the count, so 2 4 6 gives the two links 4 and 6.
  EXPECT_EQ(pipe->layerLinks(), (std::vector<int32_t>{4, 6}));
  EXPECT_FALSE(static_cast<const GadgetGauge*>(tile->gadget(2))->isSource());
  const auto* hammer = static_cast<const GadgetHammer*>(tile->gadget(3));
  // The load tells the hammer which tile holds it; the text has no keyword for that.
  EXPECT_EQ(hammer->ownerTile(), tile.get());
  // The block names no display mode, so 9 is what a hammer has without one.
  EXPECT_EQ(hammer->displayMode(), 9);
  EXPECT_EQ(hammer->powerSource(), 7);
  EXPECT_EQ(hammer->chimeReference(), 1);
  EXPECT_EQ(hammer->chimeLayer(), 2);
  EXPECT_FALSE(hammer->dynamicChime());
  EXPECT_EQ(static_cast<const GadgetChime*>(tile->gadget(4))->soundId(), 3);
  EXPECT_EQ(static_cast<const GadgetBalloon*>(tile->gadget(5))->steamPowerGadget(), 2);
  EXPECT_EQ(static_cast<const GadgetScroller*>(tile->gadget(6))->textName(), "strCredits");
  EXPECT_TRUE(tile->gadget(7)->isHidden());
}

// The count of 2000000000 still fits a 32-bit integer, so it is the range check that refuses it
// and not the number parsing. No links are stored, and the tile itself still loads.
TEST_F(GadgetTest, AbsurdLayerLinkCountsFailTheBlock) {
  auto tile = readTile("POSITION 0 LAYERCOUNT 1 GADGET pipe { LAYERCONNECT 2000000000 1 }");
  EXPECT_TRUE(loaded);
  EXPECT_TRUE(static_cast<const GadgetPipe*>(tile->gadget(0))->layerLinks().empty());
  EXPECT_TRUE(logged("Error: LAYERCONNECT count 2000000000 out of range\n"));
}

TEST_F(GadgetTest, OccludersHideWholeBoxesBehindThem) {
  Mesh box;
  ASSERT_TRUE(loadBoxMesh(tempFolder() / "box.strip", 0.5f, box)) << loggedText();
  GadgetGeometry gadget;
  gadget.setMesh(&box);
  OpenTextFile text(
      writeTempFile("occluder.txt", "OCCLUDER 4 { -1 -1 -5 1 -1 -5 1 1 -5 -1 1 -5 }"));
  std::vector<Occluder> occluders(1);
  ASSERT_TRUE(occluders[0].readBlock(text.reader));
  // Occlusion is judged from the eye, here at the origin, so the occluder is brought up to date
  // before the view is used.
  occluders[0].update({0, 0, 0}, identity());
  const GadgetView view{identity(), occluders};
  // Seen from the origin, the 2 by 2 square at z = -5 covers x and y from -1.9 to 1.9 at z = -9.5,
  // the box's near face. The box reaches only 0.5 each way, so all of it is hidden. At z = -2 it
  // stands in front of the square.
  EXPECT_TRUE(gadget.isOccluded(translation(0, 0, -10), &view));
  EXPECT_FALSE(gadget.isOccluded(translation(0, 0, -2), &view));
  // Without a puzzle to show it nothing is drawn.
  EXPECT_TRUE(gadget.isOccluded(translation(0, 0, -10), nullptr));
  const GadgetView open{identity(), {}};
  EXPECT_FALSE(gadget.isOccluded(translation(0, 0, -10), &open));
}

// Starting a new pass is enough to make old marks void, with no step that resets the gadgets.
// Marking one gadget says nothing about another.
TEST(VisitPassTest, MarksOnlyCountInTheirOwnPass) {
  GadgetGear first;
  GadgetGear second;
  VisitPass pass;
  pass.start();
  EXPECT_FALSE(pass.isVisited(first));
  pass.mark(first);
  EXPECT_TRUE(pass.isVisited(first));
  EXPECT_FALSE(pass.isVisited(second));
  pass.start();
  EXPECT_FALSE(pass.isVisited(first));
}

}  // namespace
