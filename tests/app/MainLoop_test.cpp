#include "app/MainLoop.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "FakeWindow.h"
#include "MainLoopRig.h"
#include "app/FrameRenderer.h"
#include "app/GameGraphics.h"
#include "app/GraphicsHolders.h"
#include "app/ScreenFade.h"
#include "assets/AssetLibrary.h"
#include "core/Preferences.h"
#include "core/ProcessObjects.h"
#include "game/GameFlow.h"
#include "game/InterfaceFixture.h"
#include "game/PlayerProgress.h"
#include "game/PuzzleFlow.h"
#include "game/PuzzleGraphics.h"
#include "game/PuzzleHandOff.h"
#include "platform/WindowMessages.h"
#include "platform/sdl/SdlControllers.h"
#include "platform/sdl/SdlMessages.h"
#include "puzzle/Puzzle.h"
#include "support/ProcessObjectsFixture.h"

namespace {

using namespace platform;

// The game's drawing as the puzzle flow calls it, recorded in order; it draws nothing, since
// the fake window has no GL context. A release says which screen the interface (when it is
// given one) was on then.
class RecordedGraphics : public PuzzleGraphics {
 public:
  void createGraphics(Puzzle& /*puzzle*/) override { calls.emplace_back("create"); }
  void computeCamera(Puzzle& /*puzzle*/) override { calls.emplace_back("camera"); }
  void releaseGraphics(Puzzle& /*puzzle*/) override {
    calls.emplace_back(ui != nullptr && ui->screen() == Interface3D::Screen::Result
                           ? "release on the result board"
                           : "release");
  }

  const Interface3D* ui = nullptr;
  std::vector<std::string> calls;
};

class MainLoopTest : public ProcessObjectsTest, protected MainLoopRig {
 protected:
  void SetUp() override {
    ProcessObjectsTest::SetUp();
    processObjects().preferences = &preferences;
  }

