#include <gtest/gtest.h>

#include <array>

#include "OffscreenFrame.h"
#include "app/ScreenFade.h"
#include "support/GlContext.h"

namespace {

using Rgb = std::array<int, 3>;

// The 300 ms fade the game starts with, drawn over a white frame at given times.
TEST_F(GlContextTest, TheStartFadeGoesFromBlackToNothingIn300Milliseconds) {
  OffscreenFrame frame(64, 48);
  if (!frame.ready()) {
    GTEST_SKIP() << "no framebuffer objects";
  }
  glViewport(0, 0, 64, 48);
  int64_t counter = 5000;  // microsecond ticks
  ScreenFade fade([&counter] { return counter; }, 1000000);
  const auto drawAt = [&](int64_t millisecondsSinceFirstDraw) {
    counter = 5000 + millisecondsSinceFirstDraw * 1000;
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    fade.draw({0, 0, 64, 48});
    return frame.pixel(32, 24);
  };

  EXPECT_EQ(drawAt(0), (Rgb{255, 255, 255})) << "nothing before the fade starts";
  fade.start(300);
  EXPECT_TRUE(fade.active());
  // Its time starts with the first frame that draws it.
  EXPECT_EQ(drawAt(0), (Rgb{0, 0, 0}));
  EXPECT_EQ(frame.pixel(0, 0), (Rgb{0, 0, 0})) << "the whole viewport";
  EXPECT_EQ(frame.pixel(63, 47), (Rgb{0, 0, 0}));
  const Rgb halfway = drawAt(150);
  EXPECT_NEAR(halfway[0], 128, 2);
  EXPECT_EQ(halfway[0], halfway[2]);
  EXPECT_TRUE(fade.active());
  EXPECT_NEAR(drawAt(299)[1], 254, 2);
  EXPECT_EQ(drawAt(300), (Rgb{255, 255, 255})) << "gone once the time has passed";
  EXPECT_FALSE(fade.active());
  EXPECT_EQ(drawAt(10), (Rgb{255, 255, 255})) << "and it stays gone";

  // It leaves the state the frame's drawing expects.
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_TRUE(noGlError());
}

}  // namespace
