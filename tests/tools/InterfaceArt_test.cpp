#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/Animation.h"
#include "assets/AssetLibrary.h"
#include "assets/CustomFont.h"
#include "assets/DdsTexture.h"
#include "assets/Mesh.h"
#include "assets/TgaImage.h"
#include "game/UiAnimation.h"
#include "math/Matrix4.h"
#include "support/InterfaceArtNames.h"
#include "tools/ToolRun.h"

namespace {

constexpr float Pi = 3.14159265f;

// The interface's and HUD's art as the generator makes it, read back with the game's readers.
class InterfaceArtTest : public ToolTest {
 protected:
  void SetUp() override {
    ToolTest::SetUp();
    before_ = std::filesystem::current_path();
  }
  void TearDown() override {
    std::filesystem::current_path(before_);
    ToolTest::TearDown();
  }

  // Makes the pieces whose paths hold any of the texts into a game folder and returns it.
  std::filesystem::path make(const std::vector<std::string>& only) {
    const std::filesystem::path folder = tempFolder() / "game";
    std::vector<std::string> arguments = {"--library-source",
                                          std::string(TARN_SOURCE_DIR) + "/data/library"};
    for (const std::string& text : only) {
      arguments.insert(arguments.end(), {"--only", text});
    }
    arguments.push_back(folder.string());
    EXPECT_EQ(run(TARN_MAKE_CONTENT_PROGRAM, arguments).status, 0);
    return folder;
  }

  static Mesh mesh(const std::filesystem::path& folder, const std::string& path) {
    Mesh loaded;
    EXPECT_TRUE(loaded.loadStrips((folder / path).string())) << path;
    return loaded;
  }

  // The first level of a DXT1 image as the renderer shows it: red, green, blue per pixel, rows
  // top first. Each 4 by 4 block holds two 5:6:5 colours and a 2-bit choice per pixel among
  // them and the two between them (or their middle and black, when the first is not larger).
  static std::vector<uint8_t> decodeDxt1(const DdsTextureData& image) {
    const auto width = static_cast<std::size_t>(image.width);
    std::vector<uint8_t> pixels(width * static_cast<std::size_t>(image.height) * 3);
    const uint8_t* block = image.data.data();
    for (int top = 0; top < image.height; top += 4) {
      for (int left = 0; left < image.width; left += 4, block += 8) {
        std::array<std::array<int, 3>, 4> colours{};
        for (int end = 0; end < 2; ++end) {
          const int packed = block[2 * end] | (block[2 * end + 1] << 8);
          colours[end] = {(packed >> 11) * 255 / 31, ((packed >> 5) & 63) * 255 / 63,
                          (packed & 31) * 255 / 31};
        }
        const bool fourColours = (block[0] | (block[1] << 8)) > (block[2] | (block[3] << 8));
        for (int channel = 0; channel < 3; ++channel) {
          const int first = colours[0][channel];
          const int second = colours[1][channel];
          colours[2][channel] = fourColours ? (2 * first + second) / 3 : (first + second) / 2;
          colours[3][channel] = fourColours ? (first + 2 * second) / 3 : 0;
        }
        for (int pixel = 0; pixel < 16; ++pixel) {
          const int choice = (block[4 + pixel / 4] >> (2 * (pixel % 4))) & 3;
          const std::size_t at = (static_cast<std::size_t>(top + pixel / 4) * width +
                                  static_cast<std::size_t>(left + pixel % 4)) *
                                 3;
          for (int channel = 0; channel < 3; ++channel) {
            pixels[at + static_cast<std::size_t>(channel)] = static_cast<uint8_t>(
                colours[static_cast<std::size_t>(choice)][static_cast<std::size_t>(channel)]);
          }
        }
      }
    }
    return pixels;
  }

