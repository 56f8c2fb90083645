#pragma once

#include <filesystem>
#include <fstream>
#include <vector>

#include "assets/Mesh.h"
#include "assets/StripWriter.h"

// Writes a box from -half to +half as a .strip file at the path and reads it into the mesh.
inline bool loadBoxMesh(const std::filesystem::path& path, float half, Mesh& mesh) {
  std::vector<StripVertex> vertices;
  for (int corner = 0; corner < 8; ++corner) {
    StripVertex vertex;
    vertex.position = {(corner & 1) ? half : -half, (corner & 2) ? half : -half,
                       (corner & 4) ? half : -half};
    vertex.normal = {0, 0, 1};
    vertices.push_back(vertex);
  }
  const std::vector<StripGroup> groups{{0, {0, 1, 3, 0, 3, 2, 4, 5, 7, 4, 7, 6}}};
  const std::vector<uint8_t> bytes = encodeStripFile(0, true, vertices, groups);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return mesh.loadStrips(path.string());
}
