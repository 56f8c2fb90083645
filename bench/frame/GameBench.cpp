/*
 * Runs the whole game in one window and prints how long its start-up took, then how long each
 * screen's frames take. Every screen goes through the same steps: it is brought up, left to settle
 * for a stretch of game time, then timed pass by pass with the platform's counter. The screens are
 * reached in order, each from the one before, so the first failure ends the run and no screen
 * figures are printed. The mean of the empty frames, drawn before the title, is the divisor for
 * every screen's ratio.
 */
#include "GameBench.h"

#include <sys/resource.h>

#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "FrameTimes.h"
#include "app/CoreObjects.h"
#include "app/FrameClock.h"
#include "app/FrameRenderer.h"
#include "app/GLWindow.h"
#include "app/GameGraphics.h"
#include "app/GlState.h"
#include "app/GraphicsHolders.h"
#include "app/MainLoop.h"
#include "app/ScreenFade.h"
#include "app/WindowProcedure.h"
#include "assets/AssetLibrary.h"
#include "assets/StringLibrary.h"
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
#include "platform/Clock.h"
#include "platform/WindowMessages.h"
#include "platform/openal/OpenAlAudioBackend.h"
#include "platform/sdl/SdlWindow.h"
#include "ui/UIWidget.h"

namespace {

// The least the splash shows, ms: the start-up has to be done well inside it.
constexpr double SplashMinimumMs = 3000.0;
// The game time each screen runs before it is measured, ms, so that its boards have come in.
constexpr int32_t SettleMs = 4000;

// The process's peak resident memory so far, MB.
double peakResidentMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes, so 204800 becomes 200.0. It is a high-water mark that
  // never falls, so a reading for one screen has to be taken before the next one is opened.
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Runs the game's passes until the game time of ms has passed; false when the loop ended.
bool settle(MainLoop& loop, int32_t ms) {
  // Counts the loop's own frame times and not a number of passes, so the wait is equally long in
  // game time on fast and slow machines. The last pass may overshoot: with passes of 30 ms, 4000
  // ms takes 134 of them and ends at 4020.
  for (int32_t passed = 0; passed < ms;) {
    if (!loop.runPass()) {
      return false;
    }
    passed += static_cast<int32_t>(loop.frameTimeMs());
  }
  return true;
}

// The times of frames passes of the game; empty when the loop ended.
std::vector<double> measure(MainLoop& loop, int32_t frames) {
  std::vector<double> times;
  // Each time runs from the end of one pass to the end of the next, so nothing between passes goes
  // uncounted.
  int64_t previous = platform::readCounter();
  for (int32_t frame = 0; frame < frames; ++frame) {
    if (!loop.runPass()) {
      // The times so far are dropped, as callers take an empty result to mean that the screen
      // failed.
      return {};
    }
    const int64_t now = platform::readCounter();
    times.push_back(millisecondsBetween(previous, now));
    previous = now;
  }
  return times;
}

// A left click on the named widget where it shows, as the window procedure hands it on.
bool click(Interface3D& ui, MainLoop& loop, std::string_view name) {
  const UIWidget* widget = ui.namedWidget(name);
  // Empty both when no widget has the name and when the widget has no position on the screen;
  // either way no message is sent.
  const auto position = widget != nullptr ? ui.screenPosition(*widget) : std::nullopt;
  if (!position) {
    return false;
  }
  // Mouse messages carry the position in one value, x in the low half and y in the high half.
  const int64_t at = platform::packLowHigh((*position)[0], (*position)[1]);
  ui.handleInput(platform::WM_MOUSEMOVE, 0, at);
  ui.handleInput(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, at);
  // One pass runs between press and release, so the game sees a frame with the button held. The
  // release is sent even if that pass ended the loop.
  const bool open = loop.runPass();
  ui.handleInput(platform::WM_LBUTTONUP, 0, at);
  return open;
}

void printScreen(const char* name, const std::vector<double>& times, double emptyMean) {
  const FrameTimes drawn = summarize(times);
  std::printf("%s-frame-mean-ms: %.3f\n", name, drawn.mean);
  std::printf("%s-frame-p95-ms: %.3f\n", name, drawn.percentile95);
  std::printf("%s-ratio-to-empty-frame: %.2f\n", name,
              emptyMean > 0.0 ? drawn.mean / emptyMean : 0.0);
}

}  // namespace

