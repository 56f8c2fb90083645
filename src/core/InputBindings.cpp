/*
 * Keeps the table that turns a key or controller code into an action, together with the names by
 * which text settings can change it. The constructor fills in the standard rows, readSetting
 * overwrites the first key or button of a row, and actionOf searches the rows in order.
 * settingLines compares the table with a freshly built one and writes just the differences, in
 * words that readSetting takes back. Rows and action names are both indexed by the action's
 * number, so the enum, the constructor's rows and the name list must keep one order.
 */
#include "core/InputBindings.h"

#include "platform/WindowMessages.h"

using namespace platform;

namespace {

// Every named key and button; letters and digits are named by themselves.
struct NamedCode {
  std::string_view name;
  uint64_t code;
};
// Searched in both directions, by code in keyName and by name in keyCode. The one-letter button
// names A, B, X and Y are also keyboard letters; keyCode answers those with the key, so
// readSetting looks the buttons up here itself.
constexpr NamedCode NamedCodes[] = {
    {"Backspace", VK_BACK},
    {"Tab", VK_TAB},
    {"Enter", VK_RETURN},
    {"Escape", VK_ESCAPE},
    {"Space", VK_SPACE},
    {"PageUp", VK_PRIOR},
    {"PageDown", VK_NEXT},
    {"End", VK_END},
    {"Home", VK_HOME},
    {"Left", VK_LEFT},
    {"Up", VK_UP},
    {"Right", VK_RIGHT},
    {"Down", VK_DOWN},
    {"F12", VK_F12},
    {"A", VK_GAMEPAD_A},
    {"B", VK_GAMEPAD_B},
    {"X", VK_GAMEPAD_X},
    {"Y", VK_GAMEPAD_Y},
    {"RightShoulder", VK_GAMEPAD_RIGHT_SHOULDER},
    {"LeftShoulder", VK_GAMEPAD_LEFT_SHOULDER},
    {"DPadUp", VK_GAMEPAD_DPAD_UP},
    {"DPadDown", VK_GAMEPAD_DPAD_DOWN},
    {"DPadLeft", VK_GAMEPAD_DPAD_LEFT},
    {"DPadRight", VK_GAMEPAD_DPAD_RIGHT},
    {"Start", VK_GAMEPAD_MENU},
    {"Back", VK_GAMEPAD_VIEW},
    {"LeftStick", VK_GAMEPAD_LEFT_THUMBSTICK_BUTTON},
    {"RightStick", VK_GAMEPAD_RIGHT_THUMBSTICK_BUTTON},
    {"LeftStickUp", VK_GAMEPAD_LEFT_THUMBSTICK_UP},
    {"LeftStickDown", VK_GAMEPAD_LEFT_THUMBSTICK_DOWN},
    {"LeftStickRight", VK_GAMEPAD_LEFT_THUMBSTICK_RIGHT},
    {"LeftStickLeft", VK_GAMEPAD_LEFT_THUMBSTICK_LEFT},
    {"RightStickUp", VK_GAMEPAD_RIGHT_THUMBSTICK_UP},
    {"RightStickDown", VK_GAMEPAD_RIGHT_THUMBSTICK_DOWN},
    {"RightStickRight", VK_GAMEPAD_RIGHT_THUMBSTICK_RIGHT},
    {"RightStickLeft", VK_GAMEPAD_RIGHT_THUMBSTICK_LEFT},
};

// Indexed by the action's number. A missing entry would still compile, leaving an empty name at
// the end, so a new action needs its word here at the same position as in the enum.
constexpr std::string_view ActionNames[InputBindings::ActionCount] = {
    "MoveUp",      "MoveDown", "MoveLeft", "MoveRight",  "NextWidget", "Press",
    "Back",        "Pause",    "TurnLeft", "TurnRight",  "TurnUp",     "TurnDown",
    "ResetCamera", "TakeBack", "Hint",     "Screenshot",
};

// A controller's codes lie above every key's.
bool isButton(uint64_t code) {
  return code >= VK_GAMEPAD_A && code <= VK_GAMEPAD_RIGHT_THUMBSTICK_LEFT;
}

// Letter and digit keys have their upper-case ASCII character as virtual-key code, so code and
// name convert by a plain cast. Lower-case letters are not accepted.
bool isLetterOrDigit(uint64_t code) {
  return (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9');
}

}  // namespace

// Each row gives the action, its two keys and its two buttons, with 0 for an empty slot. binding()
// indexes by action without searching, so a row out of enum order would hand back another action's
// codes.
InputBindings::InputBindings()
    : table_{{
          {InputAction::MoveUp, {VK_UP, 0}, {VK_GAMEPAD_DPAD_UP, VK_GAMEPAD_LEFT_THUMBSTICK_UP}},
          {InputAction::MoveDown,
           {VK_DOWN, 0},
           {VK_GAMEPAD_DPAD_DOWN, VK_GAMEPAD_LEFT_THUMBSTICK_DOWN}},
          {InputAction::MoveLeft,
           {VK_LEFT, 0},
           {VK_GAMEPAD_DPAD_LEFT, VK_GAMEPAD_LEFT_THUMBSTICK_LEFT}},
          {InputAction::MoveRight,
           {VK_RIGHT, 0},
           {VK_GAMEPAD_DPAD_RIGHT, VK_GAMEPAD_LEFT_THUMBSTICK_RIGHT}},
          {InputAction::NextWidget, {VK_TAB, 0}, {0, 0}},
          {InputAction::Press, {VK_RETURN, VK_SPACE}, {VK_GAMEPAD_A, 0}},
          {InputAction::Back, {VK_ESCAPE, 0}, {VK_GAMEPAD_B, 0}},
          {InputAction::Pause, {0, 0}, {VK_GAMEPAD_MENU, 0}},
          {InputAction::TurnLeft, {VK_Q, 0}, {VK_GAMEPAD_RIGHT_THUMBSTICK_LEFT, 0}},
          {InputAction::TurnRight, {VK_E, 0}, {VK_GAMEPAD_RIGHT_THUMBSTICK_RIGHT, 0}},
          {InputAction::TurnUp, {VK_PRIOR, 0}, {VK_GAMEPAD_RIGHT_THUMBSTICK_UP, 0}},
          {InputAction::TurnDown, {VK_NEXT, 0}, {VK_GAMEPAD_RIGHT_THUMBSTICK_DOWN, 0}},
          {InputAction::ResetCamera, {VK_HOME, 0}, {VK_GAMEPAD_RIGHT_THUMBSTICK_BUTTON, 0}},
          {InputAction::TakeBack, {VK_BACK, 0}, {VK_GAMEPAD_X, 0}},
          {InputAction::Hint, {VK_H, 0}, {VK_GAMEPAD_Y, 0}},
          {InputAction::Screenshot, {VK_F12, 0}, {0, 0}},
      }} {}

std::optional<InputAction> InputBindings::actionOf(uint64_t code) const {
  // Empty slots hold 0, so without this test code 0 would match the empty second key of MoveUp.
  if (code == 0) {
    return std::nullopt;
  }
  for (const Binding& binding : table_) {
    for (std::size_t slot = 0; slot < SlotCount; ++slot) {
      if (binding.keys[slot] == code || binding.buttons[slot] == code) {
        return binding.action;
      }
    }
  }
  return std::nullopt;
}

std::string_view InputBindings::actionName(InputAction action) {
  return ActionNames[static_cast<std::size_t>(action)];
}

std::string InputBindings::keyName(uint64_t code) {
  if (isLetterOrDigit(code)) {
    return std::string(1, static_cast<char>(code));
  }
  // A controller button may come back with the same name as a key: VK_GAMEPAD_A and the A key both
  // give "A". The caller has to know which kind it asked about.
  for (const NamedCode& named : NamedCodes) {
    if (named.code == code) {
      return std::string(named.name);
    }
  }
  return {};
}

std::optional<uint64_t> InputBindings::keyCode(std::string_view name) {
  // A byte above 127 may turn into a huge code in the cast where char is signed, which the range
  // test then refuses.
  if (name.size() == 1 && isLetterOrDigit(static_cast<uint64_t>(name[0]))) {
    return static_cast<uint64_t>(name[0]);
  }
  for (const NamedCode& named : NamedCodes) {
    if (named.name == name) {
      return named.code;
    }
  }
  return std::nullopt;
}

bool InputBindings::isSetting(std::string_view setting) {
  if (!setting.starts_with("Key") && !setting.starts_with("Pad")) {
    return false;
  }
  for (const std::string_view name : ActionNames) {
    // Both prefixes are three characters long, so the rest is the action's word, compared whole
    // and with case: "KeyTurnLeft" passes, "KeyTurn" does not.
    if (setting.substr(3) == name) {
      return true;
    }
  }
  return false;
}

bool InputBindings::readSetting(std::string_view setting, std::string_view value) {
  if (!isSetting(setting)) {
    return false;
  }
  const bool keySetting = setting.starts_with("Key");
  // A letter names a key and a controller's button alike: a Pad setting reads the button.
  std::optional<uint64_t> code;
  if (!keySetting && value.size() == 1) {
    for (const NamedCode& named : NamedCodes) {
      if (named.name == value && isButton(named.code)) {
        code = named.code;
      }
    }
  } else {
    code = keyCode(value);
  }
  // Refuses an unknown name and a code of the wrong kind before the table is touched: "KeyBack
  // LeftStick" has both sides true, "PadBack Enter" both false.
  if (!code || isButton(*code) == keySetting) {
    return false;
  }
  // Only the first slot changes: after "KeyPress A" Space still presses, but Enter no longer does.
  // The code is not taken from other rows, so after "KeyTurnLeft H" H turns left, that row
  // standing before Hint.
  for (Binding& binding : table_) {
    if (actionName(binding.action) == setting.substr(3)) {
      (keySetting ? binding.keys : binding.buttons)[0] = *code;
    }
  }
  return true;
}

std::string InputBindings::settingLines() const {
  const InputBindings standard;
  std::string lines;
  for (const bool keys : {true, false}) {
    for (const Binding& binding : table_) {
      const uint64_t code = keys ? binding.keys[0] : binding.buttons[0];
      const Binding& own = standard.binding(binding.action);
      // Comparing the first slot is enough, as readSetting changes no other. An empty first slot,
      // such as NextWidget's button, equals the standard one and is skipped, so no line lacks a
      // value.
      if (code == (keys ? own.keys[0] : own.buttons[0])) {
        continue;
      }
      lines += (keys ? "Key" : "Pad") + std::string(actionName(binding.action)) + " " +
               keyName(code) + "\n";
    }
  }
  return lines;
}
