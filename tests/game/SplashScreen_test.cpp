#include "game/SplashScreen.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/FakeWindow.h"
#include "support/ProcessObjectsFixture.h"

namespace {

class SplashScreenTest : public ProcessObjectsTest {};

TEST_F(SplashScreenTest, TheFadeInRisesOver200Milliseconds) {
  struct Case {
    int32_t elapsed;
    float intensity;
  };
  for (const Case& test :
       std::vector<Case>{{0, 0.0f}, {50, 0.25f}, {100, 0.5f}, {200, 1.0f}, {250, 1.0f}}) {
    EXPECT_FLOAT_EQ(SplashScreen::fadeInIntensity(test.elapsed), test.intensity) << test.elapsed;
  }
}

// The picture covers 512 x 512 pixels in the middle of the window, unscaled: in 640 x 480 it
// spans x 64 to 576 and y -16 to 496, cut off at the top and bottom.
TEST_F(SplashScreenTest, ThePictureIsCentredUnscaledInAnyWindow) {
  struct Case {
    int32_t width;
    int32_t height;
    int32_t x;
    int32_t y;
  };
  for (const Case& test : std::vector<Case>{{640, 480, 64, -16},
                                            {800, 600, 144, 44},
                                            {1024, 768, 256, 128},
                                            {401, 300, -55, -106}}) {
    const SplashScreen::Placement corner = SplashScreen::placement(test.width, test.height);
    EXPECT_EQ(corner.x, test.x) << test.width << " x " << test.height;
    EXPECT_EQ(corner.y, test.y) << test.width << " x " << test.height;
  }
}

// Loading that takes 1 s: full strength until 3 s after the fade-in began, black at 3.2 s.
// Loading that takes 5 s: the fade-out starts at the first pass and lasts 200 ms.
TEST_F(SplashScreenTest, TheSplashHoldsForThreeSecondsFromItsFadeInThenFadesOutIn200Ms) {
  struct Pass {
    int64_t at;
    float intensity;
    bool finished;
  };
  struct Case {
    const char* what;
    std::vector<Pass> passes;
    int64_t fadeOutFrom;
  };
  const std::vector<Case> cases = {
      {"loading for 1 s",
       {{1000, 1.0f, false},
        {2000, 1.0f, false},
        {3000, 1.0f, false},
        {3010, 1.0f, false},
        {3110, 0.5f, false},
        {3190, 0.1f, false},
        {3210, 0.0f, true}},
       3010},
      {"loading for 5 s", {{5000, 1.0f, false}, {5100, 0.5f, false}, {5200, 0.0f, true}}, 5000},
  };
  for (const Case& test : cases) {
    FakeWindow caseWindow;
    int64_t clock = 0;
    SplashScreen caseSplash(
        caseWindow, [&clock] { return clock; }, 1000);
    caseSplash.beginFadeIn();
    for (const Pass& pass : test.passes) {
      clock = pass.at;
      EXPECT_NEAR(caseSplash.holdIntensity(clock), pass.intensity, 1e-5f)
          << test.what << " at " << pass.at;
      EXPECT_EQ(caseSplash.isFinished(), pass.finished) << test.what << " at " << pass.at;
    }
    EXPECT_EQ(caseSplash.fadeOutReading(), test.fadeOutFrom) << test.what;
  }
}

}  // namespace
