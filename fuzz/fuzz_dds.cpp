// Reads the input as a DDS texture image, the step before any GL upload.
#include "FuzzInput.h"
#include "assets/DdsTexture.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  prepareFuzzProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = writeFuzzInput(data, size, "image.dds");
  loadDDSTextureFile(path);
  return 0;
}
