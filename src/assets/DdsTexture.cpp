/*
 * Reads a DXT-compressed DDS file into memory: the magic, the header, then the level data, in file
 * order. The header fields give a wanted byte count, which is raised to what the mip chain needs
 * and capped by what the file holds. After the read, the levels that lie wholly in the data are
 * counted. A file cut short in its later levels is kept with a lower count, while one without a
 * whole first level gives null.
 */
#include "assets/DdsTexture.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "core/FileHandle.h"
#include "core/Log.h"

namespace {

// Counted without the four magic bytes, so the field offsets used below are 4 less than offsets
// from the start of the file.
constexpr std::size_t HeaderBytes = 124;
constexpr std::size_t MagicBytes = 4;
constexpr uint32_t CubeMapFlag = 0x200;
constexpr uint32_t VolumeFlag = 0x200000;

// Builds a little-endian number byte by byte, whatever the host's byte order: 00 01 00 00 gives
// 256. The offset must be at most 120.
uint32_t readField(const std::array<uint8_t, HeaderBytes>& header, std::size_t offset) {
  return static_cast<uint32_t>(header[offset]) | (static_cast<uint32_t>(header[offset + 1]) << 8) |
         (static_cast<uint32_t>(header[offset + 2]) << 16) |
         (static_cast<uint32_t>(header[offset + 3]) << 24);
}

// The number of levels a full mip chain of the image has, down to 1 by 1.
int32_t fullChainLevels(uint32_t width, uint32_t height) {
  uint32_t largest = std::max(width, height);
  int32_t levels = 1;
  // Halving rounds down, so 256 by 64 has 9 levels and 5 by 5 has 3 (5, 2, 1).
  while (largest > 1) {
    largest /= 2;
    ++levels;
  }
  return levels;
}

}  // namespace

// Part blocks count whole: 5 by 5 pixels at 8 bytes take 2 * 2 * 8 = 32 bytes, and a 1 by 1 level
// still takes one block. In 64 bits even the largest accepted size fits.
uint64_t ddsLevelBytes(int64_t width, int64_t height, int32_t blockBytes) {
  const auto blocksAcross = static_cast<uint64_t>((std::max<int64_t>(width, 1) + 3) / 4);
  const auto blocksDown = static_cast<uint64_t>((std::max<int64_t>(height, 1) + 3) / 4);
  return blocksAcross * blocksDown * static_cast<uint64_t>(blockBytes);
}

