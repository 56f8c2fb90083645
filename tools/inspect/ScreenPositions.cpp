// Where things show in the game's window: the interface's widgets on each screen, reached as a
// player reaches them, and a puzzle's tiles, so that a test or a script can click them.
#include "inspect/ScreenPositions.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <limits>
#include <memory>
#include <span>
#include <string_view>

#include "common/JsonWriter.h"
#include "common/PuzzleSession.h"
#include "common/ToolProcess.h"
#include "core/Preferences.h"
#include "core/TypedCommands.h"
#include "game/GameContent.h"
#include "game/GameFlow.h"
#include "game/Interface3D.h"
#include "game/LevelList.h"
#include "game/PlayerProgress.h"
#include "game/PuzzleFlow.h"
#include "game/PuzzleHandOff.h"
#include "inspect/StandInUserFolder.h"
#include "mechanisms/TileMatrix.h"
#include "platform/WindowMessages.h"
#include "puzzle/Puzzle.h"
#include "ui/WidgetPick.h"

namespace {

// The frames the walk runs the interface with, ms.
constexpr int32_t FrameMs = 20;
// How long every board is given to come to rest after a step, ms: longer than any intro.
constexpr int32_t SettleMs = 3000;
// How long the walk waits at most for what the game would wait for (an animation that blocks
// input, the iris shutting), ms.
constexpr int32_t LongestWaitMs = 60000;
// The result of the first level's win that opens the challenges to a new player.
constexpr int32_t FirstLevelWonSeconds = 20;
constexpr int32_t FirstLevelWonMoves = 20;

// One step of the way to a screen: a press on a widget, or what the main loop would do: load
// the puzzle asked for (here, without one), or end it won or failed.
enum class StepKind { Press, Play, Win, Fail };
struct Step {
  StepKind kind = StepKind::Press;
  const char* widget = nullptr;
};

// The way from the title to a screen and the screen the interface is on at its end.
struct Route {
  std::vector<Step> steps;
  Interface3D::Screen screen = Interface3D::Screen::MainMenu;
};

// The way to the screen of the name, the level played in the mode; none for a name that is no
// screen.
std::optional<Route> routeTo(std::string_view screen, GameMode mode) {
  using Screen = Interface3D::Screen;
  const Step toLevelSelect{StepKind::Press, "title.play"};
  const Step playFirst{StepKind::Press, "levelSelect.play"};
  const Step play{StepKind::Play};
  if (screen == "playing" && mode != GameMode::Inventor) {
    return Route{
        {{StepKind::Press, "title.challenge"},
         {StepKind::Press, mode == GameMode::Time ? "title.timeChallenge" : "title.moveChallenge"},
         playFirst,
         play},
        Screen::Playing};
  }
  if (screen == "main-menu") {
    return Route{{}, Screen::MainMenu};
  }
  if (screen == "challenge-menu") {
    return Route{{{StepKind::Press, "title.challenge"}}, Screen::ChallengeMenu};
  }
  if (screen == "howto-one") {
    return Route{{{StepKind::Press, "title.howto"}}, Screen::HowtoPageOne};
  }
  if (screen == "howto-two") {
    return Route{{{StepKind::Press, "title.howto"}, {StepKind::Press, "howto.next"}},
                 Screen::HowtoPageTwo};
  }
  if (screen == "howto-three") {
    return Route{{{StepKind::Press, "title.howto"},
                  {StepKind::Press, "howto.next"},
                  {StepKind::Press, "howto.nextPageTwo"}},
                 Screen::HowtoPageThree};
  }
  if (screen == "options") {
    return Route{{{StepKind::Press, "title.options"}}, Screen::OptionsScreen};
  }
  if (screen == "level-select") {
    return Route{{toLevelSelect}, Screen::LevelSelect};
  }
  if (screen == "playing") {
    return Route{{toLevelSelect, playFirst, play}, Screen::Playing};
  }
  if (screen == "paused") {
    return Route{{toLevelSelect, playFirst, play, {StepKind::Press, "hud.pause"}}, Screen::Paused};
  }
  if (screen == "debrief") {
    return Route{{toLevelSelect, playFirst, play, {StepKind::Win}}, Screen::Result};
  }
  if (screen == "failure") {
    return Route{{{StepKind::Press, "title.challenge"},
                  {StepKind::Press, "title.timeChallenge"},
                  playFirst,
                  play,
                  {StepKind::Fail}},
                 Screen::Result};
  }
  return std::nullopt;
}

void printError(std::string_view message) {
  JsonWriter json;
  json.beginObject().member("error", message).endObject();
  std::cout << json.text() << '\n';
}

// The interface driven through its screens the way the window procedure and the main loop
// drive it: the puzzle it asks for is loaded through the game's hand-off.
class ScreenWalk {
 public:
  ScreenWalk(Interface3D& interface3D, GameFlow& gameFlow, PuzzleFlow& puzzles,
             std::string_view screen)
      : interface_(interface3D),
        gameFlow_(gameFlow),
        puzzles_(puzzles),
        handOff_(interface3D, gameFlow, puzzles),
        screen_(screen) {}

