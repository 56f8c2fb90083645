/*
 * Checks that the order of the three points decides the normal, and that negation flips both
 * normal and distance: z = 2 has d = -2, negated 2.
 */
#include "math/Plane.h"

#include <gtest/gtest.h>

#include "MathTestSupport.h"

namespace {

TEST(PlaneTest, PlaneFromPointsAndNegation) {
  const Plane plane = planeFromPoints({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  EXPECT_EQ(plane.c, 1.0f);
  EXPECT_EQ(plane.d, 0.0f);
  const Plane shifted = negatePlane(planeFromPoints({0, 0, 2}, {1, 0, 2}, {0, 1, 2}));
  EXPECT_EQ(shifted.c, -1.0f);
  EXPECT_EQ(shifted.d, 2.0f);
}

}  // namespace
