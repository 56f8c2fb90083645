// Reads the input as the asset library file and looks up one name of each kind.
#include "FuzzInput.h"
#include "assets/AssetLibrary.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  prepareFuzzProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = writeFuzzInput(data, size, "assetLibrary.txt");
  AssetLibrary library;
  library.load(path);
  library.findMesh("gear");
  library.findTexture("wood");
  library.findMaterial("brass");
  library.findAnimation("lift");
  return 0;
}
