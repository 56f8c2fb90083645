/*
 * Turns SDL controller events into key messages appended to the caller's vector. takeEvent keeps
 * the list of open controllers, maps buttons directly and passes stick motion to axisMotion, which
 * records for each axis the direction last reported and the time of its next repeat.
 * repeatHeldSticks works from that same record and has to be called regularly, because a stick
 * held still sends no events of its own. Both methods must be given times from the same clock.
 */
#include "platform/sdl/SdlControllers.h"

#include <algorithm>

namespace platform {

uint64_t gamepadButtonKey(uint8_t button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return VK_GAMEPAD_A;
    case SDL_CONTROLLER_BUTTON_B:
      return VK_GAMEPAD_B;
    case SDL_CONTROLLER_BUTTON_X:
      return VK_GAMEPAD_X;
    case SDL_CONTROLLER_BUTTON_Y:
      return VK_GAMEPAD_Y;
    case SDL_CONTROLLER_BUTTON_BACK:
      return VK_GAMEPAD_VIEW;
    case SDL_CONTROLLER_BUTTON_START:
      return VK_GAMEPAD_MENU;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return VK_GAMEPAD_LEFT_THUMBSTICK_BUTTON;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return VK_GAMEPAD_RIGHT_THUMBSTICK_BUTTON;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return VK_GAMEPAD_LEFT_SHOULDER;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return VK_GAMEPAD_RIGHT_SHOULDER;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return VK_GAMEPAD_DPAD_UP;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return VK_GAMEPAD_DPAD_DOWN;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return VK_GAMEPAD_DPAD_LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return VK_GAMEPAD_DPAD_RIGHT;
    default:
      return 0;
  }
}

uint64_t gamepadStickKey(uint8_t axis, int32_t direction) {
  // Anything not negative counts as right or down, so callers pass only a pushed direction, never
  // 0. SDL's vertical axes grow downwards, which makes negative up.
  const bool negative = direction < 0;
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return negative ? VK_GAMEPAD_LEFT_THUMBSTICK_LEFT : VK_GAMEPAD_LEFT_THUMBSTICK_RIGHT;
    case SDL_CONTROLLER_AXIS_LEFTY:
      return negative ? VK_GAMEPAD_LEFT_THUMBSTICK_UP : VK_GAMEPAD_LEFT_THUMBSTICK_DOWN;
    case SDL_CONTROLLER_AXIS_RIGHTX:
      return negative ? VK_GAMEPAD_RIGHT_THUMBSTICK_LEFT : VK_GAMEPAD_RIGHT_THUMBSTICK_RIGHT;
    case SDL_CONTROLLER_AXIS_RIGHTY:
      return negative ? VK_GAMEPAD_RIGHT_THUMBSTICK_UP : VK_GAMEPAD_RIGHT_THUMBSTICK_DOWN;
    default:
      return 0;
  }
}

SdlControllers::~SdlControllers() {
  for (SDL_GameController* controller : open_) {
    SDL_GameControllerClose(controller);
  }
}

void SdlControllers::takeEvent(const SDL_Event& event, uint32_t nowMs,
                               std::vector<WindowMessage>& messages) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // On arrival the event carries a device index, which serves only for opening; on removal it
      // carries an instance id.
      if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
        open_.push_back(controller);
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED: {
      // Matched through the joystick's instance id, which stays with a controller for as long as
      // it is connected, while device indices shift as others come and go.
      const auto gone = std::find_if(open_.begin(), open_.end(), [&](SDL_GameController* open) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(open)) == event.cdevice.which;
      });
      if (gone != open_.end()) {
        SDL_GameControllerClose(*gone);
        open_.erase(gone);
      }
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const uint64_t key = gamepadButtonKey(event.cbutton.button)) {
        messages.push_back(
            {event.type == SDL_CONTROLLERBUTTONDOWN ? WM_KEYDOWN : WM_KEYUP, key, 1});
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      axisMotion(event.caxis, nowMs, messages);
      break;
    default:
      break;
  }
}

void SdlControllers::axisMotion(const SDL_ControllerAxisEvent& motion, uint32_t nowMs,
                                std::vector<WindowMessage>& messages) {
  // The triggers are numbered after the four stick axes and stop here.
  if (motion.axis >= axes_.size()) {
    return;
  }
  Axis& axis = axes_[motion.axis];
  const int32_t value = motion.value;
  // Exactly 11000 still counts as centred; 11001 gives 1 and -11001 gives -1.
  const int32_t direction = value > StickThreshold ? 1 : (value < -StickThreshold ? -1 : 0);
  if (direction == axis.direction) {
    return;
  }
  // The old direction is released before the new one is pressed, so a stick flung from -20000 to
  // 20000 between two events gives key-up for left, then key-down for right.
  if (axis.direction != 0) {
    messages.push_back({WM_KEYUP, gamepadStickKey(motion.axis, axis.direction), 1});
  }
  axis.direction = direction;
  if (direction != 0) {
    messages.push_back({WM_KEYDOWN, gamepadStickKey(motion.axis, direction), 1});
    const bool turning = motion.axis >= SDL_CONTROLLER_AXIS_RIGHTX;
    axis.nextRepeatMs = nowMs + (turning ? TurnRepeatMs : MoveRepeatDelayMs);
  }
}

void SdlControllers::repeatHeldSticks(uint32_t nowMs, std::vector<WindowMessage>& messages) {
  for (std::size_t index = 0; index < axes_.size(); ++index) {
    Axis& axis = axes_[index];
    // Ticks compared by their difference, so that their wrapping after 49 days is harmless.
    if (axis.direction == 0 || static_cast<int32_t>(nowMs - axis.nextRepeatMs) < 0) {
      continue;
    }
    const auto axisNumber = static_cast<uint8_t>(index);
    messages.push_back({WM_KEYDOWN, gamepadStickKey(axisNumber, axis.direction), KeyWasDown | 1});
    const bool turning = axisNumber >= SDL_CONTROLLER_AXIS_RIGHTX;
    // Counted from now rather than from the missed due time, so a late call gives one repeat and
    // no burst: a left stick due at 1400 and served at 2000 is next due at 2150.
    axis.nextRepeatMs = nowMs + (turning ? TurnRepeatMs : MoveRepeatMs);
  }
}

}  // namespace platform