  bool run(const Route& route, const WonRun& won) {
    interface_.showTitle();
    settle();
    for (const Step& step : route.steps) {
      bool done = true;
      switch (step.kind) {
        case StepKind::Press:
          done = press(step.widget);
          break;
        case StepKind::Play:
          done = play();
          break;
        case StepKind::Win:
          win(won);
          break;
        case StepKind::Fail:
          fail();
          break;
      }
      if (!done) {
        return false;
      }
    }
    // A locked button answers with its animation and stays where it is.
    if (interface_.screen() != route.screen) {
      printError("the way to " + std::string(screen_) +
                 " ends elsewhere: a button on it is locked for this player");
      return false;
    }
    return true;
  }

 private:
  void frames(int32_t milliseconds) {
    for (int32_t time = 0; time < milliseconds; time += FrameMs) {
      interface_.update(FrameMs);
    }
  }

  // Every board comes to rest and nothing blocks a click any more.
  void settle() {
    frames(SettleMs);
    for (int32_t waited = 0; interface_.isBusy(0) && waited < LongestWaitMs; waited += FrameMs) {
      interface_.update(FrameMs);
    }
  }

  void shutIris() {
    interface_.display().closeIris();
    for (int32_t waited = 0; !interface_.display().irisShut() && waited < LongestWaitMs;
         waited += FrameMs) {
      interface_.update(FrameMs);
    }
  }

  // Moves the pointer onto the widget and presses it there, as a player's click does.
  bool press(const char* name) {
    UIWidget* widget = interface_.namedWidget(name);
    if (widget == nullptr) {
      printError(std::string("no widget is named ") + name);
      return false;
    }
    const auto at = interface_.screenPosition(*widget);
    if (!at) {
      printError(std::string(name) + " does not show on the way to " + std::string(screen_));
      return false;
    }
    const int64_t where = platform::packLowHigh((*at)[0], (*at)[1]);
    interface_.handleInput(platform::WM_MOUSEMOVE, 0, where);
    if (interface_.pick((*at)[0], (*at)[1]) != widget) {
      printError(std::string("a press where ") + name + " shows finds another widget or none");
      return false;
    }
    interface_.handleInput(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, where);
    interface_.update(FrameMs);
    interface_.handleInput(platform::WM_LBUTTONUP, 0, where);
    settle();
    return true;
  }

  // The main loop's hand-off takes the puzzle asked for once the iris has shut, and play
  // starts; the puzzle itself stands still, as nothing on the way clicks it.
  bool play() {
    if (!gameFlow_.pendingPuzzleName) {
      printError("no puzzle is asked for on the way to " + std::string(screen_) +
                 " (is the first level locked?)");
      return false;
    }
    for (int32_t waited = 0; gameFlow_.pendingPuzzleName && waited < LongestWaitMs;
         waited += FrameMs) {
      handOff_.runPass();
      interface_.update(FrameMs);
    }
    if (puzzles_.puzzle() == nullptr) {
      printError("the puzzle asked for on the way to " + std::string(screen_) + " does not load");
      return false;
    }
    settle();
    return true;
  }

  // The level is won in the time with the moves, the iris shuts over it and its result comes,
  // scored as the hand-off scores a solved puzzle, before it goes. The display starts counting
  // again, as after a new load, so the time is the run's alone.
  void win(const WonRun& won) {
    interface_.display().reset();
    interface_.display().unpause();
    for (int32_t move = 0; move < won.moves; ++move) {
      interface_.display().onMove();
    }
    frames(won.seconds * 1000);
    interface_.display().pause();
    shutIris();
    interface_.levelComplete();
    puzzles_.unload();
    settle();
  }

