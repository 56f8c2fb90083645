#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// What a typed word asks of the game flow, which owns the objects that carry it out.
enum class TypedCommandKind {
  MarkProgressChanged,  // the level list texts must be rewritten (Interface3D)
  PrintStatistics,      // the player's statistics go to the log (PlayerProgress)
  SetTimeLimit,         // the Time-challenge limit becomes `seconds` (Interface3D)
};

// One effect of a typed word that belongs to another object.
struct TypedCommandEffect {
  TypedCommandKind kind = TypedCommandKind::MarkProgressChanged;
  int32_t seconds = 0;  // for SetTimeLimit
  friend bool operator==(const TypedCommandEffect&, const TypedCommandEffect&) = default;
};

// The hidden command words typed on the keyboard: the last characters typed are kept in a
// ring and tested against the words after each character. The switches hold for the run of
// the program and are never saved.
class TypedCommands {
 public:
  static constexpr int32_t RingSize = 20;

  TypedCommands();

  // Takes one typed character (case does not matter) and runs the first word it completes.
  // Switches are changed here, as is the shader effects flag of the process-wide objects;
  // an effect on Interface3D or PlayerProgress is returned for the caller to carry out, and
  // only when that object exists.
  std::optional<TypedCommandEffect> onChar(uint32_t characterCode);

  // True when the word equals the last characters typed; an empty word always matches.
  bool matches(std::string_view word) const;

  // No level of the level select is locked.
  bool allLevelsOpen() const { return allLevelsOpen_; }
  // Every particle emitter started takes the fire kind.
  bool fireSwitch() const { return fireSwitch_; }
  // The HUD draws its tune indicators.
  bool tuneHints() const { return tuneHints_; }

 private:
  bool allLevelsOpen_ = false;
  bool fireSwitch_ = false;
  bool tuneHints_ = true;
  std::array<char, RingSize> ring_;
  int32_t ringPosition_ = 0;  // the slot the next character goes into, 0 to 19
};
