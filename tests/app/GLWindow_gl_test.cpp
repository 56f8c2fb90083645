#include <GL/glew.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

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
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    processObjects().preferences = &preferences;
    window = platform::makeSdlWindow();
  }
  void TearDown() override {
    if (window) {
      killGLWindow(*window);
    }
    GlContextTest::TearDown();
  }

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
  EXPECT_TRUE(checkGLError());
  EXPECT_TRUE(logged("OpenGL error 0x0500\n"));
  EXPECT_FALSE(checkGLError());
}

TEST_F(GLWindowTest, FullscreenCoversTheDesktopAndDrawsOnAllOfIt) {
  ASSERT_TRUE(createGLWindow(*window, "window test", 640, 480, 16, true)) << loggedText();
  SDL_DisplayMode desktop{};
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
  if (!window->isFullscreen()) {
    GTEST_SKIP() << "this display offers no fullscreen window";
  }
  EXPECT_EQ(window->viewport(), (platform::Viewport{0, 0, desktop.w, desktop.h}));
}

TEST_F(GLWindowTest, ThePostedQuitComesBackWithItsStatus) {
  ASSERT_TRUE(createGLWindow(*window, "window test", 640, 480, 16, false));
  window->postQuit(7);
  std::optional<platform::WindowMessage> quit;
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