  // The challenge is lost: the iris shuts, the puzzle goes and the failure comes.
  void fail() {
    shutIris();
    puzzles_.unload();
    interface_.levelFailure();
    settle();
  }

  Interface3D& interface_;
  GameFlow& gameFlow_;
  PuzzleFlow& puzzles_;
  PuzzleHandOff handOff_;
  std::string_view screen_;
};

// What the interface runs with beyond the tool's own start-up, for as long as it lives: the
// typed commands and the content start-up's player progress and interface, over the level list,
// the sounds and the strings the tool's start-up made.
class InterfaceObjects {
 public:
  InterfaceObjects() = default;
  InterfaceObjects(const InterfaceObjects&) = delete;
  InterfaceObjects& operator=(const InterfaceObjects&) = delete;

  // Reads the player's progress from the user folder when there is a file, else starts a new
  // player's, who has won the first level when asked, then makes the interface; false when the
  // file cannot be read.
  bool load(ToolProcess& process, bool fromFile, bool firstLevelWon) {
    loadGameContent(content_,
                    {.assets = process.assetLibrary(),
                     .gameFlow = process.gameFlow(),
                     .preferences = process.preferences(),
                     .typedCommands = &typedCommands_},
                    {.assetLibrary = ContentRead::Never,
                     .particleManager = false,
                     .levelList = ContentRead::Never,
                     .interface = false});
    if (fromFile && !content_.progressFileRead) {
      return false;
    }
    // The interface runs with the tool's own level list, sounds and strings.
    InterfaceServices& services = content_.interfaceServices;
    const InterfaceServices& tools = process.content().interfaceServices;
    services.levels = tools.levels;
    services.sounds = tools.sounds;
    services.strings = tools.strings;
    const LevelList* levels = services.levels;
    if (!fromFile && firstLevelWon && levels != nullptr && levels->count() > 0) {
      content_.playerProgress->recordCompletion(levels->level(0), FirstLevelWonSeconds,
                                                FirstLevelWonMoves);
    }
    // The start-up had no list to count the awards against.
    content_.playerProgress->recomputeAwards(levels);
    content_.makeInterface();
    return true;
  }

  Interface3D& ui() { return *content_.interface3D; }

