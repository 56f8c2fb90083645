// Reads the input as a TGA texture image, the step before any GL upload.
#include "FuzzInput.h"
#include "assets/TgaImage.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  prepareFuzzProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = writeFuzzInput(data, size, "image.tga");
  readTgaImage(path);
  return 0;
}
