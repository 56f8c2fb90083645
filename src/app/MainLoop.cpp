#include "app/MainLoop.h"

#include <GL/glew.h>

#include "app/GLWindow.h"
#include "app/GlState.h"
#include "app/Graphics.h"
#include "assets/GlErrorCheck.h"
#include "audio/SoundManager.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/ProcessObjects.h"
#include "platform/Clock.h"

namespace {

constexpr const char* WindowTitle = "Tarn Vee";
constexpr int32_t ColourBits = 16;
// How long a pass sleeps while the window is minimised, ms.
constexpr int32_t MinimizedSleepMs = 100;

}  // namespace

int32_t MainLoop::run() {
  clock_.restart();
  while (runPass()) {
  }
  return exitStatus_;
}

bool MainLoop::runPass() {
  Preferences* preferences = processObjects().preferences;
  if (preferences != nullptr && preferences->recreateRequest) {
    recreateWindow();
  }
  frameTimeMs_ = clock_.measure();
  if (procedure_.minimized()) {
    platform::sleepMs(MinimizedSleepMs);
  } else {
    renderFrame();
  }
  if (SoundManager* sounds = processObjects().soundManager) {
    sounds->tick(static_cast<int32_t>(frameTimeMs_));
  }
  if (!takeMessages()) {
    return false;
  }
  // After a failed re-creation there is no context to ask or to present.
  if (window_.exists()) {
    checkGLError();
    window_.present();
  }
  return true;
}

void MainLoop::recreateWindow() {
  Preferences& preferences = *processObjects().preferences;
  SoundManager* sounds = processObjects().soundManager;
  if (sounds != nullptr) {
    sounds->pauseMusic();
  }
  releaseGraphics();
  killGLWindow(window_);
  if (!createGLWindow(window_, WindowTitle, preferences.width(), preferences.height(), ColourBits,
                      preferences.fullscreen)) {
    logError("ERROR: Unable to recreate OpenGL window.\n");
  }
  initGraphics();
  preferences.recreateRequest = false;
  preferences.save();
  if (sounds != nullptr) {
    sounds->resumeMusic();
  }
}

void MainLoop::renderFrame() {
  if (window_.exists()) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
}

bool MainLoop::takeMessages() {
  while (auto message = window_.nextMessage()) {
    if (message->message == platform::WM_QUIT) {
      exitStatus_ = static_cast<int32_t>(message->wParam);
      return false;
    }
    procedure_.handle(*message);
  }
  return true;
}
