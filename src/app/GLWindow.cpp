/*
 * Turns the caller's size and the saved preferences into one window request, and the answer to it
 * into log lines and a GL context ready for drawing. A fatal failure destroys whatever was made
 * and returns false, while a missing icon, a refused fullscreen mode or fewer samples are only
 * logged. The main loop uses the two functions as a pair when the window settings change: the old
 * window is killed before the new one is created.
 */
#include "app/GLWindow.h"

#include <algorithm>
#include <string>

#include "app/GlState.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/ProcessObjects.h"

namespace {

// The window's icon, which the content generator paints beside the installed icons.
constexpr const char* WindowIconPath = "data/icons/tarnvee-64.bmp";
// The most samples per pixel the Antialiasing setting asks for.
constexpr int32_t MostSamples = 8;

}  // namespace

bool createGLWindow(platform::Window& window, std::string_view title, int32_t width, int32_t height,
                    int32_t colourBits, bool fullscreen) {
  platform::WindowRequest request;
  request.title = std::string(title);
  request.width = width;
  request.height = height;
  request.colourBits = colourBits;
  request.fullscreen = fullscreen;
  // Without preferences the request keeps its own default position and sample count.
  if (const Preferences* preferences = processObjects().preferences) {
    request.savedClientX = preferences->windowX;
    request.savedClientY = preferences->windowY;
    // A saved value out of range goes to the nearer end: 16 asks for 8 samples, -1 for 0.
    request.antialiasingSamples = std::clamp(preferences->antialiasing, 0, MostSamples);
  }

  request.iconPath = WindowIconPath;

  const platform::WindowCreation creation = window.create(request);
  if (creation.iconFailed) {
    logInfo("No window icon: %s could not be read.\n", WindowIconPath);
  }
  if (creation.fullscreenFailed) {
    logError("Warning: Fullscreen mode failed.\n");
  }
  // Each failing case destroys the window before it returns, so the caller can try again at once
  // with other settings, as the main loop does with its previous ones.
  switch (creation.failure) {
    case platform::WindowFailure::None:
      break;
    case platform::WindowFailure::NoDisplay:
      killGLWindow(window);
      logError("ERROR: No display to show the game on: %s\n", creation.reason.c_str());
      return false;
    case platform::WindowFailure::Window:
      killGLWindow(window);
      logError("ERROR: Window Creation Error.\n");
      if (!creation.reason.empty()) {
        logError("  %s\n", creation.reason.c_str());
      }
      return false;
    case platform::WindowFailure::RenderingContext:
      killGLWindow(window);
      logError("ERROR: Can't Create A GL Rendering Context.\n");
      return false;
    case platform::WindowFailure::ActivateContext:
      killGLWindow(window);
      logError("ERROR: Can't Activate The GL Rendering Context.\n");
      return false;
  }

  // Compared with the clamped request, not the saved preference: a saved 16 that yields 8 samples
  // logs nothing.
  if (creation.antialiasingSamples != request.antialiasingSamples) {
    logError("Warning: Antialiasing has %d samples per pixel: the driver gives no %d.\n",
             creation.antialiasingSamples, request.antialiasingSamples);
  }
  // Both calls act on the current context, so they wait until the failures are ruled out. A new
  // context has none of this state, so they run for each window made.
  setupProjection(window.viewport());
  initGLState();
  if (creation.glewFailed) {
    logError("Warning: glewInit() failed.\n");
  }
  return true;
}

void killGLWindow(platform::Window& window) {
  if (!window.destroy()) {
    logError("ERROR: Release Of DC And RC Failed.\n");
  }
}
