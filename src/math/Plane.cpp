/*
 * The order of the three points decides which way the normal faces, and negating a plane turns it
 * to face the other way.
 */
#include "math/Plane.h"

Plane planeFromPoints(Vector3 p1, Vector3 p2, Vector3 p3) {
  const Vector3 normal = cross(p2 - p1, p3 - p1);
  return {normal.x, normal.y, normal.z, -dot(normal, p1)};
}

Plane negatePlane(Plane plane) {
  return {-plane.a, -plane.b, -plane.c, -plane.d};
}
