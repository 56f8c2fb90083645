// Reads the input as a binary .strip mesh and recomputes its texture coordinates, which walks
// every vertex the file declared.
#include "FuzzInput.h"
#include "assets/Mesh.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  prepareFuzzProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = writeFuzzInput(data, size, "mesh.strip");
  Mesh mesh;
  if (mesh.loadStrips(path)) {
    mesh.transformTexCoords(2.0f, 0.5f, 2.0f, 0.5f);
  }
  return 0;
}
