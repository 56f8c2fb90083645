#pragma once

#include "core/TypedCommands.h"

struct ProcessObjects;

// Carries out what a typed word asks of the game flow's objects: the statistics table to the
// log (with a level list), the Time-challenge limit stored in the game flow, and the level
// select's texts marked for rewriting. An effect whose object is absent does nothing.
void carryOutTypedCommand(const TypedCommandEffect& effect, ProcessObjects& objects);
