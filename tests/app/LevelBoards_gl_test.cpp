#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "OffscreenFrame.h"
#include "app/GlState.h"
#include "assets/AssetLibrary.h"
#include "math/Matrix4.h"
#include "math/Quaternion.h"
#include "platform/WindowGeometry.h"
#include "puzzle/Puzzle.h"
#include "support/GlContext.h"

namespace {

constexpr int32_t Width = 640;
constexpr int32_t Height = 480;
// A free space must differ from every block by this much in mean brightness (0 to 255) or, where
// both are coloured, in mean hue (degrees).
constexpr float BrightnessMargin = 30.0f;
constexpr float HueMargin = 30.0f;
constexpr float ColouredSaturation = 0.2f;
// The share of a square measured about its middle, and where the floor lies behind a tile's
// face (board units).
constexpr float MeasuredHalf = 0.2f;
constexpr float FloorDepth = 0.33f;

// The mean colour of part of the picture, 0 to 255 a channel.
struct Mean {
  float red = 0.0f;
  float green = 0.0f;
  float blue = 0.0f;

  float brightness() const { return 0.299f * red + 0.587f * green + 0.114f * blue; }
  float saturation() const {
    const float high = std::max({red, green, blue});
    const float low = std::min({red, green, blue});
    return high > 0.0f ? (high - low) / high : 0.0f;
  }
  // Degrees from red.
  float hue() const {
    const float high = std::max({red, green, blue});
    const float span = high - std::min({red, green, blue});
    if (span <= 0.0f) {
      return 0.0f;
    }
    float sector = high == red     ? std::fmod((green - blue) / span, 6.0f)
                   : high == green ? (blue - red) / span + 2.0f
                                   : (red - green) / span + 4.0f;
    if (sector < 0.0f) {
      sector += 6.0f;
    }
    return 60.0f * sector;
  }
};

float hueDistance(float first, float second) {
  const float difference = std::fabs(first - second);
  return std::min(difference, 360.0f - difference);
}

bool clearlyDifferent(const Mean& free, const Mean& block) {
  if (std::fabs(free.brightness() - block.brightness()) >= BrightnessMargin) {
    return true;
  }
  return free.saturation() >= ColouredSaturation && block.saturation() >= ColouredSaturation &&
         hueDistance(free.hue(), block.hue()) >= HueMargin;
}

// Every shipped level drawn as a frame draws it, at 640 x 480 with the game's light, from the
// build tree's data folder.
class LevelBoardsTest : public GlContextTest {
 protected:
  void SetUp() override {
    GlContextTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    previousFolder_ = std::filesystem::current_path();
    std::filesystem::current_path(TARN_BINARY_DIR);
    ASSERT_TRUE(assets_.load("data/assetLibrary.txt")) << "the build has not assembled its data";
    assets_.initGL();
  }

  void TearDown() override {
    assets_.releaseGL();
    if (!previousFolder_.empty()) {
      std::filesystem::current_path(previousFolder_);
    }
    GlContextTest::TearDown();
  }

  void drawLevel(Puzzle& puzzle) {
    const platform::Viewport viewport{0, 0, Width, Height};
    initGLState();
    loadSceneView();
    setupLight();
    glViewport(0, 0, Width, Height);
    clearFrame();
    puzzle.computeCamera(viewport, false);
    puzzle.update(puzzle.cameraRotation(), 0);
    puzzle.computeCamera(viewport, false);
    puzzle.draw(puzzle.cameraRotation(), viewport, false);
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, Width, Height, GL_RGB, GL_UNSIGNED_BYTE, picture_.data());
  }

