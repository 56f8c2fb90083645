#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/WindowMessages.h"

namespace platform {

// The game controllers SDL knows (any it has a mapping for), opened as they are plugged in and
// closed as they go, with their buttons and sticks turned into key messages of the gamepad's
// virtual-key codes: a button gives WM_KEYDOWN and WM_KEYUP, a stick pushed past a third of its
// travel gives WM_KEYDOWN of its direction and, back inside, WM_KEYUP. A stick held over keeps
// repeating its key-down, marked with KeyWasDown, as a held key does: the left stick (which
// moves the focus and the tile cursor) after a pause, the right one (which turns the camera)
// at once.
class SdlControllers {
 public:
  // A stick counts as pushed beyond this much of its travel (32767).
  static constexpr int32_t StickThreshold = 11000;
  // The left stick repeats after this and then this often, ms.
  static constexpr uint32_t MoveRepeatDelayMs = 400;
  static constexpr uint32_t MoveRepeatMs = 150;
  // The right stick repeats this often from the start, ms.
  static constexpr uint32_t TurnRepeatMs = 33;

  SdlControllers() = default;
  SdlControllers(const SdlControllers&) = delete;
  SdlControllers& operator=(const SdlControllers&) = delete;
  // Closes every controller still open.
  ~SdlControllers();

  // Takes one SDL event at the time (SDL ticks, ms): a controller plugged in is opened (one SDL
  // cannot open is passed over), one taken out closed; a button or a stick appends its
  // messages. Any other event appends nothing.
  void takeEvent(const SDL_Event& event, uint32_t nowMs, std::vector<WindowMessage>& messages);
  // Appends the repeats due by the time for the sticks held over.
  void repeatHeldSticks(uint32_t nowMs, std::vector<WindowMessage>& messages);
  // How many controllers are open.
  std::size_t openCount() const { return open_.size(); }

 private:
  // One stick axis: which way it is pushed (-1, 0 or 1) and when its next repeat is due.
  struct Axis {
    int32_t direction = 0;
    uint32_t nextRepeatMs = 0;
  };
  void axisMotion(const SDL_ControllerAxisEvent& motion, uint32_t nowMs,
                  std::vector<WindowMessage>& messages);

  std::vector<SDL_GameController*> open_;
  // Left x, left y, right x, right y, as SDL numbers them.
  std::array<Axis, 4> axes_{};
};

// The gamepad virtual-key code of a controller button; 0 for a button the game does not read.
uint64_t gamepadButtonKey(uint8_t button);
// The gamepad virtual-key code of a stick axis pushed one way (-1 or 1: left or up, right or
// down as SDL measures); 0 for the triggers.
uint64_t gamepadStickKey(uint8_t axis, int32_t direction);

}  // namespace platform
