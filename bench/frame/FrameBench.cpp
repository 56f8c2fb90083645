// tarn-bench-frame [--frames N] [--size WxH] [--pin] [--game] PUZZLE
//
// Opens a real window (1024 x 768 unless --size says otherwise) that presents without waiting
// for the display, loads the puzzle from the current folder as the game's main loop does and
// draws it, with its particles and its machines running in real time, for N frames (600 when
// left out). It first draws as many empty frames (cleared and presented only), so that the
// last line, "ratio-to-empty-frame: R", compares the puzzle's mean frame time with that of an
// empty frame measured in the same run. --pin keeps the process and all its threads (those of
// the software renderer and the sound mixer among them) on the first processor. --game runs
// the whole game instead: its start-up, its title, its level select and the puzzle under its
// in-game display (GameBench.h). Exits with 1
// after a line on standard error when the window or the puzzle cannot be made.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FrameTimes.h"
#include "GameBench.h"
#include "app/CoreObjects.h"
#include "app/FrameRenderer.h"
#include "app/GLWindow.h"
#include "app/GameGraphics.h"
#include "app/GlState.h"
#include "app/GraphicsHolders.h"
#include "app/ScreenFade.h"
#include "assets/AssetLibrary.h"
#include "assets/GlErrorCheck.h"
#include "assets/StringLibrary.h"
#include "audio/SoundStartup.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/RandomTable.h"
#include "core/Timing.h"
#include "core/TypedCommands.h"
#include "game/GameContent.h"
#include "game/GameFlow.h"
#include "game/PuzzleFlow.h"
#include "platform/Clock.h"
#include "platform/Process.h"
#include "platform/openal/OpenAlAudioBackend.h"
#include "platform/sdl/SdlWindow.h"
#include "puzzle/PuzzleHost.h"

