#pragma once

#include <gtest/gtest.h>

#include "math/Vector3.h"

// A quarter turn in radians, as a float.
inline constexpr float HalfPi = 1.57079637f;

// Expects each component of the vector within 1e-5 of the expected one.
inline void expectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}
