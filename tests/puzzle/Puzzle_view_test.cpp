#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "puzzle/PuzzleRuntimeFixture.h"
#include "puzzle/ViewPuzzle.h"

namespace {

using namespace view_puzzle;

constexpr platform::Viewport Window{0, 0, 640, 480};

class PuzzleViewTest : public ViewPuzzleTest {
 protected:
  // Loads row.puzzle with each piece of its text replaced, and makes its camera for the window.
  Puzzle& loadView(const std::vector<std::pair<std::string, std::string>>& edits = {}) {
    puzzle = std::make_unique<Puzzle>();
    EXPECT_TRUE(puzzle->load(writeTempFile("row.puzzle", editedFixture(edits)).string(), rules))
        << loggedText();
    puzzle->setHost(&host);
    puzzle->computeCameraMatrices(Window);
    return *puzzle;
  }

  // Picks at the pixel where the board point appears.
  int32_t pickAt(Vector3 point) {
    const std::array<int32_t, 2> pixel = pixelOf(*puzzle, point, Window);
    return puzzle->pick(pixel[0], pixel[1], Window);
  }

  std::set<int32_t> highlightedTiles() const {
    std::set<int32_t> highlighted;
    for (int32_t tile = 0; tile < static_cast<int32_t>(puzzle->tiles().size()); ++tile) {
      if (puzzle->isHighlighted(tile)) {
        highlighted.insert(tile);
      }
    }
    return highlighted;
  }

