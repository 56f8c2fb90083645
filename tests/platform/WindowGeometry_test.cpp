#include "platform/WindowGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using platform::FrameExtents;
using platform::PlacementRequest;
using platform::placeWindow;
using platform::Viewport;

// A title bar of 26 pixels and a border of 3 on the other sides.
constexpr FrameExtents TitledFrame{3, 26, 3, 3};

PlacementRequest windowed(int32_t width, int32_t height, int32_t screenWidth,
                          int32_t screenHeight) {
  PlacementRequest request;
  request.clientWidth = width;
  request.clientHeight = height;
  request.screenWidth = screenWidth;
  request.screenHeight = screenHeight;
  request.frame = TitledFrame;
  return request;
}

TEST(WindowGeometryTest, AWindowTallerThanTheScreenShrinksAtFourByThree) {
  const auto placement = placeWindow(windowed(1024, 768, 1024, 768));
  EXPECT_EQ(placement.clientHeight, 768 - 29);
  EXPECT_EQ(placement.clientWidth, 4 * (768 - 29) / 3);
  EXPECT_EQ(placement.outerHeight, 768);
  EXPECT_EQ(placement.viewport, (Viewport{0, 0, 985, 739}));
}

TEST(WindowGeometryTest, AWindowWiderThanTheScreenShrinksAtFourByThree) {
  // Fits in height on this tall screen, but not in width.
  const auto placement = placeWindow(windowed(1024, 768, 1000, 1200));
  EXPECT_EQ(placement.clientWidth, 1000 - 6);
  EXPECT_EQ(placement.clientHeight, 3 * 994 / 4);
}

TEST(WindowGeometryTest, AWindowThatFitsKeepsItsSizeAndSavedPosition) {
  auto request = windowed(640, 480, 1920, 1080);
  request.savedClientX = 100;
  request.savedClientY = 200;
  const auto placement = placeWindow(request);
  EXPECT_EQ(placement.clientWidth, 640);
  EXPECT_EQ(placement.clientHeight, 480);
  // The saved position is the client area's origin; the decoration lies around it.
  EXPECT_EQ(placement.outerX, 97);
  EXPECT_EQ(placement.outerY, 174);
  EXPECT_EQ(placement.viewport, (Viewport{0, 0, 640, 480}));
}

TEST(WindowGeometryTest, ASavedPositionOffTheScreenIsBroughtBackToItsEdges) {
  struct Case {
    int32_t savedX;
    int32_t savedY;
    int32_t outerX;
    int32_t outerY;
  };
  const Case cases[] = {
      {1800, 100, 1920 - 646, 74},  // beyond the right edge: flush with it
      {100, 900, 97, 1080 - 509},   // beyond the bottom edge: flush with it
      {-500, -40, 0, 0},            // beyond the top left: at the corner
  };
  for (const auto& testCase : cases) {
    auto request = windowed(640, 480, 1920, 1080);
    request.savedClientX = testCase.savedX;
    request.savedClientY = testCase.savedY;
    const auto placement = placeWindow(request);
    EXPECT_EQ(placement.outerX, testCase.outerX) << testCase.savedX << "," << testCase.savedY;
    EXPECT_EQ(placement.outerY, testCase.outerY) << testCase.savedX << "," << testCase.savedY;
    EXPECT_LE(placement.outerX + placement.outerWidth, 1920);
  }
}

TEST(WindowGeometryTest, AWideWindowTooLargeForTheScreenShrinksAtItsOwnShape) {
  const auto placement = placeWindow(windowed(1920, 1080, 1280, 1024));
  EXPECT_EQ(placement.clientWidth, 1280 - 6);
  EXPECT_EQ(placement.clientHeight, 1080 * 1274 / 1920);
}

// What a 4:3 view shows stays in view at every shape: a wider viewport keeps the vertical
// field, a taller one the horizontal.
TEST(WindowGeometryTest, TheFieldOfViewKeepsTheFourByThreeViewWhole) {
  struct Case {
    Viewport viewport;
    bool keepsVertical;
  };
  const Case cases[] = {
      {{0, 0, 640, 480}, true},    {{0, 0, 1920, 1080}, true}, {{0, 0, 2560, 1080}, true},
      {{0, 0, 1280, 1024}, false}, {{0, 0, 480, 640}, false},
  };
  const float halfHeight43 = std::tan(45.0f * std::numbers::pi_v<float> / 360.0f);
  for (const Case& testCase : cases) {
    const float degrees = platform::verticalFieldOfView(45.0f, testCase.viewport);
    const float aspect =
        static_cast<float>(testCase.viewport.width) / static_cast<float>(testCase.viewport.height);
    const float halfHeight = std::tan(degrees * std::numbers::pi_v<float> / 360.0f);
    EXPECT_GE(halfHeight, halfHeight43 * 0.9999f) << testCase.viewport.width;
    EXPECT_GE(halfHeight * aspect, halfHeight43 * 4.0f / 3.0f * 0.9999f) << testCase.viewport.width;
    if (testCase.keepsVertical) {
      EXPECT_FLOAT_EQ(degrees, 45.0f) << testCase.viewport.width;
    } else {
      EXPECT_FLOAT_EQ(halfHeight * aspect, halfHeight43 * 4.0f / 3.0f) << testCase.viewport.width;
    }
  }
  EXPECT_FLOAT_EQ(platform::verticalFieldOfView(30.0f, Viewport{0, 0, 0, 0}), 30.0f);
}

TEST(WindowGeometryTest, FullscreenCoversTheScreenAndDrawsOnAllOfIt) {
  struct Case {
    int32_t screenWidth;
    int32_t screenHeight;
    Viewport viewport;
  };
  const Case cases[] = {
      {1920, 1080, {0, 0, 1920, 1080}},  // wide
      {1024, 768, {0, 0, 1024, 768}},    // exactly 4:3
      {1280, 1024, {0, 0, 1280, 1024}},  // tall
  };
  for (const auto& testCase : cases) {
    auto request = windowed(640, 480, testCase.screenWidth, testCase.screenHeight);
    request.fullscreen = true;
    request.savedClientX = 300;
    const auto placement = placeWindow(request);
    EXPECT_EQ(placement.clientWidth, testCase.screenWidth);
    EXPECT_EQ(placement.clientHeight, testCase.screenHeight);
    EXPECT_EQ(placement.outerX, 0);
    EXPECT_EQ(placement.outerY, 0);
    EXPECT_EQ(placement.viewport, testCase.viewport) << testCase.screenWidth;
  }
}

}  // namespace
