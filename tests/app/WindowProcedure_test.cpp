#include "app/WindowProcedure.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "FakeWindow.h"
#include "core/Preferences.h"
#include "core/ProcessObjects.h"
#include "core/TypedCommands.h"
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
    processObjects().typedCommands = &commands;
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
  EXPECT_TRUE(commands.fireSwitch());

  // An effect for another object reaches the handler, only while that object exists.
  std::vector<TypedCommandEffect> effects;
  procedure.setTypedCommandHandler(
      [&effects](const TypedCommandEffect& effect) { effects.push_back(effect); });
  alignas(16) unsigned char standIn[16];
  processObjects().interface3D = reinterpret_cast<Interface3D*>(standIn);
  for (const char character : std::string_view("sprintcap45")) {
    send(WM_CHAR, static_cast<uint64_t>(character));
  }
  EXPECT_EQ(effects, (std::vector<TypedCommandEffect>{{TypedCommandKind::SetTimeLimit, 45}}));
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
  processObjects().typedCommands = nullptr;
  send(WM_MOVE, 0, packLowHigh(1, 2));
  send(WM_KILLFOCUS);
  send(WM_CHAR, 'z');
  send(WM_EXITSIZEMOVE);
  EXPECT_EQ(window.minimized, 0);
  EXPECT_EQ(loggedText(), "");
}

}  // namespace