 private:
  std::filesystem::path before_;
};

// Every name the interface and the HUD look up.
const std::vector<std::string> MeshNames(InterfaceMeshNames.begin(), InterfaceMeshNames.end());
const std::vector<std::string> MaterialNames(InterfaceMaterialNames.begin(),
                                             InterfaceMaterialNames.end());
// The interface's table of animations and those looked up where they are used.
const std::vector<std::string> AnimationNames = [] {
  std::vector<std::string> names(UiAnimationNames.begin(), UiAnimationNames.end());
  names.insert(names.end(), InterfaceOwnAnimationNames.begin(), InterfaceOwnAnimationNames.end());
  return names;
}();

template <typename Asset>
std::vector<std::string> namesOf(const std::vector<Asset>& assets) {
  std::vector<std::string> names;
  for (const Asset& asset : assets) {
    names.push_back(asset.name());
  }
  return names;
}

// An animation played to its end from a reset, as a frame or a button plays it.
Matrix4 endPose(Animation& animation) {
  animation.reset();
  for (int step = 0; step < 1000 && !animation.update(10); ++step) {
  }
  return animation.matrix();
}

Matrix4 startPose(Animation& animation) {
  animation.reset();
  animation.update(0);
  return animation.matrix();
}

void expectMatrixNear(const Matrix4& actual, const Matrix4& expected, const std::string& what) {
  for (std::size_t index = 0; index < 16; ++index) {
    EXPECT_NEAR(actual.m[index], expected.m[index], 1e-4f) << what << " element " << index;
  }
}

class InterfaceLibraryTest : public InterfaceArtTest {
 protected:
  void SetUp() override {
    InterfaceArtTest::SetUp();
    const std::filesystem::path folder = make({"data/meshes/", "data/assetLibrary.txt"});
    std::filesystem::current_path(folder);
    ASSERT_TRUE(library_.load("data/assetLibrary.txt"));
  }
  Animation& animation(const std::string& name) {
    Animation* found = library_.findAnimation(name);
    EXPECT_NE(found, nullptr) << name;
    return found != nullptr ? *found : fallback_;
  }
  AssetLibrary library_;

