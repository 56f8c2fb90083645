// Mesh: bounds, vertex access and the texture-coordinate and scale changes.
#include "assets/Mesh.h"

#include <cstring>

#include "core/Log.h"

// Strip attributes are copied out of the interleaved vertex bytes, while texture and scale changes
// go to separate storage: strip coordinates into their own array, .obj data in place.
Vector3 Mesh::stripVector(int32_t vertex, std::size_t offset) const {
  std::array<float, 3> values{};
  // Vertex 2 at stride 32 and offset 12 starts at byte 76; copying bytes avoids reading floats
  // through a cast pointer.
  std::memcpy(values.data(),
              vertexData_.data() +
                  static_cast<std::size_t>(vertex) * static_cast<std::size_t>(stride_) + offset,
              sizeof values);
  return {values[0], values[1], values[2]};
}

TexCoord Mesh::stripTexCoord(int32_t vertex) const {
  TexCoord values{};
  std::memcpy(values.data(),
              vertexData_.data() +
                  static_cast<std::size_t>(vertex) * static_cast<std::size_t>(stride_) +
                  TexCoordOffset,
              sizeof values);
  return values;
}

void Mesh::transformTexCoords(float scaleU, float offsetU, float scaleV, float offsetV) {
  if (groups_.empty()) {
    logError("Error: Mesh::transformTexCoords() only supported for strip meshes\n");
    return;
  }
  transformedTexCoords_.resize(static_cast<std::size_t>(stripVertexCount_) * 2);
  for (int32_t vertex = 0; vertex < stripVertexCount_; ++vertex) {
    // Starting from the file's value keeps calls independent: u = 0.5 with scale 2 and offset 1
    // gives 2 every time.
    const TexCoord original = stripTexCoord(vertex);
    transformedTexCoords_[static_cast<std::size_t>(vertex) * 2] = original[0] * scaleU + offsetU;
    transformedTexCoords_[static_cast<std::size_t>(vertex) * 2 + 1] =
        original[1] * scaleV + offsetV;
  }
}

void Mesh::transformObjTexCoords(float scaleU, float offsetU, float scaleV, float offsetV) {
  for (TexCoord& coordinate : objTexCoords_) {
    // The result replaces its input, so scaling by 2 twice gives 4.
    coordinate = {scaleU * coordinate[0] + offsetU, scaleV * coordinate[1] + offsetV};
  }
}

void Mesh::scale(float scaleX, float scaleY, float scaleZ) {
  for (Vector3& position : objPositions_) {
    position = {position.x * scaleX, position.y * scaleY, position.z * scaleZ};
  }
  // intersectRay tests this box before the triangles, so it must follow the positions; a negative
  // factor would put low above high.
  boundsMin_ = {boundsMin_.x * scaleX, boundsMin_.y * scaleY, boundsMin_.z * scaleZ};
  boundsMax_ = {boundsMax_.x * scaleX, boundsMax_.y * scaleY, boundsMax_.z * scaleZ};
}
