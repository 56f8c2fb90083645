#pragma once

// How a level is played: the free Inventor play, the Time challenge against the clock and the
// Move challenge against the move count. The puzzle's rules, its opening music and the goals
// all tell the modes apart.
enum class GameMode { Inventor = 0, Time = 1, Move = 2 };
