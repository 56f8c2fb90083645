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

  // The game's culling and depth test, with light 0 as full ambient light only and a black
  // clear, so a drawn surface shows its material's colour flat and a test can read it back.
  static void useFlatScene();

  // True when glGetError reports no error; reads every pending error.
  static bool noGlError();

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};
