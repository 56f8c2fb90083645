#pragma once

#include "math/Matrix4.h"
#include "math/Vector3.h"

// A rotation as four floats w, x, y, z; the identity is (1, 0, 0, 0).
struct Quaternion {
  float w = 1.0f;
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  friend bool operator==(const Quaternion& a, const Quaternion& b) = default;
};

// w = cos(angle / 2), (x, y, z) = sin(angle / 2) times the axis as given (not normalised).
Quaternion quaternionFromAxisAngle(Vector3 axis, float angle);

// The Hamilton product r (x) q: rotating q by r.
Quaternion multiply(const Quaternion& r, const Quaternion& q);

// The rotation matrix of a unit quaternion, without translation.
Matrix4 rotationMatrix(const Quaternion& q);

// From a toward b by t component by component, through the nearer hemisphere, not renormalised.
Quaternion interpolate(const Quaternion& a, Quaternion b, float t);