 private:
  TypedCommands typedCommands_;
  GameContent content_;
};

void printLogged(ToolProcess& process) {
  const std::vector<std::string> lines = process.takeLog();
  if (lines.empty()) {
    return;
  }
  JsonWriter json;
  json.beginObject().key("log").beginArray();
  for (const std::string& line : lines) {
    json.string(line);
  }
  json.endArray().endObject();
  std::cout << json.text() << '\n';
}

// A pixel well inside the tile that picks it among the pixels free says a click may go to:
// from where its middle shows, the first such pixel, then the middle of its run of such pixels
// across and then down; none when no pixel near its middle is one.
std::optional<std::array<int32_t, 2>> tilePoint(Puzzle& puzzle, const platform::Viewport& viewport,
                                                int32_t tile,
                                                const std::function<bool(int32_t, int32_t)>& free) {
  const Tile* wanted = puzzle.tiles()[static_cast<std::size_t>(tile)].get();
  puzzle.computeCameraMatrices(viewport);
  const Vector3 eye =
      transformPoint(product(puzzle.view(), puzzle.cameraRotation()), wanted->location());
  const auto middle = projectToPixels(puzzle.projection(), eye, viewport.width, viewport.height);
  if (!middle) {
    return std::nullopt;
  }
  const auto middleX = static_cast<int32_t>(std::lround((*middle)[0]));
  const auto middleY = static_cast<int32_t>(std::lround((*middle)[1]));
  const auto picks = [&](int32_t x, int32_t y) {
    return x >= 0 && y >= 0 && x < viewport.width && y < viewport.height && free(x, y) &&
           puzzle.pick(x, y, viewport) == tile;
  };

  // Rings of growing size round the middle.
  constexpr int32_t SearchRadius = 80;
  constexpr int32_t SearchStep = 2;
  std::optional<std::array<int32_t, 2>> seed;
  for (int32_t radius = 0; !seed && radius <= SearchRadius; radius += SearchStep) {
    for (int32_t offset = -radius; !seed && offset <= radius; offset += SearchStep) {
      for (const auto& [x, y] : {std::pair{middleX + offset, middleY - radius},
                                 std::pair{middleX + offset, middleY + radius},
                                 std::pair{middleX - radius, middleY + offset},
                                 std::pair{middleX + radius, middleY + offset}}) {
        if (!seed && picks(x, y)) {
          seed = std::array<int32_t, 2>{x, y};
        }
      }
    }
  }
  if (!seed) {
    return std::nullopt;
  }
  const auto middleOfRun = [&](int32_t x, int32_t y, int32_t stepX, int32_t stepY) {
    int32_t before = 0;
    while (before < viewport.width && picks(x - (before + 1) * stepX, y - (before + 1) * stepY)) {
      ++before;
    }
    int32_t after = 0;
    while (after < viewport.width && picks(x + (after + 1) * stepX, y + (after + 1) * stepY)) {
      ++after;
    }
    return (after - before) / 2;
  };
  std::array<int32_t, 2> point = *seed;
  point[0] += middleOfRun(point[0], point[1], 1, 0);
  point[1] += middleOfRun(point[0], point[1], 0, 1);
  return picks(point[0], point[1]) ? point : *seed;
}

// The interface walked to a screen with what it reads, for as long as it lives.
class WalkedInterface {
 public:
  // False, after an object saying why, when the walk could not be made or did not get there.
  // Without a progress file, the player who plays a challenge has won the first level, which
  // opens the challenges.
  bool walk(ToolProcess& process, const platform::Viewport& viewport, const std::string& screen,
            const std::optional<WonRun>& won, const std::optional<std::string>& progress,
            GameMode mode = GameMode::Inventor) {
    const std::optional<Route> route = routeTo(screen, mode);
    if (!route) {
      printError("no screen is named " + screen);
      return false;
    }
    // The walk saves nothing of the player's: it plays in a folder of its own, which holds a
    // copy of the progress file when one is given, and where whatever the walk records goes.
    if (progress) {
      folder_.emplace(*progress, PlayerProgress::FileName);
    } else {
      folder_.emplace();
    }
    if (!folder_->ready()) {
      printError("no folder could be made to play in" +
                 (progress ? " with a copy of " + *progress : std::string()));
      return false;
    }
    userData_.emplace("XDG_DATA_HOME", folder_->root());
    if (!objects_.load(process, progress.has_value(), mode != GameMode::Inventor)) {
      printLogged(process);
      printError("the progress file " + progress.value_or("") + " could not be read");
      return false;
    }
    ui().setViewport(viewport);
    puzzles_.emplace(ui().display(), process.puzzleServices());
    ui().setPuzzleFlow(&*puzzles_);
    ScreenWalk walk(ui(), process.gameFlow(), *puzzles_, screen);
    const bool walked = walk.run(*route, won.value_or(WonRun{}));
    printLogged(process);
    return walked;
  }

  Interface3D& ui() { return objects_.ui(); }

 private:
  std::optional<StandInUserFolder> folder_;
  std::optional<ScopedEnvironment> userData_;
  InterfaceObjects objects_;
  // The flow the walk's puzzle is played through, reporting to the interface's display.
  std::optional<PuzzleFlow> puzzles_;
};

// Which pixels of the drawing area the in-game display covers: where a ray through the pixel
// meets any widget it shows, a board as much as a button. Each pixel is looked at once, when
// first asked about, until the display changes.
class DisplayCover {
 public:
  DisplayCover(Interface3D& interface3D, const platform::Viewport& viewport)
      : interface_(interface3D),
        viewport_(viewport),
        known_(static_cast<std::size_t>(viewport.width) * static_cast<std::size_t>(viewport.height),
               Unknown) {}

  // The pixel must lie in the drawing area.
  bool covers(int32_t x, int32_t y) {
    int8_t& known = known_[static_cast<std::size_t>(y) * static_cast<std::size_t>(viewport_.width) +
                           static_cast<std::size_t>(x)];
    if (known == Unknown) {
      const WidgetRay ray = interface_.camera().rayThrough(x, y, viewport_);
      known = pickWidgets(interface_.roots(), ray).widget != nullptr ? Covered : Free;
    }
    return known == Covered;
  }

