#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/FileHandle.h"

// The fields of an uncompressed true-colour TGA header that the game reads.
struct TgaHeader {
  int32_t width = 0;   // pixels
  int32_t height = 0;  // pixels
  int32_t bitsPerPixel = 0;

  // True for a width and height of at least 1 and 24 or 32 bits per pixel.
  bool supported() const;
  // The bytes of pixel data the header announces.
  uint64_t pixelBytes() const;
};

// An image read from a TGA file: pixels in red, green, blue (, alpha) order, rows in file order.
struct TgaImage {
  TgaHeader header;
  std::vector<uint8_t> pixels;
};

// Reads the 18-byte header: nothing when the file is shorter or its first 12 bytes are not
// those of an uncompressed true-colour image without ID or colour map (an RLE or colour-mapped
// file is refused here).
std::optional<TgaHeader> readTgaHeader(FileHandle& file);

// Reads the pixels the header announces and swaps the first and third byte of every pixel;
// nothing when the file holds fewer bytes than the header says.
std::optional<std::vector<uint8_t>> readTgaPixels(FileHandle& file, const TgaHeader& header);

// Opens and reads a whole TGA file of 24 or 32 bits per pixel; nothing on any failure, with no
// message of its own.
std::optional<TgaImage> readTgaImage(std::string_view path);
