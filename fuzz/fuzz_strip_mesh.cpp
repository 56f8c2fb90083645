// Reads the input as a binary .strip mesh into a mesh that already holds another one (as a
// MODEL block with two MESH lines does) and checks what drawing would hand to GL: every group
// index below the vertex count and every vertex inside the vertex data. Then recomputes its
// texture coordinates, which walks every vertex the file declared.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "FuzzInput.h"
#include "assets/Mesh.h"
#include "assets/StripWriter.h"

namespace {

// Eight vertices of format 1 in one strip that uses all of them.
std::vector<uint8_t> earlierMesh() {
  std::vector<StripVertex> vertices(8);
  StripGroup strip{1, {0, 1, 2, 3, 4, 5, 6, 7}};
  return encodeStripFile(1, true, vertices, {strip});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  prepareFuzzProcess();
  const std::vector<uint8_t> bytes = earlierMesh();
  writeFuzzInput(bytes.data(), bytes.size(), "earlier.strip");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = writeFuzzInput(data, size, "mesh.strip");
  Mesh mesh;
  if (!mesh.loadStrips(fuzzFolder() + "earlier.strip")) {
    std::abort();
  }
  const bool loaded = mesh.loadStrips(path);
  const auto vertexCount = static_cast<std::size_t>(mesh.stripVertexCount());
  if (mesh.vertexData().size() < vertexCount * static_cast<std::size_t>(mesh.stride())) {
    std::fprintf(stderr, "%zu strip vertices of %d bytes in %zu bytes of vertex data\n",
                 vertexCount, mesh.stride(), mesh.vertexData().size());
    std::abort();
  }
  for (const PrimitiveGroup& group : mesh.groups()) {
    for (uint16_t index : group.indices) {
      if (index >= vertexCount) {
        std::fprintf(stderr, "a group indexes vertex %u of %zu\n", index, vertexCount);
        std::abort();
      }
    }
  }
  if (loaded) {
    mesh.transformTexCoords(2.0f, 0.5f, 2.0f, 0.5f);
  }
  return 0;
}
