#include "app/MainLoop.h"

#include <gtest/gtest.h>

#include "FakeWindow.h"
#include "assets/AssetLibrary.h"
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
  EXPECT_TRUE(loop.runPass());
  ASSERT_EQ(window.requests.size(), 1u);
  EXPECT_EQ(window.requests[0].title, "Tarn Vee");
  EXPECT_EQ(window.requests[0].width, 800);
  EXPECT_EQ(window.requests[0].height, 600);
  EXPECT_EQ(window.requests[0].savedClientX, 50);
  EXPECT_FALSE(preferences.recreateRequest);
  EXPECT_EQ(loggedText(), "");
  Preferences saved;
  saved.load();
  EXPECT_EQ(saved.resolution, 1);
}

TEST_F(MainLoopTest, SettingsThatMakeNoWindowGiveWayToTheWindowsPreviousOnes) {
  preferences.recreateRequest = true;
  preferences.resolution = 2;
  preferences.fullscreen = true;
  window.nextCreations.push_back({WindowFailure::RenderingContext, false, false});
  EXPECT_TRUE(loop.runPass());
  ASSERT_EQ(window.requests.size(), 2u);
  EXPECT_EQ(window.requests[0].width, 1024);
  EXPECT_TRUE(window.requests[0].fullscreen);
  // The loop was made for the window of the default settings.
  EXPECT_EQ(window.requests[1].width, 640);
  EXPECT_EQ(window.requests[1].height, 480);
  EXPECT_FALSE(window.requests[1].fullscreen);
  EXPECT_EQ(loggedText(),
            "ERROR: Can't Create A GL Rendering Context.\n"
            "Warning: Going back to the previous window settings.\n");
  // The file keeps settings that make a window, so the next start has one.
  EXPECT_EQ(preferences.resolution, 0);
  EXPECT_FALSE(preferences.fullscreen);
  EXPECT_FALSE(preferences.recreateRequest);
  Preferences saved;
  saved.load();
  EXPECT_EQ(saved.resolution, 0);
  EXPECT_FALSE(saved.fullscreen);

  // The settings that worked are the ones to go back to next time.
  preferences.recreateRequest = true;
  preferences.resolution = 1;
  EXPECT_TRUE(loop.runPass());
  preferences.recreateRequest = true;
  preferences.resolution = 2;
  window.nextCreations.push_back({WindowFailure::Window, false, false});
  EXPECT_TRUE(loop.runPass());
  ASSERT_EQ(window.requests.size(), 5u);
  EXPECT_EQ(window.requests[4].width, 800);
  EXPECT_EQ(preferences.resolution, 1);
}

TEST_F(MainLoopTest, WhenNoWindowCanBeMadeAgainTheGameEnds) {
  AssetLibrary library;
  processObjects().assetLibrary = &library;
  preferences.recreateRequest = true;
  preferences.resolution = 1;
  window.creation.failure = WindowFailure::Window;
  EXPECT_FALSE(loop.runPass());
  EXPECT_EQ(loop.exitStatus(), 0);
  EXPECT_EQ(window.requests.size(), 2u);
  EXPECT_EQ(window.presented, 0);
  // Without a context the graphics are not set up again.
  EXPECT_EQ(loggedText(),
            "ERROR: Window Creation Error.\n"
            "Warning: Going back to the previous window settings.\n"
            "ERROR: Window Creation Error.\n"
            "ERROR: Unable to recreate OpenGL window.\n");
  EXPECT_FALSE(preferences.recreateRequest);
  Preferences saved;
  saved.load();
  EXPECT_EQ(saved.resolution, 0);
}

}  // namespace
