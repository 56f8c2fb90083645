#include "platform/WindowMessages.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/SdlMessages.h"

namespace {

using namespace platform;

TEST(WindowMessagesTest, PositionsPackIntoTheLowAndHighWordsAndReadBackSigned) {
  struct Case {
    int32_t x;
    int32_t y;
    int64_t packed;
  };
  // Each half is cut to 16 bits before joining: -5 becomes 0xFFFB and must not disturb the 3 above
  // it. In the last row the packed value stays positive, as the sign of y isn't carried into the
  // upper 32 bits.
  const Case cases[] = {
      {0, 0, 0},
      {640, 480, 480LL * 65536 + 640},
      {-5, 3, 3LL * 65536 + 0xFFFB},
      {32767, -32768, 0x80007FFFLL},
  };
  for (const auto& testCase : cases) {
    const int64_t packed = packLowHigh(testCase.x, testCase.y);
    EXPECT_EQ(packed, testCase.packed) << testCase.x << "," << testCase.y;
    // Reading back must extend the sign, or 0xFFFB would come out as 65531 instead of -5.
    EXPECT_EQ(lowWord(packed), testCase.x);
    EXPECT_EQ(highWord(packed), testCase.y);
  }
  // The wheel step goes in the high half, where -120 is 0xFF88, and the button flags in the low
  // half, where MK_RBUTTON is 2.
  EXPECT_EQ(packWheel(-120, MK_RBUTTON), 0xFF880002u);
}

std::vector<WindowMessage> translated(const SDL_Event& event, uint32_t buttons = 0) {
  std::vector<WindowMessage> messages;
  // The snapshot position differs from the 100, 50 used in the events, so a test can tell which of
  // the two a message took.
  translateEvent(event, MouseSnapshot{buttons, 12, 34}, messages);
  return messages;
}

SDL_Event buttonEvent(uint32_t type, uint8_t button, uint8_t clicks) {
  SDL_Event event{};
  // SDL_Event is a union, and the type tells the translation to read its button member.
  event.type = type;
  event.button.button = button;
  event.button.clicks = clicks;
  event.button.x = 100;
  event.button.y = 50;
  return event;
}

TEST(WindowMessagesTest, MouseEventsBecomeMouseMessagesWithButtonsAndPosition) {
  struct Case {
    SDL_Event event;
    uint32_t buttons;
    uint32_t message;
    uint64_t wParam;
  };
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.state = SDL_BUTTON_RMASK;
  motion.motion.x = 100;
  motion.motion.y = 50;
  const Case cases[] = {
      {motion, 0, WM_MOUSEMOVE, MK_RBUTTON},
      {buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1), SDL_BUTTON_LMASK, WM_LBUTTONDOWN,
       MK_LBUTTON},
      {buttonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1), 0, WM_LBUTTONUP, 0},
      {buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1), SDL_BUTTON_LMASK | SDL_BUTTON_RMASK,
       WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON},
      {buttonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1), 0, WM_RBUTTONUP, 0},
  };
  for (const auto& testCase : cases) {
    const auto messages = translated(testCase.event, testCase.buttons);
    ASSERT_EQ(messages.size(), 1u) << testCase.message;
    EXPECT_EQ(messages[0].message, testCase.message);
    EXPECT_EQ(messages[0].wParam, testCase.wParam) << testCase.message;
    EXPECT_EQ(messages[0].lParam, packLowHigh(100, 50)) << testCase.message;
  }
  EXPECT_TRUE(translated(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1)).empty());

  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 1;
  const auto messages = translated(wheel);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].message, WM_MOUSEWHEEL);
  EXPECT_EQ(highWord(static_cast<int64_t>(messages[0].wParam)), 120);
  EXPECT_EQ(messages[0].lParam, packLowHigh(12, 34));
}

