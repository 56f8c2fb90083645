#include "support/GlContext.h"

#include <GL/glew.h>
#include <SDL.h>

// The display, bus and GL driver libraries keep allocations until the process ends; the leak
// check is for our code, so it passes over theirs. The sanitizer runtime looks the function up
// by this reserved name.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n"
         "leak:libX11.so\n"
         "leak:libGLX_mesa.so\n"
         "leak:swrast_dri.so\n"
         "leak:libLLVM\n"
         "leak:libSDL2\n";
}

void GlContextTest::SetUp() {
  ProcessObjectsTest::SetUp();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    GTEST_SKIP() << "no video: " << SDL_GetError();
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  window_ = SDL_CreateWindow("gl test", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (window_ == nullptr) {
    GTEST_SKIP() << "no window: " << SDL_GetError();
  }
  context_ = SDL_GL_CreateContext(window_);
  ASSERT_NE(context_, nullptr) << SDL_GetError();
  ASSERT_EQ(SDL_GL_MakeCurrent(window_, context_), 0) << SDL_GetError();
  glewExperimental = GL_TRUE;
  const GLenum status = glewInit();
  // GLEW built for GLX reports "no GLX display" under EGL-only contexts; the 1.x entry points
  // still work, so only a missing context is fatal.
  if (status != GLEW_OK && status != GLEW_ERROR_NO_GLX_DISPLAY) {
    FAIL() << "glewInit: " << reinterpret_cast<const char*>(glewGetErrorString(status));
  }
  noGlError();
}

void GlContextTest::TearDown() {
  if (context_ != nullptr) {
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
  }
  if (window_ != nullptr) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  // SDL stays initialised: quitting would unload the GL driver before the leak check can name
  // the driver's own lasting allocations.
  ProcessObjectsTest::TearDown();
}

bool GlContextTest::noGlError() {
  bool clean = true;
  while (glGetError() != GL_NO_ERROR) {
    clean = false;
  }
  return clean;
}
