/*
 * Creates real windows through createGLWindow() and reads the result back from both the window
 * object and the live GL context, so a setting counts only if the driver holds it. Each test fills
 * in the shared preferences first where it needs them, then creates the window, and TearDown()
 * kills it before the base fixture goes. One test swaps in a FakeWindow to dictate the sample
 * count, which a real driver would not let it choose.
 */
#include <GL/glew.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "FakeWindow.h"
#include "app/GLWindow.h"
#include "app/GlState.h"
#include "assets/GlErrorCheck.h"
#include "core/Preferences.h"
#include "core/ProcessObjects.h"
#include "math/Matrix4.h"
#include "platform/sdl/SdlWindow.h"
#include "support/GlContext.h"

namespace {

// The game's own window on the test command's X display, beside the fixture's hidden one.
class GLWindowTest : public GlContextTest {
 protected:
  void SetUp() override {
    GlContextTest::SetUp();
    // GoogleTest runs TearDown() even after a skip or a fatal failure here, so this early return
    // leaves window null and TearDown() has to check for it.
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    // Window creation reads the antialiasing setting through this pointer, so a test can change
    // the member at any time before it calls createGLWindow().
    processObjects().preferences = &preferences;
    window = platform::makeSdlWindow();
  }
  void TearDown() override {
    if (window) {
      killGLWindow(*window);
    }
    GlContextTest::TearDown();
  }

  // Reads a matrix back from the current context. The name passed must be one whose query yields
  // sixteen floats, because they are written straight into the matrix's storage.
  static Matrix4 glMatrix(GLenum which) {
    Matrix4 matrix;
    glGetFloatv(which, matrix.m.data());
    return matrix;
  }

  Preferences preferences;
  std::unique_ptr<platform::Window> window;
};

TEST_F(GLWindowTest, AWindowGetsItsSizeProjectionAndGLState) {
  ASSERT_TRUE(createGLWindow(*window, "window test", 640, 480, 16, false)) << loggedText();
  EXPECT_TRUE(window->exists());
  EXPECT_FALSE(window->isFullscreen());
  EXPECT_EQ(window->viewport(), (platform::Viewport{0, 0, 640, 480}));

  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], 640);
  EXPECT_EQ(viewport[3], 480);
  Matrix4 expected = identity();
  perspective(45.0f, 640.0f / 480.0f, 0.1f, 100.0f, expected);
  const Matrix4 projection = glMatrix(GL_PROJECTION_MATRIX);
  for (std::size_t index = 0; index < 16; ++index) {
    EXPECT_NEAR(projection.m[index], expected.m[index], 1e-5f) << index;
  }
  EXPECT_EQ(glMatrix(GL_MODELVIEW_MATRIX), identity());
  EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  GLint value = 0;
  glGetIntegerv(GL_FRONT_FACE, &value);
  EXPECT_EQ(value, GL_CW);
  glGetIntegerv(GL_DEPTH_FUNC, &value);
  EXPECT_EQ(value, GL_LEQUAL);
  GLint depthBits = 0;
  glGetIntegerv(GL_DEPTH_BITS, &depthBits);
  EXPECT_GE(depthBits, 16);
  EXPECT_FALSE(checkGLError());

  // One GL error is read and reported per check.
  glEnable(GL_TEXTURE_2D + 100000);
  // The bad enum raises GL_INVALID_ENUM, 0x0500. Reading the error clears it, so the second check
  // finds nothing.
  EXPECT_TRUE(checkGLError());
  EXPECT_TRUE(logged("OpenGL error 0x0500\n"));
  EXPECT_FALSE(checkGLError());
}

TEST_F(GLWindowTest, FullscreenCoversTheDesktopAndDrawsOnAllOfIt) {
  ASSERT_TRUE(createGLWindow(*window, "window test", 640, 480, 16, true)) << loggedText();
  SDL_DisplayMode desktop{};
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
  // Creation succeeds even where fullscreen is refused, so the window itself is asked which kind
  // it became.
  if (!window->isFullscreen()) {
    GTEST_SKIP() << "this display offers no fullscreen window";
  }
  // The viewport takes the desktop's size and not the 640 x 480 asked for.
  EXPECT_EQ(window->viewport(), (platform::Viewport{0, 0, desktop.w, desktop.h}));
}

// The display's driver may or may not have multisampled windows: whatever it gives, the window
// is made and has at least the samples the creation reports.
TEST_F(GLWindowTest, AnAntialiasedWindowIsMadeWithTheSamplesTheDriverGives) {
  preferences.antialiasing = 8;
  ASSERT_TRUE(createGLWindow(*window, "window test", 640, 480, 16, false)) << loggedText();
  GLint buffers = 0;
  GLint samples = 0;
  glGetIntegerv(GL_SAMPLE_BUFFERS, &buffers);
  glGetIntegerv(GL_SAMPLES, &samples);
  // The log decides which result is right: with the warning there must be no sample buffer, and
  // without it one buffer with at least 2 samples. The bound is not 8, since a driver may give
  // fewer.
  if (logged("Warning: Antialiasing has 0 samples per pixel: the driver gives no 8.\n")) {
    EXPECT_EQ(buffers, 0);
  } else {
    EXPECT_EQ(buffers, 1) << loggedText();
    EXPECT_GE(samples, 2) << loggedText();
  }
}

// A driver that gives fewer samples than asked for is reported once, and the window is kept.
TEST_F(GLWindowTest, FewerSamplesThanAskedForAreReportedOnce) {
  const struct {
    int32_t asked;
    int32_t given;
    const char* log;
  } cases[] = {
      {8, 2, "Warning: Antialiasing has 2 samples per pixel: the driver gives no 8.\n"},
      {4, 0, "Warning: Antialiasing has 0 samples per pixel: the driver gives no 4.\n"},
      {4, 4, ""},
  };
  for (const auto& testCase : cases) {
    clearLogged();
    preferences.antialiasing = testCase.asked;
    FakeWindow stand;
    // The fake reports this count as what the driver gave. With 8 asked and 2 given, creation
    // still returns true, logs one warning and destroys nothing; with 4 and 4 the log stays empty.
    stand.creation.antialiasingSamples = testCase.given;
    EXPECT_TRUE(createGLWindow(stand, "window test", 640, 480, 16, false));
    EXPECT_EQ(loggedText(), testCase.log) << testCase.asked;
    EXPECT_EQ(stand.destroyed, 0);
  }
}

TEST_F(GLWindowTest, ThePostedQuitComesBackWithItsStatus) {
  ASSERT_TRUE(createGLWindow(*window, "window test", 640, 480, 16, false));
  window->postQuit(7);
  std::optional<platform::WindowMessage> quit;
  // Other messages may be queued ahead of the quit, so they are taken and dropped until it turns
  // up or the queue runs dry.
  while (auto message = window->nextMessage()) {
    if (message->message == platform::WM_QUIT) {
      quit = message;
      break;
    }
  }
  ASSERT_TRUE(quit.has_value());
  EXPECT_EQ(quit->wParam, 7u);
}

}  // namespace
