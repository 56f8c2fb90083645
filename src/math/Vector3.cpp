/*
 * Basic vector arithmetic on values; normalize alone changes its argument.
 */
#include "math/Vector3.h"

#include <cmath>

void normalize(Vector3& v) {
  const float squared = v.x * v.x + v.y * v.y + v.z * v.z;
  // A zero vector has no direction, and dividing by its length would fill it with NaN.
  if (squared <= 0.0f) {
    return;
  }
  const float size = std::sqrt(squared);
  v = {v.x / size, v.y / size, v.z / size};
}

Vector3 cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vector3 subtract(Vector3 a, Vector3 b) {
  return a - b;
}

float dot(Vector3 a, Vector3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

float length(Vector3 v) {
  return std::sqrt(dot(v, v));
}
