/*
 * Builds rotations from an axis and angle, chains and blends them, and turns them into matrices.
 * Nothing here normalises, so a unit result needs a unit axis or unit operands, and interpolate
 * can return a shorter quaternion even from unit ones.
 */
#include "math/Quaternion.h"

#include <cmath>

Quaternion quaternionFromAxisAngle(Vector3 axis, float angle) {
  // A quarter turn about the unit z axis gives w = z = 0.707; rotationMatrix then makes the first
  // column (0, 1, 0), so x turns to y.
  const float s = std::sin(angle / 2.0f);
  return {std::cos(angle / 2.0f), axis.x * s, axis.y * s, axis.z * s};
}

Quaternion multiply(const Quaternion& r, const Quaternion& q) {
  // w, x, y and z, one a line.
  // clang-format off
  return {r.w * q.w - r.x * q.x - r.y * q.y - r.z * q.z,
          r.w * q.x + r.x * q.w + r.y * q.z - r.z * q.y,
          r.w * q.y - r.x * q.z + r.y * q.w + r.z * q.x,
          r.w * q.z + r.x * q.y - r.y * q.x + r.z * q.w};
  // clang-format on
}

Matrix4 rotationMatrix(const Quaternion& q) {
  Matrix4 result;
  // The matrix in storage order, each column over two lines.
  // clang-format off
  result.m = {1 - 2 * (q.y * q.y + q.z * q.z), 2 * (q.x * q.y + q.w * q.z),
              2 * (q.x * q.z - q.w * q.y),     0,
              2 * (q.x * q.y - q.w * q.z),     1 - 2 * (q.x * q.x + q.z * q.z),
              2 * (q.y * q.z + q.w * q.x),     0,
              2 * (q.x * q.z + q.w * q.y),     2 * (q.y * q.z - q.w * q.x),
              1 - 2 * (q.x * q.x + q.y * q.y), 0,
              0,                               0,
              0,                               1};
  // clang-format on
  return result;
}

Quaternion interpolate(const Quaternion& a, Quaternion b, float t) {
  auto squared = [](float w, float x, float y, float z) { return w * w + x * x + y * y + z * z; };
  const float apart = squared(b.w - a.w, b.x - a.x, b.y - a.y, b.z - a.z);
  const float together = squared(a.w + b.w, a.x + b.x, a.y + b.y, a.z + b.z);
  // q and -q are the same rotation, so b is flipped when its negative lies nearer to a. With a =
  // (1, 0, 0, 0) and b = (-1, 0, 0, 0), apart is 4 and together 0; unflipped, the blend would pass
  // through zero at t = 0.5.
  if (apart > together) {
    b = {-b.w, -b.x, -b.y, -b.z};
  }
  return {a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
          a.z + (b.z - a.z) * t};
}
