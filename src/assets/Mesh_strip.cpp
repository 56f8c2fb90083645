// Mesh: reading binary .strip files.
#include <cmath>
#include <cstring>
#include <string>

#include "assets/Mesh.h"
#include "assets/RenderHook.h"
#include "core/FileHandle.h"
#include "core/Log.h"

namespace {

constexpr int32_t StrideByFormat[3] = {56, 32, 36};

std::optional<uint32_t> readUnsigned(FileHandle& file) {
  uint8_t bytes[4] = {};
  if (file.read(bytes, 1, 4) != 4) {
    return std::nullopt;
  }
  return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
         (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

// The file's group code: 0 triangles, 2 a fan, anything else a strip.
PrimitiveKind primitiveKind(uint32_t code) {
  if (code == 0) {
    return PrimitiveKind::Triangles;
  }
  if (code == 2) {
    return PrimitiveKind::TriangleFan;
  }
  return PrimitiveKind::TriangleStrip;
}

// The bytes left between the read position and the end of the file.
uint64_t bytesLeft(const FileHandle& file) {
  const long size = file.size();
  const long position = file.tell();
  return size > position && position >= 0 ? static_cast<uint64_t>(size - position) : 0;
}

bool reportTruncated(const std::string& name) {
  logError("Error: .strip file %s is shorter than its counts say\n", name.c_str());
  return false;
}

}  // namespace

// Normals are bent a quarter of the way toward the direction from the mesh's centre, which
// rounds the shading of the blocky meshes; pipes keep their stored normals so their runs join
// without a seam.
void Mesh::bendNormalsOutward() {
  const Vector3 centre = (boundsMin_ + boundsMax_) * 0.5f;
  for (int32_t vertex = 0; vertex < stripVertexCount_; ++vertex) {
    const Vector3 offset = stripPosition(vertex) - centre;
    const float distance = std::sqrt(dot(offset, offset));
    if (!(distance > 0.0f)) {
      continue;
    }
    Vector3 normal = stripNormal(vertex) + offset * (1.0f / (4.0f * distance));
    const float normalLength = length(normal);
    if (normalLength > 0.0f) {
      normal = normal * (1.0f / normalLength);
    }
    const float values[3] = {normal.x, normal.y, normal.z};
    std::memcpy(vertexData_.data() +
                    static_cast<std::size_t>(vertex) * static_cast<std::size_t>(stride_) +
                    NormalOffset,
                values, sizeof values);
  }
}

bool Mesh::readGroups(FileHandle& file, uint32_t groupCount, uint32_t vertexCount,
                      const std::string& name) {
  groups_.reserve(groupCount);
  std::vector<uint8_t> indexBytes;
  for (uint32_t group = 0; group < groupCount; ++group) {
    auto code = readUnsigned(file);
    auto indexCount = readUnsigned(file);
    if (!code || !indexCount || static_cast<uint64_t>(*indexCount) * 2u > bytesLeft(file)) {
      return reportTruncated(name);
    }
    PrimitiveGroup primitive;
    primitive.kind = primitiveKind(*code);
    primitive.indices.resize(*indexCount);
    // The group's indices come in one read; each is two bytes, low byte first.
    indexBytes.resize(static_cast<std::size_t>(*indexCount) * 2u);
    if (file.read(indexBytes.data(), 1, indexBytes.size()) != indexBytes.size()) {
      return reportTruncated(name);
    }
    for (std::size_t slot = 0; slot < primitive.indices.size(); ++slot) {
      uint16_t& index = primitive.indices[slot];
      index = static_cast<uint16_t>(indexBytes[2 * slot] | (indexBytes[2 * slot + 1] << 8));
      if (index >= vertexCount) {
        logError("Error: .strip file %s indexes vertex %u of %u\n", name.c_str(),
                 static_cast<unsigned int>(index), static_cast<unsigned int>(vertexCount));
        return false;
      }
    }
    groups_.push_back(std::move(primitive));
  }
  return true;
}

// A strip's odd triangles are taken by GL as (n + 1, n, n + 2) and a fan's as (0, n + 1, n + 2);
// listing the corners in the same order keeps every triangle facing, and blending over the
// ones before it, as the groups drawn one by one did.
void Mesh::gatherTriangles() {
  triangleIndices_.clear();
  auto add = [this](uint16_t first, uint16_t second, uint16_t third) {
    if (first == second || second == third || first == third) {
      return;
    }
    triangleIndices_.insert(triangleIndices_.end(), {first, second, third});
  };
  for (const PrimitiveGroup& group : groups_) {
    const std::vector<uint16_t>& at = group.indices;
    const std::size_t count = at.size();
    switch (group.kind) {
      case PrimitiveKind::Triangles:
        for (std::size_t corner = 0; corner + 2 < count; corner += 3) {
          add(at[corner], at[corner + 1], at[corner + 2]);
        }
        break;
      case PrimitiveKind::TriangleStrip:
        for (std::size_t corner = 0; corner + 2 < count; ++corner) {
          if (corner % 2 == 0) {
            add(at[corner], at[corner + 1], at[corner + 2]);
          } else {
            add(at[corner + 1], at[corner], at[corner + 2]);
          }
        }
        break;
      case PrimitiveKind::TriangleFan:
        for (std::size_t corner = 1; corner + 1 < count; ++corner) {
          add(at[0], at[corner], at[corner + 1]);
        }
        break;
    }
  }
}

bool Mesh::loadStrips(std::string_view path) {
  const std::string name(path);
  FileHandle file;
  if (!file.openRead(path, FileLocation::GameFolder, true)) {
    logError("Error opening \"%s\"\n", name.c_str());
    return false;
  }
  // The strips of a file read earlier into this mesh go first: their groups would index past
  // the new vertices, and the new stride would walk past the old vertex data.
  groups_.clear();
  triangleIndices_.clear();
  vertexData_.clear();
  transformedTexCoords_.clear();
  stripVertexCount_ = 0;
  uint8_t start[4] = {};
  if (file.read(start, 1, 4) != 4) {
    return reportTruncated(name);
  }
  uint32_t vertexCount = 0;
  if (start[0] == 'S' && start[1] == 'T' && start[2] == 'R') {
    if (start[3] > 2) {
      logError("Unsupported vertex format in Mesh::loadStrips\n");
      return false;
    }
    vertexFormat_ = start[3];
    auto count = readUnsigned(file);
    if (!count) {
      return reportTruncated(name);
    }
    vertexCount = *count;
  } else {
    vertexFormat_ = 0;
    vertexCount = static_cast<uint32_t>(start[0]) | (static_cast<uint32_t>(start[1]) << 8) |
                  (static_cast<uint32_t>(start[2]) << 16) | (static_cast<uint32_t>(start[3]) << 24);
  }
  stride_ = StrideByFormat[vertexFormat_];
  auto groupCount = readUnsigned(file);
  if (!groupCount) {
    return reportTruncated(name);
  }
  // Every count is measured against the bytes the file still holds before anything is
  // allocated, so a hostile count cannot ask for more memory than the file's own size.
  const uint64_t vertexBytes = static_cast<uint64_t>(vertexCount) * static_cast<uint64_t>(stride_);
  if (vertexBytes > bytesLeft(file)) {
    return reportTruncated(name);
  }
  vertexData_.assign(static_cast<std::size_t>(vertexBytes), 0);
  if (file.read(vertexData_.data(), 1, vertexData_.size()) != vertexData_.size()) {
    return reportTruncated(name);
  }
  stripVertexCount_ = static_cast<int32_t>(vertexCount);
  for (int32_t vertex = 0; vertex < stripVertexCount_; ++vertex) {
    extendBounds(stripPosition(vertex));
  }
  if (!shaderEffectsOn() && name.find("pipes") == std::string::npos) {
    bendNormalsOutward();
  }

  if (static_cast<uint64_t>(*groupCount) * 8u > bytesLeft(file)) {
    return reportTruncated(name);
  }
  // Groups read before a fault stay, and are drawn, as they are.
  const bool complete = readGroups(file, *groupCount, vertexCount, name);
  gatherTriangles();
  return complete;
}
