#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// The block compressions a DDS file may use; the upload maps them to GL's S3TC formats.
enum class DxtCompression { Dxt1, Dxt3, Dxt5 };

// A DXT-compressed image read from a DDS file, kept only while its GL texture is made.
struct DdsTextureData {
  int32_t width = 0;   // pixels of level 0
  int32_t height = 0;  // pixels of level 0
  DxtCompression compression = DxtCompression::Dxt1;
  int32_t blockBytes = 0;   // bytes per 4x4 block: 8 for DXT1, 16 for DXT3 and DXT5
  int32_t mipmapCount = 0;  // as the file states it; 0 means one level
  // Levels of the first face that lie wholly inside the data, at most the stated count.
  int32_t completeLevels = 0;
  bool cubeMap = false;
  std::vector<uint8_t> data;  // the compressed levels, level 0 first
};

// The bytes one compressed level takes: ((width + 3) / 4) * ((height + 3) / 4) * block bytes,
// with width and height taken as at least 1.
uint64_t ddsLevelBytes(int64_t width, int64_t height, int32_t blockBytes);

// Reads a DDS file compressed with DXT1, DXT3 or DXT5. On failure logs why (missing file, not a
// DDS file, a volume texture, another compression, data shorter than the first level) and
// returns null.
std::unique_ptr<DdsTextureData> loadDDSTextureFile(std::string_view path);
