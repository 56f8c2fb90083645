#include "app/MainLoop.h"

#include <gtest/gtest.h>

#include "FakeWindow.h"
#include "core/Preferences.h"
#include "core/ProcessObjects.h"
#include "support/ProcessObjectsFixture.h"

namespace {

using namespace platform;

class MainLoopTest : public ProcessObjectsTest {
 protected:
  void SetUp() override {
    ProcessObjectsTest::SetUp();
    processObjects().preferences = &preferences;
  }

  Preferences preferences;
  FakeWindow window;
  WindowProcedure procedure{window};
  int64_t counter = 0;
  FrameClock clock{[this] { return counter += 20000; }, 1000000, [](int32_t) {}};
  MainLoop loop{window, procedure, clock};
};

TEST_F(MainLoopTest, ClosingTheWindowEndsTheLoopWithStatusZero) {
  window.queue.push_back({WM_MOUSEMOVE, 0, packLowHigh(5, 5)});
  EXPECT_TRUE(loop.runPass());
  EXPECT_EQ(loop.frameTimeMs(), 20u);
  window.queue.push_back({WM_CLOSE, 0, 0});
  EXPECT_EQ(loop.run(), 0);
  EXPECT_TRUE(window.queue.empty());
}

TEST_F(MainLoopTest, AQuitMessageEndsThePassWithItsStatus) {
  window.postQuit(3);
  window.queue.push_back({WM_SIZE, SIZE_MINIMIZED, 0});
  EXPECT_FALSE(loop.runPass());
  EXPECT_EQ(loop.exitStatus(), 3);
  EXPECT_FALSE(procedure.minimized());  // messages after the quit stay untaken
}

TEST_F(MainLoopTest, ARecreateRequestMakesTheWindowAgainAndSavesThePreferences) {
  preferences.recreateRequest = true;
  preferences.resolution = 1;
  preferences.windowX = 50;
  window.creation.failure = WindowFailure::Window;
  EXPECT_TRUE(loop.runPass());
  ASSERT_EQ(window.requests.size(), 1u);
  EXPECT_EQ(window.requests[0].title, "Tarn Vee");
  EXPECT_EQ(window.requests[0].width, 800);
  EXPECT_EQ(window.requests[0].height, 600);
  EXPECT_EQ(window.requests[0].savedClientX, 50);
  EXPECT_FALSE(preferences.recreateRequest);
  EXPECT_EQ(loggedText(),
            "ERROR: Window Creation Error.\nERROR: Unable to recreate OpenGL window.\n");
  Preferences saved;
  saved.load();
  EXPECT_EQ(saved.resolution, 1);
}

}  // namespace
