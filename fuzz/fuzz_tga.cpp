// Reads the input as a TGA texture image, the step before any GL upload, and checks that the
// pixels hold exactly the rows GL will read for the stated size and depth.
#include <cstdio>
#include <cstdlib>

#include "FuzzInput.h"
#include "assets/TgaImage.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  prepareFuzzProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = writeFuzzInput(data, size, "image.tga");
  const auto image = readTgaImage(path);
  if (!image) {
    return 0;
  }
  const TgaHeader& header = image->header;
  const uint64_t expected = static_cast<uint64_t>(header.width) *
                            static_cast<uint64_t>(header.height) *
                            static_cast<uint64_t>(header.bitsPerPixel / 8);
  if (!header.supported() || image->pixels.size() != expected) {
    std::fprintf(stderr, "TGA of %dx%d at %d bits holds %zu pixel bytes\n", header.width,
                 header.height, header.bitsPerPixel, image->pixels.size());
    std::abort();
  }
  return 0;
}
