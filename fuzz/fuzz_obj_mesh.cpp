// Reads the input as a Wavefront .obj mesh and casts a picking ray and a scale over it, which
// follow every face index the file gave.
#include "FuzzInput.h"
#include "assets/Mesh.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  prepareFuzzProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = writeFuzzInput(data, size, "mesh.obj");
  Mesh mesh;
  mesh.loadObj(path);
  TexCoord hit{};
  mesh.intersectRay(Vector3{0.1f, 0.2f, -10.0f}, Vector3{0.0f, 0.0f, 1.0f}, &hit);
  mesh.transformObjTexCoords(1.0f, 0.5f, 1.0f, 0.5f);
  mesh.scale(2.0f, 2.0f, 2.0f);
  return 0;
}
