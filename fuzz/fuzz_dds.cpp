// Reads the input as a DDS texture image, the step before any GL upload, and checks what the
// upload would hand to GL: every complete level lies inside the data read, and its size fits
// GL's signed size.
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "FuzzInput.h"
#include "assets/DdsTexture.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  prepareFuzzProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = writeFuzzInput(data, size, "image.dds");
  const auto dds = loadDDSTextureFile(path);
  if (!dds) {
    return 0;
  }
  uint64_t offset = 0;
  int64_t width = dds->width;
  int64_t height = dds->height;
  for (int32_t level = 0; level < dds->completeLevels; ++level) {
    const uint64_t bytes = ddsLevelBytes(width, height, dds->blockBytes);
    offset += bytes;
    if (offset > dds->data.size() || bytes > std::numeric_limits<int32_t>::max()) {
      std::fprintf(stderr, "DDS level %d of %llu bytes ends past the %zu bytes read\n", level,
                   static_cast<unsigned long long>(bytes), dds->data.size());
      std::abort();
    }
    width = width > 1 ? width / 2 : 1;
    height = height > 1 ? height / 2 : 1;
  }
  return 0;
}
