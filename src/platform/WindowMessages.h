#pragma once

#include <cstdint>

// Window messages with the codes and the wParam/lParam packing the game's input handlers are
// written against. The window turns its platform events into these, and tests build them
// directly, with no window at all.
namespace platform {

constexpr uint32_t WM_MOVE = 0x0003;
constexpr uint32_t WM_SIZE = 0x0005;
constexpr uint32_t WM_KILLFOCUS = 0x0008;
constexpr uint32_t WM_PAINT = 0x000F;
constexpr uint32_t WM_CLOSE = 0x0010;
constexpr uint32_t WM_QUIT = 0x0012;
constexpr uint32_t WM_SHOWWINDOW = 0x0018;
constexpr uint32_t WM_KEYDOWN = 0x0100;
constexpr uint32_t WM_KEYUP = 0x0101;
constexpr uint32_t WM_CHAR = 0x0102;
constexpr uint32_t WM_MOUSEMOVE = 0x0200;
constexpr uint32_t WM_LBUTTONDOWN = 0x0201;
constexpr uint32_t WM_LBUTTONUP = 0x0202;
constexpr uint32_t WM_LBUTTONDBLCLK = 0x0203;
constexpr uint32_t WM_RBUTTONDOWN = 0x0204;
constexpr uint32_t WM_RBUTTONUP = 0x0205;
constexpr uint32_t WM_RBUTTONDBLCLK = 0x0206;
constexpr uint32_t WM_MOUSEWHEEL = 0x020A;
constexpr uint32_t WM_ENTERSIZEMOVE = 0x0231;
constexpr uint32_t WM_EXITSIZEMOVE = 0x0232;

// Virtual-key codes, in the wParam of WM_KEYDOWN; a letter's or digit's code is its capital
// or digit.
constexpr uint64_t VK_BACK = 0x08;
constexpr uint64_t VK_TAB = 0x09;
constexpr uint64_t VK_RETURN = 0x0D;
constexpr uint64_t VK_ESCAPE = 0x1B;
constexpr uint64_t VK_SPACE = 0x20;
constexpr uint64_t VK_PRIOR = 0x21;  // Page Up
constexpr uint64_t VK_NEXT = 0x22;   // Page Down
constexpr uint64_t VK_END = 0x23;
constexpr uint64_t VK_HOME = 0x24;
constexpr uint64_t VK_LEFT = 0x25;
constexpr uint64_t VK_UP = 0x26;
constexpr uint64_t VK_RIGHT = 0x27;
constexpr uint64_t VK_DOWN = 0x28;
constexpr uint64_t VK_E = 'E';
constexpr uint64_t VK_H = 'H';
constexpr uint64_t VK_Q = 'Q';
constexpr uint64_t VK_Z = 'Z';
constexpr uint64_t VK_F12 = 0x7B;

// A game controller's buttons and stick directions, also in the wParam of WM_KEYDOWN and
// WM_KEYUP: A, B, X and Y by their place (A below, B right), the menu button being Start.
constexpr uint64_t VK_GAMEPAD_A = 0xC3;
constexpr uint64_t VK_GAMEPAD_B = 0xC4;
constexpr uint64_t VK_GAMEPAD_X = 0xC5;
constexpr uint64_t VK_GAMEPAD_Y = 0xC6;
constexpr uint64_t VK_GAMEPAD_RIGHT_SHOULDER = 0xC7;
constexpr uint64_t VK_GAMEPAD_LEFT_SHOULDER = 0xC8;
constexpr uint64_t VK_GAMEPAD_DPAD_UP = 0xCB;
constexpr uint64_t VK_GAMEPAD_DPAD_DOWN = 0xCC;
constexpr uint64_t VK_GAMEPAD_DPAD_LEFT = 0xCD;
constexpr uint64_t VK_GAMEPAD_DPAD_RIGHT = 0xCE;
constexpr uint64_t VK_GAMEPAD_MENU = 0xCF;
constexpr uint64_t VK_GAMEPAD_VIEW = 0xD0;
constexpr uint64_t VK_GAMEPAD_LEFT_THUMBSTICK_BUTTON = 0xD1;
constexpr uint64_t VK_GAMEPAD_RIGHT_THUMBSTICK_BUTTON = 0xD2;
constexpr uint64_t VK_GAMEPAD_LEFT_THUMBSTICK_UP = 0xD3;
constexpr uint64_t VK_GAMEPAD_LEFT_THUMBSTICK_DOWN = 0xD4;
constexpr uint64_t VK_GAMEPAD_LEFT_THUMBSTICK_RIGHT = 0xD5;
constexpr uint64_t VK_GAMEPAD_LEFT_THUMBSTICK_LEFT = 0xD6;
constexpr uint64_t VK_GAMEPAD_RIGHT_THUMBSTICK_UP = 0xD7;
constexpr uint64_t VK_GAMEPAD_RIGHT_THUMBSTICK_DOWN = 0xD8;
constexpr uint64_t VK_GAMEPAD_RIGHT_THUMBSTICK_RIGHT = 0xD9;
constexpr uint64_t VK_GAMEPAD_RIGHT_THUMBSTICK_LEFT = 0xDA;

// The lParam bit of WM_KEYDOWN set when the key was already down: a repeat of a held key.
constexpr int64_t KeyWasDown = int64_t{1} << 30;

// Mouse buttons held, in the wParam of mouse messages.
constexpr uint64_t MK_LBUTTON = 0x0001;
constexpr uint64_t MK_RBUTTON = 0x0002;

// The wParam of WM_SIZE.
constexpr uint64_t SIZE_RESTORED = 0;
constexpr uint64_t SIZE_MINIMIZED = 1;

// One message: its code and its two parameters.
struct WindowMessage {
  uint32_t message = 0;
  uint64_t wParam = 0;
  int64_t lParam = 0;
};

// Two 16-bit values in the low and high halves of a parameter (x low, y high).
constexpr int64_t packLowHigh(int32_t low, int32_t high) {
  return static_cast<int64_t>((static_cast<uint32_t>(static_cast<uint16_t>(low))) |
                              (static_cast<uint32_t>(static_cast<uint16_t>(high)) << 16));
}

// The low 16 bits of a parameter as a signed value (the x of a position).
constexpr int16_t lowWord(int64_t parameter) {
  return static_cast<int16_t>(static_cast<uint16_t>(parameter & 0xFFFF));
}

// The high 16 bits of the low 32 as a signed value (the y of a position).
constexpr int16_t highWord(int64_t parameter) {
  return static_cast<int16_t>(static_cast<uint16_t>((parameter >> 16) & 0xFFFF));
}

// The wParam of WM_MOUSEWHEEL: the wheel distance (120 per notch) high, the buttons low.
constexpr uint64_t packWheel(int32_t distance, uint64_t buttons) {
  return static_cast<uint64_t>(packLowHigh(static_cast<int32_t>(buttons), distance));
}

}  // namespace platform
