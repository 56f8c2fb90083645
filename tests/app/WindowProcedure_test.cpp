#include "app/WindowProcedure.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vector>

#include "FakeWindow.h"
#include "StandInDisplay.h"
#include "core/Preferences.h"
#include "core/ProcessObjects.h"
#include "core/TypedCommands.h"
#include "game/InterfaceFixture.h"
#include "game/PuzzleFlow.h"
#include "platform/sdl/SdlMessages.h"
#include "puzzle/Puzzle.h"
#include "support/ProcessObjectsFixture.h"

namespace {

using namespace platform;
using MouseMode = WindowProcedure::MouseMode;
using CursorPosition = WindowProcedure::CursorPosition;

class WindowProcedureTest : public ProcessObjectsTest {
 protected:
  void SetUp() override {
    ProcessObjectsTest::SetUp();
    processObjects().preferences = &preferences;
    procedure.setTypedCommands(&commands);
  }

  bool send(uint32_t message, uint64_t wParam = 0, int64_t lParam = 0) {
    return procedure.handle({message, wParam, lParam});
  }

  Preferences preferences;
  TypedCommands commands;
  FakeWindow window;
  WindowProcedure procedure{window};
};

TEST_F(WindowProcedureTest, CloseAsksForQuitWithStatusZero) {
  EXPECT_TRUE(send(WM_CLOSE));
  ASSERT_EQ(window.queue.size(), 1u);
  EXPECT_EQ(window.queue.front().message, WM_QUIT);
  EXPECT_EQ(window.queue.front().wParam, 0u);
}

TEST_F(WindowProcedureTest, MovingStoresTheClientOriginAndSavesWhenTheMoveEnds) {
  EXPECT_FALSE(send(WM_ENTERSIZEMOVE));
  EXPECT_FALSE(send(WM_MOVE, 0, packLowHigh(120, -8)));
  EXPECT_FALSE(send(WM_MOVE, 0, packLowHigh(300, 200)));
  EXPECT_EQ(preferences.windowX, 300);
  EXPECT_EQ(preferences.windowY, 200);
  const auto ini = tempFolder() / "config" / "Ostrel Studios" / "Tarn Vee" / "tarn.ini";
  EXPECT_FALSE(std::filesystem::exists(ini));
  EXPECT_FALSE(send(WM_EXITSIZEMOVE));
  Preferences saved;
  saved.load();
  EXPECT_EQ(saved.windowX, 300);
  EXPECT_EQ(saved.windowY, 200);
}

TEST_F(WindowProcedureTest, SizeMessagesTrackMinimising) {
  send(WM_SIZE, SIZE_MINIMIZED);
  EXPECT_TRUE(procedure.minimized());
  send(WM_SIZE, SIZE_RESTORED, packLowHigh(640, 480));
  EXPECT_FALSE(procedure.minimized());
}

TEST_F(WindowProcedureTest, AResizedWindowIsRememberedAtItsSizeButAFullscreenOneIsNot) {
  send(WM_SIZE, SIZE_RESTORED, packLowHigh(1600, 900));
  EXPECT_EQ(preferences.windowWidth, 1600);
  EXPECT_EQ(preferences.windowHeight, 900);
  // A restore that gives no size changes none.
  send(WM_SIZE, SIZE_RESTORED, 0);
  EXPECT_EQ(preferences.width(), 1600);
  window.fullscreen = true;
  send(WM_SIZE, SIZE_RESTORED, packLowHigh(1920, 1080));
  EXPECT_EQ(preferences.width(), 1600);
  EXPECT_EQ(preferences.height(), 900);
}

TEST_F(WindowProcedureTest, FocusLossMinimisesOnlyInFullscreen) {
  send(WM_KILLFOCUS);
  EXPECT_EQ(window.minimized, 0);
  preferences.fullscreen = true;
  send(WM_KILLFOCUS);
  EXPECT_EQ(window.minimized, 1);
}

TEST_F(WindowProcedureTest, TypedCharactersReachTheCommandWords) {
  for (const char character : std::string_view("EmberUp")) {
    send(WM_CHAR, static_cast<uint64_t>(character));
  }
  EXPECT_TRUE(commands.drawSettings().fireSwitch);

  // An effect for another object is for that object only: without the interface none comes.
  std::vector<TypedCommandEffect> effects;
  procedure.setTypedCommandHandler(
      [&effects](const TypedCommandEffect& effect) { effects.push_back(effect); });
  for (const char character : std::string_view("sprintcap45")) {
    send(WM_CHAR, static_cast<uint64_t>(character));
  }
  EXPECT_TRUE(effects.empty());
}

TEST_F(WindowProcedureTest, MouseButtonsSetTheModeAndPositionsAreViewportRelative) {
  window.viewportValue = {240, 0, 1440, 1080};
  send(WM_RBUTTONDOWN, MK_RBUTTON, packLowHigh(250, 30));
  EXPECT_EQ(procedure.mouseMode(), MouseMode::Right);
  EXPECT_EQ(procedure.previousCursor(), (CursorPosition{10, 30}));

  // Moving with the right button held keeps the mode.
  send(WM_MOUSEMOVE, MK_RBUTTON, packLowHigh(260, 40));
  EXPECT_EQ(procedure.mouseMode(), MouseMode::Right);
  EXPECT_EQ(procedure.cursor(), (CursorPosition{20, 40}));
  EXPECT_TRUE(window.cursors.empty());

  // A move without the right button ends it, and the cursor becomes the arrow.
  send(WM_MOUSEMOVE, 0, packLowHigh(100, 5));
  EXPECT_EQ(procedure.mouseMode(), MouseMode::None);
  EXPECT_EQ(procedure.cursor(), (CursorPosition{-140, 5}));
  EXPECT_EQ(procedure.previousCursor(), (CursorPosition{-140, 5}));
  EXPECT_EQ(window.cursors, (std::vector<CursorShape>{CursorShape::Arrow}));

  send(WM_LBUTTONDOWN, MK_LBUTTON, packLowHigh(400, 400));
  EXPECT_EQ(procedure.mouseMode(), MouseMode::Left);
  send(WM_LBUTTONUP, 0, packLowHigh(400, 400));
  EXPECT_EQ(procedure.mouseMode(), MouseMode::None);
  send(WM_RBUTTONDOWN, MK_RBUTTON, packLowHigh(400, 400));
  send(WM_RBUTTONUP, 0, packLowHigh(400, 400));
  EXPECT_EQ(procedure.mouseMode(), MouseMode::None);
}

TEST_F(WindowProcedureTest, MessagesWithoutTheirObjectsAreHarmless) {
  processObjects().preferences = nullptr;
  procedure.setTypedCommands(nullptr);
  send(WM_MOVE, 0, packLowHigh(1, 2));
  send(WM_KILLFOCUS);
  send(WM_CHAR, 'z');
  send(WM_EXITSIZEMOVE);
  EXPECT_EQ(window.minimized, 0);
  EXPECT_EQ(loggedText(), "");
}

TEST_F(WindowProcedureTest, TheScreenshotKeyReachesItsHandler) {
  int screenshots = 0;
  send(WM_KEYDOWN, VK_F12, 1);
  procedure.setScreenshotHandler([&screenshots] { ++screenshots; });
  send(WM_KEYDOWN, 0x7A, 1);  // F11 does nothing
  send(WM_KEYDOWN, VK_F12, 1);
  EXPECT_EQ(screenshots, 1);
}

// A puzzle in play through the puzzle flow, with a stand-in display and its iris.
class WindowProcedurePuzzleTest : public WindowProcedureTest {
 protected:
  void SetUp() override {
    WindowProcedureTest::SetUp();
    procedure.setPuzzleFlow(&flow);
  }
  void TearDown() override {
    flow.unload();
    if (!startFolder.empty()) {
      std::filesystem::current_path(startFolder);
    }
    WindowProcedureTest::TearDown();
  }