  // The display showed or hid some of its widgets: every pixel is looked at again.
  void forget() { std::fill(known_.begin(), known_.end(), Unknown); }

 private:
  static constexpr int8_t Unknown = -1;
  static constexpr int8_t Free = 0;
  static constexpr int8_t Covered = 1;

  Interface3D& interface_;
  platform::Viewport viewport_;
  std::vector<int8_t> known_;
};

// A flat rectangle of the board: one corner and its two edges, in the space of a matrix.
struct Footprint {
  Vector3 corner;
  Vector3 across;
  Vector3 up;
};

// The face toward the viewer (-z) of the box round the gadgets' meshes as they stand on their
// tile; none when no gadget has a mesh.
std::optional<Footprint> frontFace(const Tile& tile, std::span<const Gadget* const> gadgets) {
  Vector3 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
              std::numeric_limits<float>::max()};
  Vector3 high{-low.x, -low.y, -low.z};
  bool any = false;
  for (const Gadget* gadget : gadgets) {
    const Mesh* mesh = gadget->mesh();
    if (mesh == nullptr || mesh->boundsMin().x > mesh->boundsMax().x) {
      continue;
    }
    const Matrix4 placed = tile.gadgetMatrix(*gadget);
    for (int32_t corner = 0; corner < 8; ++corner) {
      const Vector3& boundsLow = mesh->boundsMin();
      const Vector3& boundsHigh = mesh->boundsMax();
      const Vector3 point = transformPoint(placed, {(corner & 1) ? boundsHigh.x : boundsLow.x,
                                                    (corner & 2) ? boundsHigh.y : boundsLow.y,
                                                    (corner & 4) ? boundsHigh.z : boundsLow.z});
      low = {std::min(low.x, point.x), std::min(low.y, point.y), std::min(low.z, point.z)};
      high = {std::max(high.x, point.x), std::max(high.y, point.y), std::max(high.z, point.z)};
      any = true;
    }
  }
  if (!any) {
    return std::nullopt;
  }
  return Footprint{low, {high.x - low.x, 0.0f, 0.0f}, {0.0f, high.y - low.y, 0.0f}};
}

// The tile's block: its first shown gadget on the layer behind the others (-1) that has a mesh;
// a tile without one is all its gadgets.
std::optional<Footprint> tileFootprint(const Tile& tile) {
  std::vector<const Gadget*> all;
  for (const std::unique_ptr<Gadget>& gadget : tile.gadgets()) {
    if (!gadget || gadget->isHidden() || gadget->mesh() == nullptr) {
      continue;
    }
    if (gadget->layer() == -1) {
      const Gadget* block = gadget.get();
      return frontFace(tile, std::span(&block, 1));
    }
    all.push_back(gadget.get());
  }
  return frontFace(tile, all);
}

// The parts of the board beside its tiles that the player looks at: the library's frames,
// named for their size ("meshBoardFrame5x3"), and the signs whose text scrolls.
bool isBoardOutline(const Gadget& gadget) {
  return gadget.getType() == GadgetType::Scroller ||
         (gadget.mesh() != nullptr && gadget.mesh()->name().starts_with("meshBoardFrame"));
}

// Where a footprint shows, in pixels from the drawing area's top left.
struct PixelBounds {
  float left = std::numeric_limits<float>::max();
  float top = std::numeric_limits<float>::max();
  float right = std::numeric_limits<float>::lowest();
  float bottom = std::numeric_limits<float>::lowest();

  bool empty() const { return left > right; }
  void take(float x, float y) {
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x);
    bottom = std::max(bottom, y);
  }
  void take(const PixelBounds& other) {
    if (!other.empty()) {
      take(other.left, other.top);
      take(other.right, other.bottom);
    }
  }
};

// How much of a footprint the window shows clear of the display.
struct Framing {
  // Parts of the footprint, 0 to 1: under a widget of the display, and outside the drawing
  // area or behind the eye.
  double covered = 0.0;
  double offScreen = 0.0;
  // Round the points of it in front of the eye.
  PixelBounds bounds;

