#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "app/CoreObjects.h"
#include "app/DataFolder.h"
#include "app/FrameClock.h"
#include "app/FrameRenderer.h"
#include "app/GLWindow.h"
#include "app/GameGraphics.h"
#include "app/GraphicsHolders.h"
#include "app/MainLoop.h"
#include "app/ScreenFade.h"
#include "app/Screenshot.h"
#include "app/WindowProcedure.h"
#include "assets/AssetLibrary.h"
#include "assets/ParticleManager.h"
#include "assets/StringLibrary.h"
#include "audio/SoundCues.h"
#include "audio/SoundStartup.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/RandomTable.h"
#include "core/TypedCommands.h"
#include "game/GameContent.h"
#include "game/GameFlow.h"
#include "game/Interface3D.h"
#include "game/PuzzleFlow.h"
#include "game/PuzzleHandOff.h"
#include "game/SplashScreen.h"
#include "game/TypedCommandEffects.h"
#include "platform/Clock.h"
#include "platform/Process.h"
#include "platform/openal/OpenAlAudioBackend.h"
#include "platform/sdl/SdlWindow.h"

namespace {

// How long the game takes to come up out of black, ms.
constexpr int32_t StartFadeMs = 300;

// A window system cannot tell whether Shift is held before the window has the focus, so the
// environment variable TARN_VERBOSE=1 asks for verbose mode too.
bool verboseRequestedByEnvironment() {
  const char* value = std::getenv("TARN_VERBOSE");
  return value != nullptr && std::strcmp(value, "1") == 0;
}

// The puzzle file the environment variable TARN_PUZZLE names, from the game's folder: a
// developer's aid that plays it in the title's place. None when unset or empty.
std::optional<std::string> developerPuzzle() {
  const char* named = std::getenv("TARN_PUZZLE");
  if (named == nullptr || named[0] == '\0') {
    return std::nullopt;
  }
  return std::string(named);
}

// Hands the window's waiting messages to the procedure while the splash shows; false at a quit
// message, whose status goes to exitStatus. A fullscreen window takes none during the splash.
bool takeSplashMessages(platform::Window& window, WindowProcedure& procedure, int32_t& exitStatus) {
  if (window.isFullscreen()) {
    return true;
  }
  while (auto message = window.nextMessage()) {
    if (message->message == platform::WM_QUIT) {
      exitStatus = static_cast<int32_t>(message->wParam);
      return false;
    }
    procedure.handle(*message);
  }
  return true;
}

}  // namespace