// On a high-density display the window's units cover more than one drawn pixel each; every
// position reaches the game in drawn pixels, the ones its viewport and pictures are made of.
TEST(WindowMessagesTest, MousePositionsAreScaledToDrawnPixels) {
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 100;
  motion.motion.y = 50;
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 1;
  struct Case {
    const char* name;
    SDL_Event event;
    int64_t position;
  };
  const Case cases[] = {
      {"a move", motion, packLowHigh(200, 75)},
      {"a press", buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1), packLowHigh(200, 75)},
      {"a release", buttonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1), packLowHigh(200, 75)},
      {"a wheel turn, where the mouse is", wheel, packLowHigh(24, 51)},
  };
  for (const Case& testCase : cases) {
    std::vector<WindowMessage> messages;
    translateEvent(testCase.event, MouseSnapshot{0, 12, 34, 2.0f, 1.5f}, messages);
    ASSERT_FALSE(messages.empty()) << testCase.name;
    EXPECT_EQ(messages[0].lParam, testCase.position) << testCase.name;
  }
}

// Every left press of a quick series is a press; each second one is a double-click as well,
// right after its press.
TEST(WindowMessagesTest, EveryLeftPressIsAPressAndEachSecondOfASeriesADoubleClickToo) {
  struct Case {
    uint32_t type;
    uint8_t clicks;
    std::vector<uint32_t> messages;
  };
  const Case series[] = {
      {SDL_MOUSEBUTTONDOWN, 1, {WM_LBUTTONDOWN}},
      {SDL_MOUSEBUTTONUP, 1, {WM_LBUTTONUP}},
      {SDL_MOUSEBUTTONDOWN, 2, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}},
      {SDL_MOUSEBUTTONUP, 2, {WM_LBUTTONUP}},
      {SDL_MOUSEBUTTONDOWN, 3, {WM_LBUTTONDOWN}},
      {SDL_MOUSEBUTTONUP, 3, {WM_LBUTTONUP}},
      {SDL_MOUSEBUTTONDOWN, 4, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}},
  };
  for (const Case& step : series) {
    const bool down = step.type == SDL_MOUSEBUTTONDOWN;
    const auto messages = translated(buttonEvent(step.type, SDL_BUTTON_LEFT, step.clicks),
                                     down ? SDL_BUTTON_LMASK : 0);
    std::vector<uint32_t> codes;
    for (const WindowMessage& message : messages) {
      codes.push_back(message.message);
      EXPECT_EQ(message.wParam, down ? MK_LBUTTON : 0u);
      EXPECT_EQ(message.lParam, packLowHigh(100, 50));
    }
    EXPECT_EQ(codes, step.messages) << "click " << int(step.clicks) << (down ? " down" : " up");
  }
  // The right button likewise: its double-click puts the camera back.
  const auto second =
      translated(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 2), SDL_BUTTON_RMASK);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[0].message, WM_RBUTTONDOWN);
  EXPECT_EQ(second[1].message, WM_RBUTTONDBLCLK);
  EXPECT_EQ(
      translated(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1), SDL_BUTTON_RMASK).size(),
      1u);
}

