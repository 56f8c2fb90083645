#pragma once

#include "math/Vector3.h"

// The plane a*x + b*y + c*z + d = 0; (a, b, c) is not normalised.
struct Plane {
  float a = 0.0f;
  float b = 0.0f;
  float c = 0.0f;
  float d = 0.0f;
};

// n = (p2 - p1) x (p3 - p1), d = -(n . p1).
Plane planeFromPoints(Vector3 p1, Vector3 p2, Vector3 p3);

// All four values negated.
Plane negatePlane(Plane plane);
