#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What a key or a controller button does: move the focus or the tile cursor, press, go back,
// pause, turn the camera or put it back, take back a move, ask for the hint, take a screenshot.
enum class InputAction : int32_t {
  MoveUp,
  MoveDown,
  MoveLeft,
  MoveRight,
  NextWidget,
  Press,
  Back,
  Pause,
  TurnLeft,
  TurnRight,
  TurnUp,
  TurnDown,
  ResetCamera,
  TakeBack,
  Hint,
  Screenshot,
};

// The one table of the keys and controller buttons bound to each action, read by the menus, the
// puzzle and the how-to page alike. Each action has two keys and two controller buttons (code 0
// for none), by the virtual-key codes of platform/WindowMessages.h; tarn.ini may name other
// first keys and buttons ("KeyTurnLeft A", "PadPress Y").
class InputBindings {
 public:
  static constexpr std::size_t ActionCount = 16;
  static constexpr std::size_t SlotCount = 2;

  // The keys and buttons of one action.
  struct Binding {
    InputAction action = InputAction::Press;
    std::array<uint64_t, SlotCount> keys{};
    std::array<uint64_t, SlotCount> buttons{};
  };

  // The game's own bindings.
  InputBindings();

  // The action of a key or button code; none for a code bound to nothing. When a code is bound
  // twice the earlier action in the table wins.
  std::optional<InputAction> actionOf(uint64_t code) const;
  // Every action's binding, in the order of InputAction.
  const std::array<Binding, ActionCount>& table() const { return table_; }
  const Binding& binding(InputAction action) const {
    return table_[static_cast<std::size_t>(action)];
  }

  // True for a tarn.ini setting of the table: "Key<action>" or "Pad<action>".
  static bool isSetting(std::string_view setting);
  // Reads a setting of the table with the name of a key (for "Key...") or a controller button
  // (for "Pad...") as its value, which becomes the action's first; false, changing nothing, for
  // a value that names no such key or button or a setting that is not the table's.
  bool readSetting(std::string_view setting, std::string_view value);
  // The settings of the first keys and buttons that are not the game's own, each with its
  // value on a line ("KeyTurnLeft A\n"), in the order of InputAction, the keys first.
  std::string settingLines() const;

  // The action's word in tarn.ini ("TurnLeft").
  static std::string_view actionName(InputAction action);
  // The name of a key or button code as tarn.ini and the how-to page write it ("PageUp", "Q",
  // "Start"); empty for a code without one.
  static std::string keyName(uint64_t code);
  // The code of a key's or button's name, case mattering; none for a name of no key or button.
  static std::optional<uint64_t> keyCode(std::string_view name);

 private:
  std::array<Binding, ActionCount> table_;
};
