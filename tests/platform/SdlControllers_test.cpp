#include "platform/sdl/SdlControllers.h"

#include <gtest/gtest.h>

#include <vector>

// SDL's controller support opens the desktop bus, whose library keeps an allocation until the
// process ends; the leak check is for our code. The sanitizer runtime looks the function up by
// this reserved name.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}

namespace {

using namespace platform;

// SDL's own virtual controller, plugged in and out as a real one would be.
class SdlControllersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  }
  void TearDown() override {
    if (joystick_ != nullptr) {
      SDL_JoystickClose(joystick_);
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }

  // Plugs in a virtual controller with every button and axis SDL maps; false when SDL cannot.
  bool plugIn() {
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    description.name = "Test controller";
    device_ = SDL_JoystickAttachVirtualEx(&description);
    if (device_ < 0) {
      return false;
    }
    joystick_ = SDL_JoystickOpen(device_);
    return joystick_ != nullptr;
  }

  // Every message SDL's waiting events give, at the time.
  std::vector<WindowMessage> takeEvents(uint32_t nowMs) {
    SDL_JoystickUpdate();
    std::vector<WindowMessage> messages;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
      controllers.takeEvent(event, nowMs, messages);
    }
    return messages;
  }

  SdlControllers controllers;
  int device_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

TEST_F(SdlControllersTest, APluggedInControllersButtonsAndSticksBecomeKeyMessages) {
  ASSERT_TRUE(plugIn()) << SDL_GetError();
  takeEvents(0);
  ASSERT_EQ(controllers.openCount(), 1u) << "opened as it is plugged in";

  struct Case {
    const char* what;
    int button;  // -1 for the axis
    int axis;
    int16_t value;
    std::vector<WindowMessage> messages;
  };
  const std::vector<Case> cases = {
      {"A down", SDL_CONTROLLER_BUTTON_A, -1, 1, {{WM_KEYDOWN, VK_GAMEPAD_A, 1}}},
      {"A up", SDL_CONTROLLER_BUTTON_A, -1, 0, {{WM_KEYUP, VK_GAMEPAD_A, 1}}},
      {"Start", SDL_CONTROLLER_BUTTON_START, -1, 1, {{WM_KEYDOWN, VK_GAMEPAD_MENU, 1}}},
      {"the D-pad's left",
       SDL_CONTROLLER_BUTTON_DPAD_LEFT,
       -1,
       1,
       {{WM_KEYDOWN, VK_GAMEPAD_DPAD_LEFT, 1}}},
      {"the left stick a little right", -1, SDL_CONTROLLER_AXIS_LEFTX, 8000, {}},
      {"the left stick well right",
       -1,
       SDL_CONTROLLER_AXIS_LEFTX,
       20000,
       {{WM_KEYDOWN, VK_GAMEPAD_LEFT_THUMBSTICK_RIGHT, 1}}},
      {"further right", -1, SDL_CONTROLLER_AXIS_LEFTX, 32000, {}},
      {"over to the left",
       -1,
       SDL_CONTROLLER_AXIS_LEFTX,
       -32000,
       {{WM_KEYUP, VK_GAMEPAD_LEFT_THUMBSTICK_RIGHT, 1},
        {WM_KEYDOWN, VK_GAMEPAD_LEFT_THUMBSTICK_LEFT, 1}}},
      {"back to the middle",
       -1,
       SDL_CONTROLLER_AXIS_LEFTX,
       0,
       {{WM_KEYUP, VK_GAMEPAD_LEFT_THUMBSTICK_LEFT, 1}}},
      {"the right stick up",
       -1,
       SDL_CONTROLLER_AXIS_RIGHTY,
       -20000,
       {{WM_KEYDOWN, VK_GAMEPAD_RIGHT_THUMBSTICK_UP, 1}}},
  };
  for (const Case& test : cases) {
    if (test.button >= 0) {
      SDL_JoystickSetVirtualButton(joystick_, test.button, static_cast<uint8_t>(test.value));
    } else {
      SDL_JoystickSetVirtualAxis(joystick_, test.axis, test.value);
    }
    const std::vector<WindowMessage> messages = takeEvents(1000);
    ASSERT_EQ(messages.size(), test.messages.size()) << test.what;
    for (std::size_t index = 0; index < messages.size(); ++index) {
      EXPECT_EQ(messages[index].message, test.messages[index].message) << test.what;
      EXPECT_EQ(messages[index].wParam, test.messages[index].wParam) << test.what;
      EXPECT_EQ(messages[index].lParam, test.messages[index].lParam) << test.what;
    }
  }

  // The right stick held up turns on at once; the left one repeats after a pause.
  std::vector<WindowMessage> repeats;
  controllers.repeatHeldSticks(1000 + SdlControllers::TurnRepeatMs, repeats);
  ASSERT_EQ(repeats.size(), 1u);
  EXPECT_EQ(repeats[0].wParam, VK_GAMEPAD_RIGHT_THUMBSTICK_UP);
  EXPECT_NE(repeats[0].lParam & KeyWasDown, 0);
  SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_RIGHTY, 0);
  SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, 30000);
  takeEvents(2000);
  repeats.clear();
  controllers.repeatHeldSticks(2000 + SdlControllers::MoveRepeatDelayMs - 1, repeats);
  EXPECT_TRUE(repeats.empty());
  controllers.repeatHeldSticks(2000 + SdlControllers::MoveRepeatDelayMs, repeats);
  ASSERT_EQ(repeats.size(), 1u);
  EXPECT_EQ(repeats[0].wParam, VK_GAMEPAD_LEFT_THUMBSTICK_DOWN);

  // Taken out, it is closed.
  SDL_JoystickClose(joystick_);
  joystick_ = nullptr;
  ASSERT_EQ(SDL_JoystickDetachVirtual(device_), 0) << SDL_GetError();
  takeEvents(3000);
  EXPECT_EQ(controllers.openCount(), 0u);
}

}  // namespace
