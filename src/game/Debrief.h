#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "math/Vector3.h"

// The debrief after an Inventor win: three prisms (completion, time, moves) that turn from the
// awards held before to those of the run, one after the other, each turn with its rotate sound
// and, when it ends, the chime of the award reached. This is its timetable; the interface plays
// it.

// One prism of the debrief.
struct DebriefPrism {
  // The turn it is set to at once, before it plays: the level held before, a quarter turn each,
  // radians about its vertical axis.
  float startAngle = 0.0f;
  // The animation it plays and the delay before it starts, ms.
  std::string animation;
  int32_t startDelayMs = 0;
};

// A sound the debrief plays after a delay.
struct DebriefSound {
  int32_t soundId = -1;  // a TableSound number
  int32_t delayMs = 0;
  friend bool operator==(const DebriefSound&, const DebriefSound&) = default;
};

// Everything the debrief shows of one win.
struct DebriefPlan {
  DebriefPrism completion;
  DebriefPrism time;
  DebriefPrism moves;
  // The interface's six delayed-sound slots, in fixed pairs: completion 0 and 1, time 2 and 3,
  // moves 4 and 5 (the rotate sound, then the chime). A prism that does not turn leaves its
  // pair empty.
  std::array<std::optional<DebriefSound>, 6> sounds;
  // Gold time and gold moves in this run: the triple-gold board with its star.
  bool tripleGold = false;
  // A run helped by a hint or a taken-back move: its line stands where the star would, on the
  // same tall board, and no award prism turns.
  bool helpLine = false;
  std::string boardMesh;
  Vector3 continuePosition;
};

// The delay of the first prism's turn, ms, and the time each turn that happens adds before the
// next prism starts.
inline constexpr int32_t DebriefFirstTurnMs = 1200;
inline constexpr int32_t DebriefTurnSpacingMs = 750;

// The debrief of a win from the puzzle's flags before it was recorded (0 without progress),
// the HUD's award levels of the run (thresholds passed, 0 to 3) and whether help was used, which
// earns what a run past every threshold earns. animationLengthMs gives an animation's length
// from its name. A prism never turns backwards: a run below the award held before shows the
// run's award without turning.
DebriefPlan planDebrief(int32_t previousFlags, int32_t timeAwardLevel, int32_t moveAwardLevel,
                        bool helped,
                        const std::function<int32_t(std::string_view)>& animationLengthMs);
