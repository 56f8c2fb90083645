/*
 * Reads tiles from short text sections and checks what they hold, how their links are resolved and
 * how they move over time. Loading only stores references as written: meshes, materials, layer
 * links, gauges and chimes are looked up by separate calls afterwards, once the things they name
 * exist. The motion tests need no text; they place a tile or set its power state directly and step
 * it with explicit milliseconds. Failures are checked through return values, null links and the
 * text of the log.
 */
#include "mechanisms/Tile.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "assets/Material.h"
#include "assets/Mesh.h"
#include "mechanisms/GadgetBalloon.h"
#include "mechanisms/GadgetChime.h"
#include "mechanisms/GadgetGauge.h"
#include "mechanisms/GadgetGear.h"
#include "mechanisms/GadgetHammer.h"
#include "mechanisms/GadgetPipe.h"
#include "support/OpenTextFile.h"
#include "support/ProcessObjectsFixture.h"

namespace {

class TileTest : public ProcessObjectsTest {
 protected:
  // Reads consecutive tile sections from the text.
  std::vector<std::unique_ptr<Tile>> readTiles(const std::string& sections, int count) {
    OpenTextFile text(writeTempFile("tiles.txt", sections));
    std::vector<std::unique_ptr<Tile>> tiles;
    // One reader serves every tile, so each section starts where the one before it ended. A tile
    // that fails to load still stays in the list, which keeps the indices the tests use valid.
    for (int index = 0; index < count; ++index) {
      tiles.push_back(std::make_unique<Tile>());
      if (!tiles.back()->load(text.reader, GadgetServices{})) {
        loaded = false;
      }
    }
    return tiles;
  }
  // Cleared by a failed load and never set again by readTiles, so a test that reads on after a
  // failure has to reset it.
  bool loaded = true;
};

TEST_F(TileTest, ReadsPositionNameAndGadgets) {
  auto tiles = readTiles(
      "POSITION 4 LAYERCOUNT 2 NAME tileCrank\n"
      "GADGET gear { LAYER 0 }\nGADGET pipe { LAYER 1 }\n"
      "POSITION -1 LAYERCOUNT 1 GADGET geometry { }\n",
      2);
  ASSERT_TRUE(loaded) << loggedText();
  EXPECT_EQ(tiles[0]->position(), 4);
  EXPECT_EQ(tiles[0]->name(), "tileCrank");
  EXPECT_EQ(tiles[0]->layerCount(), 2);
  EXPECT_EQ(tiles[0]->gadget(1)->getType(), GadgetType::Pipe);
  EXPECT_EQ(tiles[1]->position(), -1);
  // LAYERCOUNT gives the number of gadgets, one here, so index 5 is past the end and yields null
  // instead of reading out of range.
  EXPECT_FALSE(tiles[1]->hasName());
  EXPECT_EQ(tiles[1]->gadget(5), nullptr);
  EXPECT_EQ(tiles[1]->highlightMark(), -1);
}

// The first text ends where a value is due, the second where a key or the closing brace is due.
// Both still count as loaded, and the layer read before the cut is kept. Nothing clears the log in
// between, so the expected list covers both reads.
TEST_F(TileTest, AGadgetBlockCutShortKeepsWhatItReadAndSaysSo) {
  auto tiles = readTiles("POSITION 0 LAYERCOUNT 1 GADGET gear { LAYER 3 ENGINESPEED", 1);
  EXPECT_TRUE(loaded);
  EXPECT_EQ(tiles[0]->gadget(0)->layer(), 3);
  auto cut = readTiles("POSITION 0 LAYERCOUNT 1 GADGET gear { LAYER 3", 1);
  EXPECT_TRUE(loaded);
  EXPECT_EQ(
      loggedMessages(),
      (std::vector<std::string>{"Warning: Unexpected end of file while reading a gadget block\n"}));
}

// A null message means that only the failure is checked, not its wording. LAYERCOUNT is binding:
// with a count of 2, one gadget followed by the end of the text fails just like a wrong keyword in
// the second place.
TEST_F(TileTest, MalformedSectionsFailWithTheirMessage) {
  struct Case {
    const char* section;
    const char* message;
  } cases[] = {
      {"POSITON 1 LAYERCOUNT 1", "Expected POSITION while loading Tile\n"},
      {"POSITION LAYERCOUNT 1", "Expected POSITION while loading Tile\n"},
      {"POSITION 1 LAYERS 1", "Expected LAYERCOUNT while loading Tile\n"},
      {"POSITION 1 LAYERCOUNT", "Expected LAYERCOUNT while loading Tile\n"},
      {"POSITION 1 LAYERCOUNT 2 GADGET gear { } GIZMO gear { }",
       "Expected GADGET while loading Tile\n"},
      {"POSITION 1 LAYERCOUNT 2 GADGET gear { }", "Expected GADGET while loading Tile\n"},
      {"POSITION 1 LAYERCOUNT 1 GADGET sprocket { }", "Unrecognized gadget type: sprocket\n"},
      {"POSITION 1 LAYERCOUNT 99999999 GADGET gear { }",
       "Error: LAYERCOUNT 99999999 out of range while loading Tile\n"},
      {"POSITION 1 LAYERCOUNT -1 GADGET gear { }",
       "Error: LAYERCOUNT -1 out of range while loading Tile\n"},
      {"POSITION 1 LAYERCOUNT 1 GADGET gear [ }", nullptr},
      {"POSITION 1 LAYERCOUNT 1 GADGET gear", nullptr},
  };
  for (const Case& c : cases) {
    // Several rows expect the same message, so one left from an earlier row would let a later row
    // pass.
    clearLogged();
    loaded = true;
    readTiles(c.section, 1);
    EXPECT_FALSE(loaded) << c.section;
    if (c.message != nullptr) {
      EXPECT_TRUE(logged(c.message)) << c.section << "\n" << loggedText();
    }
  }
}

// A reference is tried as an index first and as a name when no entry has that index; -1 means none
// and logs nothing. With three meshes, "2" gives meshes[2], while the twenty-digit number fits no
// index and is searched as a name. Names must match whole: "spokes" does not find "spoke".
TEST_F(TileTest, MeshAndMaterialReferences) {
  std::vector<Mesh> meshes(3);
  meshes[0].setName("0wheel");
  meshes[1].setName("17");
  meshes[2].setName("spoke");
  std::vector<Material> materials(1);
  materials[0].setName("brass");
  auto tiles = readTiles(
      "POSITION 0 LAYERCOUNT 6\n"
      "GADGET gear { MESHID -1 MATERIAL brass }\n"
      "GADGET gear { MESHID 2 MATERIAL 0 }\n"
      "GADGET gear { MESHID 17 }\n"
      "GADGET gear { MESHID 99999999999999999999 }\n"
      "GADGET gear { MESHID spoke MATERIAL walnut }\n"
      "GADGET gear { MESHID spokes }\n",
      1);
  ASSERT_TRUE(loaded);
  Tile& tile = *tiles[0];
  // One missing name makes the result false but does not stop the rest from being resolved. The
  // log shows the order: both mesh messages come before the one for walnut, although walnut
  // belongs to an earlier gadget than spokes.
  EXPECT_FALSE(tile.resolveReferences(meshes, materials));
  EXPECT_EQ(tile.gadget(0)->mesh(), nullptr);
  EXPECT_EQ(tile.gadget(0)->material(), &materials[0]);
  EXPECT_EQ(tile.gadget(1)->mesh(), &meshes[2]);
  EXPECT_EQ(tile.gadget(1)->material(), &materials[0]);
  // Index 17 lies beyond the list, so the name is searched.
  EXPECT_EQ(tile.gadget(2)->mesh(), &meshes[1]);
  EXPECT_EQ(tile.gadget(3)->mesh(), nullptr);
  EXPECT_EQ(tile.gadget(4)->mesh(), &meshes[2]);
  EXPECT_EQ(tile.gadget(5)->mesh(), nullptr);
  EXPECT_EQ(loggedMessages(),
            (std::vector<std::string>{
                "The mesh '99999999999999999999' could not be found for this tile.\n",
                "The mesh 'spokes' could not be found for this tile.\n",
                "The material 'walnut' could not be found for this tile.\n"}));

  std::vector<Mesh> shortList(1);
  auto lone = readTiles("POSITION 0 LAYERCOUNT 1 GADGET gear { MESHID 17 }", 1);
  EXPECT_FALSE(lone[0]->resolveReferences(shortList, {}));
  EXPECT_TRUE(logged("The mesh '17' could not be found for this tile.\n"));

  // Everything found, or nothing named, is a success; a missing material alone is a failure.
  clearLogged();
  auto found = readTiles(
      "POSITION 0 LAYERCOUNT 3 GADGET gear { MESHID spoke MATERIAL brass } GADGET gear { }"
      " GADGET gear { MESHID -1 MATERIAL -1 }",
      1);
  EXPECT_TRUE(found[0]->resolveReferences(meshes, materials));
  auto unmatched = readTiles("POSITION 0 LAYERCOUNT 1 GADGET gear { MATERIAL walnut }", 1);
  EXPECT_FALSE(unmatched[0]->resolveReferences(meshes, materials));
  EXPECT_EQ(
      loggedMessages(),
      (std::vector<std::string>{"The material 'walnut' could not be found for this tile.\n"}));
}

// An engine speed of 0 does not make an engine, so gear 1 is found, not gear 0. The gauge marked
// SOURCE is passed over as a source pipe, yet it does count as a pipe in the search by layer,
// where it comes before gadget 4 on the same layer.
TEST_F(TileTest, FindsEnginesSourcesAndLayerLinks) {
  auto tiles = readTiles(
      "POSITION 0 LAYERCOUNT 5\n"
      "GADGET gear { ENGINESPEED 0 }\n"
      "GADGET gear { ENGINESPEED 2.5 }\n"
      "GADGET gauge { LAYER 2 SOURCE true }\n"
      "GADGET pipe { LAYER 3 SOURCE true LAYERCONNECT 2 2 9 }\n"
      "GADGET pipe { LAYER 2 }\n",
      1);
  ASSERT_TRUE(loaded);
  Tile& tile = *tiles[0];
  EXPECT_EQ(tile.findEngineGear(), 1);
  EXPECT_EQ(tile.findSourcePipe(), 3);
  EXPECT_EQ(tile.findPipeByLayer(2), tile.gadget(2));
  EXPECT_EQ(tile.findPipeByLayer(7), nullptr);
  // LAYERCONNECT starts with its count: "2 2 9" is two links, to layers 2 and 9. The missing layer
  // 9 keeps its place as a null entry, so users of the links must expect null. The 6 passed in is
  // the tile number the warning reports.
  tile.resolveLayerLinks(6);
  const auto* pipe = static_cast<const GadgetPipe*>(tile.gadget(3));
  EXPECT_EQ(pipe->linkedPipes(),
            (std::vector<GadgetPipe*>{static_cast<GadgetPipe*>(tile.gadget(2)), nullptr}));
  EXPECT_TRUE(logged("WARNING in LayerConnect: Failed to find pipe at tile 6, layer 9"));
}

// STEAMPOWER names a tile and a gadget index, CHIMETILE a tile and a layer: "0 4" finds the chime
// on layer 4, which is gadget 1. Each bad link stays null and logs its own message.
TEST_F(TileTest, WiresSteamPowerAndHammerChimes) {
  auto tiles = readTiles(
      "POSITION 0 LAYERCOUNT 2 GADGET gauge { } GADGET chime { LAYER 4 }\n"
      "POSITION 1 LAYERCOUNT 7\n"
      "GADGET gear { STEAMPOWER 0 0 }\n"
      "GADGET gear { STEAMPOWER 0 1 }\n"
      "GADGET balloon { STEAMPOWER 5 0 }\n"
      "GADGET balloon { STEAMPOWER 0 -3 }\n"
      "GADGET hammer { CHIMETILE 0 4 }\n"
      "GADGET hammer { CHIMETILE 0 3 }\n"
      "GADGET hammer { CHIMETILE 8 4 }\n",
      2);
  ASSERT_TRUE(loaded) << loggedText();
  // Wiring looks into other tiles, so it runs only after the whole list has been read.
  for (const auto& tile : tiles) {
    tile->wireGadgets(tiles);
  }
  const Tile& wired = *tiles[1];
  EXPECT_EQ(static_cast<const GadgetGear*>(wired.gadget(0))->steamGauge(), tiles[0]->gadget(0));
  EXPECT_EQ(static_cast<const GadgetGear*>(wired.gadget(1))->steamGauge(), nullptr);
  EXPECT_EQ(static_cast<const GadgetBalloon*>(wired.gadget(2))->gauge(), nullptr);
  EXPECT_EQ(static_cast<const GadgetBalloon*>(wired.gadget(3))->gauge(), nullptr);
  EXPECT_EQ(static_cast<const GadgetHammer*>(wired.gadget(4))->chime(), tiles[0]->gadget(1));
  EXPECT_EQ(static_cast<const GadgetHammer*>(wired.gadget(5))->chime(), nullptr);
  EXPECT_EQ(
      loggedMessages(),
      (std::vector<std::string>{"STEAMPOWER source does not point to a gauge\n",
                                "STEAMPOWER link to tile 5, gadget 0 names no gadget\n",
                                "STEAMPOWER link to tile 0, gadget -3 names no gadget\n",
                                "Warning: chime not found in GadgetHammer::initChime\n",
                                "Warning: chimeTile out of bounds in GadgetHammer::initChime\n"}));
}

// A slide takes 150 ms, so 75 ms covers half of the way from 0 to 2. The slide back starts at 1
// and is at 0.5 after another 75 ms; the 100 ms step then overshoots the end and must land exactly
// on the target.
TEST_F(TileTest, SlidesAndBumps) {
  Tile tile;
  const Quaternion start;
  const Quaternion turned = quaternionFromAxisAngle({0, 0, 1}, 1.0f);
  tile.place(start, {0, 0, 0});

  tile.slideTo(turned, {2, 0, 0});
  tile.update(identity(), 75);
  EXPECT_FLOAT_EQ(tile.location().x, 1.0f);
  // A second slide starts from where the first has got to.
  tile.slideTo(start, {0, 0, 0});
  tile.update(identity(), 75);
  EXPECT_FLOAT_EQ(tile.location().x, 0.5f);
  tile.update(identity(), 100);
  EXPECT_EQ(tile.location(), (Vector3{0, 0, 0}));
  EXPECT_FALSE(tile.isSliding());

  tile.place(turned, {4, 0, 0});
  // A bump goes out and returns within the same 150 ms: one unit out at 75 ms, still off its place
  // at 125, and back at 150 with the exact location and orientation it started from.
  tile.bumpToward(start, {6, 0, 0});
  tile.update(identity(), 75);
  EXPECT_FLOAT_EQ(tile.location().x, 5.0f);
  EXPECT_TRUE(tile.isSliding());
  tile.update(identity(), 50);
  EXPECT_GT(tile.location().x, 4.0f);
  tile.update(identity(), 25);
  EXPECT_EQ(tile.location(), (Vector3{4, 0, 0}));
  EXPECT_EQ(tile.orientation(), turned);
  EXPECT_FALSE(tile.isSliding());
}

TEST_F(TileTest, GearsAndHammersTurnWithTheTile) {
  auto tiles = readTiles(
      "POSITION 0 LAYERCOUNT 3 GADGET gear { TRANSLATE 1 0 0 } GADGET pipe { TRANSLATE 1 0 0 }"
      " GADGET hammer { }",
      1);
  ASSERT_TRUE(loaded);
  Tile& tile = *tiles[0];
  EXPECT_EQ(tile.gadgetMatrix(*tile.gadget(0)), tile.gadget(0)->transform().matrix());
  // A quarter turn about the y axis takes (1, 0, 0) to (0, 0, -1), and the gear's translation then
  // gives (1, 0, -1). The gear thus spins about its own centre, not the tile's. The pipe ignores
  // the angle and only translates the point to (2, 0, 0).
  tile.power.angle = 1.5707964f;
  const Vector3 gearPoint = transformPoint(tile.gadgetMatrix(*tile.gadget(0)), {1, 0, 0});
  EXPECT_NEAR(gearPoint.x, 1.0f, 1e-5f);
  EXPECT_NEAR(gearPoint.z, -1.0f, 1e-5f);
  const Vector3 pipePoint = transformPoint(tile.gadgetMatrix(*tile.gadget(1)), {1, 0, 0});
  EXPECT_EQ(pipePoint, (Vector3{2, 0, 0}));
  EXPECT_NE(tile.gadgetMatrix(*tile.gadget(2)), tile.gadget(2)->transform().matrix());
}

// After 25 of 100 ms a quarter of the turn is done. The 200 ms step is longer than the 75 ms left,
// so only the remaining 0.75 may be added; otherwise the angle would run past 1.
TEST_F(TileTest, AlignmentTurnSpreadsOverItsTime) {
  Tile tile;
  tile.power.pendingTurn = 1.0f;
  tile.power.turnTimeLeftMs = 100;
  tile.update(identity(), 25);
  EXPECT_FLOAT_EQ(tile.power.angle, 0.25f);
  tile.update(identity(), 200);
  EXPECT_FLOAT_EQ(tile.power.angle, 1.0f);
  EXPECT_FLOAT_EQ(tile.power.pendingTurn, 0.0f);
}

}  // namespace
