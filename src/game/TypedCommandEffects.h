#pragma once

#include "core/TypedCommands.h"

class Interface3D;
class LevelList;
class PlayerProgress;
struct GameFlow;

// The game's objects a typed word's effect reaches, borrowed; each may be null.
struct TypedCommandEffectTargets {
  Interface3D* interface3D = nullptr;
  PlayerProgress* progress = nullptr;
  const LevelList* levels = nullptr;
  GameFlow* gameFlow = nullptr;
};

// Carries out what a typed word asks of the game flow's objects: the statistics table to the
// log (with a level list); the Time-challenge limit stored in the game flow and, while a Time
// challenge is chosen, given at once to the in-game clock and the puzzle in play; and the
// interface's level list and details written again. An effect whose object is absent does
// nothing.
void carryOutTypedCommand(const TypedCommandEffect& effect,
                          const TypedCommandEffectTargets& targets);
