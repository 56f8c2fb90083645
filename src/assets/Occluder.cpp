/*
 * Turns a quad into five half-spaces and tests boxes against them. The corners read from the block
 * stay as they are; each update derives the world corners and planes afresh from them. The test
 * uses only those planes, so update has to run after the corners are read and again whenever the
 * eye or matrix changes.
 */
#include "assets/Occluder.h"

#include <optional>
#include <string>

bool Occluder::readBlock(TokenReader& reader) {
  const std::optional<std::string> keyword = reader.readWord();
  const std::optional<int32_t> cornerCount = keyword ? reader.readInt() : std::nullopt;
  const std::optional<std::string> brace = cornerCount ? reader.readWord() : std::nullopt;
  // Each read above runs only if the one before it succeeded, so a brace implies a keyword and a
  // count.
  if (!brace || *keyword != "OCCLUDER" || *cornerCount != 4 || *brace != "{") {
    return false;
  }
  for (Vector3& corner : corners_) {
    const auto x = reader.readFloat();
    const auto y = x ? reader.readFloat() : std::nullopt;
    const auto z = y ? reader.readFloat() : std::nullopt;
    if (!z) {
      return false;
    }
    corner = {*x, *y, *z};
  }
  const std::optional<std::string> closing = reader.readWord();
  return closing && *closing == "}";
}

void Occluder::update(Vector3 eye, const Matrix4& matrix) {
  for (std::size_t i = 0; i < corners_.size(); ++i) {
    worldCorners_[i] = transformPoint(matrix, corners_[i]);
  }
  const auto& w = worldCorners_;
  planes_ = {planeFromPoints(w[0], w[1], w[2]), planeFromPoints(eye, w[0], w[1]),
             planeFromPoints(eye, w[1], w[2]), planeFromPoints(eye, w[2], w[3]),
             planeFromPoints(eye, w[3], w[0])};
  // The corners may run either way round the quad; turn the planes so that the hidden side
  // is always the non-negative one.
  const Plane& own = planes_[0];
  const Vector3 toQuad = w[0] - eye;
  // A negative product means the eye is on the plane's positive side. All five planes turn
  // together because they share one winding. With the eye at the origin and a quad around the z
  // axis at z = 1, the point (0, 0, 5) ends up non-negative for each plane.
  if (own.a * toQuad.x + own.b * toQuad.y + own.c * toQuad.z < 0.0f) {
    for (Plane& plane : planes_) {
      plane = negatePlane(plane);
    }
  }
}

bool Occluder::hides(const Matrix4& matrix, Vector3 boxMinimum, Vector3 boxMaximum) const {
  // The bits of the number pick the corner: 5 takes maximum x, minimum y and maximum z.
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 local{(corner & 1) ? boxMaximum.x : boxMinimum.x,
                        (corner & 2) ? boxMaximum.y : boxMinimum.y,
                        (corner & 4) ? boxMaximum.z : boxMinimum.z};
    const Vector3 p = transformPoint(matrix, local);
    for (const Plane& plane : planes_) {
      if (plane.a * p.x + plane.b * p.y + plane.c * p.z + plane.d < 0.0f) {
        return false;
      }
    }
  }
  return true;
}