  void takeWorst(const Framing& other) {
    covered = std::max(covered, other.covered);
    offScreen = std::max(offScreen, other.offScreen);
    bounds.take(other.bounds);
  }
};

// Points on the footprint about this far apart (world units) are looked at, at least a few
// along each edge: a few pixels apart in a window of 640 x 480.
constexpr float SampleSpacing = 0.06f;
constexpr int32_t FewestSamples = 4;

// Looks at a grid of points over the footprint, placed by the matrix in the puzzle's world, as
// the puzzle's camera shows them.
Framing measureFootprint(const Puzzle& puzzle, const platform::Viewport& viewport,
                         const Matrix4& world, const Footprint& footprint, DisplayCover& cover) {
  const Matrix4 toEye = product(puzzle.view(), world);
  const Matrix4& projection = puzzle.projection();
  const auto samplesAlong = [](const Vector3& edge) {
    return std::max(FewestSamples, static_cast<int32_t>(std::ceil(length(edge) / SampleSpacing)));
  };
  const int32_t acrossCount = samplesAlong(footprint.across);
  const int32_t upCount = samplesAlong(footprint.up);
  const auto width = static_cast<float>(viewport.width);
  const auto height = static_cast<float>(viewport.height);
  Framing framing;
  int64_t covered = 0;
  int64_t offScreen = 0;
  for (int32_t row = 0; row < upCount; ++row) {
    for (int32_t column = 0; column < acrossCount; ++column) {
      const float acrossPart =
          (static_cast<float>(column) + 0.5f) / static_cast<float>(acrossCount);
      const float upPart = (static_cast<float>(row) + 0.5f) / static_cast<float>(upCount);
      const Vector3 eye = transformPoint(
          toEye, footprint.corner + footprint.across * acrossPart + footprint.up * upPart);
      const auto shown = projectToPixels(projection, eye, viewport.width, viewport.height);
      if (!shown) {
        ++offScreen;
        continue;
      }
      const auto [x, y] = *shown;
      framing.bounds.take(x, y);
      if (!(x >= 0.0f && y >= 0.0f && x < width && y < height)) {
        ++offScreen;
      } else if (cover.covers(static_cast<int32_t>(x), static_cast<int32_t>(y))) {
        ++covered;
      }
    }
  }
  const auto total = static_cast<double>(acrossCount) * static_cast<double>(upCount);
  framing.covered = static_cast<double>(covered) / total;
  framing.offScreen = static_cast<double>(offScreen) / total;
  return framing;
}

void writeFraming(JsonWriter& json, const Framing& framing) {
  // Parts are printed to thousandths, pixels whole.
  const auto thousandths = [](double part) { return std::round(part * 1000.0) / 1000.0; };
  json.member("covered", thousandths(framing.covered))
      .member("offScreen", thousandths(framing.offScreen));
  if (!framing.bounds.empty()) {
    json.key("shows")
        .beginArray()
        .number(static_cast<int64_t>(std::lround(framing.bounds.left)))
        .number(static_cast<int64_t>(std::lround(framing.bounds.top)))
        .number(static_cast<int64_t>(std::lround(framing.bounds.right)))
        .number(static_cast<int64_t>(std::lround(framing.bounds.bottom)))
        .endArray();
  }
}

// Measures the loaded puzzle's footprints in one game mode and prints them as they are found.
class PuzzleFraming {
 public:
  PuzzleFraming(const std::string& path, GameMode mode, Puzzle& puzzle,
                const platform::Viewport& viewport, DisplayCover& cover)
      : path_(path), mode_(mode), puzzle_(puzzle), viewport_(viewport), cover_(cover) {
    puzzle_.computeCameraMatrices(viewport_);
  }