  // Loads a puzzle of the fixture game folder, whose meshes the build makes, from that folder
  // as the game does.
  void loadFixtureGamePuzzle(const char* name) {
    startFolder = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(TARN_BINARY_DIR) / "fixture-game");
    ASSERT_TRUE(flow.load(std::string("data/puzzles/") + name, PuzzleRules{})) << loggedText();
  }

  void moveTo(int32_t x, int32_t y, uint64_t buttons = 0) {
    send(WM_MOUSEMOVE, buttons, packLowHigh(x, y));
  }

  // Where the 640 x 480 window shows the middle of a gear-bench tile's front face at (x, y) on
  // the board: the camera looks straight at the board's centre from 6.5 in front, at 45
  // degrees, with x mirrored.
  static std::pair<int32_t, int32_t> gearBenchPoint(float x, float y) {
    const float focal = 1.0f / std::tan(std::numbers::pi_v<float> / 8.0f);
    const float depth = 6.5f - 0.2f;
    return std::pair{static_cast<int32_t>(std::lround(320.0f * (1.0f - focal * 0.75f * x / depth))),
                     static_cast<int32_t>(std::lround(240.0f * (1.0f - focal * y / depth)))};
  }

  StandInDisplay play;
  PuzzleFlow flow{play, PuzzleServices{}};
  std::filesystem::path startFolder;
};

