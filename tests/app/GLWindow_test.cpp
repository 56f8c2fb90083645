/*
 * Checks what createGLWindow() asks of a window and how it reports failure, using a FakeWindow
 * whose creation result is set beforehand and which records each request. Every creation here
 * fails on purpose, so the tests need no GL context. The log and the destroy count show how a
 * failure is handled, and the recorded request shows how preferences and arguments are passed on.
 */
#include "app/GLWindow.h"

#include <gtest/gtest.h>

#include "FakeWindow.h"
#include "core/Preferences.h"
#include "core/ProcessObjects.h"
#include "support/ProcessObjectsFixture.h"

namespace {

using platform::WindowFailure;

class GLWindowFailureTest : public ProcessObjectsTest {};

TEST_F(GLWindowFailureTest, EachFailedStepIsReportedAndLeavesNoWindow) {
  struct Case {
    WindowFailure failure;
    bool fullscreenFailed;
    const char* reason;
    const char* log;
  };
  // A reason from the window system goes on an indented line of its own after a creation error,
  // but follows the colon on the same line when there is no display. An empty reason adds nothing.
  const Case cases[] = {
      {WindowFailure::Window, false, "", "ERROR: Window Creation Error.\n"},
      {WindowFailure::Window, false, "Couldn't find matching GLX visual",
       "ERROR: Window Creation Error.\n  Couldn't find matching GLX visual\n"},
      {WindowFailure::NoDisplay, false, "the only video driver left shows nothing",
       "ERROR: No display to show the game on: the only video driver left shows nothing\n"},
      {WindowFailure::RenderingContext, false, "", "ERROR: Can't Create A GL Rendering Context.\n"},
      {WindowFailure::ActivateContext, false, "",
       "ERROR: Can't Activate The GL Rendering Context.\n"},
      {WindowFailure::Window, true, "",
       "Warning: Fullscreen mode failed.\nERROR: Window Creation Error.\n"},
  };
  for (const auto& testCase : cases) {
    FakeWindow window;
    window.creation.failure = testCase.failure;
    window.creation.fullscreenFailed = testCase.fullscreenFailed;
    window.creation.reason = testCase.reason;
    // The log is not cleared between cases, so each one compares only the text added after this
    // length.
    const std::size_t before = loggedText().size();
    EXPECT_FALSE(createGLWindow(window, "Tarn Vee", 800, 600, 16, testCase.fullscreenFailed));
    // A failed creation destroys the window itself, exactly once, so the caller has nothing left
    // to clean up.
    EXPECT_EQ(window.destroyed, 1);
    EXPECT_EQ(loggedText().substr(before), testCase.log);
  }
}

TEST_F(GLWindowFailureTest, TheWindowIsAskedForAtTheSavedPosition) {
  Preferences preferences;
  preferences.windowX = 1800;
  // A negative coordinate must reach the request unchanged, not be taken as unset or moved to 0.
  preferences.windowY = -4;
  processObjects().preferences = &preferences;
  FakeWindow window;
  window.creation.failure = WindowFailure::Window;
  createGLWindow(window, "Tarn Vee", 1024, 768, 16, true);
  ASSERT_EQ(window.requests.size(), 1u);
  const auto& request = window.requests[0];
  EXPECT_EQ(request.title, "Tarn Vee");
  EXPECT_EQ(request.width, 1024);
  EXPECT_EQ(request.height, 768);
  EXPECT_EQ(request.colourBits, 16);
  EXPECT_TRUE(request.fullscreen);
  EXPECT_EQ(request.savedClientX, 1800);
  EXPECT_EQ(request.savedClientY, -4);
}

TEST_F(GLWindowFailureTest, TheWindowIsAskedForWithTheAntialiasingSettingsSamples) {
  // Pairs of setting and samples requested. Values outside 0 to 8 are brought to the nearer end:
  // 64 asks for 8, and -4 asks for 0.
  const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {2, 2}, {4, 4}, {8, 8}, {64, 8}, {-4, 0}};
  Preferences preferences;
  processObjects().preferences = &preferences;
  for (const auto& [setting, samples] : cases) {
    preferences.antialiasing = setting;
    FakeWindow window;
    window.creation.failure = WindowFailure::Window;
    createGLWindow(window, "Tarn Vee", 640, 480, 16, false);
    ASSERT_EQ(window.requests.size(), 1u);
    EXPECT_EQ(window.requests[0].antialiasingSamples, samples) << setting;
  }
}

}  // namespace