  // The distance at which the ray from the camera through the board point meets the tile, with
  // CAMERAROTATE 0 0; the mirrored view puts the camera at CAMERA with its x negated.
  float distanceFromCamera(int32_t tile, Vector3 point) const {
    const Vector3 camera{-puzzle->eye().x, puzzle->eye().y, puzzle->eye().z};
    Vector3 direction = point - camera;
    normalize(direction);
    return puzzle->tiles()[static_cast<std::size_t>(tile)]->pickDistance(camera, direction);
  }
};

void expectMatrixNear(const Matrix4& actual, const std::array<float, 16>& expected,
                      const std::string& what) {
  for (std::size_t index = 0; index < expected.size(); ++index) {
    EXPECT_NEAR(actual.m[index], expected[index], 1e-4f) << what << " element " << index;
  }
}

// Each case worked by hand from the look-at and perspective rules. Looking from (0, 0, -10) at
// the origin, the mirror undoes lookAt's flip of x, so x and y pass as they are and depth is
// 10 - z. LOOKAT's x is negated and CAMERA's is not: from (4, 0, -10) toward LOOKAT (-4, 0, 0)
// the camera looks straight along z and the point LOOKAT lands on the axis of view. Toward
// LOOKAT (10, 0, 0) the view turns by 45 degrees (a = 1/sqrt 2). The camera rotation turns by
// yaw first: yaw pi/2 then pitch pi/2 take x to y, y to z and z to x.
TEST_F(PuzzleViewTest, CameraMatricesFollowCameraLookAtAndTheAnglesForTheViewportsAspect) {
  constexpr float a = 0.70710678f;
  constexpr float cot = 2.4142136f;  // 1 / tan(22.5 degrees)
  struct Case {
    const char* camera;
    const char* lookAt;
    const char* rotate;
    platform::Viewport viewport;
    float aspect;
    // cot of half the vertical field: the 45 degrees' on 4:3 and wider, more on a taller
    // viewport, which keeps the horizontal field of the 4:3 view.
    float verticalScale;
    std::array<float, 16> view;
    std::array<float, 16> rotation;
  };
  const std::array<float, 16> unturned = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  const std::vector<Case> cases = {
      {"CAMERA 0 0 -10",
       "LOOKAT 0 0 0",
       "CAMERAROTATE 0 0",
       {0, 0, 640, 480},
       4.0f / 3.0f,
       cot,
       {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, -10, 1},
       unturned},
      {"CAMERA 4 0 -10",
       "LOOKAT -4 0 0",
       "CAMERAROTATE 0 0",
       {0, 0, 1440, 1080},
       4.0f / 3.0f,
       cot,
       {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 4, 0, -10, 1},
       unturned},
      {"CAMERA 0 0 -10",
       "LOOKAT 0 0 0",
       "CAMERAROTATE 0 0",
       {0, 0, 1920, 1080},
       16.0f / 9.0f,
       cot,
       {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, -10, 1},
       unturned},
      {"CAMERA 0 0 -10",
       "LOOKAT 10 0 0",
       "CAMERAROTATE 1.5707964 1.5707964",
       {0, 0, 800, 800},
       1.0f,
       cot * 3.0f / 4.0f,
       {a, 0, -a, 0, 0, 1, 0, 0, -a, 0, -a, 0, -10 * a, 0, -10 * a, 1},
       {0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1}},
  };
  for (const Case& test : cases) {
    const std::string what = std::string(test.camera) + " " + test.lookAt + " " + test.rotate;
    loadView({{"CAMERA 0 0 -6", test.camera},
              {"LOOKAT 0 0 0", test.lookAt},
              {"CAMERAROTATE 0 0", test.rotate}});
    puzzle->computeCameraMatrices(test.viewport);
    EXPECT_EQ(puzzle->fieldOfView(), 45.0f);
    expectMatrixNear(puzzle->projection(),
                     {test.verticalScale / test.aspect, 0, 0, 0, 0, test.verticalScale, 0, 0, 0, 0,
                      -30.5f / 29.5f, -1, 0, 0, -30.0f / 29.5f, 0},
                     what + " projection");
    expectMatrixNear(puzzle->view(), test.view, what + " view");
    expectMatrixNear(puzzle->cameraRotation(), test.rotation, what + " rotation");
  }
}

TEST_F(PuzzleViewTest, AnEmptyViewportKeepsTheProjectionAndPicksNothing) {
  loadView();
  const Matrix4 before = puzzle->projection();
  puzzle->computeCameraMatrices({0, 0, 0, 480});
  EXPECT_EQ(puzzle->projection(), before);
  EXPECT_EQ(puzzle->pick(0, 0, {0, 0, 640, 0}), -1);
}

// The pixel is found the way GL draws the board, the pick goes back from it through the
// inverted camera, so the two agree at any camera angle.
TEST_F(PuzzleViewTest, ThePixelWhereATilesCentreAppearsPicksThatTile) {
  const std::vector<std::pair<float, float>> turns = {{0.0f, 0.0f}, {0.4f, -0.3f}, {-0.5f, 0.6f}};
  for (const auto& [yawStep, pitchStep] : turns) {
    loadView();
    puzzle->turnCamera(yawStep, pitchStep);
    puzzle->computeCameraMatrices(Window);
    for (int32_t tile = 0; tile < FixedTile; ++tile) {
      EXPECT_EQ(pickAt(TileCentres[static_cast<std::size_t>(tile)]), tile)
          << "tile " << tile << " turned by " << yawStep << ", " << pitchStep;
      EXPECT_EQ(puzzle->hoveredTile(), tile);
    }
    EXPECT_EQ(pickAt(Background), -1) << "turned by " << yawStep << ", " << pitchStep;
    EXPECT_EQ(puzzle->hoveredTile(), -1);
  }
}

// The ray does meet the two tiles, yet neither is picked: one stands where it can never move,
// the other on no space at all. Once its space lets it go left, the fixed tile is picked.
TEST_F(PuzzleViewTest, ATileOnASpaceItCannotLeaveOrOnNoSpaceIsNeverPicked) {
  loadView();
  for (const int32_t tile : {FixedTile, OffBoardTile}) {
    const Vector3 centre = TileCentres[static_cast<std::size_t>(tile)];
    EXPECT_GT(distanceFromCamera(tile, centre), 0.0f) << "tile " << tile;
    EXPECT_EQ(pickAt(centre), -1) << "tile " << tile;
    EXPECT_TRUE(highlightedTiles().empty());
  }
  loadView({{"-0.5 1.2 0   0000", "-0.5 1.2 0   1000"}});
  EXPECT_EQ(pickAt(TileCentres[FixedTile]), FixedTile);
}

TEST_F(PuzzleViewTest, OfTwoTilesHitAtTheSameDistanceTheEarlierIsPicked) {
  // Space 2 moved onto space 1: tiles 1 and 2 stand in the same place.
  loadView({{"1 0 0 0    0.5 0 0", "1 0 0 0   -0.5 0 0"}});
  const Vector3 centre = TileCentres[1];
  ASSERT_GT(distanceFromCamera(1, centre), 0.0f);
  ASSERT_EQ(distanceFromCamera(1, centre), distanceFromCamera(2, centre));
  EXPECT_EQ(pickAt(centre), 1);
}

// Each step moves the cursor to a place and checks the pick, the tiles a click there would
// move, and whether the hover stamp changed.
TEST_F(PuzzleViewTest, TheHoverGroupIsTheTilesTheClickWouldMove) {
  struct Step {
    const char* place;
    Vector3 point;
    int32_t picked;
    std::set<int32_t> highlighted;
    bool newStamp;
  };
  const std::vector<Step> steps = {
      {"tile 2, which moves alone", TileCentres[2], 2, {2}, true},
      {"tile 1, which pushes tile 2", TileCentres[1], 1, {1, 2}, true},
      {"tile 1 again", TileCentres[1], 1, {1, 2}, false},
      {"the background", Between, -1, {}, true},
      {"tile 0, which pushes both", TileCentres[0], 0, {0, 1, 2}, true},
      {"the fixed tile", TileCentres[FixedTile], -1, {}, true},
      {"the tile on no space", TileCentres[OffBoardTile], -1, {}, false},
  };
  loadView();
  for (const Step& step : steps) {
    const int32_t stampBefore = puzzle->hoverStamp();
    EXPECT_EQ(pickAt(step.point), step.picked) << step.place;
    EXPECT_EQ(highlightedTiles(), step.highlighted) << step.place;
    EXPECT_EQ(puzzle->hoverStamp() != stampBefore, step.newStamp) << step.place;
  }
}

// A tile cursor lights tiles as the mouse does, through hoverTile; indices off the tiles and
// tiles that cannot move light nothing.
TEST_F(PuzzleViewTest, HoveringATileByItsNumberLightsTheTilesItsClickWouldMove) {
  struct Step {
    int32_t tile;
    int32_t hovered;
    std::set<int32_t> highlighted;
  };
  const std::vector<Step> steps = {
      {1, 1, {1, 2}}, {0, 0, {0, 1, 2}}, {FixedTile, -1, {}}, {OffBoardTile, -1, {}},
      {2, 2, {2}},    {99, -1, {}},      {-7, -1, {}},
  };
  loadView();
  for (const Step& step : steps) {
    puzzle->hoverTile(step.tile);
    EXPECT_EQ(puzzle->hoveredTile(), step.hovered) << "tile " << step.tile;
    EXPECT_EQ(highlightedTiles(), step.highlighted) << "tile " << step.tile;
  }
}

// The tile stays hovered where it slid to, and stays unlit until the cursor finds another.
TEST_F(PuzzleViewTest, AMoveEndsTheHighlightUntilTheCursorFindsAnotherTile) {
  loadView();
  ASSERT_EQ(pickAt(TileCentres[1]), 1);
  move(1);
  EXPECT_EQ(positionOf(1), 2);
  EXPECT_EQ(positionOf(2), 3);
  EXPECT_TRUE(highlightedTiles().empty());
  EXPECT_EQ(pickAt(puzzle->tiles()[1]->location()), 1);
  EXPECT_TRUE(highlightedTiles().empty());
  EXPECT_EQ(pickAt(TileCentres[0]), 0);
  EXPECT_EQ(highlightedTiles(), (std::set<int32_t>{0}));
}

TEST_F(PuzzleViewTest, ASolvedPuzzlePicksAndHighlightsNothing) {
  loadView();
  move(1);
  ASSERT_EQ(pickAt(TileCentres[0]), 0);
  move(0);
  ASSERT_TRUE(puzzle->solved());
  for (const std::unique_ptr<Tile>& tile : puzzle->tiles()) {
    EXPECT_EQ(pickAt(tile->location()), -1);
    EXPECT_EQ(puzzle->hoveredTile(), -1);
  }
  EXPECT_TRUE(highlightedTiles().empty());
}

// A time challenge runs out while the cursor rests on a tile: no move ends the highlight, and
// the tile must not stay lit through the failure.
TEST_F(PuzzleViewTest, AFailedPuzzleHighlightsNothingEvenWithoutAMove) {
  rules.mode = GameMode::Time;
  rules.timeLimitSeconds = 5;
  loadView();
  ASSERT_EQ(pickAt(TileCentres[1]), 1);
  ASSERT_EQ(highlightedTiles(), (std::set<int32_t>{1, 2}));
  host.clock = 6.0f;
  run(10);
  ASSERT_TRUE(puzzle->failed());
  EXPECT_TRUE(highlightedTiles().empty());
  EXPECT_EQ(pickAt(TileCentres[1]), -1);
}

// The player's turns stop short of showing the board edge-on or from behind; a puzzle that
// starts beyond the limit may be turned back toward straight on but no further out.
TEST_F(PuzzleViewTest, TurningStopsAtTheLimitAndWrapsTheYaw) {
  constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;
  constexpr float Limit = Puzzle::CameraTurnLimit;
  struct Case {
    const char* rotate;
    float yawStep;
    float pitchStep;
    float yaw;
    float pitch;
  };
  const std::vector<Case> cases = {
      {"CAMERAROTATE 3 1.5", 0.5f, 0.2f, 3.0f, 1.5f},
      {"CAMERAROTATE 3 -1.5", -0.5f, -0.2f, 2.5f, -1.5f},
      {"CAMERAROTATE 3 1.5", -0.5f, -0.2f, 2.5f, 1.3f},
      {"CAMERAROTATE 1.2 -1.2", 0.1f, -0.1f, 1.2f, -1.2f},
      {"CAMERAROTATE 6.2 0", 0.2f, 0.0f, 6.4f - TwoPi, 0.0f},
      {"CAMERAROTATE 0.1 0", -0.2f, 0.0f, TwoPi - 0.1f, 0.0f},
      {"CAMERAROTATE 0 0", 1.5f, 1.5f, Limit, Limit},
      {"CAMERAROTATE 0 0", -1.5f, -1.5f, TwoPi - Limit, -Limit},
      {"CAMERAROTATE 6 0.9", -1.0f, 0.3f, TwoPi - Limit, Limit},
      {"CAMERAROTATE 0.9 -0.9", -0.3f, 0.3f, 0.6f, -0.6f},
  };
  for (const Case& test : cases) {
    loadView({{"CAMERAROTATE 0 0", test.rotate}});
    puzzle->turnCamera(test.yawStep, test.pitchStep);
    EXPECT_NEAR(puzzle->yaw(), test.yaw, 1e-5f) << test.rotate << " by " << test.yawStep;
    EXPECT_NEAR(puzzle->pitch(), test.pitch, 1e-5f) << test.rotate << " by " << test.pitchStep;
  }
}

TEST_F(PuzzleViewTest, ResettingTheCameraGoesBackToTheAnglesThePuzzleStartedWith) {
  loadView({{"CAMERAROTATE 0 0", "CAMERAROTATE 0.3 -0.2"}});
  puzzle->turnCamera(0.5f, 0.6f);
  ASSERT_NE(puzzle->yaw(), 0.3f);
  puzzle->resetCamera();
  EXPECT_EQ(puzzle->yaw(), 0.3f);
  EXPECT_EQ(puzzle->pitch(), -0.2f);
}

}  // namespace