TEST_F(WindowProcedurePuzzleTest, DraggingTurnsTheCameraWithinItsLimits) {
  ASSERT_TRUE(flow.load(fixturePath("runtime/shuttle.puzzle"), PuzzleRules{}));
  const Puzzle& puzzle = *flow.puzzle();
  ASSERT_EQ(puzzle.yaw(), 0.0f);
  ASSERT_EQ(puzzle.pitch(), 0.0f);
  constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;
  constexpr float Limit = Puzzle::CameraTurnLimit;

  // 0.005 rad a pixel: left and up turn the yaw and pitch up.
  send(WM_RBUTTONDOWN, MK_RBUTTON, packLowHigh(300, 200));
  moveTo(280, 190, MK_RBUTTON);
  EXPECT_NEAR(puzzle.yaw(), 0.1f, 1e-6f);
  EXPECT_NEAR(puzzle.pitch(), 0.05f, 1e-6f);
  // The yaw wraps below 0 to near 2 pi; a long drag stops at the limit, short of edge-on.
  moveTo(320, -500, MK_RBUTTON);
  EXPECT_NEAR(puzzle.yaw(), TwoPi - 0.1f, 1e-5f);
  EXPECT_EQ(puzzle.pitch(), Limit);
  moveTo(320, 2000, MK_RBUTTON);
  EXPECT_EQ(puzzle.pitch(), -Limit);
  moveTo(1000, 2000, MK_RBUTTON);
  EXPECT_NEAR(puzzle.yaw(), TwoPi - Limit, 1e-5f);
  // And back past 2 pi to near 0.
  moveTo(780, 2000, MK_RBUTTON);
  EXPECT_NEAR(puzzle.yaw(), 0.1f, 1e-5f);
  EXPECT_TRUE(window.cursors.empty()) << "turning leaves the cursor alone";

  // Shift turns it without a button; a move without the right button ends the drag.
  send(WM_RBUTTONUP, 0, packLowHigh(780, 2000));
  window.shift = true;
  moveTo(760, 2000);
  EXPECT_NEAR(puzzle.yaw(), 0.2f, 1e-5f);
  window.shift = false;
  moveTo(700, 2000);
  EXPECT_NEAR(puzzle.yaw(), 0.2f, 1e-5f);

  // With the iris shut the camera stays, and the cursor is chosen instead.
  play.closeIris();
  send(WM_RBUTTONDOWN, MK_RBUTTON, packLowHigh(200, 200));
  moveTo(100, 100, MK_RBUTTON);
  EXPECT_NEAR(puzzle.yaw(), 0.2f, 1e-5f);
  EXPECT_EQ(puzzle.pitch(), -Limit);

  // A right double-click puts the camera back as the puzzle started it, once the iris is open.
  send(WM_RBUTTONDBLCLK, MK_RBUTTON, packLowHigh(100, 100));
  EXPECT_NEAR(puzzle.yaw(), 0.2f, 1e-5f);
  play.unpause();
  send(WM_RBUTTONDBLCLK, MK_RBUTTON, packLowHigh(100, 100));
  EXPECT_EQ(puzzle.yaw(), 0.0f);
  EXPECT_EQ(puzzle.pitch(), 0.0f);
}