TEST(WindowMessagesTest, TypingGivesOneCharacterMessagePerUtf16Unit) {
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // "a", e acute, the euro sign and a character beyond 16 bits.
  SDL_strlcpy(text.text.text, "a\xc3\xa9\xe2\x82\xac\xf0\x9f\x8e\xb5", sizeof text.text.text);
  std::vector<uint64_t> characters;
  for (const auto& message : translated(text)) {
    EXPECT_EQ(message.message, WM_CHAR);
    characters.push_back(message.wParam);
  }
  EXPECT_EQ(characters, (std::vector<uint64_t>{'a', 0xE9, 0x20AC, 0xD83C, 0xDFB5}));
  EXPECT_EQ(utf16Units("\xc3"), (std::vector<uint16_t>{'?'}));

  // Every key the game reads as a key gives its virtual-key code; those that type a control
  // character give it after the key, and a letter's or digit's text comes on its own.
  struct Key {
    SDL_Keycode key;
    uint64_t code;
    uint64_t character;  // 0 for none
  };
  const Key keys[] = {
      {SDLK_RETURN, VK_RETURN, 13},
      {SDLK_KP_ENTER, VK_RETURN, 13},
      {SDLK_ESCAPE, VK_ESCAPE, 27},
      {SDLK_BACKSPACE, VK_BACK, 8},
      {SDLK_TAB, VK_TAB, 9},
      {SDLK_SPACE, VK_SPACE, 0},
      {SDLK_z, 0x5A, 0},
      {SDLK_h, 0x48, 0},
      {SDLK_a, 'A', 0},
      {SDLK_7, '7', 0},
      {SDLK_LEFT, 0x25, 0},
      {SDLK_UP, 0x26, 0},
      {SDLK_RIGHT, 0x27, 0},
      {SDLK_DOWN, 0x28, 0},
      {SDLK_HOME, 0x24, 0},
      {SDLK_PAGEUP, 0x21, 0},
      {SDLK_PAGEDOWN, 0x22, 0},
      {SDLK_F12, 0x7B, 0},
  };
  for (const Key& key : keys) {
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = key.key;
    const auto messages = translated(down);
    ASSERT_EQ(messages.size(), key.character != 0 ? 2u : 1u) << key.key;
    EXPECT_EQ(messages[0].message, WM_KEYDOWN) << key.key;
    EXPECT_EQ(messages[0].wParam, key.code) << key.key;
    EXPECT_EQ(messages[0].lParam & KeyWasDown, 0) << key.key;
    if (key.character != 0) {
      EXPECT_EQ(messages[1].message, WM_CHAR) << key.key;
      EXPECT_EQ(messages[1].wParam, key.character) << key.key;
    }
    // A held key's repeats are marked; letting it go gives the key-up alone.
    down.key.repeat = 1;
    EXPECT_NE(translated(down).at(0).lParam & KeyWasDown, 0) << key.key;
    SDL_Event up{};
    up.type = SDL_KEYUP;
    up.key.keysym.sym = key.key;
    const auto released = translated(up);
    ASSERT_EQ(released.size(), 1u) << key.key;
    EXPECT_EQ(released[0].message, WM_KEYUP);
    EXPECT_EQ(released[0].wParam, key.code);
  }
  SDL_Event other{};
  other.type = SDL_KEYDOWN;
  other.key.keysym.sym = SDLK_F5;  // no key of the game's
  EXPECT_TRUE(translated(other).empty());
  EXPECT_EQ(WM_KEYDOWN, 0x100u);
}

TEST(WindowMessagesTest, WindowEventsBecomeWindowMessages) {
  struct Case {
    uint8_t event;
    int32_t data1;
    int32_t data2;
    uint32_t message;
    uint64_t wParam;
    int64_t lParam;
  };
  const Case cases[] = {
      {SDL_WINDOWEVENT_MOVED, 300, -20, WM_MOVE, 0, packLowHigh(300, -20)},
      {SDL_WINDOWEVENT_MINIMIZED, 0, 0, WM_SIZE, SIZE_MINIMIZED, 0},
      {SDL_WINDOWEVENT_RESTORED, 0, 0, WM_SIZE, SIZE_RESTORED, 0},
      {SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600, WM_SIZE, SIZE_RESTORED, packLowHigh(800, 600)},
      {SDL_WINDOWEVENT_SHOWN, 0, 0, WM_SHOWWINDOW, 1, 0},
      {SDL_WINDOWEVENT_HIDDEN, 0, 0, WM_SHOWWINDOW, 0, 0},
      {SDL_WINDOWEVENT_EXPOSED, 0, 0, WM_PAINT, 0, 0},
      {SDL_WINDOWEVENT_FOCUS_LOST, 0, 0, WM_KILLFOCUS, 0, 0},
      {SDL_WINDOWEVENT_CLOSE, 0, 0, WM_CLOSE, 0, 0},
  };
  for (const auto& testCase : cases) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = testCase.event;
    event.window.data1 = testCase.data1;
    event.window.data2 = testCase.data2;
    const auto messages = translated(event);
    ASSERT_EQ(messages.size(), 1u) << int(testCase.event);
    EXPECT_EQ(messages[0].message, testCase.message);
    EXPECT_EQ(messages[0].wParam, testCase.wParam);
    EXPECT_EQ(messages[0].lParam, testCase.lParam);
  }
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  const auto messages = translated(quit);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].message, WM_CLOSE);
}

}  // namespace
