/*
 * Turns pictures into the bytes of TGA and DDS files, held in memory. Both encoders append their
 * header field by field through the little-endian helpers, so the order of the append calls is the
 * file layout and none may be moved or dropped. The DDS path compresses its levels into a separate
 * buffer first, then writes the header, then joins the two.
 */
#include "TextureFiles.h"

#include <squish.h>

#include <algorithm>
#include <array>

namespace {

// Shifts rather than copying memory, so the low byte comes first on any host: 124 becomes 7c 00 00
// 00.
void appendUnsigned(std::vector<uint8_t>& bytes, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) {
    bytes.push_back(static_cast<uint8_t>(value >> shift));
  }
}

// Keeps only the low 16 bits, the width of a TGA size field: 1024 becomes 00 04.
void appendShort(std::vector<uint8_t>& bytes, int value) {
  bytes.push_back(static_cast<uint8_t>(value & 0xff));
  bytes.push_back(static_cast<uint8_t>((value >> 8) & 0xff));
}

constexpr uint32_t DdsCaps = 0x1;
constexpr uint32_t DdsHeight = 0x2;
constexpr uint32_t DdsWidth = 0x4;
constexpr uint32_t DdsPixelFormat = 0x1000;
constexpr uint32_t DdsMipmapCount = 0x20000;
constexpr uint32_t DdsLinearSize = 0x80000;
constexpr uint32_t DdpfFourCc = 0x4;
constexpr uint32_t DdsCapsComplex = 0x8;
constexpr uint32_t DdsCapsTexture = 0x1000;
constexpr uint32_t DdsCapsMipmap = 0x400000;

// The first letter lands in the lowest byte, so appendUnsigned writes the four in reading order.
// Going through uint8_t keeps a negative char from spreading its sign over the higher bytes.
uint32_t fourCc(char a, char b, char c, char d) {
  return static_cast<uint32_t>(static_cast<uint8_t>(a)) |
         static_cast<uint32_t>(static_cast<uint8_t>(b)) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(c)) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(d)) << 24;
}

}  // namespace

std::vector<uint8_t> encodeTga(int width, int height, const std::vector<uint8_t>& rgba,
                               int bitsPerPixel) {
  // The 2 marks uncompressed true colour; the zeros mean no identifier, no colour map and an
  // origin of 0, 0.
  std::vector<uint8_t> bytes = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  appendShort(bytes, width);
  appendShort(bytes, height);
  bytes.push_back(static_cast<uint8_t>(bitsPerPixel));
  // Descriptor: top-left origin and the alpha bits, for other programs; the game ignores it.
  bytes.push_back(static_cast<uint8_t>(0x20 | (bitsPerPixel == 32 ? 8 : 0)));
  // The size of rgba sets how many pixels are written, so it must hold width x height x 4 bytes to
  // agree with the header.
  for (std::size_t pixel = 0; pixel + 3 < rgba.size(); pixel += 4) {
    bytes.push_back(rgba[pixel + 2]);
    bytes.push_back(rgba[pixel + 1]);
    bytes.push_back(rgba[pixel]);
    if (bitsPerPixel == 32) {
      bytes.push_back(rgba[pixel + 3]);
    }
  }
  return bytes;
}

std::vector<uint8_t> encodeDds(const Image& image, DxtFormat format, DdsLevels chain) {
  // Cluster fit: libsquish's careful search, slower than range fit and much cleaner on the
  // smooth gradients of metal and enamel.
  const int flags =
      (format == DxtFormat::Dxt1 ? squish::kDxt1 : squish::kDxt5) | squish::kColourClusterFit;
  // Starts with a copy of the picture and halves until both sides are 1: a 256 x 256 picture gives
  // 9 levels.
  std::vector<Image> levels{image};
  while (chain == DdsLevels::FullChain &&
         (levels.back().width() > 1 || levels.back().height() > 1)) {
    levels.push_back(levels.back().halved());
  }
  std::vector<uint8_t> data;
  for (const Image& level : levels) {
    const std::vector<uint8_t> rgba = level.rgbaBytes();
    const int size = squish::GetStorageRequirements(level.width(), level.height(), flags);
    // An offset, not a pointer, because the resize may move the buffer.
    const std::size_t offset = data.size();
    data.resize(offset + static_cast<std::size_t>(size));
    squish::CompressImage(rgba.data(), level.width(), level.height(), data.data() + offset, flags);
  }
  // The header's size field counts the first level alone, not the whole chain.
  const uint32_t firstLevelBytes =
      static_cast<uint32_t>(squish::GetStorageRequirements(image.width(), image.height(), flags));

  std::vector<uint8_t> bytes = {'D', 'D', 'S', ' '};
  // The header's own size, without the four magic bytes, so the compressed data starts at byte
  // 128.
  appendUnsigned(bytes, 124);
  appendUnsigned(bytes,
                 DdsCaps | DdsHeight | DdsWidth | DdsPixelFormat | DdsMipmapCount | DdsLinearSize);
  appendUnsigned(bytes, static_cast<uint32_t>(image.height()));
  appendUnsigned(bytes, static_cast<uint32_t>(image.width()));
  appendUnsigned(bytes, firstLevelBytes);
  appendUnsigned(bytes, 0);  // depth
  appendUnsigned(bytes, static_cast<uint32_t>(levels.size()));
  for (int reserved = 0; reserved < 11; ++reserved) {
    appendUnsigned(bytes, 0);
  }
  appendUnsigned(bytes, 32);
  appendUnsigned(bytes, DdpfFourCc);
  appendUnsigned(
      bytes, format == DxtFormat::Dxt1 ? fourCc('D', 'X', 'T', '1') : fourCc('D', 'X', 'T', '5'));
  // The bit count and the four channel masks, left zero because the four-character code names the
  // format.
  for (int mask = 0; mask < 5; ++mask) {
    appendUnsigned(bytes, 0);
  }
  appendUnsigned(
      bytes, levels.size() > 1 ? DdsCapsTexture | DdsCapsComplex | DdsCapsMipmap : DdsCapsTexture);
  for (int caps = 0; caps < 4; ++caps) {
    appendUnsigned(bytes, 0);
  }
  bytes.insert(bytes.end(), data.begin(), data.end());
  return bytes;
}