  Preferences preferences;
};

TEST_F(MainLoopTest, ClosingTheWindowEndsTheLoopWithStatusZero) {
  window.queue.push_back({WM_MOUSEMOVE, 0, packLowHigh(5, 5)});
  EXPECT_TRUE(loop.runPass());
  EXPECT_EQ(loop.frameTimeMs(), 20u);
  window.queue.push_back({WM_CLOSE, 0, 0});
  EXPECT_EQ(loop.run(), 0);
  EXPECT_TRUE(window.queue.empty());
}

TEST_F(MainLoopTest, AQuitMessageEndsThePassWithItsStatus) {
  window.postQuit(3);
  window.queue.push_back({WM_SIZE, SIZE_MINIMIZED, 0});
  EXPECT_FALSE(loop.runPass());
  EXPECT_EQ(loop.exitStatus(), 3);
  EXPECT_FALSE(procedure.minimized());  // messages after the quit stay untaken
}

TEST_F(MainLoopTest, ARecreateRequestMakesTheWindowAgainAndSavesThePreferences) {
  preferences.recreateRequest = true;
  preferences.resolution = 1;
  preferences.windowX = 50;
  EXPECT_TRUE(loop.runPass());
  ASSERT_EQ(window.requests.size(), 1u);
  EXPECT_EQ(window.requests[0].title, "Tarn Vee");
  EXPECT_EQ(window.requests[0].width, 800);
  EXPECT_EQ(window.requests[0].height, 600);
  EXPECT_EQ(window.requests[0].savedClientX, 50);
  EXPECT_FALSE(preferences.recreateRequest);
  EXPECT_EQ(loggedText(), "");
  Preferences saved;
  saved.load();
  EXPECT_EQ(saved.resolution, 1);
}

TEST_F(MainLoopTest, SettingsThatMakeNoWindowGiveWayToTheWindowsPreviousOnes) {
  preferences.recreateRequest = true;
  preferences.resolution = 2;
  preferences.fullscreen = true;
  window.nextCreations.push_back({WindowFailure::RenderingContext, false, false});
  EXPECT_TRUE(loop.runPass());
  ASSERT_EQ(window.requests.size(), 2u);
  EXPECT_EQ(window.requests[0].width, 1024);
  EXPECT_TRUE(window.requests[0].fullscreen);
  // The loop was made for the window of the default settings.
  EXPECT_EQ(window.requests[1].width, 640);
  EXPECT_EQ(window.requests[1].height, 480);
  EXPECT_FALSE(window.requests[1].fullscreen);
  EXPECT_EQ(loggedText(),
            "ERROR: Can't Create A GL Rendering Context.\n"
            "Warning: Going back to the previous window settings.\n");
  // The file keeps settings that make a window, so the next start has one.
  EXPECT_EQ(preferences.resolution, 0);
  EXPECT_FALSE(preferences.fullscreen);
  EXPECT_FALSE(preferences.recreateRequest);
  Preferences saved;
  saved.load();
  EXPECT_EQ(saved.resolution, 0);
  EXPECT_FALSE(saved.fullscreen);

  // The settings that worked are the ones to go back to next time.
  preferences.recreateRequest = true;
  preferences.resolution = 1;
  EXPECT_TRUE(loop.runPass());
  preferences.recreateRequest = true;
  preferences.resolution = 2;
  window.nextCreations.push_back({WindowFailure::Window, false, false});
  EXPECT_TRUE(loop.runPass());
  ASSERT_EQ(window.requests.size(), 5u);
  EXPECT_EQ(window.requests[4].width, 800);
  EXPECT_EQ(preferences.resolution, 1);
}

TEST_F(MainLoopTest, WhenNoWindowCanBeMadeAgainTheGameEnds) {
  AssetLibrary library;
  holders.assets = &library;
  preferences.recreateRequest = true;
  preferences.resolution = 1;
  window.creation.failure = WindowFailure::Window;
  EXPECT_FALSE(loop.runPass());
  EXPECT_EQ(loop.exitStatus(), 0);
  EXPECT_EQ(window.requests.size(), 2u);
  EXPECT_EQ(window.presented, 0);
  // Without a context the graphics are not set up again.
  EXPECT_EQ(loggedText(),
            "ERROR: Window Creation Error.\n"
            "Warning: Going back to the previous window settings.\n"
            "ERROR: Window Creation Error.\n"
            "ERROR: Unable to recreate OpenGL window.\n");
  EXPECT_FALSE(preferences.recreateRequest);
  Preferences saved;
  saved.load();
  EXPECT_EQ(saved.resolution, 0);
}

TEST_F(MainLoopTest, TheLoopPacesItsWindowAndEveryWindowItMakesAgain) {
  window.queue.push_back({WM_CLOSE, 0, 0});
  EXPECT_EQ(loop.run(), 0);
  EXPECT_EQ(window.swapIntervals, (std::vector<int32_t>{-1}));
  preferences.intervalImmediate = true;
  preferences.recreateRequest = true;
  EXPECT_TRUE(loop.runPass());
  EXPECT_EQ(window.swapIntervals, (std::vector<int32_t>{-1, 0}));
}

// The main loop around the game's interface, built from the build tree's data folder: the
// interface asks for puzzles and is told of their ends. The fake window draws nothing, so the
// frames the game would draw are passed by the test, the puzzle and the interface moving on.
class MainLoopInterfaceTest : public InterfaceTest, protected MainLoopRig {
 protected:
  void SetUp() override {
    InterfaceTest::SetUp();
    if (HasFatalFailure()) {
      return;
    }
    window.viewportValue = InterfaceGame::Viewport;
    flow.emplace(ui().display(), PuzzleServices{.graphics = &recorded,
                                                .mainLoopRunsFrames = true,
                                                .assets = &assets(),
                                                .strings = &strings()});
    ui().setPuzzleFlow(&*flow);
    recorded.ui = &ui();
    holders = {&assets(), nullptr, &ui(), &*flow};
    handOff.emplace(ui(), gameFlow(), *flow);
    loop.setPuzzleHandOff(&*handOff);
    loop.setInterface(&ui());
  }
  void TearDown() override {
    handOff.reset();
    flow.reset();
    InterfaceTest::TearDown();
  }

  // Frames of 20 ms for the time, as the window's frames would pass it.
  void frames(int32_t milliseconds) {
    for (int32_t time = 0; time < milliseconds; time += 20) {
      flow->frame(20);
    }
  }
  // Frames until the iris has shut, at most the time; true when it has.
  bool framesUntilIrisShut(int32_t milliseconds) {
    for (int32_t time = 0; time < milliseconds && !ui().display().irisShut(); time += 20) {
      flow->frame(20);
    }
    return ui().display().irisShut();
  }
  // From the title to the level select's Play, as the player clicks: the first level is asked
  // for.
  void playFirstLevel() {
    ui().showTitle();
    frames(4000);
    ASSERT_TRUE(click("title.play"));
    frames(4000);
    ASSERT_TRUE(click("levelSelect.play"));
    frames(200);
    ASSERT_EQ(ui().screen(), Interface3D::Screen::Playing);
    ASSERT_TRUE(gameFlow().pendingPuzzleName.has_value());
  }

