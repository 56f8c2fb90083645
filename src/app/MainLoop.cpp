#include "app/MainLoop.h"

#include "app/FrameRenderer.h"
#include "app/GLWindow.h"
#include "app/GameGraphics.h"
#include "assets/GlErrorCheck.h"
#include "audio/SoundManager.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/ProcessObjects.h"
#include "game/Interface3D.h"
#include "game/PuzzleHandOff.h"
#include "platform/Clock.h"

namespace {

constexpr const char* WindowTitle = "Tarn Vee";
constexpr int32_t ColourBits = 16;
// How long a pass sleeps while the window cannot be seen, ms.
constexpr int32_t UnseenSleepMs = 100;

}  // namespace

int32_t MainLoop::run() {
  const Preferences* preferences = processObjects().preferences;
  pacer_.start(preferences != nullptr && preferences->intervalImmediate);
  clock_.restart();
  while (runPass()) {
  }
  return exitStatus_;
}

bool MainLoop::runPass() {
  Preferences* preferences = processObjects().preferences;
  if (preferences != nullptr && preferences->recreateRequest && !recreateWindow()) {
    return false;
  }
  frameTimeMs_ = clock_.measure();
  pacer_.watch(frameTimeMs_);
  if (handOff_ != nullptr && handOff_->runPass()) {
    // The time the load took is not the game's: the pass goes on with none.
    clock_.restart();
    frameTimeMs_ = 0;
  }
  if (interface_ != nullptr && interface_->quitRequested()) {
    return false;
  }
  const bool shown = procedure_.shown();
  if (!shown) {
    platform::sleepMs(UnseenSleepMs);
  } else if (window_.exists()) {
    renderer_.render(window_.viewport(), interface_ != nullptr ? &interface_->display() : nullptr,
                     static_cast<int32_t>(frameTimeMs_));
  }
  if (sounds_ != nullptr) {
    sounds_->tick(static_cast<int32_t>(frameTimeMs_));
  }
  if (!takeMessages()) {
    return false;
  }
  // Only a window that exists has a context to ask and to present; a minimised or hidden one
  // shows nothing.
  if (window_.exists() && shown) {
    checkGLError();
    window_.present();
  }
  return true;
}

bool MainLoop::recreateWindow() {
  Preferences& preferences = *processObjects().preferences;
  if (sounds_ != nullptr) {
    sounds_->pauseMusic();
  }
  graphics_.releaseGraphics();
  killGLWindow(window_);
  bool created = createWindow(preferences);
  if (!created) {
    // The settings that made the window before are kept, in the file too, so that the game
    // goes on and the next start still has a window.
    logError("Warning: Going back to the previous window settings.\n");
    preferences.resolution = windowSettings_.resolution;
    preferences.fullscreen = windowSettings_.fullscreen;
    created = createWindow(preferences);
  }
  preferences.recreateRequest = false;
  preferences.save();
  if (!created) {
    // With no window there is nothing to draw into and no close button left to end the game.
    logError("ERROR: Unable to recreate OpenGL window.\n");
    return false;
  }
  windowSettings_ = {preferences.resolution, preferences.fullscreen};
  pacer_.start(preferences.intervalImmediate);
  graphics_.initGraphics();
  if (sounds_ != nullptr) {
    sounds_->resumeMusic();
  }
  return true;
}

bool MainLoop::createWindow(const Preferences& preferences) {
  return createGLWindow(window_, WindowTitle, preferences.width(), preferences.height(), ColourBits,
                        preferences.fullscreen);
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
