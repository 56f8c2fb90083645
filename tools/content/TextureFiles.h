#pragma once

#include <cstdint>
#include <vector>

#include "Image.h"

// The bytes of an uncompressed TGA file of a picture of width x height pixels given as red,
// green, blue and alpha bytes row by row from the top (as Image::rgbaBytes gives them): 24
// bits (blue, green, red) or 32 bits (with alpha), with the 12 header bytes the game accepts
// and the picture's top row stored first, for the game uploads rows in file order, so v = 0 is
// the top of the picture.
std::vector<uint8_t> encodeTga(int width, int height, const std::vector<uint8_t>& rgba,
                               int bitsPerPixel);

// The DXT compressions the game reads that we write.
enum class DxtFormat { Dxt1, Dxt5 };

// The levels a DDS file holds: the full mipmap chain, or the picture alone for one whose look
// rests on its sharp first level even where it shows much smaller (the counter digits and the
// board's squares, which the game filters linearly from that level, as it does a TGA).
enum class DdsLevels { FullChain, FirstOnly };

// The bytes of a DDS file of the picture compressed with DXT1 or DXT5 by libsquish, with the
// full chain of mipmap levels down to 1 x 1, each made from the one above by averaging, or the
// first level alone. The width and height must be powers of two.
std::vector<uint8_t> encodeDds(const Image& image, DxtFormat format,
                               DdsLevels chain = DdsLevels::FullChain);
