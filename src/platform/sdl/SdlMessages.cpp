/*
 * Translates SDL events into Win32-style window messages, appended in order to the caller's
 * vector. translateEvent picks a helper by event type, and the helpers keep no state between
 * calls: what an event does not carry itself, such as the buttons held during a wheel turn or the
 * scale of the display, comes from the MouseSnapshot. Typed text takes a separate path from key
 * presses, through utf16Units, so one keystroke may reach the game both as a key and as a
 * character.
 */
#include "platform/sdl/SdlMessages.h"

namespace platform {

namespace {

// Only the left and right buttons are carried over; others held are dropped.
uint64_t heldButtons(uint32_t sdlButtons) {
  uint64_t held = 0;
  if ((sdlButtons & SDL_BUTTON_LMASK) != 0) held |= MK_LBUTTON;
  if ((sdlButtons & SDL_BUTTON_RMASK) != 0) held |= MK_RBUTTON;
  return held;
}

// The position in the window's units as drawn pixels.
int64_t drawnPosition(const MouseSnapshot& mouse, int32_t x, int32_t y) {
  // Scaled in floating point, then cut towards zero: at 1.5 pixels per unit, x = 101 becomes 151.
  return packLowHigh(static_cast<int32_t>(static_cast<float>(x) * mouse.pixelsPerUnitX),
                     static_cast<int32_t>(static_cast<float>(y) * mouse.pixelsPerUnitY));
}

void mouseMessage(uint32_t code, uint32_t sdlButtons, int32_t x, int32_t y,
                  const MouseSnapshot& mouse, std::vector<WindowMessage>& messages) {
  messages.push_back({code, heldButtons(sdlButtons), drawnPosition(mouse, x, y)});
}

void buttonMessage(const SDL_MouseButtonEvent& button, const MouseSnapshot& mouse,
                   std::vector<WindowMessage>& messages) {
  const bool down = button.type == SDL_MOUSEBUTTONDOWN;
  if (button.button == SDL_BUTTON_LEFT) {
    // The position is the event's own, but the held buttons are those of the snapshot, taken when
    // the event is read.
    mouseMessage(down ? WM_LBUTTONDOWN : WM_LBUTTONUP, mouse.buttons, button.x, button.y, mouse,
                 messages);
    // Every second click of a series is a double-click as well, as on a window that asks for
    // them; unlike such a window the press still comes first, so that a quick second click on
    // a tile or a button is not lost to whoever reads only presses.
    if (down && button.clicks % 2 == 0) {
      mouseMessage(WM_LBUTTONDBLCLK, mouse.buttons, button.x, button.y, mouse, messages);
    }
  } else if (button.button == SDL_BUTTON_RIGHT) {
    mouseMessage(down ? WM_RBUTTONDOWN : WM_RBUTTONUP, mouse.buttons, button.x, button.y, mouse,
                 messages);
    // SDL counts the clicks of a quick series, so presses 2, 4 and so on add a double-click, while
    // a release never does.
    if (down && button.clicks % 2 == 0) {
      mouseMessage(WM_RBUTTONDBLCLK, mouse.buttons, button.x, button.y, mouse, messages);
    }
  }
}

// The virtual-key code of a key the game reads as a key; 0 for one it reads only as text.
uint64_t virtualKey(SDL_Keycode key) {
  // SDL's letter keycodes are the lowercase characters, while virtual-key codes are the uppercase
  // ones: SDLK_c gives 'A' + 2, which is 'C'.
  if (key >= SDLK_a && key <= SDLK_z) {
    return static_cast<uint64_t>('A' + (key - SDLK_a));
  }
  if (key >= SDLK_0 && key <= SDLK_9) {
    return static_cast<uint64_t>('0' + (key - SDLK_0));
  }
  switch (key) {
    case SDLK_BACKSPACE:
      return VK_BACK;
    case SDLK_TAB:
      return VK_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return VK_RETURN;
    case SDLK_ESCAPE:
      return VK_ESCAPE;
    case SDLK_SPACE:
      return VK_SPACE;
    case SDLK_PAGEUP:
      return VK_PRIOR;
    case SDLK_PAGEDOWN:
      return VK_NEXT;
    case SDLK_END:
      return VK_END;
    case SDLK_HOME:
      return VK_HOME;
    case SDLK_LEFT:
      return VK_LEFT;
    case SDLK_UP:
      return VK_UP;
    case SDLK_RIGHT:
      return VK_RIGHT;
    case SDLK_DOWN:
      return VK_DOWN;
    case SDLK_F12:
      return VK_F12;
    default:
      return 0;
  }
}

void keyMessage(const SDL_KeyboardEvent& key, std::vector<WindowMessage>& messages) {
  const uint64_t code = virtualKey(key.keysym.sym);
  if (code == 0) {
    return;
  }
  // The low bits hold a repeat count of 1, whether or not the key was already down.
  messages.push_back({key.type == SDL_KEYDOWN ? WM_KEYDOWN : WM_KEYUP, code,
                      key.repeat != 0 ? (KeyWasDown | 1) : 1});
  // Characters go with the press alone; a held key's repeats pass here too, so holding Backspace
  // keeps deleting.
  if (key.type != SDL_KEYDOWN) {
    return;
  }
  // Keys that type a control character rather than text also give the character; a letter's,
  // a digit's or the space's text comes on its own.
  uint64_t character = 0;
  switch (code) {
    case VK_RETURN:
      character = 13;
      break;
    case VK_ESCAPE:
      character = 27;
      break;
    case VK_BACK:
      character = 8;
      break;
    case VK_TAB:
      character = 9;
      break;
    default:
      return;
  }
  messages.push_back({WM_CHAR, character, 1});
}

void windowMessage(const SDL_WindowEvent& window, std::vector<WindowMessage>& messages) {
  switch (window.event) {
    case SDL_WINDOWEVENT_MOVED:
      messages.push_back({WM_MOVE, 0, packLowHigh(window.data1, window.data2)});
      break;
    // SDL sends this for every change of size, whether the user or the program made it. The size
    // is in window units, not drawn pixels.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      messages.push_back({WM_SIZE, SIZE_RESTORED, packLowHigh(window.data1, window.data2)});
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      messages.push_back({WM_SIZE, SIZE_MINIMIZED, 0});
      break;
    case SDL_WINDOWEVENT_RESTORED:
      // The zero size says that only the state changed; SdlWindow refreshes its viewport and opens
      // a move series only for a WM_SIZE with a nonzero size.
      messages.push_back({WM_SIZE, SIZE_RESTORED, 0});
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_HIDDEN:
      messages.push_back({WM_SHOWWINDOW, window.event == SDL_WINDOWEVENT_SHOWN ? 1u : 0u, 0});
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      messages.push_back({WM_PAINT, 0, 0});
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      messages.push_back({WM_KILLFOCUS, 0, 0});
      break;
    case SDL_WINDOWEVENT_CLOSE:
      messages.push_back({WM_CLOSE, 0, 0});
      break;
    default:
      break;
  }
}

}  // namespace

std::vector<uint16_t> utf16Units(std::string_view utf8) {
  std::vector<uint16_t> units;
  std::size_t index = 0;
  while (index < utf8.size()) {
    // Made unsigned first, since a plain char may be signed and bytes from 0x80 up would turn
    // negative.
    const auto lead = static_cast<uint8_t>(utf8[index]);
    std::size_t length = 1;
    uint32_t codePoint = lead;
    // The high bits of the lead byte tell the length of the sequence, and the remaining bits start
    // the code point.
    if ((lead & 0xE0) == 0xC0) {
      length = 2;
      codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      codePoint = lead & 0x07;
    } else if (lead >= 0x80) {
      // A continuation byte with no lead before it, or a byte from 0xF8 up, cannot start a
      // character.
      length = 0;
    }
    // A sequence cut off by the end of the text is refused before any byte past the end is read.
    bool valid = length > 0 && index + length <= utf8.size();
    for (std::size_t next = 1; valid && next < length; ++next) {
      const auto continuation = static_cast<uint8_t>(utf8[index + next]);
      valid = (continuation & 0xC0) == 0x80;
      // Each continuation byte adds six bits: C3 A9 gives 0x03, then 0xE9.
      codePoint = (codePoint << 6) | (continuation & 0x3F);
    }
    if (!valid) {
      units.push_back('?');
      // Only one byte is skipped, so decoding picks up again at the next readable character: E2 82
      // 41 gives '?', '?', 'A'.
      ++index;
      continue;
    }
    // Code points beyond 16 bits become a surrogate pair: 0x1F600 less 0x10000 is 0xF600, giving
    // 0xD83D and 0xDE00.
    if (codePoint > 0xFFFF) {
      codePoint -= 0x10000;
      units.push_back(static_cast<uint16_t>(0xD800 + (codePoint >> 10)));
      units.push_back(static_cast<uint16_t>(0xDC00 + (codePoint & 0x3FF)));
    } else {
      units.push_back(static_cast<uint16_t>(codePoint));
    }
    index += length;
  }
  return units;
}

void translateEvent(const SDL_Event& event, const MouseSnapshot& mouse,
                    std::vector<WindowMessage>& messages) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      mouseMessage(WM_MOUSEMOVE, event.motion.state, event.motion.x, event.motion.y, mouse,
                   messages);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      buttonMessage(event.button, mouse, messages);
      break;
    case SDL_MOUSEWHEEL: {
      // A flipped wheel reports its movement with the opposite sign, which is undone here.
      int32_t notches = event.wheel.y;
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
        notches = -notches;
      }
      // Win32 counts 120 per notch, so two notches down give -240.
      messages.push_back({WM_MOUSEWHEEL, packWheel(notches * 120, heldButtons(mouse.buttons)),
                          drawnPosition(mouse, mouse.x, mouse.y)});
      break;
    }
    case SDL_TEXTINPUT:
      for (const uint16_t unit : utf16Units(event.text.text)) {
        messages.push_back({WM_CHAR, unit, 1});
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      keyMessage(event.key, messages);
      break;
    case SDL_WINDOWEVENT:
      windowMessage(event.window, messages);
      break;
    case SDL_QUIT:
      // A request to end from outside the window (a signal, the session ending) closes the
      // game as its close button does.
      messages.push_back({WM_CLOSE, 0, 0});
      break;
    default:
      break;
  }
}

}  // namespace platform