 private:
  Animation fallback_;
};

TEST_F(InterfaceLibraryTest, EveryNameTheInterfaceLooksUpIsInTheLibrary) {
  const std::vector<std::string> meshes = namesOf(library_.meshes());
  const std::vector<std::string> materials = namesOf(library_.materials());
  const std::vector<std::string> animations = namesOf(library_.animations());
  for (const auto& [wanted, held] :
       std::vector<std::pair<const std::vector<std::string>*, const std::vector<std::string>*>>{
           {&MeshNames, &meshes}, {&MaterialNames, &materials}, {&AnimationNames, &animations}}) {
    for (const std::string& name : *wanted) {
      EXPECT_EQ(std::count(held->begin(), held->end(), name), 1) << name;
    }
  }
  EXPECT_EQ(MeshNames.size(), 74u);
  EXPECT_EQ(MaterialNames.size(), 40u);
  EXPECT_EQ(AnimationNames.size(), 75u);
  // The library log stays clean: no missing mesh file and no unknown keyword.
  EXPECT_EQ(loggedText(), "");
}

// Boards that turn over do so by exactly pi about x, so what stands on their backs comes out
// upright; the flips that serve the menu and the details boards turn about the board's origin
// and move nothing.
TEST_F(InterfaceLibraryTest, FlipsEndAtExactlyPiAboutX) {
  const Matrix4 flipped = rotationX(Pi);
  struct Flip {
    const char* name;
    Vector3 position;
    bool endsFlipped;
  };
  const std::vector<Flip> flips = {{"animChallengeIntro", {0, 0, 0}, true},
                                   {"animChallengeExtro", {0, 0, 0}, false},
                                   {"animHowtoFlip", {0, -4, 0}, true},
                                   {"animHowtoUnflip", {0, -4, 0}, false},
                                   {"animUIPauseButtonOnPause", {0, 0, 0}, true},
                                   {"animUIPauseButtonOnUnpause", {0, 0, 0}, false},
                                   {"animUIFrameHudQuitOnPause", {0, 0, 0}, true},
                                   {"animUIFrameHudQuitOnUnpause", {0, 0, 0}, false}};
  for (const Flip& flip : flips) {
    Animation& played = animation(flip.name);
    const Matrix4 place = translation(flip.position.x, flip.position.y, flip.position.z);
    expectMatrixNear(endPose(played), flip.endsFlipped ? product(place, flipped) : place,
                     flip.name);
    expectMatrixNear(startPose(played), flip.endsFlipped ? place : product(place, flipped),
                     flip.name);
    for (const auto& key : played.positionKeys()) {
      EXPECT_NEAR(key.value.x - flip.position.x, 0.0f, 1e-6f) << flip.name;
      EXPECT_NEAR(key.value.y - flip.position.y, 0.0f, 1e-6f) << flip.name;
      EXPECT_NEAR(key.value.z - flip.position.z, 0.0f, 1e-6f) << flip.name;
    }
  }
  // The flipped boards' own intros and extros keep the turn all the way.
  for (const char* name :
       {"animMenuChallengeIntro", "animMenuChallengeExtro", "animHowtoMenuFlipExtro"}) {
    for (const auto& key : animation(name).rotationKeys()) {
      EXPECT_NEAR(std::fabs(key.value.x), 1.0f, 1e-6f) << name;
    }
  }
}

// A button's release and the locked shakes end where they started; each intro ends in the
// pose its extro starts from, and the first shows after the splash end as the intros do.
TEST_F(InterfaceLibraryTest, PressesShakesAndPairsEndAtRest) {
  expectMatrixNear(endPose(animation("animButtonRelease")), identity(), "release");
  expectMatrixNear(startPose(animation("animButtonRelease")), endPose(animation("animButtonPush")),
                   "release after push");
  expectMatrixNear(endPose(animation("animChallengeModeLocked")), identity(), "menu shake");
  expectMatrixNear(endPose(animation("animLocked")), endPose(animation("animSelectIntro")),
                   "select shake");
  const std::vector<std::pair<const char*, const char*>> pairs = {
      {"animEntryIntro", "animEntryExtro"},
      {"animEntryFirstIntro", "animEntryExtro"},
      {"animMenuIntro", "animMenuExtro"},
      {"animMenuFirstIntro", "animMenuExtro"},
      {"animMenuChallengeIntro", "animMenuChallengeExtro"},
      {"animSelectIntro", "animSelectExtro"},
      {"animDebriefIntro", "animDebriefExtro"},
      {"animChallengeFailIntro", "animChallengeFailExtro"},
      {"animDetailsIntro", "animDetailsExtro"},
      {"animAwardsIntro", "animAwardsExtro"},
      {"animDetailsPauseIntro", "animDetailsPauseExtro"},
      {"animAwardsPauseIntro", "animAwardsPauseExtro"},
      {"animHowtoIntro", "animHowtoExtro"},
      {"animHowtoMenuIntro", "animHowtoMenuExtro"},
      {"animHowtoUnflip", "animHowtoMenuExtro"},
      {"animHowtoFlip", "animHowtoMenuFlipExtro"},
      {"animUIFrameHudIntro", "animUIFrameHudExtro"},
      {"animUIFrameHudUpperIntro", "animUIFrameHudUpperExtro"},
      {"animUIFrameHudLowerIntro", "animUIFrameHudLowerExtro"},
      {"animUIFrameHudPauseOnPause", "animUIFrameHudPauseOnUnpause"},
      {"animHudCounterweightOnPause", "animHudCounterweightOnUnpause"}};
  for (const auto& [intro, extro] : pairs) {
    expectMatrixNear(endPose(animation(intro)), startPose(animation(extro)),
                     std::string(intro) + " then " + extro);
  }
  for (const char* name :
       {"animUIFrameHudPauseOnUnpause", "animHudCounterweightOnUnpause",
        "animUIFrameHudDrivewheelIntro", "animUIFrameHudTimerIntro", "animUIFrameHudCounterIntro",
        "animLogoTIntro", "animLogoAIntro", "animLogoRIntro", "animLogoNIntro", "animLogoVIntro",
        "animLogoEIntro", "animLogoLastEIntro"}) {
    expectMatrixNear(endPose(animation(name)), identity(), name);
  }
}

// The debrief prisms turn about +y as rotationY does, by a quarter turn per award level, so
// the face holding the award (+x level 1, +z level 2, -x level 3) comes round to -z.
TEST_F(InterfaceLibraryTest, PrismsTurnTheirAwardToThePlayer) {
  const std::vector<std::pair<const char*, int>> turns = {
      {"animDebriefRot0", 0},        {"animDebriefRotDone90", 1},  {"animDebriefRotTime90", 1},
      {"animDebriefRotTime180", 2},  {"animDebriefRotTime270", 3}, {"animDebriefRotMoves90", 1},
      {"animDebriefRotMoves180", 2}, {"animDebriefRotMoves270", 3}};
  const Vector3 faces[4] = {{0, 0, -1}, {1, 0, 0}, {0, 0, 1}, {-1, 0, 0}};
  for (const auto& [name, quarters] : turns) {
    Animation& turn = animation(name);
    expectMatrixNear(startPose(turn), identity(), name);
    const Matrix4 end = endPose(turn);
    expectMatrixNear(end, rotationY(0.5f * Pi * static_cast<float>(quarters)), name);
    const Vector3 shown = transformDirection(end, faces[quarters]);
    EXPECT_NEAR(shown.z, -1.0f, 1e-4f) << name;
  }
}

// Picking reads texture coordinates where the ray meets a pick-only shape: the dials' values
// run u 0 at the left to 1 at the right across the pointer's travel (the volume dial's on past
// both ends, which the game clamps), the slider's v from 0 at the top of its travel to 1 at the
// bottom, the list and the canvases from their top left.
TEST_F(InterfaceArtTest, PickedTextureCoordinatesRunAsTheCodeReadsThem) {
  const std::filesystem::path folder = make({"data/meshes/ui/"});
  struct Pick {
    const char* mesh;
    float x;
    float y;
    float u;
    float v;
  };
  const std::vector<Pick> picks = {
      {"dialVolumeCollision", -0.599f, 0.0f, -0.099f, 0.5f},
      {"dialVolumeCollision", -0.5f, 0.0f, 0.0f, -1.0f},
      {"dialVolumeCollision", 0.0f, 0.3f, 0.5f, -1.0f},
      {"dialVolumeCollision", 0.25f, -0.5f, 0.75f, -1.0f},
      {"dialVolumeCollision", 0.5f, 0.0f, 1.0f, -1.0f},
      {"dialVolumeCollision", 0.599f, 0.0f, 1.099f, -1.0f},
      {"dialResCollision", -0.3f, 0.0f, 0.2f, -1.0f},
      {"dialResCollision", 0.0f, 0.0f, 0.5f, -1.0f},
      {"dialResCollision", 0.3f, 0.0f, 0.8f, -1.0f},
      {"sliderTrack", 0.0f, 1.499f, -1.0f, 0.0f},
      {"sliderTrack", 0.1f, 0.0f, -1.0f, 0.5f},
      {"sliderTrack", 0.0f, -1.499f, -1.0f, 1.0f},
      {"scroller", -1.499f, 1.499f, 0.0f, 0.0f},
      {"scroller", 0.75f, -0.75f, 0.75f, 0.75f},
      {"canvasLabel", -1.0f, 0.125f, 0.25f, 0.25f},
      {"canvasDetails", 1.0f, -0.75f, 0.75f, 0.75f},
      {"canvasHowto", -3.36f * 0.5f, 2.52f * 0.5f, 0.25f, 0.25f},
      {"canvasNotice", 0.63f, -0.135f, 0.75f, 0.75f},
  };
  for (const Pick& pick : picks) {
    const Mesh shape = mesh(folder, std::string("data/meshes/ui/") + pick.mesh + ".strip");
    TexCoord hit{};
    EXPECT_GT(shape.intersectRay({pick.x, pick.y, -5.0f}, {0, 0, 1}, &hit), 0.0f) << pick.mesh;
    if (pick.u >= 0.0f) {
      EXPECT_NEAR(hit[0], pick.u, 0.002f) << pick.mesh << " at " << pick.x;
    }
    if (pick.v >= 0.0f) {
      EXPECT_NEAR(hit[1], pick.v, 0.002f) << pick.mesh << " at " << pick.y;
    }
  }
  // The list and the canvases keep their windows' shapes: the list square, the label 8:1,
  // the details and the how-to pages 4:3, the options board's notice 224:48.
  for (const auto& [name, aspect] :
       std::vector<std::pair<const char*, float>>{{"scroller", 1.0f},
                                                  {"canvasLabel", 8.0f},
                                                  {"canvasDetails", 4.0f / 3.0f},
                                                  {"canvasHowto", 4.0f / 3.0f},
                                                  {"canvasNotice", 224.0f / 48.0f}}) {
    const Mesh shape = mesh(folder, std::string("data/meshes/ui/") + name + ".strip");
    const Vector3 size = shape.boundsMax() - shape.boundsMin();
    EXPECT_NEAR(size.x / size.y, aspect, 0.01f) << name;
  }
}

// Shut, the eight blades (45 degrees apart, scaled 7.1, at the ring's centre) cover the view at
// z = 3; open, they leave its middle clear.
TEST_F(InterfaceArtTest, IrisBladesCoverTheViewWhenShut) {
  const std::filesystem::path folder = make({"data/meshes/ui/irisBlade"});
  const Mesh blade = mesh(folder, "data/meshes/ui/irisBlade.strip");
  auto covered = [&](float x, float y, float openness) {
    const float slide = openness * 0.85f * 1.8f;
    for (int copy = 0; copy < 8; ++copy) {
      // The point in the blade's own frame: undo the copy's turn, then its slide.
      const float angle = -static_cast<float>(copy) * 0.25f * Pi;
      const float bx = x * std::cos(angle) - y * std::sin(angle) - slide * std::cos(4.31969f);
      const float by = x * std::sin(angle) + y * std::cos(angle) - slide * std::sin(4.31969f);
      if (blade.intersectRay({bx, by, -5.0f}, {0, 0, 1}) > 0.0f) {
        return true;
      }
    }
    return false;
  };
  const float halfWidth = 0.552f * 13.0f / 7.1f;
  const float halfHeight = 0.414f * 13.0f / 7.1f;
  for (int row = 0; row <= 24; ++row) {
    for (int column = 0; column <= 32; ++column) {
      const float x = halfWidth * (static_cast<float>(column) / 16.0f - 1.0f);
      const float y = halfHeight * (static_cast<float>(row) / 12.0f - 1.0f);
      EXPECT_TRUE(covered(x, y, 0.0f)) << x << " " << y;
    }
  }
  EXPECT_FALSE(covered(0.0f, 0.0f, 0.5f));
  EXPECT_FALSE(covered(0.5f, 0.3f, 1.0f));
}

// Shut, eight copies of the shut blade lie exactly where the whole blades show: over the view
// each point is under one copy alone, and it is the copy of the blade nearest there, at that
// blade's depth, so the shut iris looks as eight whole blades do while every pixel is shaded
// once.
TEST_F(InterfaceArtTest, ShutBladesTileTheViewAsTheNearestBladesShowIt) {
  const std::filesystem::path folder = make({"data/meshes/ui/irisBlade"});
  const Mesh blade = mesh(folder, "data/meshes/ui/irisBlade.strip");
  const Mesh shut = mesh(folder, "data/meshes/ui/irisBladeShut.strip");
  // The nearest hit of each copy at the point, -1 for none: the point in the blade's own frame
  // is found by undoing the copy's turn.
  auto hits = [](const Mesh& shape, float x, float y) {
    std::array<float, 8> distances{};
    for (int copy = 0; copy < 8; ++copy) {
      const float angle = -static_cast<float>(copy) * 0.25f * Pi;
      const float bx = x * std::cos(angle) - y * std::sin(angle);
      const float by = x * std::sin(angle) + y * std::cos(angle);
      distances[static_cast<std::size_t>(copy)] = shape.intersectRay({bx, by, -5.0f}, {0, 0, 1});
    }
    return distances;
  };
  const float halfWidth = 0.552f * 13.0f / 7.1f;
  const float halfHeight = 0.414f * 13.0f / 7.1f;
  int points = 0;
  // Half a cell off the middle, so that no point lies on the centre where every edge meets.
  for (int row = 0; row < 24; ++row) {
    for (int column = 0; column < 32; ++column) {
      const float x = halfWidth * ((static_cast<float>(column) + 0.5f) / 16.0f - 1.0f);
      const float y = halfHeight * ((static_cast<float>(row) + 0.5f) / 12.0f - 1.0f);
      const std::array<float, 8> whole = hits(blade, x, y);
      const std::array<float, 8> part = hits(shut, x, y);
      std::size_t nearest = 0;
      for (std::size_t copy = 1; copy < whole.size(); ++copy) {
        if (whole[copy] > 0.0f && (whole[nearest] <= 0.0f || whole[copy] < whole[nearest])) {
          nearest = copy;
        }
      }
      ASSERT_GT(whole[nearest], 0.0f) << x << " " << y;
      EXPECT_EQ(std::count_if(part.begin(), part.end(), [](float t) { return t > 0.0f; }), 1)
          << x << " " << y;
      EXPECT_NEAR(part[nearest], whole[nearest], 1e-5f) << x << " " << y << " copy " << nearest;
      ++points;
    }
  }
  EXPECT_EQ(points, 24 * 32);
}

// The R of the title is one brass rod round its bowl: all along the arc, at its bends too,
// the rod stands its full radius toward the player, and beside the arc there is no rod.
TEST_F(InterfaceArtTest, TheLogoRodRunsRoundAndWholeAlongTheBowl) {
  const std::filesystem::path folder = make({"data/meshes/ui/logoR"});
  const Mesh letter = mesh(folder, "data/meshes/ui/logoR.strip");
  // The bowl in the lettering's units (y down, 1 high, the R 0.68 wide), as the letter stands
  // 1.0 high about its middle; the rod's radius is 0.075, and toward the player it shows the
  // middle of a side of its fourteen.
  constexpr float Height = 1.0f;
  constexpr float Radius = 0.075f;
  const float front = -Radius * std::cos(Pi / 14.0f);
  // The depth of the letter's front at a point of the lettering, or Missed.
  constexpr float Missed = 1.0f;
  auto frontAt = [&](float x, float y) {
    const Vector3 point{(x - 0.34f) * Height, (0.5f - y) * Height, -1.0f};
    const float t = letter.intersectRay(point, {0.0f, 0.0f, 1.0f});
    return t > 0.0f ? point.z + t : Missed;
  };
  for (int step = 0; step <= 60; ++step) {
    // From the top of the bowl round its right side to its bottom, joints and all.
    const float angle = (-90.0f + 3.0f * static_cast<float>(step)) * Pi / 180.0f;
    const float x = 0.4f + 0.25f * std::cos(angle);
    const float y = 0.25f + 0.25f * std::sin(angle);
    EXPECT_NEAR(frontAt(x, y), front, 0.0005f) << "on the arc at step " << step;
    // Near its bottom the bowl meets the leg.
    if (step <= 45) {
      const float outside = 0.25f + 1.3f * Radius / Height;
      EXPECT_EQ(frontAt(0.4f + outside * std::cos(angle), 0.25f + outside * std::sin(angle)),
                Missed)
          << "beside the arc at step " << step;
    }
  }
}

// A digit wheel shows t 0.15 to 0.85 of its window: at a whole position p that is rows p - 0.2
// to p + 1.2 of the digit picture, so the digit in row p must stand whole inside it and its
// neighbours' margins must be blank. The seconds' tens hold 0 again in row 6, the colon's
// window shows only the colon, and the blank window shows nothing.
TEST_F(InterfaceArtTest, CounterWindowsShowEachDigitWhole) {
  const std::filesystem::path folder =
      make({"data/meshes/ui/counterWheel", "data/textures/ui/counterDigits"});
  const Mesh wheel = mesh(folder, "data/meshes/ui/counterWheel.strip");
  float low = 1.0f;
  float high = 0.0f;
  for (int32_t vertex = 0; vertex < wheel.stripVertexCount(); ++vertex) {
    low = std::min(low, wheel.stripTexCoord(vertex)[1]);
    high = std::max(high, wheel.stripTexCoord(vertex)[1]);
    EXPECT_TRUE(wheel.stripTexCoord(vertex)[0] == 0.0f || wheel.stripTexCoord(vertex)[0] == 1.0f);
  }
  EXPECT_NEAR(low, 0.15f, 1e-6f);
  EXPECT_NEAR(high, 0.85f, 1e-6f);
  EXPECT_LE(wheel.boundsMax().x - wheel.boundsMin().x, 0.24f);

  for (const char* file : {"counterDigits.dds", "counterDigitsDark.dds"}) {
    const auto image = loadDDSTextureFile((folder / "data/textures/ui" / file).string());
    ASSERT_TRUE(image && image->compression == DxtCompression::Dxt1) << file;
    const int width = image->width;
    const int height = image->height;
    const std::vector<uint8_t> pixels = decodeDxt1(*image);
    // Figures are much brighter than their wheel.
    auto ink = [&](float u0, float u1, float v0, float v1) {
      int count = 0;
      for (int y = static_cast<int>(std::floor(v0 * static_cast<float>(height)));
           y < static_cast<int>(std::ceil(v1 * static_cast<float>(height))); ++y) {
        const int row = ((y % height) + height) % height;
        for (int x = static_cast<int>(u0 * static_cast<float>(width));
             x < static_cast<int>(u1 * static_cast<float>(width)); ++x) {
          const uint8_t* pixel = &pixels[static_cast<std::size_t>((row * width + x) * 3)];
          count += (pixel[0] + pixel[1] + pixel[2]) > 3 * 150 ? 1 : 0;
        }
      }
      return count;
    };
    for (int digit = 0; digit <= 9; ++digit) {
      const float row = static_cast<float>(digit) / 10.0f;
      EXPECT_GT(ink(0.6f, 0.9f, row + 0.02f, row + 0.08f), 20) << file << " digit " << digit;
      EXPECT_EQ(ink(0.6f, 0.9f, row - 0.02f, row + 0.002f), 0) << file << " above " << digit;
      EXPECT_EQ(ink(0.6f, 0.9f, row + 0.098f, row + 0.12f), 0) << file << " below " << digit;
    }
    for (int digit = 0; digit <= 6; ++digit) {
      const float row = static_cast<float>(digit) / 10.0f;
      EXPECT_GT(ink(0.1f, 0.4f, row + 0.02f, row + 0.08f), 20) << file << " tens " << digit;
      EXPECT_EQ(ink(0.1f, 0.4f, row - 0.02f, row + 0.002f), 0) << file << " above " << digit;
    }
    // Row 6 holds the same 0, drawn at another fraction of a pixel.
    const int zero = ink(0.1f, 0.4f, 0.0f, 0.1f);
    EXPECT_NEAR(ink(0.1f, 0.4f, 0.6f, 0.7f), zero, zero / 8) << "0 again in row 6";
    // The colon's window (u 0.2-0.3, v 0.65 + 0.2 t) and the blank window (v 0.85 + 0.2 t).
    EXPECT_GT(ink(0.2f, 0.3f, 0.7f, 0.8f), 4) << file;
    EXPECT_EQ(ink(0.2f, 0.3f, 0.68f, 0.7f), 0) << file;
    EXPECT_EQ(ink(0.2f, 0.3f, 0.8f, 0.82f), 0) << file;
    EXPECT_EQ(ink(0.1f, 0.4f, 0.88f, 1.02f), 0) << file;
  }
}

// The fonts' images and maps as the game's font reads them: one cell height and the copied
// rows only for ink, a blank space, a visible replacement, Latin-1 and Latin Extended-A, the
// 18-pixel images laid out alike, and symbol cells no wider than 22 pixels.
TEST_F(InterfaceArtTest, FontsHoldWhatTheInterfaceDraws) {
  const std::filesystem::path folder = make({"data/loc/english/font", "data/textures/fontSymbols"});
  std::filesystem::current_path(folder);
  struct FontCase {
    const char* image;
    const char* map;
    int32_t cellHeight;
    std::u32string needed;
  };
  const std::vector<FontCase> fonts = {
      {"data/loc/english/font18black.tga", "data/loc/english/font18.txt", 24,
       U" =AZaz09:\u00e9\u00df\u00c4\u00d6\u00fc\u00e7\u0141\u0151\u017e"},
      {"data/loc/english/font18black-selected.tga", "data/loc/english/font18.txt", 24, U" =Az"},
      {"data/loc/english/font18light.tga", "data/loc/english/font18.txt", 24, U" =Az"},
      {"data/loc/english/font28black.tga", "data/loc/english/font28.txt", 44,
       U" 0123456789:Az\u00c9\u00e8\u0152"},
      {"data/textures/fontSymbols.tga", "data/textures/fontSymbols24.txt", 24,
       U" CDEFGHIJK0123456789"}};
  for (const FontCase& files : fonts) {
    CustomFont font;
    ASSERT_TRUE(font.set(files.image, files.map, false)) << files.map;
    ASSERT_TRUE(font.hasImage()) << files.image;
    const GlyphRectangle replacement = font.glyphFor(0);
    EXPECT_GT(replacement.width(), 0) << files.image;
    for (char32_t codePoint : files.needed) {
      const GlyphRectangle glyph = font.glyphFor(codePoint);
      EXPECT_FALSE(glyph.empty()) << files.image << " " << static_cast<uint32_t>(codePoint);
      EXPECT_FALSE(glyph.left == replacement.left && glyph.top == replacement.top)
          << files.image << " draws the replacement for " << static_cast<uint32_t>(codePoint);
      EXPECT_EQ(glyph.height(), files.cellHeight) << files.image;
      if (files.cellHeight == 24 && std::string(files.map).find("Symbols") != std::string::npos) {
        EXPECT_LE(glyph.width(), 22) << static_cast<uint32_t>(codePoint);
      }
    }
    // Ink only in the rows the game copies: never in a cell's top three rows or its last.
    const auto image = readTgaImage(files.image);
    ASSERT_TRUE(image) << files.image;
    const std::vector<uint8_t>& pixels = image->pixels;
    const int32_t width = image->header.width;
    for (uint32_t codePoint = 0; codePoint < static_cast<uint32_t>(font.glyphCount());
         ++codePoint) {
      const GlyphRectangle glyph = font.glyphFor(codePoint);
      for (int32_t y : {glyph.top, glyph.top + 1, glyph.top + 2, glyph.bottom - 1}) {
        for (int32_t x = glyph.left; x < glyph.right; ++x) {
          EXPECT_EQ(pixels[static_cast<std::size_t>((y * width + x) * 4 + 3)], 0)
              << files.image << " glyph " << codePoint << " row " << y - glyph.top;
        }
      }
    }
  }
  CustomFont plain;
  CustomFont selected;
  ASSERT_TRUE(plain.set(fonts[0].image, fonts[0].map, false));
  ASSERT_TRUE(selected.set(fonts[1].image, fonts[1].map, false));
  EXPECT_EQ(plain.imageWidth(), selected.imageWidth());
  EXPECT_EQ(plain.imageHeight(), selected.imageHeight());
  EXPECT_EQ(plain.stringWidth("Three strikes"), selected.stringWidth("Three strikes"));
  EXPECT_GE(plain.glyphCount(), 0x180);
}

}  // namespace