  RecordedGraphics recorded;
  std::optional<PuzzleFlow> flow;
  std::optional<PuzzleHandOff> handOff;
};

TEST_F(MainLoopInterfaceTest, APendingPuzzleLoadsOnceTheIrisHasShutAndThatPassHasNoTime) {
  // Nothing is asked for: the passes only measure.
  EXPECT_TRUE(loop.runPass());
  EXPECT_EQ(loop.frameTimeMs(), 20u);
  EXPECT_TRUE(recorded.calls.empty());

  // The iris of a new interface is shut, so the puzzle comes in the pass that finds its name.
  gameFlow().pendingPuzzleName = fixturePath("runtime/shuttle.puzzle");
  EXPECT_TRUE(loop.runPass());
  ASSERT_NE(flow->puzzle(), nullptr) << loggedText();
  EXPECT_FALSE(gameFlow().pendingPuzzleName.has_value()) << "the loop takes the name";
  EXPECT_EQ(loop.frameTimeMs(), 0u) << "the time the load took is not the game's";
  // The graphics are made after the read, and the camera is computed for the 200 ms update.
  EXPECT_EQ(recorded.calls, (std::vector<std::string>{"create", "camera"}));
  EXPECT_FALSE(ui().display().irisClosing()) << "play starts and the iris opens";
  EXPECT_EQ(flow->puzzle()->playState().slideCooldownMs, 0);

  // The next pass is measured from the reading taken after the load.
  EXPECT_TRUE(loop.runPass());
  EXPECT_EQ(loop.frameTimeMs(), 20u);
  frames(1200);

  // Another puzzle asked for replaces this one only once the iris has shut over it.
  recorded.calls.clear();
  const Puzzle* first = flow->puzzle();
  gameFlow().pendingPuzzleName = fixturePath("runtime/speed.puzzle");
  EXPECT_TRUE(loop.runPass());
  EXPECT_TRUE(ui().display().irisClosing());
  EXPECT_EQ(flow->puzzle(), first);
  EXPECT_TRUE(recorded.calls.empty());
  ASSERT_TRUE(framesUntilIrisShut(2000));
  EXPECT_TRUE(loop.runPass());
  EXPECT_EQ(recorded.calls, (std::vector<std::string>{"release", "create", "camera"}));
  EXPECT_EQ(loop.frameTimeMs(), 0u);
  EXPECT_FALSE(gameFlow().pendingPuzzleName.has_value());
}

TEST_F(MainLoopInterfaceTest, ASolvedLevelIsScoredFromItsPuzzleBeforeThePuzzleGoes) {
  ASSERT_NO_FATAL_FAILURE(playFirstLevel());
  const int32_t puzzleId = levelList()->level(0).puzzleId;
  // The first level is played on a puzzle that is solved as soon as it is looked at.
  gameFlow().pendingPuzzleName = fixturePath("runtime/speed.puzzle");
  ASSERT_TRUE(loop.runPass());
  Puzzle* puzzle = flow->puzzle();
  ASSERT_NE(puzzle, nullptr) << loggedText();
  frames(1200);
  puzzle->checkFinished();
  ASSERT_TRUE(puzzle->solved());

  // While the finish sequence plays, the puzzle stays.
  recorded.calls.clear();
  EXPECT_TRUE(loop.runPass());
  EXPECT_EQ(flow->puzzle(), puzzle);
  // The player cuts the finish short, and the iris shuts: the level is complete (its result
  // recorded and its board up) before the puzzle goes.
  puzzle->skipFinish();
  ASSERT_TRUE(framesUntilIrisShut(2000));
  EXPECT_TRUE(loop.runPass());
  EXPECT_EQ(flow->puzzle(), nullptr);
  EXPECT_EQ(recorded.calls, (std::vector<std::string>{"release on the result board"}));
  EXPECT_EQ(ui().screen(), Interface3D::Screen::Result);
  EXPECT_TRUE(progress().record(puzzleId).has(ProgressFlag::Completed));
  EXPECT_FALSE(gameFlow().pendingPuzzleName.has_value());
}

TEST_F(MainLoopInterfaceTest, AFailedChallengeIsShownOnceItsPuzzleHasGone) {
  ASSERT_NO_FATAL_FAILURE(playFirstLevel());
  const int32_t puzzleId = levelList()->level(0).puzzleId;
  // A Time challenge of a second: the clock starts at -2 s and the puzzle fails at 1 s.
  gameFlow().mode = GameMode::Time;
  gameFlow().setChallengeTimeLimit(1);
  ui().startLevel(0);
  gameFlow().pendingPuzzleName = fixturePath("runtime/shuttle.puzzle");
  ASSERT_TRUE(loop.runPass());
  ASSERT_NE(flow->puzzle(), nullptr) << loggedText();
  frames(4000);
  ASSERT_TRUE(flow->puzzle()->failed());
  ASSERT_TRUE(framesUntilIrisShut(2000));

  recorded.calls.clear();
  EXPECT_TRUE(loop.runPass());
  EXPECT_EQ(flow->puzzle(), nullptr);
  EXPECT_EQ(recorded.calls, (std::vector<std::string>{"release"}));
  EXPECT_EQ(ui().screen(), Interface3D::Screen::Result);
  EXPECT_EQ(progress().record(puzzleId).timeChallengeAttempts, 1);
}

TEST_F(MainLoopInterfaceTest, APuzzleLeftFromThePauseGoesAndQuittingFromTheMenuEndsTheLoop) {
  ASSERT_NO_FATAL_FAILURE(playFirstLevel());
  ASSERT_TRUE(loop.runPass());
  ASSERT_NE(flow->puzzle(), nullptr) << loggedText();
  frames(2000);
  ASSERT_TRUE(click("hud.pause"));
  frames(2000);
  ASSERT_EQ(ui().screen(), Interface3D::Screen::Paused);
  ASSERT_TRUE(click("hud.quit"));
  frames(200);
  ASSERT_TRUE(ui().unloadRequested());

  recorded.calls.clear();
  EXPECT_TRUE(loop.runPass());
  EXPECT_EQ(flow->puzzle(), nullptr);
  EXPECT_EQ(recorded.calls, (std::vector<std::string>{"release"}));
  EXPECT_FALSE(ui().unloadRequested()) << "the request is answered once";

  frames(2000);
  ASSERT_EQ(ui().screen(), Interface3D::Screen::LevelSelect);
  ASSERT_TRUE(click("levelSelect.back"));
  frames(4000);
  ASSERT_TRUE(click("title.quit"));
  frames(1000);
  EXPECT_TRUE(loop.runPass()) << "the music fades for a second and a half first";
  frames(600);
  const int presented = window.presented;
  EXPECT_FALSE(loop.runPass());
  EXPECT_EQ(loop.exitStatus(), 0);
  EXPECT_EQ(window.presented, presented) << "the last pass draws and presents nothing";
  EXPECT_EQ(loop.run(), 0) << "the loop ends at once while the interface asks to quit";
}

// The player solves the first level with hints alone: H through the window procedure lights
// a tile, and a click where that tile shows on the screen moves it, until the level is solved;
// the win is recorded as completed, without awards.
TEST_F(MainLoopInterfaceTest, TheFirstLevelIsSolvedWithHintsAlone) {
  procedure.setInterface(&ui());
  procedure.setPuzzleFlow(&*flow);
  ASSERT_NO_FATAL_FAILURE(playFirstLevel());
  ASSERT_TRUE(loop.runPass());
  Puzzle* puzzle = flow->puzzle();
  ASSERT_NE(puzzle, nullptr) << loggedText();
  frames(2000);
  const Viewport viewport = window.viewport();
  // A pixel where the tile is under the cursor and no widget of the interface is in front.
  const auto pixelOf = [&](int32_t tile) -> std::optional<std::array<int32_t, 2>> {
    puzzle->computeCameraMatrices(viewport);
    for (int32_t y = 0; y < viewport.height; y += 8) {
      for (int32_t x = 0; x < viewport.width; x += 8) {
        if (puzzle->pick(x, y, viewport) == tile && ui().pick(x, y) == nullptr) {
          return std::array<int32_t, 2>{x, y};
        }
      }
    }
    return std::nullopt;
  };
  int32_t hints = 0;
  for (; hints < 10 && !puzzle->solved(); ++hints) {
    procedure.handle({WM_KEYDOWN, VK_H, 1});
    for (int32_t time = 0; time < 5000 && puzzle->playState().hintTile == -1; time += 20) {
      frames(20);
    }
    const int32_t lit = puzzle->playState().hintTile;
    ASSERT_NE(lit, -1) << "hint " << hints;
    const auto at = pixelOf(lit);
    ASSERT_TRUE(at) << "tile " << lit << " shows nowhere";
    const int64_t where = packLowHigh((*at)[0], (*at)[1]);
    procedure.handle({WM_MOUSEMOVE, 0, where});
    procedure.handle({WM_LBUTTONDOWN, MK_LBUTTON, where});
    procedure.handle({WM_LBUTTONUP, 0, where});
    for (int32_t time = 0; time < 5000 && !flow->settled(); time += 20) {
      frames(20);
    }
  }
  ASSERT_TRUE(puzzle->solved());
  EXPECT_EQ(hints, 3) << "the shortest solution, a click a hint";
  EXPECT_TRUE(puzzle->playState().helpUsed);
  puzzle->skipFinish();
  ASSERT_TRUE(framesUntilIrisShut(2000));
  EXPECT_TRUE(loop.runPass());
  EXPECT_EQ(ui().screen(), Interface3D::Screen::Result);
  const LevelProgress& record = progress().record(levelList()->level(0).puzzleId);
  EXPECT_EQ(record.flags, ProgressFlag::Completed);
  EXPECT_EQ(record.bestTime, -1);
}

// What the player does with a keyboard or a controller in the journeys below.
enum class Input { Press, Back, Left, Right, Up, Down };

// The first level played from one input alone, as SDL reports each press and release and the
// window's messages hand it on through the window procedure: Back on the title does nothing,
// Press on the title's Play, Press on the level select's Play, the level solved with the
// arrows and Press, its finish cut short with Press, and the debrief's Continue, which
// selects the next level.
class InputJourneyTest : public MainLoopInterfaceTest {
 protected:
  void playFirstLevelWith(const std::function<void(Input)>& input) {
    procedure.setInterface(&ui());
    procedure.setPuzzleFlow(&*flow);
    const auto focus = [&] { return ui().widgetContext().hoverWidget; };

    ui().showTitle();
    frames(4000);
    input(Input::Back);
    frames(2000);
    ASSERT_EQ(ui().screen(), Interface3D::Screen::MainMenu);
    // The first press shows the focus, the second presses.
    input(Input::Press);
    ASSERT_EQ(focus(), widget("title.play"));
    input(Input::Press);
    frames(4000);
    ASSERT_EQ(ui().screen(), Interface3D::Screen::LevelSelect);
    input(Input::Press);
    ASSERT_EQ(focus(), widget("levelSelect.play"));
    input(Input::Press);
    frames(400);
    ASSERT_EQ(ui().screen(), Interface3D::Screen::Playing);
    ASSERT_TRUE(loop.runPass());
    Puzzle* puzzle = flow->puzzle();
    ASSERT_NE(puzzle, nullptr) << loggedText();
    frames(2000);

    // The arrows that take the tile cursor from where it is to the tile, found by trying them
    // on the puzzle's own cursor from each tile it can reach.
    const Viewport viewport = window.viewport();
    const std::array<std::pair<Input, std::array<int32_t, 2>>, 4> arrows = {
        {{Input::Left, {-1, 0}},
         {Input::Right, {1, 0}},
         {Input::Up, {0, -1}},
         {Input::Down, {0, 1}}}};
    const auto arrowsTo = [&](int32_t tile) {
      const int32_t start = puzzle->hoveredTile();
      std::map<int32_t, std::vector<Input>> paths{{start, {}}};
      std::deque<int32_t> waiting{start};
      while (!waiting.empty() && !paths.contains(tile)) {
        const int32_t from = waiting.front();
        waiting.pop_front();
        for (const auto& [arrow, step] : arrows) {
          puzzle->hoverTile(from);
          const int32_t to = puzzle->moveTileCursor(step[0], step[1], viewport);
          if (!paths.contains(to)) {
            paths[to] = paths[from];
            paths[to].push_back(arrow);
            waiting.push_back(to);
          }
        }
      }
      puzzle->hoverTile(start);
      return paths.contains(tile) ? paths[tile] : std::vector<Input>{};
    };
    // Three moves, the first level's gold; the first arrow puts the cursor on the board.
    input(Input::Down);
    ASSERT_NE(puzzle->hoveredTile(), -1);
    for (const int32_t tile : {5, 3, 2}) {
      for (const Input arrow : arrowsTo(tile)) {
        input(arrow);
      }
      ASSERT_EQ(puzzle->hoveredTile(), tile) << "the cursor cannot reach tile " << tile;
      EXPECT_TRUE(puzzle->isHighlighted(tile)) << "tile " << tile;
      input(Input::Press);
      for (int32_t time = 0; time < 5000 && !flow->settled(); time += 20) {
        frames(20);
      }
    }
    ASSERT_TRUE(puzzle->solved());
    EXPECT_EQ(ui().display().moveCount(), 3);
    frames(500);
    input(Input::Press);
    ASSERT_TRUE(framesUntilIrisShut(2000));
    EXPECT_TRUE(loop.runPass());
    ASSERT_EQ(ui().screen(), Interface3D::Screen::Result);
    EXPECT_TRUE(progress().record(levelList()->level(0).puzzleId).has(ProgressFlag::Completed));

    frames(4000);
    input(Input::Press);
    ASSERT_EQ(focus(), widget("debrief.continueButton"));
    input(Input::Press);
    frames(2000);
    EXPECT_EQ(ui().screen(), Interface3D::Screen::LevelSelect);
    EXPECT_EQ(ui().widgets().levelSelect.list.getSelectedRow(), 1);
  }

