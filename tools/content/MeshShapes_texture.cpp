// Shapes: placing a mesh's texture coordinates on part of a shared picture.
#include <algorithm>

#include "MeshShapes.h"

// Measures the range the mesh now uses, then maps it linearly onto the region. With u from 2 to 6
// and a region from 0.5 to 1, u = 3 lands on 0.625.
void fitTextureRegion(MeshBuilder& mesh, float u0, float v0, float u1, float v1) {
  float minU = 1e9f;
  float minV = 1e9f;
  float maxU = -1e9f;
  float maxV = -1e9f;
  for (const MeshVertex& vertex : mesh.vertices()) {
    minU = std::min(minU, vertex.u);
    minV = std::min(minV, vertex.v);
    maxU = std::max(maxU, vertex.u);
    maxV = std::max(maxV, vertex.v);
  }
  // A mesh with no spread on an axis would divide by zero; a span of 1 puts it all at the region's
  // first edge.
  const float spanU = maxU > minU ? maxU - minU : 1.0f;
  const float spanV = maxV > minV ? maxV - minV : 1.0f;
  mesh.editVertices([&](MeshVertex& vertex) {
    vertex.u = u0 + (vertex.u - minU) / spanU * (u1 - u0);
    vertex.v = v0 + (vertex.v - minV) / spanV * (v1 - v0);
  });
}

void pinTexture(MeshBuilder& mesh, float u, float v) {
  mesh.editVertices([&](MeshVertex& vertex) {
    vertex.u = u;
    vertex.v = v;
  });
}
