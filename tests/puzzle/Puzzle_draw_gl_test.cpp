#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "puzzle/ViewPuzzle.h"
#include "support/GlContext.h"

namespace {

using namespace view_puzzle;

using Pixel = std::array<int, 3>;

// A 4:3 viewport in the bottom rows of the 64 x 64 test window.
constexpr platform::Viewport Screen{0, 0, 64, 48};

// The wood material lit by an ambient light of 1 alone: its ambient colour, brightened by its
// highlight of 1.25 with the warm glow added, and tinted by wood.tga (red halved) once the
// texture is loaded.
constexpr Pixel Wood = {128, 102, 77};
constexpr Pixel LitWood = {220, 171, 109};
constexpr Pixel TexturedWood = {64, 102, 77};
constexpr Pixel Black = {0, 0, 0};

// Draws row.puzzle as a frame does: the game's face culling and depth test, a light that gives
// every face its material's ambient colour, the camera, then the tiles over black.
class PuzzleDrawTest : public GlContextTest {
 protected:
  void SetUp() override {
    GlContextTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    folder_.emplace(tempFolder());
    glViewport(Screen.x, Screen.y, Screen.width, Screen.height);
    useFlatScene();
    puzzle = std::make_unique<Puzzle>();
    ASSERT_TRUE(puzzle->load(fixturePath(Fixture))) << loggedText();
  }

  // The GL textures go while their context is still current.
  void TearDown() override {
    puzzle.reset();
    folder_.reset();
    GlContextTest::TearDown();
  }

  void drawFrame() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    puzzle->computeCamera(Screen, false);
    puzzle->draw(puzzle->cameraRotation(), Screen, false);
    glFinish();
    glReadPixels(Screen.x, Screen.y, Screen.width, Screen.height, GL_RGB, GL_UNSIGNED_BYTE,
                 image_.data());
  }

  // The pixel of the last frame at x, y from the viewport's top left.
  Pixel pixelAt(int32_t x, int32_t y) const {
    const auto at = static_cast<std::size_t>(3 * ((Screen.height - 1 - y) * Screen.width + x));
    return {image_[at], image_[at + 1], image_[at + 2]};
  }

  // The pixel of the last frame where the board point appears.
  Pixel pixelAt(Vector3 point) const {
    const std::array<int32_t, 2> pixel = pixelOf(*puzzle, point, Screen);
    return pixelAt(pixel[0], pixel[1]);
  }

  int32_t pickAt(Vector3 point) {
    const std::array<int32_t, 2> pixel = pixelOf(*puzzle, point, Screen);
    return puzzle->pick(pixel[0], pixel[1], Screen);
  }

