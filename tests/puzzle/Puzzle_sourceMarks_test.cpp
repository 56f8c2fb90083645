#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "mechanisms/GadgetPipe.h"
#include "puzzle/PuzzleRuntimeFixture.h"
#include "puzzle/ViewPuzzle.h"

namespace {

class SourceMarksTest : public view_puzzle::ViewPuzzleTest {
 protected:
  // The one mark the source on the tile shows, in the pipe's space.
  Vector3 markOf(int32_t tile) const {
    const auto* pipe =
        static_cast<const GadgetPipe*>(puzzle->tiles()[static_cast<std::size_t>(tile)]->gadget(0));
    const std::vector<SymbolPlate> plates = pipe->symbolPlates();
    EXPECT_EQ(plates.size(), 1u) << "tile " << tile;
    return plates.empty() ? Vector3{} : plates[0].point;
  }
};

// The red source's pipe stands 0.12 before its tile; the box over it reaches from z -0.9 to
// -0.1, so its mark goes 0.015 before the box's front, -0.795 in the pipe's space. The blue
// source's box lies behind the board and leaves its mark on the valve.
TEST_F(SourceMarksTest, AMarkGoesOnTheFrontOfWhatStandsBeforeTheValveAndFollowsTheTile) {
  constexpr Vector3 OnValve = GadgetPipe::ValveMarkPoint;
  constexpr Vector3 OnBox{0.0f, 0.0f, -0.795f};
  const struct {
    const char* step;
    int32_t click;
    int32_t redSpace;
    Vector3 red;
  } steps[] = {
      {"as loaded", -1, 0, OnBox},
      {"slid out from under the box", 0, 1, OnValve},
      {"slid back under it", 0, 0, OnBox},
  };
  load("source-marks.puzzle");
  for (const auto& step : steps) {
    if (step.click != -1) {
      move(step.click);
    }
    ASSERT_EQ(positionOf(0), step.redSpace) << step.step;
    const Vector3 red = markOf(0);
    EXPECT_NEAR(red.x, step.red.x, 1e-4f) << step.step;
    EXPECT_NEAR(red.y, step.red.y, 1e-4f) << step.step;
    EXPECT_NEAR(red.z, step.red.z, 1e-4f) << step.step;
    EXPECT_EQ(markOf(1), OnValve) << step.step;
  }
}

}  // namespace
