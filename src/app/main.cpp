#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/ExpansionPacks.h"
#include "app/FrameClock.h"
#include "app/GLWindow.h"
#include "app/MainLoop.h"
#include "app/WindowProcedure.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/ProcessObjects.h"
#include "core/RandomTable.h"
#include "core/TypedCommands.h"
#include "game/LevelList.h"
#include "platform/Clock.h"
#include "platform/Process.h"
#include "platform/sdl/SdlWindow.h"

namespace {

// Clears the borrowed pointers of the process-wide objects before their owners release them.
struct ProcessObjectsRelease {
  ProcessObjectsRelease() = default;
  ProcessObjectsRelease(const ProcessObjectsRelease&) = delete;
  ProcessObjectsRelease& operator=(const ProcessObjectsRelease&) = delete;
  ~ProcessObjectsRelease() { processObjects() = ProcessObjects{}; }
};

// A window system cannot tell whether Shift is held before the window has the focus, so the
// environment variable TARN_VERBOSE=1 asks for verbose mode too.
bool verboseRequestedByEnvironment() {
  const char* value = std::getenv("TARN_VERBOSE");
  return value != nullptr && std::strcmp(value, "1") == 0;
}

}  // namespace

int main() {
  auto preferences = std::make_unique<Preferences>();
  auto log = std::make_unique<Log>();
  auto randomTable = std::make_unique<RandomTable>();
  auto typedCommands = std::make_unique<TypedCommands>();
  std::unique_ptr<LevelList> levelList;
  std::unique_ptr<platform::Window> window = platform::makeSdlWindow();
  const ProcessObjectsRelease release;
  ProcessObjects& objects = processObjects();
  objects.preferences = preferences.get();
  objects.log = log.get();
  objects.randomTable = randomTable.get();
  objects.typedCommands = typedCommands.get();

  if (!platform::pinToFirstProcessor()) {
    logError(
        "Error calling SetProcessAffinityMask().\n"
        "  Frame timing may suffer on a multi-core CPU.\n");
  }
  if (window->shiftHeld()) {
    log->setVerbose(true);
    logError("Shift key held: Starting in verbose mode\n");
  } else if (verboseRequestedByEnvironment()) {
    log->setVerbose(true);
    logError("TARN_VERBOSE=1: Starting in verbose mode\n");
  }

  logInfo("Loading preferences.\n");
  preferences->load();

  if (!createGLWindow(*window, "Tarn Vee", preferences->width(), preferences->height(), 16,
                      preferences->fullscreen)) {
    return 0;
  }

  logInfo("Loading level info.\n");
  levelList = std::make_unique<LevelList>();
  if (levelList->load(preferences->localPath("data/loc/%s/levelInfo.txt"), 0, 1000)) {
    objects.levelList = levelList.get();
  } else {
    logError("Error loading levelInfo\n");
    levelList.reset();
  }
  loadExpansionPacks();

  WindowProcedure procedure(*window);
  FrameClock clock(platform::readCounter, platform::counterFrequency(), platform::sleepMs);
  logInfo("Starting main render loop.\n");
  MainLoop loop(*window, procedure, clock);
  const int32_t exitStatus = loop.run();

  killGLWindow(*window);
  return exitStatus;
}
