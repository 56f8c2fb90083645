#include <GL/glew.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/FakeWindow.h"
#include "app/OffscreenFrame.h"
#include "game/SplashScreen.h"
#include "support/GlContext.h"

namespace {

using Pixel = std::array<int, 3>;
constexpr Pixel Red = {255, 0, 0};
constexpr Pixel Blue = {0, 0, 255};
constexpr Pixel Black = {0, 0, 0};

// A 512 x 512 uncompressed 24-bit TGA whose first stored 256 rows are red and the rest blue.
void writeHalfRedHalfBlue(const std::filesystem::path& path) {
  std::vector<uint8_t> bytes = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 24, 0};
  for (int row = 0; row < 512; ++row) {
    for (int column = 0; column < 512; ++column) {
      // Blue, green, red.
      const bool top = row < 256;
      bytes.insert(bytes.end(),
                   {static_cast<uint8_t>(top ? 0 : 255), 0, static_cast<uint8_t>(top ? 255 : 0)});
    }
  }
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// The splash drawn into a 640 x 480 frame with a counter that moves on 25 ms at every reading.
class SplashScreenGlTest : public GlContextTest {
 protected:
  void SetUp() override {
    GlContextTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    frame.emplace(640, 480);
    if (!frame->ready()) {
      GTEST_SKIP() << "no framebuffer objects";
    }
    picture = tempFolder() / "splashscreen.tga";
    writeHalfRedHalfBlue(picture);
    window.viewportValue = {0, 0, 640, 480};
  }

  void TearDown() override {
    frame.reset();
    GlContextTest::TearDown();
  }

  static void expectColour(Pixel actual, Pixel expected, const std::string& what) {
    for (std::size_t channel = 0; channel < actual.size(); ++channel) {
      EXPECT_NEAR(actual[channel], expected[channel], 2) << what << ", channel " << channel;
    }
  }

  int64_t readCounter() {
    now += step;
    return now;
  }

  std::optional<OffscreenFrame> frame;
  std::filesystem::path picture;
  FakeWindow window;
  int64_t now = 0;
  int64_t step = 25;
};

TEST_F(SplashScreenGlTest, TheFadeInDrawsThePictureCentredUnscaledUpToFullStrength) {
  SplashScreen splash(
      window, [this] { return readCounter(); }, 1000, picture.string());
  window.queue.push_back({platform::WM_MOUSEMOVE, 0, 0});
  splash.start();
  EXPECT_TRUE(splash.hasPicture());
  EXPECT_EQ(window.presented, 8) << "a frame at every 25 ms until 200";
  EXPECT_EQ(window.queue.size(), 1u) << "no window message is taken during the fade-in";
  EXPECT_TRUE(noGlError());

  // The last fade-in frame is at full strength: red above, blue below, clipped top and bottom,
  // black beside it.
  struct Case {
    const char* where;
    int32_t x;
    int32_t y;
    Pixel colour;
  };
  const std::vector<Case> cases = {
      {"the top row, the picture's 17th", 320, 0, Red}, {"just above the middle", 320, 239, Red},
      {"just below the middle", 320, 241, Blue},        {"the bottom row", 320, 479, Blue},
      {"the picture's left column", 64, 100, Red},      {"left of it", 63, 100, Black},
      {"the picture's right column", 575, 400, Blue},   {"right of it", 576, 400, Black},
  };
  for (const Case& test : cases) {
    expectColour(frame->pixel(test.x, test.y), test.colour, test.where);
  }
  splash.close();
  EXPECT_FALSE(splash.hasPicture());
}

// After the fade-in the picture stays at full strength until 3000 ms after the fade-in began,
// then fades out over 200 ms; the frame that ends it is black.
TEST_F(SplashScreenGlTest, TheSplashHoldsThePictureThenFadesItToBlackAndFinishes) {
  SplashScreen splash(
      window, [this] { return readCounter(); }, 1000, picture.string());
  splash.start();
  ASSERT_EQ(splash.startReading(), 25);
  step = 0;
  struct Pass {
    int64_t at;
    Pixel top;
    bool finished;
  };
  const std::vector<Pass> passes = {
      {2000, Red, false},         {3025, Red, false},  {3100, Red, false},
      {3200, {128, 0, 0}, false}, {3300, Black, true},
  };
  for (const Pass& pass : passes) {
    now = pass.at;
    const int presented = window.presented;
    splash.drawFrame();
    EXPECT_EQ(window.presented, presented + 1) << "every splash frame is presented";
    expectColour(frame->pixel(320, 100), pass.top, "at " + std::to_string(pass.at));
    EXPECT_EQ(splash.isFinished(), pass.finished) << pass.at;
  }
  EXPECT_EQ(splash.fadeOutReading(), 3100);
  EXPECT_TRUE(noGlError());
}

// The loop takes the window's messages before each frame, and ends once the splash has
// finished.
TEST_F(SplashScreenGlTest, TheSplashLoopTakesMessagesBeforeEachFrameUntilItFinishes) {
  SplashScreen splash(
      window, [this] { return readCounter(); }, 1000, picture.string());
  splash.start();
  const int afterFadeIn = window.presented;
  int32_t taken = 0;
  step = 100;
  EXPECT_TRUE(splash.run([&] {
    ++taken;
    return true;
  }));
  EXPECT_TRUE(splash.isFinished());
  EXPECT_EQ(window.presented - afterFadeIn, taken);
  // From 200 ms on, a frame every 100 ms: the fade-out begins at 3100 and ends at 3300.
  EXPECT_EQ(taken, 31);
  expectColour(frame->pixel(320, 100), Black, "the last frame");
}

// Without its picture the splash keeps its times over a black window.
TEST_F(SplashScreenGlTest, WithoutItsPictureTheSplashShowsBlackForItsTime) {
  SplashScreen splash(
      window, [this] { return readCounter(); }, 1000, (tempFolder() / "missing.dds").string());
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  splash.start();
  EXPECT_FALSE(splash.hasPicture());
  ASSERT_FALSE(loggedMessages().empty());
  EXPECT_EQ(loggedMessages().back(), "Error initializing splash texture.\n");
  EXPECT_EQ(window.presented, 8);
  expectColour(frame->pixel(320, 240), Black, "the fade-in");
  step = 0;
  now = 3000;
  splash.drawFrame();
  EXPECT_FALSE(splash.isFinished());
  now = 3400;
  splash.drawFrame();
  now = 3600;
  splash.drawFrame();
  EXPECT_TRUE(splash.isFinished());
  expectColour(frame->pixel(320, 240), Black, "the last frame");
  splash.close();
}

TEST_F(SplashScreenGlTest, TheSplashLoopEndsAtOnceOnAQuitMessage) {
  SplashScreen splash(
      window, [this] { return readCounter(); }, 1000, picture.string());
  splash.start();
  const int afterFadeIn = window.presented;
  int32_t taken = 0;
  EXPECT_FALSE(splash.run([&taken] {
    ++taken;
    return false;
  }));
  EXPECT_EQ(taken, 1);
  EXPECT_FALSE(splash.isFinished());
  EXPECT_EQ(window.presented, afterFadeIn) << "no frame after the quit message";
}

}  // namespace
