#include "assets/TgaImage.h"

#include <array>
#include <cstring>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#endif

namespace {

constexpr std::array<uint8_t, 12> UncompressedTrueColour = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr long HeaderBytes = 18;

#if defined(__x86_64__) || defined(__i386__)
// Swaps the first and third byte of 3-byte pixels four at a time with one byte shuffle each, for
// processors with SSSE3; returns how many bytes from the start it has turned, a multiple of 3.
// Each shuffle takes 16 bytes and writes back the 4 after its pixels as they were; the next 16
// are loaded before that store, so no load waits on a store it overlaps.
__attribute__((target("ssse3"))) std::size_t swapWithShuffles(uint8_t* data, std::size_t size) {
  if (size < 16) {
    return 0;
  }
  const __m128i order = _mm_setr_epi8(2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, 12, 13, 14, 15);
  std::size_t at = 0;
  __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data));
  for (; at + 28 <= size; at += 12) {
    const __m128i current = next;
    next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at + 12));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(data + at), _mm_shuffle_epi8(current, order));
  }
  _mm_storeu_si128(reinterpret_cast<__m128i*>(data + at), _mm_shuffle_epi8(next, order));
  return at + 12;
}
#endif

// The file keeps each pixel as blue, green, red (and alpha); red and blue trade places. The
// loops for the two pixel sizes the game takes have a fixed step, which lets the compiler turn
// many pixels at once; a 32-bit pixel is turned as one word, and 24-bit pixels by byte shuffles
// where the processor has them.
void swapRedAndBlue(std::vector<uint8_t>& pixels, std::size_t pixelStride) {
  uint8_t* const data = pixels.data();
  if (pixelStride == 4) {
    for (std::size_t at = 0; at + 4 <= pixels.size(); at += 4) {
      uint32_t pixel = 0;
      std::memcpy(&pixel, data + at, 4);
      pixel = (pixel & 0xFF00FF00u) | ((pixel >> 16) & 0xFFu) | ((pixel & 0xFFu) << 16);
      std::memcpy(data + at, &pixel, 4);
    }
  } else if (pixelStride == 3) {
    std::size_t at = 0;
#if defined(__x86_64__) || defined(__i386__)
    if (__builtin_cpu_supports("ssse3")) {
      at = swapWithShuffles(data, pixels.size());
    }
#endif
    for (; at + 3 <= pixels.size(); at += 3) {
      std::swap(data[at], data[at + 2]);
    }
  } else {
    for (std::size_t at = 0; at + 2 < pixels.size(); at += pixelStride) {
      std::swap(data[at], data[at + 2]);
    }
  }
}

}  // namespace

bool TgaHeader::supported() const {
  return width >= 1 && height >= 1 && (bitsPerPixel == 24 || bitsPerPixel == 32);
}

uint64_t TgaHeader::pixelBytes() const {
  if (width < 1 || height < 1 || bitsPerPixel < 8) {
    return 0;
  }
  return static_cast<uint64_t>(width) * static_cast<uint64_t>(height) *
         static_cast<uint64_t>(bitsPerPixel / 8);
}

std::optional<TgaHeader> readTgaHeader(FileHandle& file) {
  std::array<uint8_t, 12> start{};
  if (file.read(start.data(), 1, start.size()) != start.size() || start != UncompressedTrueColour) {
    return std::nullopt;
  }
  std::array<uint8_t, 6> fields{};
  if (file.read(fields.data(), 1, fields.size()) != fields.size()) {
    return std::nullopt;
  }
  TgaHeader header;
  header.width = fields[0] | (fields[1] << 8);
  header.height = fields[2] | (fields[3] << 8);
  header.bitsPerPixel = fields[4];
  return header;
}

std::optional<std::vector<uint8_t>> readTgaPixels(FileHandle& file, const TgaHeader& header) {
  const uint64_t bytes = header.pixelBytes();
  const long fileBytes = file.size();
  // The size is checked against the file before anything is allocated, so a header that
  // promises more than the file holds costs nothing.
  if (bytes == 0 || fileBytes < HeaderBytes ||
      bytes > static_cast<uint64_t>(fileBytes - HeaderBytes)) {
    return std::nullopt;
  }
  std::vector<uint8_t> pixels(static_cast<std::size_t>(bytes));
  if (file.read(pixels.data(), 1, pixels.size()) != pixels.size()) {
    return std::nullopt;
  }
  swapRedAndBlue(pixels, static_cast<std::size_t>(header.bitsPerPixel / 8));
  return pixels;
}

std::optional<TgaImage> readTgaImage(std::string_view path) {
  FileHandle file;
  if (!file.openRead(path, FileLocation::GameFolder, true)) {
    return std::nullopt;
  }
  auto header = readTgaHeader(file);
  if (!header || !header->supported()) {
    return std::nullopt;
  }
  auto pixels = readTgaPixels(file, *header);
  if (!pixels) {
    return std::nullopt;
  }
  return TgaImage{*header, std::move(*pixels)};
}
