#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "math/Matrix4.h"
#include "math/Vector3.h"

// One vertex of a mesh being built: position, unit normal, texture coordinates (v = 0 is the
// first stored row of the texture, the top of its picture) and a colour that only vertex
// format 2 keeps.
struct MeshVertex {
  Vector3 position;
  Vector3 normal;
  float u = 0.0f;
  float v = 0.0f;
  std::array<uint8_t, 4> colour = {255, 255, 255, 255};
};

// A mesh being built from shapes: vertices, one list of triangles, and strips and fans. Front
// faces wind counter-clockwise about their outward normal, which the game's mirrored view and
// clockwise front faces show as front faces.
class MeshBuilder {
 public:
  // Adds a vertex and returns its index.
  uint32_t addVertex(const MeshVertex& vertex);
  uint32_t addVertex(Vector3 position, Vector3 normal, float u, float v);
  // One triangle of the list; a, b, c counter-clockwise seen from outside.
  void addTriangle(uint32_t a, uint32_t b, uint32_t c);
  // Two triangles a b c and a c d of the quad a b c d (counter-clockwise seen from outside).
  void addQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  // The quad a b c d, wound so that it faces the way its corners' normals point; for shapes whose
  // winding is easier to check than to work out.
  void addQuadFacingNormals(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  // A strip whose first triangle winds counter-clockwise; the game's strip rule alternates.
  void addStrip(std::vector<uint32_t> indices);
  // A fan around its first index, counter-clockwise seen from outside.
  void addFan(std::vector<uint32_t> indices);
  // The band of quads between two rows of vertices of one length, as one strip wound the way
  // the rows' normals point; as single triangles when a row has shrunk to one point (an axis)
  // or holds a crease.
  void addBandFacingNormals(const std::vector<uint32_t>& first,
                            const std::vector<uint32_t>& second);
  // A closed fan from the centre round the ring (in order round it), wound the way the
  // normals point.
  void addFanFacingNormals(uint32_t centre, const std::vector<uint32_t>& ring);

  // Adds every vertex and primitive of the other mesh, moved by the transform (normals by its
  // inverse transpose).
  void append(const MeshBuilder& other, const Matrix4& transform);
  void append(const MeshBuilder& other);
  // Moves every vertex by the transform.
  void transform(const Matrix4& transform);
  // Sets the colour of every vertex (kept only by vertex format 2).
  void paint(std::array<uint8_t, 4> colour);
  // Lets the function change every vertex in place (texture coordinates, colours).
  void editVertices(const std::function<void(MeshVertex&)>& edit);

  const std::vector<MeshVertex>& vertices() const { return vertices_; }
  // The number of triangles drawn: the list's, plus n - 2 per strip and fan.
  int64_t triangleCount() const;
  // False when the mesh has more vertices than 16-bit indices reach.
  bool fitsStripFile() const;

  // The bytes of the .strip file in vertex format 1 (position, normal, texture coordinates) or
  // 2 (plus the colour), with the "STR" header.
  std::vector<uint8_t> stripFile(int32_t vertexFormat) const;
  // The mesh as Wavefront .obj text, triangles only, for modelling programs.
  std::string objText() const;

 private:
  struct Run {
    uint32_t typeCode = 1;  // 1 strip, 2 fan
    std::vector<uint32_t> indices;
  };

  std::vector<MeshVertex> vertices_;
  std::vector<uint32_t> triangles_;
  std::vector<Run> runs_;
};
