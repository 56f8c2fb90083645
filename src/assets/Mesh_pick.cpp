// Mesh: ray picking against the bounding box and the triangles.
#include <array>
#include <optional>

#include "assets/Mesh.h"

namespace {

float component(const Vector3& vector, int axis) {
  return axis == 0 ? vector.x : (axis == 1 ? vector.y : vector.z);
}

struct TriangleHit {
  float t = 0.0f;
  float u = 0.0f;
  float v = 0.0f;
};

// Möller–Trumbore with back faces rejected: only triangles wound counter-clockwise as seen
// from the ray's origin are hit. A hit behind the origin (t < 0) is reported too; the caller
// decides whether it counts.
std::optional<TriangleHit> intersectTriangle(const Vector3& origin, const Vector3& direction,
                                             const Vector3& p0, const Vector3& p1,
                                             const Vector3& p2) {
  const Vector3 edge1 = p1 - p0;
  const Vector3 edge2 = p2 - p0;
  const Vector3 p = cross(direction, edge2);
  const float determinant = dot(edge1, p);
  if (determinant < 1e-6f) {
    return std::nullopt;
  }
  const Vector3 s = origin - p0;
  const float u = dot(s, p);
  if (u < 0.0f || u > determinant) {
    return std::nullopt;
  }
  const Vector3 q = cross(s, edge1);
  const float v = dot(direction, q);
  if (v < 0.0f || u + v > determinant) {
    return std::nullopt;
  }
  const float inverse = 1.0f / determinant;
  return TriangleHit{dot(edge2, q) * inverse, u * inverse, v * inverse};
}

TexCoord interpolate(const TexCoord& c0, const TexCoord& c1, const TexCoord& c2, float u, float v) {
  return {c0[0] + (c1[0] - c0[0]) * u + (c2[0] - c0[0]) * v,
          c0[1] + (c1[1] - c0[1]) * u + (c2[1] - c0[1]) * v};
}

}  // namespace

// Andrew Woo's slab test: an origin inside the box is a hit; otherwise the candidate plane with
// the largest entry distance is the one the ray enters through.
bool Mesh::hitsBounds(const Vector3& origin, const Vector3& direction) const {
  bool inside = true;
  float entry[3] = {-1.0f, -1.0f, -1.0f};
  for (int axis = 0; axis < 3; ++axis) {
    const float start = component(origin, axis);
    const float low = component(boundsMin_, axis);
    const float high = component(boundsMax_, axis);
    const float step = component(direction, axis);
    if (start < low || start > high) {
      inside = false;
      const float plane = start < low ? low : high;
      if (step != 0.0f) {
        entry[axis] = (plane - start) / step;
      }
    }
  }
  if (inside) {
    return true;
  }
  int plane = 0;
  for (int axis = 1; axis < 3; ++axis) {
    if (entry[axis] > entry[plane]) {
      plane = axis;
    }
  }
  if (entry[plane] < 0.0f) {
    return false;
  }
  for (int axis = 0; axis < 3; ++axis) {
    if (axis == plane) {
      continue;
    }
    const float at = component(origin, axis) + entry[plane] * component(direction, axis);
    if (at < component(boundsMin_, axis) || at > component(boundsMax_, axis)) {
      return false;
    }
  }
  return true;
}

float Mesh::intersectRay(const Vector3& origin, const Vector3& direction,
                         TexCoord* hitTexCoord) const {
  if (!hitsBounds(origin, direction)) {
    return -1.0f;
  }
  float best = -1.0f;
  // A triangle behind the origin is not a pick: counting it would let it replace the real hit
  // in front, since its negative t is always the smaller.
  auto consider = [&](const std::optional<TriangleHit>& hit, auto texCoordAt) {
    if (!hit || hit->t < 0.0f || !(best < 0.0f || hit->t < best)) {
      return;
    }
    best = hit->t;
    if (hitTexCoord != nullptr) {
      *hitTexCoord = texCoordAt(hit->u, hit->v);
    }
  };
  for (const PrimitiveGroup& group : groups_) {
    const auto count = static_cast<int64_t>(group.indices.size());
    const int64_t triangles = group.kind == PrimitiveKind::Triangles ? count / 3 : count - 2;
    for (int64_t triangle = 0; triangle < triangles; ++triangle) {
      const auto i = static_cast<std::size_t>(triangle);
      std::array<std::size_t, 3> at{};
      if (group.kind == PrimitiveKind::Triangles) {
        at = {3 * i, 3 * i + 1, 3 * i + 2};
      } else if (group.kind == PrimitiveKind::TriangleFan) {
        at = {0, i + 1, i + 2};
      } else if (triangle % 2 == 0) {
        at = {i, i + 1, i + 2};
      } else {
        // Odd triangles of a strip run the other way round; swapping their last two corners
        // keeps every triangle of the strip facing the same side.
        at = {i, i + 2, i + 1};
      }
      const std::array<int32_t, 3> corners = {group.indices[at[0]], group.indices[at[1]],
                                              group.indices[at[2]]};
      consider(intersectTriangle(origin, direction, stripPosition(corners[0]),
                                 stripPosition(corners[1]), stripPosition(corners[2])),
               [&](float u, float v) {
                 return interpolate(stripTexCoord(corners[0]), stripTexCoord(corners[1]),
                                    stripTexCoord(corners[2]), u, v);
               });
    }
  }
  for (const ObjFace& face : objFaces_) {
    consider(intersectTriangle(origin, direction, objPositions_[face.positions[0]],
                               objPositions_[face.positions[1]], objPositions_[face.positions[2]]),
             [&](float u, float v) {
               // Faces read without texture coordinates point at entry 0, which may not exist.
               auto coordinate = [&](uint16_t index) {
                 return index < objTexCoords_.size() ? objTexCoords_[index] : TexCoord{};
               };
               return interpolate(coordinate(face.texCoords[0]), coordinate(face.texCoords[1]),
                                  coordinate(face.texCoords[2]), u, v);
             });
  }
  return best;
}