  // Every tile on a space, every empty space and every frame and sign, then the worst of the
  // tiles and spaces and of the frames and signs, each with where all of them show.
  void print() {
    const auto& tiles = puzzle_.tiles();
    for (std::size_t index = 0; index < tiles.size(); ++index) {
      const Tile& tile = *tiles[index];
      const TileMatrix placed(puzzle_.cameraRotation(), tile.location(), tile.orientation());
      if (tile.position() >= 0) {
        printTile(static_cast<int64_t>(index), tile, placed.matrix());
        continue;
      }
      for (std::size_t slot = 0; slot < tile.gadgets().size(); ++slot) {
        const Gadget* gadget = tile.gadgets()[slot].get();
        if (gadget == nullptr || gadget->isHidden() || !isBoardOutline(*gadget)) {
          continue;
        }
        if (const std::optional<Footprint> face = frontFace(tile, std::span(&gadget, 1))) {
          const Framing framing = measure(placed.matrix(), *face);
          outline_ = outline_.value_or(Framing{});
          outline_->takeWorst(framing);
          JsonWriter json = begin();
          json.member(gadget->getType() == GadgetType::Scroller ? "sign" : "frame",
                      static_cast<int64_t>(index))
              .member("gadget", static_cast<int64_t>(slot));
          end(json, framing);
        }
      }
    }
    printEmptySpaces();
    JsonWriter json = begin();
    json.key("worst").beginObject().key("tiles").beginObject();
    writeFraming(json, tiles_);
    json.endObject();
    if (outline_) {
      json.key("board").beginObject();
      writeFraming(json, *outline_);
      json.endObject();
    }
    json.endObject().endObject();
    std::cout << json.text() << '\n';
  }

 private:
  JsonWriter begin() const {
    JsonWriter json;
    json.beginObject().member("puzzle", path_).member("mode", gameModeWord(mode_));
    return json;
  }

  static void end(JsonWriter& json, const Framing& framing) {
    writeFraming(json, framing);
    json.endObject();
    std::cout << json.text() << '\n';
  }

  Framing measure(const Matrix4& world, const Footprint& footprint) {
    return measureFootprint(puzzle_, viewport_, world, footprint, cover_);
  }

  void printTile(int64_t index, const Tile& tile, const Matrix4& world) {
    const std::optional<Footprint> face = tileFootprint(tile);
    if (!face) {
      return;
    }
    const std::vector<BoardSpace>& spaces = puzzle_.boardSpaces();
    const auto position = static_cast<std::size_t>(tile.position());
    if (!movableBlock_ && position < spaces.size() && spaces[position].slideOK != 0) {
      movableBlock_ = face;
    }
    const Framing framing = measure(world, *face);
    tiles_.takeWorst(framing);
    JsonWriter json = begin();
    json.member("tile", index).member("space", tile.position());
    end(json, framing);
  }

  // An empty space is looked at as the block of a tile that slides onto it would stand there.
  void printEmptySpaces() {
    const std::vector<BoardSpace>& spaces = puzzle_.boardSpaces();
    for (std::size_t index = 0; index < spaces.size() && movableBlock_; ++index) {
      const BoardSpace& space = spaces[index];
      if (space.tile != nullptr) {
        continue;
      }
      const TileMatrix placed(puzzle_.cameraRotation(), space.position, space.orientation);
      const Framing framing = measure(placed.matrix(), *movableBlock_);
      tiles_.takeWorst(framing);
      JsonWriter json = begin();
      json.member("space", static_cast<int64_t>(index));
      end(json, framing);
    }
  }

  const std::string& path_;
  GameMode mode_;
  Puzzle& puzzle_;
  platform::Viewport viewport_;
  DisplayCover& cover_;
  Framing tiles_;
  std::optional<Framing> outline_;
  std::optional<Footprint> movableBlock_;
};

}  // namespace

bool printWidgetPositions(ToolProcess& process, const ScreenWalkRequest& request) {
  WalkedInterface walked;
  if (!walked.walk(process, request.viewport, request.screen, request.won, request.progress)) {
    return false;
  }
  Interface3D& interface3D = walked.ui();
  bool found = true;
  for (const std::string& name : request.widgets) {
    JsonWriter json;
    json.beginObject().member("widget", name).member("screen", request.screen);
    UIWidget* widget = interface3D.namedWidget(name);
    if (widget == nullptr) {
      json.member("error", "no widget of that name");
      found = false;
    } else if (const auto at = interface3D.screenPosition(*widget)) {
      // Whether a click there reaches it: another widget may lie in front, or it faces away.
      json.member("x", (*at)[0])
          .member("y", (*at)[1])
          .member("picked", interface3D.pick((*at)[0], (*at)[1]) == widget);
      if (const auto box = interface3D.screenBox(*widget)) {
        json.member("left", (*box)[0])
            .member("top", (*box)[1])
            .member("right", (*box)[2])
            .member("bottom", (*box)[3]);
      }
    } else {
      json.member("shown", false);
    }
    json.endObject();
    std::cout << json.text() << '\n';
  }
  return found;
}