TEST_F(WindowProcedurePuzzleTest, TheHandShowsOverATileThatWouldMoveAndAClickMovesIt) {
  ASSERT_NO_FATAL_FAILURE(loadFixtureGamePuzzle("gear-bench.puzzle"));
  Puzzle& puzzle = *flow.puzzle();
  // Tile 6, the block on space 1 above the free space 4, slides down when clicked.
  const auto [blockX, blockY] = gearBenchPoint(0.0f, 0.5f);
  moveTo(blockX, blockY);
  ASSERT_EQ(window.cursors.back(), CursorShape::Hand);
  EXPECT_EQ(puzzle.hoveredTile(), 6);
  EXPECT_TRUE(puzzle.isHighlighted(6));
  // The fixed engine on space 6 never moves: the arrow, and no highlight.
  const auto [engineX, engineY] = gearBenchPoint(-2.0f, 0.5f);
  moveTo(engineX, engineY);
  EXPECT_EQ(window.cursors.back(), CursorShape::Arrow);
  EXPECT_FALSE(puzzle.isHighlighted(0));

  send(WM_LBUTTONDOWN, MK_LBUTTON, packLowHigh(blockX, blockY));
  send(WM_LBUTTONUP, 0, packLowHigh(blockX, blockY));
  for (int32_t frame = 0; frame < 30; ++frame) {
    flow.frame(10);
  }
  EXPECT_EQ(puzzle.tiles()[6]->position(), 4);
  EXPECT_EQ(play.moveCount(), 1);

  // While the iris is shut a click reaches no tile.
  play.closeIris();
  const auto [gearX, gearY] = gearBenchPoint(1.0f, -0.5f);
  send(WM_LBUTTONDOWN, MK_LBUTTON, packLowHigh(gearX, gearY));
  EXPECT_TRUE(flow.settled());
}

// Two quick presses on a tile, as SDL reports them (the second the second click of a series),
// slide it out and back: the second press is a press, and the double-click it also gives
// moves nothing more.
TEST_F(WindowProcedurePuzzleTest, TwoQuickPressesOnATileMoveItTwice) {
  ASSERT_NO_FATAL_FAILURE(loadFixtureGamePuzzle("gear-bench.puzzle"));
  const Puzzle& puzzle = *flow.puzzle();
  // Tile 6, the block on space 1 above the free space 4.
  const auto [x, y] = gearBenchPoint(0.0f, 0.5f);
  moveTo(x, y);
  std::vector<WindowMessage> messages;
  for (const uint8_t click : {uint8_t{1}, uint8_t{2}}) {
    for (const uint32_t type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{};
      event.type = type;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.clicks = click;
      event.button.x = x;
      event.button.y = y;
      const uint32_t held = type == SDL_MOUSEBUTTONDOWN ? SDL_BUTTON_LMASK : 0;
      translateEvent(event, MouseSnapshot{held, x, y}, messages);
    }
  }
  for (const WindowMessage& message : messages) {
    procedure.handle(message);
  }
  for (int32_t frame = 0; frame < 100; ++frame) {
    flow.frame(10);
  }
  EXPECT_EQ(play.moveCount(), 2);
  EXPECT_EQ(puzzle.tiles()[6]->position(), 1) << "out to space 4 and back";
}

TEST_F(WindowProcedurePuzzleTest, BackspaceAndControlZTakeBackAMoveZAloneDoesNot) {
  struct Case {
    uint64_t key;
    bool control;
    bool takesBack;
  };
  for (const Case test : {Case{VK_BACK, false, true}, Case{VK_Z, true, true},
                          Case{VK_Z, false, false}, Case{VK_H, false, false}}) {
    SCOPED_TRACE(test.key);
    ASSERT_TRUE(flow.load(fixturePath("runtime/shuttle.puzzle"), PuzzleRules{}));
    const BoardLayout start = flow.layout();
    flow.click(0);
    for (int32_t frame = 0; frame < 30; ++frame) {
      flow.frame(10);
    }
    const BoardLayout moved = flow.layout();
    ASSERT_NE(moved, start);
    window.control = test.control;
    send(WM_KEYDOWN, test.key, 1);
    window.control = false;
    for (int32_t frame = 0; frame < 30; ++frame) {
      flow.frame(10);
    }
    EXPECT_EQ(flow.layout(), test.takesBack ? start : moved);
  }
}

