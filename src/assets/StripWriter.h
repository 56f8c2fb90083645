#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "math/Vector3.h"

// One vertex as a .strip file stores it; a format keeps only the fields it has.
struct StripVertex {
  Vector3 position;
  Vector3 normal;
  std::array<float, 2> texCoord{};
  std::array<uint8_t, 4> colour = {255, 255, 255, 255};  // format 2 only
};

// One group as a .strip file stores it: type code 0 triangles, 2 fan, anything else strip.
struct StripGroup {
  uint32_t typeCode = 0;
  std::vector<uint16_t> indices;
};

// The bytes of a .strip file holding the vertices and groups in the vertex format (0, 1 or 2),
// with the "STR" header or, for format 0 only, without it. The tools and the tests write meshes
// with it.
std::vector<uint8_t> encodeStripFile(int32_t vertexFormat, bool withHeader,
                                     const std::vector<StripVertex>& vertices,
                                     const std::vector<StripGroup>& groups);
