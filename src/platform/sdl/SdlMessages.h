#pragma once

#include <SDL.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/WindowMessages.h"

namespace platform {

// The mouse as SDL reports it when an event is taken: buttons held and position in the
// client area, in the window's units, and how many drawn pixels each unit covers (more than 1
// on a high-density display).
struct MouseSnapshot {
  uint32_t buttons = 0;  // SDL_BUTTON_LMASK, SDL_BUTTON_RMASK, ...
  int32_t x = 0;
  int32_t y = 0;
  float pixelsPerUnitX = 1.0f;
  float pixelsPerUnitY = 1.0f;
};

// Appends the window messages an SDL event stands for (none for events the game does not
// read). Every left press gives WM_LBUTTONDOWN, and the second of each pair of quick clicks
// WM_LBUTTONDBLCLK right after it: a double-click comes as down, up, down, double-click, up;
// the right button likewise gives WM_RBUTTONDBLCLK.
// A typed text gives one WM_CHAR per UTF-16 unit. The keys the game reads as keys (letters,
// digits, Space, Enter, Escape, Backspace, Tab, the arrows, Home, End, Page Up and Down, F12)
// give WM_KEYDOWN and WM_KEYUP with their virtual-key codes, a held key's repeats marked with
// KeyWasDown; Enter, Escape, Backspace and Tab then give their control characters too. Mouse
// positions are given in drawn pixels, the window's units scaled by the snapshot's pixels per
// unit. A game controller's events are the controllers' to translate (SdlControllers.h).
void translateEvent(const SDL_Event& event, const MouseSnapshot& mouse,
                    std::vector<WindowMessage>& messages);

// The UTF-16 units of a UTF-8 text; bytes that do not decode become '?'.
std::vector<uint16_t> utf16Units(std::string_view utf8);

}  // namespace platform