// The cursor walks the tiles as the window shows them (tile 0 at the left, tile 2 at the
// right), never onto the fixed tile above or the one on no space below, and stays put where
// no tile lies that way.
TEST_F(PuzzleViewTest, TheTileCursorStepsToTheNearestTileThatWayAsTheWindowShowsIt) {
  struct Step {
    int32_t stepX;
    int32_t stepY;
    int32_t hovered;
    std::set<int32_t> highlighted;
  };
  const std::vector<Step> steps = {
      {1, 0, 1, {1, 2}},                          // none yet: the tile nearest the middle
      {1, 0, 2, {2}},        {1, 0, 2, {2}},      // nothing further right
      {-1, 0, 1, {1, 2}},    {0, -1, 1, {1, 2}},  // the fixed tile above can never be hovered
      {0, 1, 1, {1, 2}},                          // nor the one on no space below
      {-1, 0, 0, {0, 1, 2}},
  };
  loadView();
  for (std::size_t index = 0; index < steps.size(); ++index) {
    const Step& step = steps[index];
    EXPECT_EQ(puzzle->moveTileCursor(step.stepX, step.stepY, Window), step.hovered)
        << "step " << index;
    EXPECT_EQ(puzzle->hoveredTile(), step.hovered) << "step " << index;
    EXPECT_EQ(highlightedTiles(), step.highlighted) << "step " << index;
  }
  // Turned to one side, the row still shows in its order and the cursor follows it.
  puzzle->turnCamera(0.6f, 0.0f);
  EXPECT_EQ(puzzle->moveTileCursor(1, 0, Window), 1);
  EXPECT_EQ(puzzle->moveTileCursor(1, 0, Window), 2);

  // A move clears the light; a step that finds nothing further lights the cursor's tile again.
  move(2);
  ASSERT_TRUE(highlightedTiles().empty());
  const int32_t hovered = puzzle->hoveredTile();
  EXPECT_EQ(puzzle->moveTileCursor(0, -1, Window), hovered);
  EXPECT_FALSE(highlightedTiles().empty());
}