TEST_F(WindowProcedurePuzzleTest, SpaceEscapeAndEnterCutASolvedPuzzlesFinishShort) {
  ASSERT_TRUE(flow.load(fixturePath("runtime/speed.puzzle"), PuzzleRules{}));
  send(WM_CHAR, ' ');
  EXPECT_FALSE(play.irisShut()) << "nothing to skip before the puzzle is solved";
  flow.puzzle()->checkFinished();
  ASSERT_TRUE(flow.puzzle()->solved());
  for (const uint64_t key : {uint64_t{'a'}, uint64_t{' '}, uint64_t{27}, uint64_t{13}}) {
    play.unpause();
    send(WM_CHAR, key);
    EXPECT_EQ(play.irisShut(), key != 'a') << key;
  }
  // A solved puzzle's camera no longer turns.
  const float yaw = flow.puzzle()->yaw();
  play.unpause();
  send(WM_RBUTTONDOWN, MK_RBUTTON, packLowHigh(100, 100));
  moveTo(50, 100, MK_RBUTTON);
  EXPECT_EQ(flow.puzzle()->yaw(), yaw);
}

// The window procedure in front of the game's interface, built from the build tree's data
// folder.
class WindowProcedureInterfaceTest : public InterfaceTest {
 protected:
  void SetUp() override {
    InterfaceTest::SetUp();
    window.viewportValue = InterfaceGame::Viewport;
    procedure.setInterface(&ui());
    procedure.setTypedCommands(&typedCommands());
  }

  bool sendAt(uint32_t message, uint64_t wParam, std::array<int32_t, 2> at) {
    return procedure.handle({message, wParam, packLowHigh(at[0], at[1])});
  }

  FakeWindow window;
  WindowProcedure procedure{window};
};

TEST_F(WindowProcedureInterfaceTest, TheInterfaceTakesTheMouseFirstAndTheHandShowsOverItsWidgets) {
  ui().showTitle();
  advance(4000);
  const auto play = positionOf("title.play");
  ASSERT_TRUE(play.has_value());

  // Over a widget the hand shows; where none is, the arrow.
  EXPECT_FALSE(sendAt(WM_MOUSEMOVE, 0, *play));
  EXPECT_EQ(ui().widgetContext().hoverWidget, widget("title.play"));
  EXPECT_EQ(window.cursors.back(), CursorShape::Hand);
  EXPECT_FALSE(sendAt(WM_MOUSEMOVE, 0, {2, 2}));
  EXPECT_EQ(ui().widgetContext().hoverWidget, nullptr);
  EXPECT_EQ(window.cursors.back(), CursorShape::Arrow);

  // A press the interface keeps for its screen goes on to the game's own handling too.
  sendAt(WM_MOUSEMOVE, 0, *play);
  EXPECT_FALSE(sendAt(WM_LBUTTONDOWN, MK_LBUTTON, *play));
  EXPECT_EQ(procedure.mouseMode(), WindowProcedure::MouseMode::Left);
  advance(16);
  sendAt(WM_LBUTTONUP, 0, *play);
  advance(1000);
  EXPECT_EQ(ui().screen(), Interface3D::Screen::LevelSelect);
}

TEST_F(WindowProcedureInterfaceTest, AResizedWindowGivesTheInterfaceItsNewViewport) {
  ui().showTitle();
  advance(4000);
  const auto small = positionOf("title.play");
  ASSERT_TRUE(small.has_value());
  window.viewportValue = {0, 0, 1600, 900};
  sendAt(WM_SIZE, SIZE_RESTORED, {1600, 900});
  const auto large = positionOf("title.play");
  ASSERT_TRUE(large.has_value());
  EXPECT_NE(*large, *small);
  EXPECT_FALSE(sendAt(WM_MOUSEMOVE, 0, *large));
  EXPECT_EQ(ui().widgetContext().hoverWidget, widget("title.play"));
}

TEST_F(WindowProcedureInterfaceTest, TypedWordsForTheInterfaceReachTheirHandlerWhileItExists) {
  std::vector<TypedCommandEffect> effects;
  procedure.setTypedCommandHandler(
      [&effects](const TypedCommandEffect& effect) { effects.push_back(effect); });
  for (const char character : std::string_view("sprintcap45ZipAll")) {
    procedure.handle({WM_CHAR, static_cast<uint64_t>(character), 0});
  }
  EXPECT_EQ(effects, (std::vector<TypedCommandEffect>{{TypedCommandKind::SetTimeLimit, 45},
                                                      {TypedCommandKind::MarkProgressChanged, 0}}));
}

}  // namespace