namespace {

// The longest frame the game's clock lets through, ms.
constexpr int32_t LongestFrameMs = 500;
// Frames drawn before measuring, so that textures, caches and the driver have settled.
constexpr int32_t WarmUpFrames = 30;

struct Options {
  int32_t frames = 600;
  int32_t width = 1024;
  int32_t height = 768;
  bool pin = false;
  bool game = false;
  std::string puzzle;
};

bool readNumber(std::string_view text, int32_t& value) {
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  return failure == std::errc() && end == text.data() + text.size() && value > 0;
}

std::optional<Options> readOptions(int argumentCount, char** arguments) {
  Options options;
  for (int index = 1; index < argumentCount; ++index) {
    const std::string_view argument = arguments[index];
    const bool hasValue = index + 1 < argumentCount;
    if (argument == "--frames" && hasValue) {
      if (!readNumber(arguments[++index], options.frames)) {
        return std::nullopt;
      }
    } else if (argument == "--size" && hasValue) {
      const std::string_view size = arguments[++index];
      const auto cross = size.find('x');
      if (cross == std::string_view::npos || !readNumber(size.substr(0, cross), options.width) ||
          !readNumber(size.substr(cross + 1), options.height)) {
        return std::nullopt;
      }
    } else if (argument == "--pin") {
      options.pin = true;
    } else if (argument == "--game") {
      options.game = true;
    } else if (options.puzzle.empty() && !argument.starts_with("--")) {
      options.puzzle = argument;
    } else {
      return std::nullopt;
    }
  }
  if (options.puzzle.empty()) {
    return std::nullopt;
  }
  return options;
}

// The in-game display as the benchmark needs it: the iris is open while the puzzle plays.
class BenchDisplay : public PuzzleHost {
 public:
  void onMove() override {}
  void pause() override {}
  int32_t moveCount() const override { return 0; }
  float clockSeconds() const override { return 0.0f; }
  void showNote(int32_t /*soundId*/) override {}
  void closeIris() override {}
  bool irisClosing() const override { return false; }
  bool irisShut() const override { return false; }
  void reset() override {}
  void unpause() override {}
  void advance(int32_t /*elapsedMs*/) override {}
};

// Takes the window's messages; false once it was asked to close.
bool takeMessages(platform::Window& window) {
  while (auto message = window.nextMessage()) {
    if (message->message == platform::WM_CLOSE || message->message == platform::WM_QUIT) {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argumentCount, char** arguments) {
  const auto options = readOptions(argumentCount, arguments);
  if (!options) {
    std::fprintf(stderr,
                 "usage: tarn-bench-frame [--frames N] [--size WxH] [--pin] [--game] PUZZLE\n");
    return 2;
  }
  if (options->pin && !platform::pinToFirstProcessor()) {
    std::fprintf(stderr, "tarn-bench-frame: the process could not be pinned\n");
    return 1;
  }
  if (options->game) {
    return runGameBench(options->frames, options->width, options->height, options->puzzle);
  }

  CoreObjects core;
  auto gameFlow = std::make_unique<GameFlow>();
  std::unique_ptr<platform::Window> window = platform::makeSdlWindow();

  core.strings.load(core.preferences.localPath("data/loc/%s/stringLibrary.txt"));
  if (!createGLWindow(*window, "Tarn Vee frame benchmark", options->width, options->height, 16,
                      false)) {
    std::fprintf(stderr, "tarn-bench-frame: no window could be made\n");
    return 1;
  }
  if (!window->setSwapInterval(0)) {
    std::fprintf(stderr, "tarn-bench-frame: presents wait for the display\n");
  }
  // The sound plays into whatever output OpenAL Soft finds; without one the puzzle is silent.
  std::optional<SoundSystem> sound = initializeSound(platform::createOpenAlBackend());
  // The puzzle is drawn on its own, with no level list, progress or interface.
  GameContent content;
  loadGameContent(content,
                  {.assets = core.assets, .gameFlow = *gameFlow, .preferences = core.preferences},
                  {.levelList = ContentRead::Never, .playerProgress = false, .interface = false});

  int exitStatus = 0;
  {
    GraphicsHolders holders{&core.assets, content.particleManager.get()};
    GameGraphics graphics(*window, core.typedCommands.drawSettings(), holders);
    graphics.initGraphics();
    ScreenFade fade(platform::readCounter, platform::counterFrequency());
    FrameRenderer renderer(graphics.background(), fade, core.typedCommands.drawSettings(), holders);
    BenchDisplay display;
    PuzzleServices services{.sounds = sound ? sound->manager.get() : nullptr,
                            .soundDevice = sound ? sound->device.get() : nullptr,
                            .particles = content.particleManager.get(),
                            .graphics = &graphics,
                            .mainLoopRunsFrames = true,
                            .assets = &core.assets,
                            .strings = &core.strings};
    PuzzleFlow flow(display, services);
    holders.puzzles = &flow;

    std::vector<double> emptyTimes;
    std::vector<double> puzzleTimes;
    bool open = true;
    int64_t previous = platform::readCounter();
    for (int32_t frame = 0; open && frame < WarmUpFrames + options->frames; ++frame) {
      clearFrame();
      open = takeMessages(*window);
      window->present();
      const int64_t now = platform::readCounter();
      if (frame >= WarmUpFrames) {
        emptyTimes.push_back(millisecondsBetween(previous, now));
      }
      previous = now;
    }

    if (open && !flow.load(options->puzzle, gameFlow->rules())) {
      std::fprintf(stderr, "tarn-bench-frame: %s could not be loaded\n", options->puzzle.c_str());
      open = false;
      exitStatus = 1;
    }
    previous = platform::readCounter();
    int32_t elapsed = 0;
    for (int32_t frame = 0; open && frame < WarmUpFrames + options->frames; ++frame) {
      renderer.render(window->viewport(), &display, elapsed);
      if (sound) {
        sound->manager->tick(elapsed);
      }
      open = takeMessages(*window);
      checkGLError();
      window->present();
      const int64_t now = platform::readCounter();
      const double time = millisecondsBetween(previous, now);
      if (frame >= WarmUpFrames) {
        puzzleTimes.push_back(time);
      }
      elapsed = std::min(LongestFrameMs, elapsedMs(previous, now));
      previous = now;
    }
    flow.unload();
    graphics.releaseGraphics();

    if (exitStatus == 0) {
      const FrameTimes empty = summarize(emptyTimes);
      const FrameTimes drawn = summarize(puzzleTimes);
      std::printf("puzzle: %s\n", options->puzzle.c_str());
      std::printf("window: %dx%d, %d frames, %s\n", options->width, options->height,
                  static_cast<int>(puzzleTimes.size()),
                  options->pin ? "pinned to the first processor" : "not pinned");
      std::printf("empty-frame-mean-ms: %.3f\n", empty.mean);
      std::printf("empty-frame-p95-ms: %.3f\n", empty.percentile95);
      std::printf("frame-mean-ms: %.3f\n", drawn.mean);
      std::printf("frame-p95-ms: %.3f\n", drawn.percentile95);
      std::printf("ratio-to-empty-frame: %.2f\n", empty.mean > 0.0 ? drawn.mean / empty.mean : 0.0);
    }
  }
  killGLWindow(*window);
  return exitStatus;
}