  // The messages of the events, through the window procedure.
  void handOn(const std::vector<WindowMessage>& messages) {
    for (const WindowMessage& message : messages) {
      procedure.handle(message);
    }
  }
};

TEST_F(InputJourneyTest, TheFirstLevelIsPlayedFromTheKeysAlone) {
  const std::map<Input, SDL_Keycode> keys = {
      {Input::Press, SDLK_RETURN}, {Input::Back, SDLK_ESCAPE}, {Input::Left, SDLK_LEFT},
      {Input::Right, SDLK_RIGHT},  {Input::Up, SDLK_UP},       {Input::Down, SDLK_DOWN}};
  playFirstLevelWith([&](Input input) {
    std::vector<WindowMessage> messages;
    for (const uint32_t type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event event{};
      event.type = type;
      event.key.type = type;
      event.key.keysym.sym = keys.at(input);
      translateEvent(event, MouseSnapshot{}, messages);
    }
    handOn(messages);
  });
}

// The same from a controller's A, B and D-pad, and the left stick for one of the arrows.
TEST_F(InputJourneyTest, TheFirstLevelIsPlayedFromAControllerAlone) {
  const std::map<Input, SDL_GameControllerButton> buttons = {
      {Input::Press, SDL_CONTROLLER_BUTTON_A},
      {Input::Back, SDL_CONTROLLER_BUTTON_B},
      {Input::Left, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
      {Input::Right, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
      {Input::Up, SDL_CONTROLLER_BUTTON_DPAD_UP}};
  SdlControllers controllers;
  playFirstLevelWith([&](Input input) {
    std::vector<WindowMessage> messages;
    if (input == Input::Down) {
      for (const int16_t value : {int16_t{30000}, int16_t{0}}) {
        SDL_Event event{};
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
        event.caxis.value = value;
        controllers.takeEvent(event, 0, messages);
      }
    } else {
      for (const uint32_t type : {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.cbutton.button = static_cast<uint8_t>(buttons.at(input));
        controllers.takeEvent(event, 0, messages);
      }
    }
    handOn(messages);
  });
}

TEST_F(MainLoopInterfaceTest, APuzzleThatFailsToLoadTakesThePlayerBackToTheLevelSelect) {
  ASSERT_NO_FATAL_FAILURE(playFirstLevel());
  gameFlow().pendingPuzzleName = fixturePath("runtime/no-such.puzzle");
  EXPECT_TRUE(loop.runPass());
  EXPECT_EQ(flow->puzzle(), nullptr);
  EXPECT_TRUE(recorded.calls.empty());
  EXPECT_TRUE(
      logged("Error loading puzzle data file " + fixturePath("runtime/no-such.puzzle") + "\n"));
  // The player is not left before the shut iris.
  EXPECT_FALSE(ui().display().irisClosing());
  frames(2000);
  EXPECT_EQ(ui().screen(), Interface3D::Screen::LevelSelect);
  EXPECT_TRUE(loop.runPass());
}

}  // namespace
