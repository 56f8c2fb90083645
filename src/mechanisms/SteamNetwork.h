#pragma once

#include <cstdint>
#include <span>

#include "mechanisms/NetworkBoard.h"

class GadgetPipe;
class Tile;

// Clears the steam state of every pipe and gauge of the tile before a recompute, keeping
// whether each had steam for the start sounds.
void resetSteam(Tile& tile);

// The steam pass: sets the puzzle-wide leak count to 0 and spreads steam from every source in
// list order, each in a visit pass of its own, so a pipe reached from two sources collects
// both colours. A source entry that names no pipe is skipped.
void spreadSteam(const NetworkBoard& board);

// Spreads steam from the pipe on the space to every pipe joined to it or linked to it on its
// tile, mixing colours and counting open openings into the leak count.
void propagateSteam(const NetworkBoard& board, int32_t space, GadgetPipe* pipe, int32_t& leakCount);

// Joins the pipe's opening to the pipe on the same layer of the neighbouring space when that
// one has the opposite opening: the joined pipe gets steam and the colour, and is written to
// joined. An opening that finds no partner stays counted in the leak count. False when the
// pipe has no such opening or nothing joins it.
bool joinPipes(const NetworkBoard& board, GadgetPipe& pipe, int32_t neighbourSpace, int32_t opening,
               int32_t& leakCount, GadgetPipe*& joined);

// True when a pipe on the tile of one space and a pipe on the same layer of the tile of the
// other have facing openings for the direction (0 left, 1 right, 2 up, 3 down) between them.
// False for a space outside the board or without a tile.
bool pipesJoin(std::span<const BoardSpace> spaces, int32_t fromSpace, int32_t toSpace,
               int32_t direction);

// Refreshes every gauge of the list: each counts the leaks of its network in a pass of its own.
void refreshGauges(const NetworkBoard& board);