std::unique_ptr<DdsTextureData> loadDDSTextureFile(std::string_view path) {
  const std::string name(path);
  FileHandle file;
  if (!file.openRead(path, FileLocation::GameFolder, true)) {
    logError("loadDDSTextureFile couldn't find, or failed to load \"%s\"\n", name.c_str());
    return nullptr;
  }
  std::array<char, MagicBytes> magic{};
  if (file.read(magic.data(), 1, magic.size()) != magic.size() ||
      std::memcmp(magic.data(), "DDS ", MagicBytes) != 0) {
    logError("The file \"%s\" doesn't appear to be a valid .dds file!\n", name.c_str());
    return nullptr;
  }
  std::array<uint8_t, HeaderBytes> header{};
  if (file.read(header.data(), 1, header.size()) != header.size()) {
    logError("The file \"%s\" doesn't appear to be a valid .dds file!\n", name.c_str());
    return nullptr;
  }
  const uint32_t height = readField(header, 8);
  const uint32_t width = readField(header, 12);
  const uint32_t linearSize = readField(header, 16);
  const uint32_t depth = readField(header, 20);
  const uint32_t mipmapCount = readField(header, 24);
  const uint32_t caps2 = readField(header, 108);

  auto texture = std::make_unique<DdsTextureData>();
  texture->cubeMap = (caps2 & CubeMapFlag) != 0;
  // The flag alone does not refuse a file; with a depth of 0 it is read as a flat image.
  if ((caps2 & VolumeFlag) != 0 && depth > 0) {
    logError("Warning: Attempting to load 3D texture with wrong function.\n");
    return nullptr;
  }
  const std::string_view fourCC(reinterpret_cast<const char*>(header.data() + 80), 4);
  if (fourCC == "DXT1") {
    texture->compression = DxtCompression::Dxt1;
    texture->blockBytes = 8;
  } else if (fourCC == "DXT3") {
    texture->compression = DxtCompression::Dxt3;
    texture->blockBytes = 16;
  } else if (fourCC == "DXT5") {
    texture->compression = DxtCompression::Dxt5;
    texture->blockBytes = 16;
  } else {
    logError("The file \"%s\" doesn't appear to be compressed\nusing DXT1, DXT3, or DXT5!\n",
             name.c_str());
    return nullptr;
  }
  // Only logged, since the size worked out from the mip chain takes over below.
  if (linearSize == 0) {
    logError("dwLinearSize is 0 for texture %s!\n", name.c_str());
  }
  // Must come before the casts, which would turn larger values negative.
  if (width > INT32_MAX || height > INT32_MAX) {
    logError("The file \"%s\" is too short for its image data!\n", name.c_str());
    return nullptr;
  }
  texture->width = static_cast<int32_t>(width);
  texture->height = static_cast<int32_t>(height);
  texture->mipmapCount = static_cast<int32_t>(std::min<uint32_t>(mipmapCount, INT32_MAX));

  // The size the linear-size field gives is only an estimate of the mip chain (too small for
  // the last levels of a small DXT1 image, zero in some writers), so at least the bytes the
  // chain itself needs are read, and never more than the file holds.
  const int32_t statedLevels = std::max<int32_t>(texture->mipmapCount, 1);
  // The cap also keeps the shifts below in range: the largest accepted side has 31 levels, so no
  // shift passes 30, however many levels the file states.
  const int32_t levels = std::min(statedLevels, fullChainLevels(width, height));
  uint64_t chainBytes = 0;
  for (int32_t level = 0; level < levels; ++level) {
    chainBytes += ddsLevelBytes(static_cast<int64_t>(width >> level),
                                static_cast<int64_t>(height >> level), texture->blockBytes);
  }
  // Held in 64 bits, because a large linear size times 4 and then 6 can pass the 32-bit range.
  uint64_t statedBytes = linearSize;
  if (mipmapCount >= 2) {
    statedBytes *= texture->blockBytes == 8 ? 2u : 4u;
  }
  if (texture->cubeMap) {
    statedBytes *= 6u;
  }
  const long fileBytes = file.size();
  // The data starts at byte 128; a file no longer than that has nothing available.
  const uint64_t available = fileBytes > static_cast<long>(MagicBytes + HeaderBytes)
                                 ? static_cast<uint64_t>(fileBytes) - (MagicBytes + HeaderBytes)
                                 : 0;
  // A 4 by 4 DXT1 image with 3 levels and a linear size of 8 states 16 bytes, but its chain needs
  // 24, so 24 are read if the file has them.
  const uint64_t wanted = std::min(std::max(statedBytes, chainBytes), available);
  const uint64_t firstLevel = ddsLevelBytes(width, height, texture->blockBytes);
  if (wanted < firstLevel) {
    logError("The file \"%s\" is too short for its image data!\n", name.c_str());
    return nullptr;
  }
  texture->data.resize(static_cast<std::size_t>(wanted));
  // Cut down to the bytes really read, so the level count below never includes unread data.
  texture->data.resize(file.read(texture->data.data(), 1, texture->data.size()));

  uint64_t offset = 0;
  for (int32_t level = 0; level < levels; ++level) {
    const uint64_t bytes =
        ddsLevelBytes(static_cast<int64_t>(width >> level), static_cast<int64_t>(height >> level),
                      texture->blockBytes);
    // Stopping at the first level that does not fit keeps the count an unbroken run from level 0.
    // With 20 bytes, levels ending at 8, 16 and 24 give 2.
    if (offset + bytes > texture->data.size()) {
      break;
    }
    offset += bytes;
    texture->completeLevels = level + 1;
  }
  // A short read can still lose level 0 after the size check has passed.
  if (texture->completeLevels == 0) {
    logError("The file \"%s\" is too short for its image data!\n", name.c_str());
    return nullptr;
  }
  // Compared with the stated count, so a file stating more levels than its size allows is also
  // reported.
  if (texture->completeLevels < statedLevels) {
    logError("Warning: %s holds %d of its %d mipmap levels.\n", name.c_str(),
             texture->completeLevels, statedLevels);
  }
  return texture;
}