int main() {
  CoreObjects core;
  std::optional<SoundSystem> sound;
  auto gameFlow = std::make_unique<GameFlow>();
  GameContent content;
  std::unique_ptr<platform::Window> window = platform::makeSdlWindow();

  // The process is not pinned to one processor (that would pin the threads of the software
  // renderer and the sound mixer with it, and the monotonic clock is the same on every
  // processor); a system that cannot even say where the process runs gets the old warning.
  if (!platform::readProcessorAffinity()) {
    logError(
        "Error calling SetProcessAffinityMask().\n"
        "  Frame timing may suffer on a multi-core CPU.\n");
  }
  if (window->shiftHeld()) {
    core.log.setVerbose(true);
    logError("Shift key held: Starting in verbose mode\n");
  } else if (verboseRequestedByEnvironment()) {
    core.log.setVerbose(true);
    logError("TARN_VERBOSE=1: Starting in verbose mode\n");
  }

  // Before anything is read: every later "data/..." path is read from the folder chosen here.
  const DataFolderChoice data = enterDataFolder();
  if (data.folder.empty()) {
    window->showWarning(GameDataMissingCaption, data.message);
    return 1;
  }

  logInfo("Loading preferences.\n");
  core.preferences.load();
  core.preferences.keepInstalledLanguage("data/loc");

  // The language comes from the preferences, so its files are looked for only now.
  if (const std::optional<std::string> missing =
          findMissingGameFile(data.folder, requiredGameFiles(core.preferences))) {
    logError("%s\n", missing->c_str());
    window->showWarning(GameDataMissingCaption, *missing);
    return 1;
  }

  logInfo("Loading localized strings.\n");
  core.strings.load(core.preferences.localPath(StringLibraryPattern));

  if (!createGLWindow(*window, "Tarn Vee", core.preferences.width(), core.preferences.height(), 16,
                      core.preferences.fullscreen)) {
    return 1;
  }
  SplashScreen splash(*window, platform::readCounter, platform::counterFrequency());
  splash.start();

  logInfo("Initializing sound.\n");
  sound = initializeSound(platform::createOpenAlBackend());
  if (!sound) {
    // The options board tells the player; the dials stay still while there is no sound.
    logError("No sound device could be opened: the game plays without sound.\n");
  }
  SoundManager* sounds = sound ? sound->manager.get() : nullptr;

  loadGameContent(content, {.assets = core.assets,
                            .gameFlow = *gameFlow,
                            .preferences = core.preferences,
                            .strings = &core.strings,
                            .typedCommands = &core.typedCommands,
                            .sounds = sounds});
  // The interface would stand without its boards for good: the player is told instead.
  if (!content.assetLibraryRead) {
    const std::string damaged = damagedGameFileMessage(data.folder, AssetLibraryPath);
    logError("%s\n", damaged.c_str());
    window->showWarning(GameDataMissingCaption, damaged);
    splash.close();
    killGLWindow(*window);
    return 1;
  }
  Interface3D* interface3D = content.interface3D.get();

  // The puzzle flow joins the holders once it is made.
  GraphicsHolders holders{&core.assets, content.particleManager.get(), interface3D};
  GameGraphics graphics(*window, core.typedCommands.drawSettings(), holders);
  graphics.initGraphics();

  // The splash stays for its time while the window takes its messages; closing the window
  // meanwhile ends the game before anything else is shown.
  WindowProcedure procedure(*window);
  procedure.setInterface(interface3D);
  procedure.setTypedCommands(&core.typedCommands);
  procedure.setSoundManager(sounds);
  int32_t quitStatus = 0;
  if (!splash.run([&] { return takeSplashMessages(*window, procedure, quitStatus); })) {
    graphics.releaseGraphics();
    splash.close();
    killGLWindow(*window);
    return quitStatus;
  }
  logInfo("Closing splash screen.\n");
  splash.close();

  ScreenFade fade(platform::readCounter, platform::counterFrequency());
  fade.start(StartFadeMs);
  if (const std::optional<std::string> puzzle = developerPuzzle()) {
    interface3D->startNamedPuzzle(*puzzle);
  } else {
    interface3D->showTitle();
    if (sounds != nullptr) {
      playTitleSounds(*sounds);
    }
  }

  PuzzleServices services{.sounds = sounds,
                          .soundDevice = sound ? sound->device.get() : nullptr,
                          .particles = content.particleManager.get(),
                          .graphics = &graphics,
                          .mainLoopRunsFrames = true,
                          .assets = &core.assets,
                          .strings = &core.strings,
                          .drawSettings = &core.typedCommands.drawSettings(),
                          .steamSymbols = &content.steamSymbols};
  PuzzleFlow flow(interface3D->display(), services);
  interface3D->setPuzzleFlow(&flow);
  holders.puzzles = &flow;

  procedure.setPuzzleFlow(&flow);
  procedure.setScreenshotHandler([&window] { takeScreenshot(window->viewport()); });
  procedure.setTypedCommandHandler(
      [&content, &gameFlow, interface3D](const TypedCommandEffect& effect) {
        carryOutTypedCommand(effect, {interface3D, content.playerProgress.get(),
                                      content.levelList.get(), gameFlow.get()});
      });
  FrameClock clock(platform::readCounter, platform::counterFrequency(), platform::sleepMs);
  FrameRenderer renderer(graphics.background(), fade, core.typedCommands.drawSettings(), holders);
  MainLoop loop(*window, procedure, clock, graphics, renderer,
                {core.preferences.resolution, core.preferences.fullscreen});
  PuzzleHandOff handOff(*interface3D, *gameFlow, flow);
  loop.setPuzzleHandOff(&handOff);
  loop.setInterface(interface3D);
  loop.setSoundManager(sounds);
  logInfo("Starting main render loop.\n");
  const int32_t exitStatus = loop.run();

  // A window that could not be made again has released its graphics already, and a puzzle's
  // released textures are not released twice.
  flow.unload();
  if (window->exists()) {
    graphics.releaseGraphics();
  }
  killGLWindow(*window);
  return exitStatus;
}
