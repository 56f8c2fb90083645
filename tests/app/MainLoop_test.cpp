#include "app/MainLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeWindow.h"
#include "app/FrameRenderer.h"
#include "app/GameGraphics.h"
#include "app/PlayWithoutTitle.h"
#include "app/ScreenFade.h"
#include "assets/AssetLibrary.h"
#include "core/Preferences.h"
#include "core/ProcessObjects.h"
#include "game/GameFlow.h"
#include "game/PuzzleFlow.h"
#include "game/PuzzleGraphics.h"
#include "puzzle/Puzzle.h"
#include "support/ProcessObjectsFixture.h"

namespace {

using namespace platform;

// The game's drawing as the puzzle flow calls it, recorded in order; it draws nothing, since
// the fake window has no GL context.
class RecordedGraphics : public PuzzleGraphics {
 public:
  void createGraphics(Puzzle& /*puzzle*/) override { calls.emplace_back("create"); }
  void computeCamera(Puzzle& /*puzzle*/) override { calls.emplace_back("camera"); }
  void releaseGraphics(Puzzle& /*puzzle*/) override { calls.emplace_back("release"); }

  std::vector<std::string> calls;
};

class MainLoopTest : public ProcessObjectsTest {
 protected:
  void SetUp() override {
    ProcessObjectsTest::SetUp();
    processObjects().preferences = &preferences;
    processObjects().gameFlow = &gameFlow;
  }

  Preferences preferences;
  GameFlow gameFlow;
  FakeWindow window;
  WindowProcedure procedure{window};
  int64_t counter = 0;
  FrameClock clock{[this] { return counter += 20000; }, 1000000, [](int32_t) {}};
  GameGraphics graphics{window};
  ScreenFade fade{[this] { return counter; }, 1000000};
  FrameRenderer renderer{graphics.background(), fade};
  MainLoop loop{window, procedure, clock, graphics, renderer};
};

class MainLoopPuzzleTest : public MainLoopTest {
 protected:
  void SetUp() override {
    MainLoopTest::SetUp();
    loop.setPuzzleFlow(&flow);
    loop.setLevelCompleteHandler([this](const Puzzle& puzzle) {
      completed.push_back(puzzle.solved() ? "solved" : "unsolved");
      play.askForNextPuzzle(gameFlow, nullptr);
    });
  }

  RecordedGraphics recorded;
  PlayWithoutTitle play;
  PuzzleFlow flow{play, PuzzleServices{nullptr, nullptr, nullptr, &recorded, true}};
  std::vector<std::string> completed;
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

TEST_F(MainLoopPuzzleTest, APendingPuzzleLoadsInThePassThatFindsTheIrisShutAndThatPassHasNoTime) {
  // Nothing is asked for: the passes only measure.
  EXPECT_TRUE(loop.runPass());
  EXPECT_EQ(loop.frameTimeMs(), 20u);
  EXPECT_TRUE(recorded.calls.empty());

  gameFlow.pendingPuzzleName = fixturePath("runtime/shuttle.puzzle");
  EXPECT_TRUE(loop.runPass());
  ASSERT_NE(flow.puzzle(), nullptr) << loggedText();
  EXPECT_FALSE(gameFlow.pendingPuzzleName.has_value()) << "the loop takes the name";
  EXPECT_EQ(loop.frameTimeMs(), 0u) << "the time the load took is not the game's";
  // The graphics are made after the read, and the camera is computed for the 200 ms update.
  EXPECT_EQ(recorded.calls, (std::vector<std::string>{"create", "camera"}));
  EXPECT_FALSE(play.irisShut()) << "play starts";
  EXPECT_EQ(flow.puzzle()->playState().slideCooldownMs, 0);

  // The next pass is measured from the reading taken after the load.
  EXPECT_TRUE(loop.runPass());
  EXPECT_EQ(loop.frameTimeMs(), 20u);

  // Asking for another puzzle shuts the stand-in's iris at once: the one loaded goes with its
  // graphics and the next comes in the same pass.
  recorded.calls.clear();
  gameFlow.pendingPuzzleName = fixturePath("runtime/speed.puzzle");
  EXPECT_TRUE(loop.runPass());
  EXPECT_EQ(recorded.calls, (std::vector<std::string>{"release", "create", "camera"}));
  EXPECT_EQ(loop.frameTimeMs(), 0u);
  EXPECT_TRUE(completed.empty());
}

TEST_F(MainLoopPuzzleTest, ASolvedPuzzleIsUnloadedOnceTheIrisHasShutAndTheNextOneFollows) {
  setenv(PlayWithoutTitle::PuzzleVariable, fixturePath("runtime/speed.puzzle").c_str(), 1);
  ASSERT_TRUE(play.askForFirstPuzzle(gameFlow, nullptr));
  unsetenv(PlayWithoutTitle::PuzzleVariable);
  ASSERT_TRUE(loop.runPass());
  Puzzle* puzzle = flow.puzzle();
  ASSERT_NE(puzzle, nullptr) << loggedText();
  puzzle->checkFinished();
  ASSERT_TRUE(puzzle->solved());

  // While the finish sequence plays the puzzle stays.
  recorded.calls.clear();
  EXPECT_TRUE(loop.runPass());
  EXPECT_EQ(flow.puzzle(), puzzle);
  EXPECT_TRUE(completed.empty());

  // Its last pause shuts the iris: the level is complete before the puzzle goes, and the next
  // level (the same puzzle, with no level list) is asked for.
  play.closeIris();
  EXPECT_TRUE(loop.runPass());
  EXPECT_EQ(completed, (std::vector<std::string>{"solved"}));
  EXPECT_EQ(flow.puzzle(), nullptr);
  EXPECT_EQ(recorded.calls, (std::vector<std::string>{"release"}));
  EXPECT_EQ(gameFlow.pendingPuzzleName, fixturePath("runtime/speed.puzzle"));

  EXPECT_TRUE(loop.runPass());
  ASSERT_NE(flow.puzzle(), nullptr);
  EXPECT_FALSE(flow.puzzle()->solved());
  EXPECT_FALSE(gameFlow.pendingPuzzleName.has_value());
}

TEST_F(MainLoopPuzzleTest, APuzzleThatFailsToLoadLeavesTheIrisShutAndTheLoopGoingOn) {
  gameFlow.pendingPuzzleName = fixturePath("runtime/no-such.puzzle");
  EXPECT_TRUE(loop.runPass());
  EXPECT_EQ(flow.puzzle(), nullptr);
  EXPECT_TRUE(play.irisShut());
  EXPECT_TRUE(recorded.calls.empty());
  EXPECT_TRUE(logged("Error loading puzzle data file\n"));
  EXPECT_TRUE(loop.runPass());
}

}  // namespace
