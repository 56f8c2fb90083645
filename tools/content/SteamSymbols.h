#pragma once

#include <array>
#include <cstdint>

#include "Image.h"

// The stamped brass plates that tell the steam colours apart by shape. Each of the three first
// colours has its own mark, and a mix carries the marks of the colours it is made of, so a
// player reads orange as red and yellow together: red 1 a ring, yellow 2 an upright bar, blue 4
// a level bar. Colour 8 stands apart with three dots. Colour 0 (no steam) and any other colour
// get a blank plate.

// The columns and rows of plates in the symbol picture, colours 1 to 8 in reading order.
inline constexpr int SteamSymbolColumns = 4;
inline constexpr int SteamSymbolRows = 2;

// The signed distance from (x, y) to the colour's mark on a plate of radius 1 centred on the
// origin, y down: negative inside. A large positive value for a colour without a mark.
float steamSymbolDistance(uint8_t colour, float x, float y);

// One plate of size by size pixels: a brass disc with a rolled rim and the colour's mark
// stamped into it dark.
Image paintSteamSymbolPlate(uint8_t colour, int size);

// Every plate of colours 1 to 8 in a picture of SteamSymbolColumns by SteamSymbolRows cells,
// each cellSize pixels square.
Image paintSteamSymbols(int cellSize);

// The cell of the colour in the symbol picture as texture coordinates (u0, v0, u1, v1); colours
// without a mark take colour 1's cell, which no mesh asks for.
std::array<float, 4> steamSymbolCell(uint8_t colour);
