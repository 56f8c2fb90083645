#include <gtest/gtest.h>

#include "math/Vector3.h"
#include "puzzle/Puzzle.h"
#include "puzzle/PuzzleRuntimeFixture.h"

namespace {

// The slide rule tries down last; a column whose only free space lies below takes it.
TEST_F(PuzzleRuntimeTest, PushDownAColumnTakesTheJammedClickedTileBackUpFirst) {
  load("column-jam.puzzle");
  puzzle->click(0);
  puzzle->update(Matrix4{}, 10);
  EXPECT_EQ(positionOf(0), 0) << "the clicked tile bumped back up";
  EXPECT_EQ(positionOf(1), 2);
  EXPECT_EQ(positionOf(2), 3);
  EXPECT_EQ(tileOnSpace(0), puzzle->tiles()[0].get());
  EXPECT_EQ(tileOnSpace(1), nullptr);
  EXPECT_EQ(tileOnSpace(2), puzzle->tiles()[1].get());
  EXPECT_EQ(tileOnSpace(3), puzzle->tiles()[2].get());
  EXPECT_EQ(host.moves, 1);
  EXPECT_NE(puzzle->tiles()[2]->power.driver, nullptr) << "the front gear meshes beside it";

  // Once the slide is over each tile stands where its space is.
  run(200);
  const Vector3 places[] = {{0, 0, 0}, {0, -2, 0}, {0, -3, 0}};
  for (int32_t tile = 0; tile < 3; ++tile) {
    const Vector3 location = puzzle->tiles()[static_cast<size_t>(tile)]->location();
    EXPECT_NEAR(location.x, places[tile].x, 1e-5f) << tile;
    EXPECT_NEAR(location.y, places[tile].y, 1e-5f) << tile;
    EXPECT_NEAR(location.z, places[tile].z, 1e-5f) << tile;
  }

  // Down into the free space below it, the clicked tile jams alone: the move is taken back.
  move(0);
  EXPECT_EQ(positionOf(0), 0);
  EXPECT_EQ(tileOnSpace(1), nullptr);
  EXPECT_EQ(host.moves, 1);

  // The middle tile has a free space above it now, and up is tried before down.
  move(1);
  EXPECT_EQ(positionOf(1), 1);
  EXPECT_EQ(tileOnSpace(2), nullptr);
  EXPECT_EQ(host.moves, 2);
  move(1);
  EXPECT_EQ(positionOf(1), 2) << "from space 1 the only free space is below";
  EXPECT_EQ(host.moves, 3);
}

}  // namespace
