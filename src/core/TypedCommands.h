#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/DrawSettings.h"

// What a typed word asks of the game flow, which owns the objects that carry it out.
enum class TypedCommandKind {
  MarkProgressChanged,  // the level list texts must be rewritten (the interface)
  PrintStatistics,      // the player's statistics go to the log (the player's progress)
  SetTimeLimit,         // the Time-challenge limit becomes `seconds` (the interface)
};

// Which of the objects that carry out the typed words' effects the game has made so far.
struct TypedCommandTargets {
  bool interfaceExists = false;
  bool progressExists = false;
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
  // Switches and draw settings are changed here; an effect on the interface or the player's
  // progress is returned for the caller to carry out, and only when the targets say that
  // object exists.
  std::optional<TypedCommandEffect> onChar(uint32_t characterCode,
                                           const TypedCommandTargets& targets);

  // True when the word equals the last characters typed; an empty word always matches.
  bool matches(std::string_view word) const;

  // No level of the level select is locked.
  bool allLevelsOpen() const { return allLevelsOpen_; }
  // The drawing switches the words have set, for whoever draws.
  const DrawSettings& drawSettings() const { return drawSettings_; }

 private:
  bool allLevelsOpen_ = false;
  DrawSettings drawSettings_;
  std::array<char, RingSize> ring_;
  int32_t ringPosition_ = 0;  // the slot the next character goes into, 0 to 19
};
