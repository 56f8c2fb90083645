/*
 * Loads three geometry tiles that share one cube mesh and checks that VISIBLE decides both the
 * display mode and whether a picking ray can hit the tile.
 */
#include "mechanisms/GadgetGeometry.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "assets/Mesh.h"
#include "mechanisms/Tile.h"
#include "support/OpenTextFile.h"
#include "support/ProcessObjectsFixture.h"

namespace {

class GadgetGeometryTest : public ProcessObjectsTest {};

TEST_F(GadgetGeometryTest, VisibleFalseHidesFromDrawingAndPicking) {
  std::vector<Mesh> meshes(1);
  ASSERT_TRUE(meshes[0].loadObj(fixturePath("assets/cube.obj"))) << loggedText();
  OpenTextFile text(writeTempFile(
      "geometry.txt",
      "POSITION 0 LAYERCOUNT 1 GADGET geometry { MESHID 0 VISIBLE true ANIMATE spin }\n"
      "POSITION 1 LAYERCOUNT 1 GADGET geometry { MESHID 0 VISIBLE False }\n"
      "POSITION 2 LAYERCOUNT 1 GADGET geometry { MESHID 0 SCALE 5 5 5 VISIBLE false }\n"));
  // The cases follow the order of the tiles in the text, because one reader runs on from tile to
  // tile.
  struct Case {
    bool hidden;
  } cases[] = {{false}, {false}, {true}};
  for (const Case& c : cases) {
    Tile tile;
    ASSERT_TRUE(tile.load(text.reader, GadgetServices{})) << loggedText();
    tile.resolveReferences(meshes, {});
    const Gadget& geometry = *tile.gadget(0);
    // Only the exact word "false" hides.
    EXPECT_EQ(geometry.isHidden(), c.hidden) << tile.position();
    EXPECT_EQ(geometry.displayMode(), c.hidden ? Gadget::HiddenDisplayMode : 0);
    // The ray starts at z = 10 and runs towards negative z, so it meets the cube's face at z = 1
    // after 10 - 1 = 9 units. A hidden tile gives -1 instead, although the ray and mesh are the
    // same.
    const float distance = tile.pickDistance({0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, -1.0f});
    if (c.hidden) {
      EXPECT_EQ(distance, -1.0f);
    } else {
      EXPECT_NEAR(distance, 9.0f, 1e-4f);
    }
  }
  // SCALE is read and ignored: the shared mesh keeps its size.
  EXPECT_EQ(meshes[0].boundsMax().x, 1.0f);
  EXPECT_TRUE(loggedMessages().empty()) << loggedText();
}

}  // namespace
