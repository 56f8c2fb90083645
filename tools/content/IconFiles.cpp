/*
 * Turns a painted picture into the bytes of a PNG or BMP file, held in memory. Both encoders take
 * their pixels from rgbaBytes, top row first, and build the file front to back by appending to a
 * byte vector. The PNG path compresses the rows as one block and wraps it in checksummed chunks,
 * with numbers big-endian. The BMP path writes a fixed header and then the raw pixels, with
 * numbers little-endian.
 */
#include "IconFiles.h"

#include <zlib.h>

#include <string_view>

namespace {

// Highest byte first: 300 is written as 00 00 01 2C.
void appendBigEndian(std::vector<uint8_t>& bytes, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    bytes.push_back(static_cast<uint8_t>(value >> shift));
  }
}

// Lowest byte first, keeping just the low size bytes: 32 in two bytes is 20 00.
void appendLittleEndian(std::vector<uint8_t>& bytes, uint32_t value, int size) {
  for (int index = 0; index < size; ++index) {
    bytes.push_back(static_cast<uint8_t>(value >> (8 * index)));
  }
}

// A chunk: its length, type, data and the CRC of type and data.
void appendChunk(std::vector<uint8_t>& png, std::string_view type,
                 const std::vector<uint8_t>& data) {
  // The length counts the data alone, without the type or the CRC.
  appendBigEndian(png, static_cast<uint32_t>(data.size()));
  // Taken after the length is written, so that the CRC below starts at the type.
  const std::size_t typeStart = png.size();
  png.insert(png.end(), type.begin(), type.end());
  png.insert(png.end(), data.begin(), data.end());
  const uLong crc = crc32(crc32(0L, Z_NULL, 0), png.data() + typeStart,
                          static_cast<uInt>(png.size() - typeStart));
  appendBigEndian(png, static_cast<uint32_t>(crc));
}

}  // namespace

// Returns an empty vector if compression fails, so a caller can tell by the size.
std::vector<uint8_t> encodePng(const Image& image) {
  const auto width = static_cast<uint32_t>(image.width());
  const auto height = static_cast<uint32_t>(image.height());
  const std::vector<uint8_t> rgba = image.rgbaBytes();
  // Each row starts with its filter type, 0 (none).
  std::vector<uint8_t> rows;
  // One extra byte a row for the filter type: a 64-pixel row takes 257 bytes.
  rows.reserve(rgba.size() + height);
  for (uint32_t row = 0; row < height; ++row) {
    rows.push_back(0);
    const auto start = rgba.begin() + static_cast<std::ptrdiff_t>(row * width * 4);
    rows.insert(rows.end(), start, start + static_cast<std::ptrdiff_t>(width * 4));
  }
  // The worst-case size, so the output buffer is large enough for rows that don't compress.
  // compress2 then replaces packedSize with the size it used, and the buffer is cut to that;
  // leftover bytes would otherwise end up in the IDAT chunk.
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()),
                Z_BEST_COMPRESSION) != Z_OK) {
    return {};
  }
  packed.resize(packedSize);

  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> header;
  appendBigEndian(header, width);
  appendBigEndian(header, height);
  // 8 bits a channel, colour type 6 (RGBA), deflate, adaptive filtering, no interlace.
  header.insert(header.end(), {8, 6, 0, 0, 0});
  // The order matters: PNG readers expect IHDR first and IEND last.
  appendChunk(png, "IHDR", header);
  appendChunk(png, "IDAT", packed);
  appendChunk(png, "IEND", {});
  return png;
}

std::vector<uint8_t> encodeBmp(const Image& image) {
  constexpr uint32_t FileHeaderSize = 14;
  constexpr uint32_t InfoHeaderSize = 108;  // BITMAPV4HEADER
  constexpr uint32_t BitFields = 3;
  const auto width = static_cast<uint32_t>(image.width());
  const auto height = static_cast<uint32_t>(image.height());
  const uint32_t pixelBytes = width * height * 4;

  std::vector<uint8_t> bmp = {'B', 'M'};
  // The whole file's size: a 64 by 64 picture gives 14 + 108 + 16384 = 16506.
  appendLittleEndian(bmp, FileHeaderSize + InfoHeaderSize + pixelBytes, 4);
  appendLittleEndian(bmp, 0, 4);
  // Where the pixels start, byte 122; it holds only because the resize below pads the headers to
  // exactly that length.
  appendLittleEndian(bmp, FileHeaderSize + InfoHeaderSize, 4);
  appendLittleEndian(bmp, InfoHeaderSize, 4);
  appendLittleEndian(bmp, width, 4);
  appendLittleEndian(bmp, height, 4);  // positive: the bottom row comes first
  appendLittleEndian(bmp, 1, 2);       // planes
  appendLittleEndian(bmp, 32, 2);
  appendLittleEndian(bmp, BitFields, 4);
  appendLittleEndian(bmp, pixelBytes, 4);
  appendLittleEndian(bmp, 2835, 4);  // 72 dots an inch, both ways
  appendLittleEndian(bmp, 2835, 4);
  appendLittleEndian(bmp, 0, 4);  // colours used
  appendLittleEndian(bmp, 0, 4);  // colours important
  // The masks for red, green, blue and alpha apply to each pixel read as a little-endian 32-bit
  // number, so blue, the lowest, is the first byte in the file. The order of bytes in the pixel
  // loop must match.
  appendLittleEndian(bmp, 0x00ff0000, 4);
  appendLittleEndian(bmp, 0x0000ff00, 4);
  appendLittleEndian(bmp, 0x000000ff, 4);
  appendLittleEndian(bmp, 0xff000000, 4);
  appendLittleEndian(bmp, 0x73524742, 4);          // "sRGB"
  bmp.resize(FileHeaderSize + InfoHeaderSize, 0);  // end points and gamma, unused for sRGB

  const std::vector<uint8_t> rgba = image.rgbaBytes();
  // Testing before decrementing lets the unsigned counter stop after row 0. Rows need no padding,
  // since four-byte pixels already meet BMP's four-byte row alignment.
  for (uint32_t row = height; row-- > 0;) {
    for (uint32_t column = 0; column < width; ++column) {
      const uint8_t* pixel = rgba.data() + (row * width + column) * 4;
      bmp.insert(bmp.end(), {pixel[2], pixel[1], pixel[0], pixel[3]});
    }
  }
  return bmp;
}