bool printTilePoints(ToolProcess& process, const platform::Viewport& viewport,
                     const std::string& puzzle, GameMode mode, const std::vector<int32_t>& clicks) {
  // The in-game display lies over the board; a click on a widget of it may do something else,
  // so the points are looked for where it shows none first (as it shows in Inventor mode).
  WalkedInterface walked;
  if (!walked.walk(process, viewport, "playing", std::nullopt, std::nullopt)) {
    return false;
  }
  const auto uncovered = [&walked](int32_t x, int32_t y) {
    return walked.ui().pick(x, y) == nullptr;
  };
  const auto anywhere = [](int32_t /*x*/, int32_t /*y*/) { return true; };
  PuzzleSession session(process, mode);
  const bool loaded = session.load(puzzle);
  printLogged(process);
  if (!loaded) {
    printError("the puzzle " + puzzle + " does not load");
    return false;
  }
  std::vector<int32_t> tiles = clicks;
  if (clicks.empty()) {
    for (std::size_t tile = 0; tile < session.puzzle()->tiles().size(); ++tile) {
      tiles.push_back(static_cast<int32_t>(tile));
    }
  }
  bool shown = true;
  for (std::size_t index = 0; index < tiles.size(); ++index) {
    const int32_t tile = tiles[index];
    Puzzle& played = *session.puzzle();
    JsonWriter json;
    json.beginObject();
    if (!clicks.empty()) {
      json.member("click", static_cast<int64_t>(index));
    }
    json.member("tile", tile);
    const bool known = tile >= 0 && static_cast<std::size_t>(tile) < played.tiles().size();
    auto point = known ? tilePoint(played, viewport, tile, uncovered) : std::nullopt;
    const bool covered = known && !point;
    if (covered) {
      point = tilePoint(played, viewport, tile, anywhere);
    }
    if (point) {
      json.member("x", (*point)[0]).member("y", (*point)[1]).member("covered", covered);
    } else {
      // A tile on a space that never slides is not picked; nor is a tile out of sight.
      json.member("pickable", false);
      shown = shown && clicks.empty() && known;
    }
    json.endObject();
    std::cout << json.text() << '\n';
    if (!clicks.empty()) {
      session.click(tile);
      for (int32_t waited = 0; !session.settled() && waited < LongestWaitMs;
           waited += PuzzleSession::FrameMs) {
        session.wait(PuzzleSession::FrameMs);
      }
      // The slide's last frames put the tiles where they stay.
      session.wait(SettleMs / 10);
    }
  }
  return shown;
}

bool printFraming(ToolProcess& process, const platform::Viewport& viewport,
                  const std::vector<std::string>& puzzles) {
  bool loaded = true;
  for (const GameMode mode : {GameMode::Inventor, GameMode::Time, GameMode::Move}) {
    WalkedInterface walked;
    if (!walked.walk(process, viewport, "playing", std::nullopt, std::nullopt, mode)) {
      return false;
    }
    DisplayCover cover(walked.ui(), viewport);
    // The tune indicators and the preview stand on the display for a puzzle with a tune.
    std::optional<std::pair<bool, int32_t>> tuneShown;
    for (const std::string& path : puzzles) {
      PuzzleSession session(process, mode);
      const bool read = session.load(process.gamePath(path));
      printLogged(process);
      if (!read) {
        printError("the puzzle " + path + " does not load");
        loaded = false;
        continue;
      }
      Puzzle& puzzle = *session.puzzle();
      const std::pair<bool, int32_t> tune{puzzle.hasPlayTune(), puzzle.tuneIndicatorCount()};
      if (tuneShown != tune) {
        walked.ui().setPuzzleFlow(&session.flow());
        walked.ui().display().setupTuneIndicators();
        walked.ui().setPuzzleFlow(nullptr);
        cover.forget();
        tuneShown = tune;
      }
      PuzzleFraming(path, mode, puzzle, viewport, cover).print();
    }
  }
  return loaded;
}