  // The middle of the box around the drawn shape that holds the pixel, found in the last
  // frame alone: the shape is every pixel reached from it through pixels that are not black.
  std::array<int32_t, 2> middleOfShapeAt(std::array<int32_t, 2> seed) const {
    std::vector<bool> seen(static_cast<std::size_t>(Screen.width * Screen.height), false);
    std::vector<std::array<int32_t, 2>> open = {seed};
    std::array<int32_t, 2> low = seed;
    std::array<int32_t, 2> high = seed;
    while (!open.empty()) {
      const auto [x, y] = open.back();
      open.pop_back();
      if (x < 0 || y < 0 || x >= Screen.width || y >= Screen.height ||
          seen[static_cast<std::size_t>(y * Screen.width + x)] || pixelAt(x, y) == Black) {
        continue;
      }
      seen[static_cast<std::size_t>(y * Screen.width + x)] = true;
      low = {std::min(low[0], x), std::min(low[1], y)};
      high = {std::max(high[0], x), std::max(high[1], y)};
      open.insert(open.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    return {(low[0] + high[0]) / 2, (low[1] + high[1]) / 2};
  }

  std::unique_ptr<Puzzle> puzzle;

 private:
  std::optional<WorkingFolder> folder_;
  std::vector<uint8_t> image_ = std::vector<uint8_t>(static_cast<std::size_t>(64 * 48 * 3));
};

void expectColour(Pixel actual, Pixel expected, const std::string& what) {
  for (std::size_t channel = 0; channel < actual.size(); ++channel) {
    EXPECT_NEAR(actual[channel], expected[channel], 2) << what << " channel " << channel;
  }
}

TEST_F(PuzzleDrawTest, EveryTileIsDrawnWhereTheCameraPutsItAndTheCameraIsLeftLoaded) {
  const std::vector<std::pair<float, float>> turns = {{0.0f, 0.0f}, {0.4f, -0.3f}};
  for (const auto& [yawStep, pitchStep] : turns) {
    puzzle->turnCamera(yawStep, pitchStep);
    drawFrame();
    const std::string turned = " turned by " + std::to_string(yawStep);
    for (std::size_t tile = 0; tile < TileCentres.size(); ++tile) {
      expectColour(pixelAt(TileCentres[tile]), Wood, "tile " + std::to_string(tile) + turned);
    }
    expectColour(pixelAt(Background), Black, "background" + turned);
    std::array<float, 16> loaded{};
    glGetFloatv(GL_PROJECTION_MATRIX, loaded.data());
    EXPECT_EQ(loaded, puzzle->projection().m);
    glGetFloatv(GL_MODELVIEW_MATRIX, loaded.data());
    EXPECT_EQ(loaded, puzzle->view().m);
    EXPECT_TRUE(noGlError());
  }
  // Straight in front, the gap between two tiles shows the background.
  puzzle->turnCamera(-0.4f, 0.3f);
  drawFrame();
  expectColour(pixelAt(Between), Black, "the gap between tiles 0 and 1");
}

// The cursor rests on a place; the tiles its click would move are drawn brighter.
TEST_F(PuzzleDrawTest, TheTilesUnderTheCursorsClickAreHighlightedAndAFixedTileIsNot) {
  struct Case {
    const char* place;
    Vector3 point;
    std::set<std::size_t> lit;
  };
  const std::vector<Case> cases = {
      {"tile 1", TileCentres[1], {1, 2}},
      {"tile 2", TileCentres[2], {2}},
      {"the fixed tile", TileCentres[FixedTile], {}},
      {"the background", Background, {}},
  };
  for (const Case& test : cases) {
    puzzle->computeCameraMatrices(Screen);
    pickAt(test.point);
    drawFrame();
    for (std::size_t tile = 0; tile < TileCentres.size(); ++tile) {
      expectColour(pixelAt(TileCentres[tile]), test.lit.contains(tile) ? LitWood : Wood,
                   std::string("cursor on ") + test.place + ", tile " + std::to_string(tile));
    }
  }
}

// Every tile a click would move leans toward the free space (space 3, right of tile 2) and out
// of the board: just beyond the right edge of a tile of the group its wood shows, lit.
TEST_F(PuzzleDrawTest, TheTilesAClickWouldMoveLeanTheWayTheyWouldSlide) {
  const auto beyondRightEdge = [](std::size_t tile) {
    return Vector3{TileCentres[tile].x + CubeHalf + 0.04f, 0.0f, -CubeHalf};
  };
  struct Case {
    const char* place;
    Vector3 point;
    Pixel beyondTile1;
    Pixel beyondTile2;
  };
  const std::vector<Case> cases = {
      {"tile 1", TileCentres[1], LitWood, LitWood},
      {"tile 2", TileCentres[2], Black, LitWood},
      {"the background", Background, Black, Black},
  };
  for (const Case& test : cases) {
    puzzle->computeCameraMatrices(Screen);
    pickAt(test.point);
    drawFrame();
    const std::string where = std::string("cursor on ") + test.place;
    expectColour(pixelAt(beyondRightEdge(1)), test.beyondTile1, where + ", beyond tile 1");
    expectColour(pixelAt(beyondRightEdge(2)), test.beyondTile2, where + ", beyond tile 2");
  }
}

// The goal asks for tile 0 on the free space 3: its wood lies on the floor there, inside the
// space. The fixture's tiles are blocks of no layer of their own, so tile 0 is made one.
TEST_F(PuzzleDrawTest, AGoalsFreeTargetShowsTheWantedTilesWoodOnTheFloor) {
  const std::string marked =
      editedFixture({{"target 1", "target 3"},
                     {"POSITION 0\nLAYERCOUNT 1\nGADGET geometry { ",
                      "POSITION 0\nLAYERCOUNT 1\nGADGET geometry { LAYER -1 "}});
  puzzle = std::make_unique<Puzzle>();
  ASSERT_TRUE(puzzle->load(writeTempFile("marked.puzzle", marked).string())) << loggedText();
  const Vector3 target = puzzle->boardSpaces()[3].position;
  drawFrame();
  expectColour(pixelAt(target), Wood, "the free target");
  expectColour(pixelAt(Vector3{target.x + 0.45f, 0.0f, 0.0f}), Black, "beside the mark");
  EXPECT_TRUE(noGlError());
}

// The pixel is taken from the drawn picture alone: the middle of the shape tile 1 makes.
TEST_F(PuzzleDrawTest, AClickInTheMiddleOfATilesVisibleFacePicksItAndMovesIt) {
  drawFrame();
  const std::array<int32_t, 2> middle = middleOfShapeAt(pixelOf(*puzzle, TileCentres[1], Screen));
  ASSERT_NE(pixelAt(middle[0], middle[1]), Black);
  const int32_t picked = puzzle->pick(middle[0], middle[1], Screen);
  ASSERT_EQ(picked, 1);
  puzzle->click(picked);
  for (int32_t frame = 0; frame < 20; ++frame) {
    puzzle->update(puzzle->cameraRotation(), 10);
  }
  EXPECT_EQ(puzzle->tiles()[1]->position(), 2);
  EXPECT_EQ(puzzle->tiles()[2]->position(), 3);
  drawFrame();
  expectColour(pixelAt(middle[0], middle[1]), Black, "where tile 1 stood");
  expectColour(pixelAt(puzzle->boardSpaces()[2].position), Wood, "space 2");
  expectColour(pixelAt(puzzle->boardSpaces()[3].position), Wood, "space 3");
  EXPECT_TRUE(noGlError());
}

TEST_F(PuzzleDrawTest, TheTexturesAreLoadedWithTheGraphicsAndGoWithThem) {
  drawFrame();
  expectColour(pixelAt(TileCentres[0]), Wood, "before createGraphics");
  Texture& wood = puzzle->textures()[0];
  ASSERT_TRUE(puzzle->createGraphics()) << loggedText();
  EXPECT_TRUE(wood.hasGlTexture());
  drawFrame();
  expectColour(pixelAt(TileCentres[0]), TexturedWood, "after createGraphics");
  puzzle->releaseGraphics();
  EXPECT_FALSE(wood.hasGlTexture());
  drawFrame();
  expectColour(pixelAt(TileCentres[0]), Wood, "after releaseGraphics");

  // Without its file the texture stays absent and the tiles still draw.
  std::filesystem::remove("wood.tga");
  EXPECT_FALSE(puzzle->createGraphics());
  EXPECT_FALSE(wood.hasGlTexture());
  drawFrame();
  expectColour(pixelAt(TileCentres[0]), Wood, "without wood.tga");
  EXPECT_TRUE(noGlError());
}

}  // namespace
