/*
 * Loads one tile with a gear, a pipe and a hidden geometry gadget, hands them a mesh and a
 * material by pointer, then draws the tile once and checks the GL error state and the log. The
 * mesh and material are declared before the tile, so they outlive the gadgets that point at them.
 */
#include <gtest/gtest.h>

#include "assets/Material.h"
#include "assets/Mesh.h"
#include "mechanisms/MeshFixture.h"
#include "mechanisms/Tile.h"
#include "support/GlContext.h"
#include "support/OpenTextFile.h"

namespace {

class TileDrawTest : public GlContextTest {};

TEST_F(TileDrawTest, DrawsTurningGearsAndWarnsOfAMissingMaterial) {
  Mesh box;
  ASSERT_TRUE(loadBoxMesh(tempFolder() / "box.strip", 0.5f, box)) << loggedText();
  Material brass;
  OpenTextFile text(
      writeTempFile("tile.txt",
                    "POSITION 0 LAYERCOUNT 3 GADGET gear { TRANSLATE 0 0 -6 }"
                    " GADGET pipe { TRANSLATE 1 0 -6 } GADGET geometry { VISIBLE false }"));
  Tile tile;
  ASSERT_TRUE(tile.load(text.reader, GadgetServices{}));
  tile.gadget(0)->setMesh(&box);
  tile.gadget(0)->setMaterial(&brass);
  tile.gadget(1)->setMesh(&box);
  tile.gadget(2)->setMesh(&box);
  tile.gadget(2)->setMaterial(&brass);
  // A nonzero angle puts a turn into the gear's matrix, so the draw does not use the bare
  // transform alone.
  tile.power.angle = 0.5f;
  const GadgetView view{identity(), {}};
  tile.draw(true, identity(), true, view);
  EXPECT_TRUE(noGlError());
  EXPECT_FALSE(brass.highlighted());
  // The pipe has a mesh and no material; the hidden geometry is never drawn.
  EXPECT_EQ(
      loggedMessages(),
      (std::vector<std::string>{"WARNING: Call to Gadget::draw with null mesh or material\n"}));
}

}  // namespace
