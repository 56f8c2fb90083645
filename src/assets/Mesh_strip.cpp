// Mesh: reading binary .strip files.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "assets/Mesh.h"
#include "core/FileHandle.h"
#include "core/Log.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr int32_t StrideByFormat[3] = {56, 32, 36};

// The file with the count of bytes it still holds, measured once when it is opened: every count
// in a .strip file is checked against it before anything is allocated, and asking the system
// for the size and the position at each check would cost two calls each time.
class StripFile {
 public:
  explicit StripFile(FileHandle& file) : file_(file) {
    const long size = file.size();
    bytesLeft_ = size > 0 ? static_cast<uint64_t>(size) : 0;
  }

  // Reads exactly that many bytes; false when the file holds fewer.
  bool read(void* bytes, std::size_t count) {
    const std::size_t got = file_.read(bytes, 1, count);
    bytesLeft_ -= std::min<uint64_t>(got, bytesLeft_);
    return got == count;
  }

  uint64_t bytesLeft() const { return bytesLeft_; }

 private:
  FileHandle& file_;
  uint64_t bytesLeft_ = 0;
};

std::optional<uint32_t> readUnsigned(StripFile& file) {
  uint8_t bytes[4] = {};
  if (!file.read(bytes, 4)) {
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

// The three floats at a byte offset of the vertex data, as the file stores them.
Vector3 vectorAt(const uint8_t* bytes) {
  float values[3];
  std::memcpy(values, bytes, sizeof values);
  return {values[0], values[1], values[2]};
}

bool reportTruncated(const std::string& name) {
  logError("Error: .strip file %s is shorter than its counts say\n", name.c_str());
  return false;
}

// Reads the groups into the list; false at the first fault, after its log line, with the groups
// before it kept.
bool readGroups(StripFile& file, uint32_t groupCount, uint32_t vertexCount, const std::string& name,
                std::vector<PrimitiveGroup>& groups) {
  groups.reserve(groupCount);
  std::vector<uint8_t> indexBytes;
  for (uint32_t group = 0; group < groupCount; ++group) {
    auto code = readUnsigned(file);
    auto indexCount = readUnsigned(file);
    if (!code || !indexCount || static_cast<uint64_t>(*indexCount) * 2u > file.bytesLeft()) {
      return reportTruncated(name);
    }
    PrimitiveGroup primitive;
    primitive.kind = primitiveKind(*code);
    primitive.indices.resize(*indexCount);
    // The group's indices come in one read; each is two bytes, low byte first.
    indexBytes.resize(static_cast<std::size_t>(*indexCount) * 2u);
    if (!file.read(indexBytes.data(), indexBytes.size())) {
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
    groups.push_back(std::move(primitive));
  }
  return true;
}

float squaredLength(const Vector3& v) {
  return v.x * v.x + v.y * v.y + v.z * v.z;
}

// Bends the normal of the vertex whose bytes start there (see bendNormalsOutward). The vertex
// bytes are read and written in place, and the products are written out as dot and length make
// them, so every normal comes out as it did through them.
void bendNormal(uint8_t* vertex, const Vector3& centre) {
  const Vector3 offset = vectorAt(vertex + Mesh::PositionOffset) - centre;
  const float distance = std::sqrt(squaredLength(offset));
  if (!(distance > 0.0f)) {
    return;
  }
  Vector3 normal = vectorAt(vertex + Mesh::NormalOffset) + offset * (1.0f / (4.0f * distance));
  const float normalLength = std::sqrt(squaredLength(normal));
  if (normalLength > 0.0f) {
    normal = normal * (1.0f / normalLength);
  }
  const float values[3] = {normal.x, normal.y, normal.z};
  std::memcpy(vertex + Mesh::NormalOffset, values, sizeof values);
}

#if defined(__SSE2__)
// Bends the normals of the four vertices whose bytes start there, one per lane, through the same
// steps as bendNormal in the same order; each step rounds as its single form does, so every
// normal comes out as bendNormal makes it, bit for bit but for which NaN a NaN is. Its two roots
// and two divisions a vertex are what loading a mesh waits on, and here four vertices share each
// of them. Every vertex must hold at least 32 bytes: each is taken as its first and second 16.
void bendFourNormals(uint8_t* vertices, std::size_t stride, const Vector3& centre) {
  uint8_t* const vertex[4] = {vertices, vertices + stride, vertices + 2 * stride,
                              vertices + 3 * stride};
  // Position x y z and normal x, then normal y z and what follows, of each vertex; turned
  // around, each register holds one of them for all four.
  __m128 first[4];
  __m128 second[4];
  for (int lane = 0; lane < 4; ++lane) {
    first[lane] = _mm_loadu_ps(reinterpret_cast<const float*>(vertex[lane] + Mesh::PositionOffset));
    second[lane] =
        _mm_loadu_ps(reinterpret_cast<const float*>(vertex[lane] + Mesh::NormalOffset + 4));
  }
  _MM_TRANSPOSE4_PS(first[0], first[1], first[2], first[3]);
  _MM_TRANSPOSE4_PS(second[0], second[1], second[2], second[3]);
  const __m128 zero = _mm_setzero_ps();
  const __m128 offsetX = _mm_sub_ps(first[0], _mm_set1_ps(centre.x));
  const __m128 offsetY = _mm_sub_ps(first[1], _mm_set1_ps(centre.y));
  const __m128 offsetZ = _mm_sub_ps(first[2], _mm_set1_ps(centre.z));
  const __m128 distance =
      _mm_sqrt_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(offsetX, offsetX), _mm_mul_ps(offsetY, offsetY)),
                             _mm_mul_ps(offsetZ, offsetZ)));
  const __m128 bends = _mm_cmpgt_ps(distance, zero);  // false for 0 and for NaN
  const __m128 pull = _mm_div_ps(_mm_set1_ps(1.0f), _mm_mul_ps(_mm_set1_ps(4.0f), distance));
  const __m128 normalX = _mm_add_ps(first[3], _mm_mul_ps(offsetX, pull));
  const __m128 normalY = _mm_add_ps(second[0], _mm_mul_ps(offsetY, pull));
  const __m128 normalZ = _mm_add_ps(second[1], _mm_mul_ps(offsetZ, pull));
  const __m128 length =
      _mm_sqrt_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(normalX, normalX), _mm_mul_ps(normalY, normalY)),
                             _mm_mul_ps(normalZ, normalZ)));
  const __m128 scales = _mm_cmpgt_ps(length, zero);
  const __m128 inverse = _mm_div_ps(_mm_set1_ps(1.0f), length);
  // A lane keeps what it had where its step does not apply, as bendNormal returns early or
  // leaves the normal unscaled.
  const auto pick = [](__m128 mask, __m128 chosen, __m128 kept) {
    return _mm_or_ps(_mm_and_ps(mask, chosen), _mm_andnot_ps(mask, kept));
  };
  const auto finish = [&](__m128 bent, __m128 stored) {
    return pick(bends, pick(scales, _mm_mul_ps(bent, inverse), bent), stored);
  };
  alignas(16) float results[3][4];
  _mm_store_ps(results[0], finish(normalX, first[3]));
  _mm_store_ps(results[1], finish(normalY, second[0]));
  _mm_store_ps(results[2], finish(normalZ, second[1]));
  for (int lane = 0; lane < 4; ++lane) {
    const float normal[3] = {results[0][lane], results[1][lane], results[2][lane]};
    std::memcpy(vertex[lane] + Mesh::NormalOffset, normal, sizeof normal);
  }
}
#endif

}  // namespace