// frames has to be above zero: with none, measure returns no times and the title would be reported
// as not reached. The command line's reader refuses smaller numbers.
int runGameBench(int32_t frames, int32_t width, int32_t height, const std::string& puzzle) {
  CoreObjects core;
  std::unique_ptr<platform::Window> window = platform::makeSdlWindow();

  core.strings.load(core.preferences.localPath("data/loc/%s/stringLibrary.txt"));
  if (!createGLWindow(*window, "Tarn Vee game benchmark", width, height, 16, false)) {
    std::fprintf(stderr, "tarn-bench-frame: no window could be made\n");
    return 1;
  }
  // Not fatal: the run goes on after the message, but the frame times may then include waiting for
  // the display.
  if (!window->setSwapInterval(0)) {
    std::fprintf(stderr, "tarn-bench-frame: presents wait for the display\n");
  }

  // The block below makes the sound, the content and all that draws, so that they are gone before
  // the window is closed after it.
  int exitStatus = 0;
  {
    const int64_t start = platform::readCounter();
    std::optional<SoundSystem> sound = initializeSound(platform::createOpenAlBackend());
    const int64_t soundReady = platform::readCounter();
    auto gameFlow = std::make_unique<GameFlow>();
    GameContent content;
    loadGameContent(content, {.assets = core.assets,
                              .gameFlow = *gameFlow,
                              .preferences = core.preferences,
                              .strings = &core.strings,
                              .typedCommands = &core.typedCommands,
                              .sounds = sound ? sound->manager.get() : nullptr});
    const int64_t contentLoaded = platform::readCounter();
    GraphicsHolders holders{&core.assets, content.particleManager.get(), content.interface3D.get()};
    GameGraphics graphics(*window, core.typedCommands.drawSettings(), holders);
    graphics.initGraphics();
    const int64_t graphicsMade = platform::readCounter();
    // Taken before anything is printed, so the output's own cost stays out of the start-up. A
    // start-up of 1500 ms prints as 50% of the splash.
    const double startupMs = millisecondsBetween(start, graphicsMade);
    std::printf("window: %dx%d, %d frames a screen\n", width, height, frames);
    std::printf("startup-sound-ms: %.1f\n", millisecondsBetween(start, soundReady));
    std::printf("startup-content-ms: %.1f\n", millisecondsBetween(soundReady, contentLoaded));
    std::printf("startup-graphics-ms: %.1f\n", millisecondsBetween(contentLoaded, graphicsMade));
    std::printf("startup-ms: %.1f of the splash's %.0f (%.0f%%)\n", startupMs, SplashMinimumMs,
                100.0 * startupMs / SplashMinimumMs);

    Interface3D& ui = *content.interface3D;
    ScreenFade fade(platform::readCounter, platform::counterFrequency());
    PuzzleServices services{.sounds = sound ? sound->manager.get() : nullptr,
                            .soundDevice = sound ? sound->device.get() : nullptr,
                            .particles = content.particleManager.get(),
                            .graphics = &graphics,
                            .mainLoopRunsFrames = true,
                            .assets = &core.assets,
                            .strings = &core.strings};
    PuzzleFlow flow(ui.display(), services);
    ui.setPuzzleFlow(&flow);
    // The flow needs the graphics and the graphics need the holders, so this pointer can only be
    // filled in once all three exist.
    holders.puzzles = &flow;
    WindowProcedure procedure(*window);
    procedure.setInterface(&ui);
    // The passes are timed here, so the game's clock never sleeps a short one away.
    FrameClock clock(platform::readCounter, platform::counterFrequency(), [](int32_t) {});
    FrameRenderer renderer(graphics.background(), fade, core.typedCommands.drawSettings(), holders);
    MainLoop loop(*window, procedure, clock, graphics, renderer,
                  {core.preferences.resolution, core.preferences.fullscreen});
    PuzzleHandOff handOff(ui, *gameFlow, flow);
    loop.setPuzzleHandOff(&handOff);
    loop.setInterface(&ui);
    loop.setSoundManager(sound ? sound->manager.get() : nullptr);

    // The empty frame: cleared and presented only, as the plain benchmark measures it.
    std::vector<double> emptyTimes;
    int64_t previous = platform::readCounter();
    for (int32_t frame = 0; frame < frames; ++frame) {
      clearFrame();
      window->present();
      const int64_t now = platform::readCounter();
      emptyTimes.push_back(millisecondsBetween(previous, now));
      previous = now;
    }

    ui.showTitle();
    // The clock was made before the empty frames were drawn; restarting it keeps their time out of
    // the title's first pass.
    clock.restart();
    std::vector<double> titleTimes;
    std::vector<double> levelSelectTimes;
    std::vector<double> hudTimes;
    double titleMb = 0.0;
    const char* failure = nullptr;
    // The conditions do the work, left to right, and stop at the first that fails. The title's
    // memory peak is read before the click that leaves it, and the level select is checked for
    // after its frames were timed.
    if (!settle(loop, SettleMs) || (titleTimes = measure(loop, frames)).empty()) {
      failure = "the title";
    } else if ((titleMb = peakResidentMb(), !click(ui, loop, "title.play")) ||
               !settle(loop, SettleMs) || (levelSelectTimes = measure(loop, frames)).empty() ||
               ui.screen() != Interface3D::Screen::LevelSelect) {
      failure = "the level select";
    } else if ((ui.startNamedPuzzle(puzzle), !settle(loop, SettleMs)) || flow.puzzle() == nullptr ||
               (hudTimes = measure(loop, frames)).empty()) {
      // A puzzle that did not start shows up here too, as the flow then holds none after the
      // settling.
      failure = "the puzzle";
    }
    if (failure != nullptr) {
      std::fprintf(stderr, "tarn-bench-frame: %s could not be reached\n", failure);
      exitStatus = 1;
    } else {
      const double emptyMean = summarize(emptyTimes).mean;
      std::printf("puzzle: %s\n", puzzle.c_str());
      std::printf("empty-frame-mean-ms: %.3f\n", emptyMean);
      printScreen("title", titleTimes, emptyMean);
      printScreen("level-select", levelSelectTimes, emptyMean);
      printScreen("hud", hudTimes, emptyMean);
      std::printf("peak-resident-mb-at-title: %.1f\n", titleMb);
      // Never below the title's figure; the difference is what the later screens added to the
      // peak.
      std::printf("peak-resident-mb-after-puzzle: %.1f\n", peakResidentMb());
    }
    // Runs after a failure as well. The puzzle goes first, while the graphics and the sound it was
    // given still exist.
    flow.unload();
    graphics.releaseGraphics();
  }
  killGLWindow(*window);
  return exitStatus;
}
