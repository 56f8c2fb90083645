#pragma once

#include <cstdint>
#include <vector>

#include "Image.h"

// The bytes of a PNG file of the picture: 8-bit red, green, blue and alpha, rows unfiltered and
// deflated by zlib at its best compression, with no time or text chunks, so the same picture
// gives the same bytes. Desktops show these as the game's icon.
std::vector<uint8_t> encodePng(const Image& image);

// The bytes of a 32-bit BMP file of the picture (blue, green, red, alpha, bottom row first)
// with a version 4 header naming its channel masks, as SDL's BMP reader takes it for the
// window's icon.
std::vector<uint8_t> encodeBmp(const Image& image);