// Normals are bent a quarter of the way toward the direction from the mesh's centre, which
// rounds the shading of the blocky meshes; pipes keep their stored normals so their runs join
// without a seam.
void Mesh::bendNormalsOutward() {
  const Vector3 centre = (boundsMin_ + boundsMax_) * 0.5f;
  const auto stride = static_cast<std::size_t>(stride_);
  uint8_t* vertex = vertexData_.data();
  int32_t index = 0;
#if defined(__SSE2__)
  for (; index + 4 <= stripVertexCount_; index += 4, vertex += 4 * stride) {
    bendFourNormals(vertex, stride, centre);
  }
#endif
  for (; index < stripVertexCount_; ++index, vertex += stride) {
    bendNormal(vertex, centre);
  }
}

// A strip's odd triangles are taken by GL as (n + 1, n, n + 2) and a fan's as (0, n + 1, n + 2);
// listing the corners in the same order keeps every triangle facing, and blending over the
// ones before it, as the groups drawn one by one did.
void Mesh::gatherTriangles() {
  // Room for every triangle of every group; each is written in its place and kept by moving on
  // past it, so a dropped one costs no guess.
  std::size_t most = 0;
  for (const PrimitiveGroup& group : groups_) {
    const std::size_t count = group.indices.size();
    if (group.kind == PrimitiveKind::Triangles) {
      most += count - count % 3;
    } else if (count >= 3) {
      most += 3 * (count - 2);
    }
  }
  triangleIndices_.resize(most);
  uint16_t* out = triangleIndices_.data();
  auto add = [&out](uint16_t first, uint16_t second, uint16_t third) {
    out[0] = first;
    out[1] = second;
    out[2] = third;
    out += first == second || second == third || first == third ? 0 : 3;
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
  triangleIndices_.resize(static_cast<std::size_t>(out - triangleIndices_.data()));
}

bool Mesh::loadStrips(std::string_view path, bool shaderEffects) {
  const std::string name(path);
  FileHandle opened;
  if (!opened.openRead(path, FileLocation::GameFolder, true)) {
    logError("Error opening \"%s\"\n", name.c_str());
    return false;
  }
  StripFile file(opened);
  // The strips of a file read earlier into this mesh go first: their groups would index past
  // the new vertices, and the new stride would walk past the old vertex data.
  groups_.clear();
  triangleIndices_.clear();
  vertexData_.clear();
  transformedTexCoords_.clear();
  stripVertexCount_ = 0;
  uint8_t start[4] = {};
  if (!file.read(start, 4)) {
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
  if (vertexBytes > file.bytesLeft()) {
    return reportTruncated(name);
  }
  vertexData_.assign(static_cast<std::size_t>(vertexBytes), 0);
  if (!file.read(vertexData_.data(), vertexData_.size())) {
    return reportTruncated(name);
  }
  stripVertexCount_ = static_cast<int32_t>(vertexCount);
  // The box grows in locals: the vertex bytes might alias the members, which would then be
  // written back at every vertex.
  Vector3 low = boundsMin_;
  Vector3 high = boundsMax_;
  for (std::size_t at = PositionOffset; at < vertexData_.size();
       at += static_cast<std::size_t>(stride_)) {
    extendBox(low, high, vectorAt(vertexData_.data() + at));
  }
  boundsMin_ = low;
  boundsMax_ = high;
  if (!shaderEffects && name.find("pipes") == std::string::npos) {
    bendNormalsOutward();
  }

  if (static_cast<uint64_t>(*groupCount) * 8u > file.bytesLeft()) {
    return reportTruncated(name);
  }
  // Groups read before a fault stay, and are drawn, as they are.
  const bool complete = readGroups(file, *groupCount, vertexCount, name, groups_);
  gatherTriangles();
  return complete;
}
