#pragma once

#include <cstdint>

#include "mechanisms/NetworkBoard.h"

class Tile;

// The time a steam-powered engine waits after its gauge fills, and the time an engine takes
// to reach a new speed, in milliseconds.
inline constexpr int32_t EngineStartDelayMs = 150;
inline constexpr int32_t EngineEaseMs = 400;
// The time a newly driven tile takes to turn its teeth into place, in milliseconds.
inline constexpr int32_t AlignTurnMs = 150;

// Recomputes steam and power across the whole board after a move or at load: resets every
// tile on the board, spreads the steam, refreshes the gauges, drives every train from its
// engine and gives unpowered trains their ratios. Sets jammed (and never clears it) when gears
// overlap or two paths give a tile different drives. Demands the gear and start sounds through
// the board's sound manager when it has one.
void recomputeNetworks(const NetworkBoard& board, bool& jammed);

// The meshing test between the tiles on two board spaces: true when some pair of gears on
// equal layers meshes (their radii add up to one spacing); false for a space outside the
// board or without a tile. Outside the test-only form it gives an unvisited driven tile its
// driver and ratio and checks a visited one against them; both forms set jammed for
// overlapping gears and record hammer sources for the pairs they look at. The teeth of the
// last meshing pair are written out.
bool gearsMesh(const NetworkBoard& board, int32_t fromSpace, int32_t toSpace, bool& jammed,
               int32_t& teethA, int32_t& teethB, bool testOnly);

// Drives every tile reached by meshing gears from the space, marking the spaces visited.
void propagatePower(const NetworkBoard& board, int32_t space, bool& jammed);

// Gives the tile on an unvisited space a turn of less than half a tooth over 150 ms, so that
// its teeth fall between those of the tile driving it. Does nothing for a visited space or a
// space without a tile.
void alignTeeth(const NetworkBoard& board, int32_t fromSpace, int32_t toSpace, int32_t teethA,
                int32_t teethB);

// Moves an engine tile's speed toward its engine speed (or toward 0 while it does not run or
// hold is set) over 400 ms from the moment either changes; a steam start first waits out its
// delay.
void easeEngine(Tile& engineTile, int32_t elapsedMs, bool hold);

// Turns a driven tile at its driver's speed times its ratio, keeping the angle within one
// turn. A tile without a driver keeps its angle and speed.
void advanceSpin(Tile& tile, int32_t elapsedMs);

// The spin angle brought within one turn, [0, 2 pi] radians, however many turns outside it
// lies; an angle within the turn is kept as it is.
float wrapSpinAngle(float angle);
