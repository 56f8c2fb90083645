#pragma once

#include <gtest/gtest.h>

#include "support/ProcessObjectsFixture.h"

struct SDL_Window;

// A fixture for tests that upload or draw: a hidden window with an OpenGL compatibility
// context made current and GLEW initialised, on the X display the test command provides. The
// test is skipped when no display is available.
class GlContextTest : public ProcessObjectsTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // True when glGetError reports no error; reads every pending error.
  static bool noGlError();

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};
