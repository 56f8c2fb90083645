#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "assets/Asset.h"
#include "math/Vector3.h"

class TokenReader;

// How a primitive group's indices make triangles: every three, a strip, or a fan around the
// first. Drawing maps it to GL's primitive; the reader and the picking never need GL.
enum class PrimitiveKind { Triangles, TriangleStrip, TriangleFan };

// One indexed draw call of a strip mesh.
struct PrimitiveGroup {
  PrimitiveKind kind = PrimitiveKind::Triangles;
  std::vector<uint16_t> indices;  // every one below the mesh's strip vertex count
};

// One triangle of an .obj mesh: zero-based indices into the .obj arrays.
struct ObjFace {
  std::array<uint16_t, 3> positions{};
  std::array<uint16_t, 3> normals{};
  std::array<uint16_t, 3> texCoords{};
};

// A texture coordinate u, v.
using TexCoord = std::array<float, 2>;

// A named piece of static geometry from a binary .strip file (drawn) or a Wavefront .obj file
// (picked and scaled, never drawn).
class Mesh : public Asset {
 public:
  // Reads an .obj file into the .obj arrays; false, with a log line, when it cannot be opened or
  // holds data the reader does not take (what was read stays in the mesh).
  bool loadObj(std::string_view path);

  // Reads a .strip file into the strip fields; false, with a log line, when it cannot be opened,
  // has an unknown vertex format, is shorter than its counts say or indexes past its vertices
  // (what was read before the fault stays in the mesh). Strips of a file read earlier into the
  // mesh are dropped once the file opens. Unless the shader effects are on, the normals are
  // bent outward, but for meshes under a "pipes" folder.
  bool loadStrips(std::string_view path, bool shaderEffects = false);

  // Draws the strip geometry with the caller's GL state; a mesh without primitive groups is
  // only reported ("Strip files preferred").
  void draw() const;

  // Recomputes the drawn texture coordinates from the file's: s' = s * su + ou, t' = t * sv + ov.
  // Calls do not accumulate. Logs and changes nothing on a mesh without primitive groups.
  void transformTexCoords(float scaleU, float offsetU, float scaleV, float offsetV);

  // Changes the .obj texture coordinates in place: u' = su * u + ou, v' = sv * v + ov.
  void transformObjTexCoords(float scaleU, float offsetU, float scaleV, float offsetV);

  // Multiplies every .obj position and both bounding-box corners component by component.
  void scale(float scaleX, float scaleY, float scaleZ);

  // The ray parameter t of the nearest front-facing triangle hit at or beyond the origin (the
  // hit is origin + t * direction), or -1.0 when nothing is hit. On a hit the output, when given,
  // receives the texture coordinates at the hit point.
  float intersectRay(const Vector3& origin, const Vector3& direction,
                     TexCoord* hitTexCoord = nullptr) const;

  // 0, 1 or 2, from the strip file's header.
  int32_t vertexFormat() const { return vertexFormat_; }
  // Set by the first "vt" and "vn" lines of the .obj file being read.
  bool objHasTexCoords() const { return objHasTexCoords_; }
  bool objHasNormals() const { return objHasNormals_; }
  // The box around every position read from either format.
  const Vector3& boundsMin() const { return boundsMin_; }
  const Vector3& boundsMax() const { return boundsMax_; }
  // The .obj arrays; every face index points inside them.
  const std::vector<Vector3>& objPositions() const { return objPositions_; }
  const std::vector<ObjFace>& objFaces() const { return objFaces_; }
  const std::vector<TexCoord>& objTexCoords() const { return objTexCoords_; }
  const std::vector<Vector3>& objNormals() const { return objNormals_; }
  // Two floats per strip vertex once transformTexCoords has run, else empty.
  const std::vector<float>& transformedTexCoords() const { return transformedTexCoords_; }
  // The strip vertices and the groups that index them.
  int32_t stripVertexCount() const { return stripVertexCount_; }
  const std::vector<PrimitiveGroup>& groups() const { return groups_; }
  // Every group's triangles in file order as one list, three indices each, corners in the
  // order GL takes them from the strips and fans; triangles with a repeated corner are left
  // out. Drawing it is one call instead of one per group.
  const std::vector<uint16_t>& triangleIndices() const { return triangleIndices_; }
  // Bytes per strip vertex: 56, 32 or 36 by vertex format.
  int32_t stride() const { return stride_; }
  // The interleaved vertices as the file holds them (normals bent outward, see loadStrips).
  const std::vector<uint8_t>& vertexData() const { return vertexData_; }
  // One attribute of one strip vertex, which must be below the vertex count.
  Vector3 stripPosition(int32_t vertex) const { return stripVector(vertex, PositionOffset); }
  Vector3 stripNormal(int32_t vertex) const { return stripVector(vertex, NormalOffset); }
  TexCoord stripTexCoord(int32_t vertex) const;

  // Byte offsets of the attributes inside a strip vertex.
  static constexpr std::size_t PositionOffset = 0;
  static constexpr std::size_t NormalOffset = 12;
  static constexpr std::size_t TexCoordOffset = 24;
  static constexpr std::size_t ColourOffset = 32;

 private:
  // Grows the box from low to high to take in the position. Inline, as the readers call it
  // once for every vertex of a file.
  static void extendBox(Vector3& low, Vector3& high, const Vector3& position) {
    low = {std::min(low.x, position.x), std::min(low.y, position.y), std::min(low.z, position.z)};
    high = {std::max(high.x, position.x), std::max(high.y, position.y),
            std::max(high.z, position.z)};
  }
  void bendNormalsOutward();
  void gatherTriangles();
  Vector3 stripVector(int32_t vertex, std::size_t offset) const;
  bool readObjFace(TokenReader& reader);
  bool hitsBounds(const Vector3& origin, const Vector3& direction) const;

  int32_t vertexFormat_ = 0;
  bool objHasTexCoords_ = false;
  bool objHasNormals_ = false;
  Vector3 boundsMin_ = {10000000.0f, 10000000.0f, 10000000.0f};
  Vector3 boundsMax_ = {-10000000.0f, -10000000.0f, -10000000.0f};
  std::vector<Vector3> objPositions_;
  std::vector<ObjFace> objFaces_;
  std::vector<TexCoord> objTexCoords_;
  std::vector<Vector3> objNormals_;
  std::vector<float> transformedTexCoords_;
  int32_t stripVertexCount_ = 0;
  std::vector<uint8_t> vertexData_;
  std::vector<PrimitiveGroup> groups_;
  std::vector<uint16_t> triangleIndices_;
  int32_t stride_ = 56;
};
