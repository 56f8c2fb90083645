#include "support/GlContext.h"

#include <GL/glew.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <array>
#include <string>
#include <vector>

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

namespace {

// Keeps every library loaded so far mapped until the process ends. Quitting SDL unloads the GL
// driver, and the leak check, which runs at exit, could then name neither the driver nor the
// libraries it loaded, so the suppressions above would no longer match their allocations.
void keepLoadedLibrariesMapped() {
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* found) {
        if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
          static_cast<std::vector<std::string>*>(found)->emplace_back(info->dlpi_name);
        }
        return 0;
      },
      &names);
  // Opened again outside the walk, which holds the loader's lock.
  for (const std::string& name : names) {
    dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
  }
}

// Shuts SDL down once every test of the program has run, so that the program ends with the
// display connection and the GL driver closed, as the game does.
class SdlShutdown : public ::testing::Environment {
 public:
  void TearDown() override {
    keepLoadedLibrariesMapped();
    SDL_Quit();
  }
};

[[maybe_unused]] ::testing::Environment* const sdlShutdown =
    ::testing::AddGlobalTestEnvironment(new SdlShutdown);

}  // namespace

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
  // SDL stays initialised until the last test has run (see SdlShutdown): quitting between tests
  // would load and unload the GL driver for every test.
  ProcessObjectsTest::TearDown();
}

void GlContextTest::useFlatScene() {
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  const std::array<float, 4> white = {1, 1, 1, 1};
  const std::array<float, 4> none = {0, 0, 0, 1};
  glLightfv(GL_LIGHT0, GL_AMBIENT, white.data());
  glLightfv(GL_LIGHT0, GL_DIFFUSE, none.data());
  glLightfv(GL_LIGHT0, GL_SPECULAR, none.data());
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none.data());
  glClearColor(0, 0, 0, 1);
}

bool GlContextTest::noGlError() {
  bool clean = true;
  while (glGetError() != GL_NO_ERROR) {
    clean = false;
  }
  return clean;
}