  // The mean colour of the square about the space's middle, on the tile's face or, deeper, on
  // the floor; nothing when any of it falls outside the picture.
  std::optional<Mean> meanOfSquare(const Puzzle& puzzle, const BoardSpace& space,
                                   float depth) const {
    const Matrix4 toEye =
        product(puzzle.view(),
                product(puzzle.cameraRotation(),
                        product(translation(space.position.x, space.position.y, space.position.z),
                                rotationMatrix(space.orientation))));
    float left = Width;
    float right = 0.0f;
    float top = Height;
    float bottom = 0.0f;
    for (const float x : {-MeasuredHalf, MeasuredHalf}) {
      for (const float y : {-MeasuredHalf, MeasuredHalf}) {
        const std::optional<std::array<float, 2>> pixel = projectToPixels(
            puzzle.projection(), transformPoint(toEye, {x, y, depth}), Width, Height);
        if (!pixel) {
          return std::nullopt;
        }
        left = std::min(left, (*pixel)[0]);
        right = std::max(right, (*pixel)[0]);
        top = std::min(top, (*pixel)[1]);
        bottom = std::max(bottom, (*pixel)[1]);
      }
    }
    if (left < 0.0f || top < 0.0f || right >= Width || bottom >= Height) {
      return std::nullopt;
    }
    Mean mean;
    int32_t count = 0;
    for (auto y = static_cast<int32_t>(top); y <= static_cast<int32_t>(bottom); ++y) {
      for (auto x = static_cast<int32_t>(left); x <= static_cast<int32_t>(right); ++x) {
        const auto at = static_cast<std::size_t>(3 * ((Height - 1 - y) * Width + x));
        mean.red += picture_[at];
        mean.green += picture_[at + 1];
        mean.blue += picture_[at + 2];
        ++count;
      }
    }
    mean.red /= static_cast<float>(count);
    mean.green /= static_cast<float>(count);
    mean.blue /= static_cast<float>(count);
    return mean;
  }

  AssetLibrary assets_;

 private:
  std::filesystem::path previousFolder_;
  std::vector<uint8_t> picture_ =
      std::vector<uint8_t>(static_cast<std::size_t>(Width * Height * 3));
};

// A free space is an open hole showing the board's dark floor; a player must never take it for
// a block, nor a block for it. A free space that is a goal's target shows the wanted tile's
// wood on purpose and is left out.
TEST_F(LevelBoardsTest, EveryLevelsFreeSpaceDiffersClearlyFromEveryBlock) {
  OffscreenFrame frame(Width, Height);
  if (!frame.ready()) {
    GTEST_SKIP() << "no framebuffer objects";
  }
  std::vector<std::filesystem::path> levels;
  for (const auto& entry : std::filesystem::directory_iterator("data/puzzles")) {
    if (entry.path().extension() == ".puzzle") {
      levels.push_back(entry.path());
    }
  }
  std::sort(levels.begin(), levels.end());
  ASSERT_GT(levels.size(), 20u);
  int32_t checkedLevels = 0;
  for (const std::filesystem::path& level : levels) {
    const std::string name = level.stem().string();
    Puzzle puzzle;
    puzzle.setGadgetServices({.assets = &assets_});
    ASSERT_TRUE(puzzle.load(level.string())) << name << "\n" << loggedText();
    drawLevel(puzzle);
    std::vector<int32_t> targets;
    for (const GoalMark& mark : puzzle.goalMarks()) {
      targets.push_back(mark.space);
    }
    std::vector<std::pair<int32_t, Mean>> free;
    std::vector<std::pair<int32_t, Mean>> blocks;
    const std::vector<BoardSpace>& spaces = puzzle.boardSpaces();
    for (std::size_t index = 0; index < spaces.size(); ++index) {
      const BoardSpace& space = spaces[index];
      const auto spaceIndex = static_cast<int32_t>(index);
      if (space.tile != nullptr) {
        if (const std::optional<Mean> mean = meanOfSquare(puzzle, space, 0.0f)) {
          blocks.emplace_back(spaceIndex, *mean);
        }
      } else if (space.slideOK != 0 &&
                 std::find(targets.begin(), targets.end(), spaceIndex) == targets.end()) {
        if (const std::optional<Mean> mean = meanOfSquare(puzzle, space, FloorDepth)) {
          free.emplace_back(spaceIndex, *mean);
        }
      }
    }
    if (free.empty() || blocks.empty()) {
      continue;
    }
    ++checkedLevels;
    for (const auto& [freeSpace, freeMean] : free) {
      for (const auto& [blockSpace, blockMean] : blocks) {
        EXPECT_TRUE(clearlyDifferent(freeMean, blockMean))
            << name << ": free space " << freeSpace << " (brightness " << freeMean.brightness()
            << ", hue " << freeMean.hue() << ") against the tile on space " << blockSpace
            << " (brightness " << blockMean.brightness() << ", hue " << blockMean.hue() << ")";
      }
    }
  }
  EXPECT_GT(checkedLevels, 20);
  EXPECT_TRUE(noGlError());
}

}  // namespace
