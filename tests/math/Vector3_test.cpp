/*
 * Checks the vector functions on small exact cases: normalize leaves a zero vector as it is, since
 * it has no length to divide by, and swapping the operands of cross flips the sign.
 */
#include "math/Vector3.h"

#include <gtest/gtest.h>

#include "MathTestSupport.h"

namespace {

TEST(VectorTest, NormalizeLeavesZeroAloneAndProductsFollowTheRightHand) {
  Vector3 zero;
  normalize(zero);
  EXPECT_EQ(zero, (Vector3{0, 0, 0}));
  Vector3 v{3, 0, 4};
  normalize(v);
  expectNear(v, {0.6f, 0, 0.8f});
  expectNear(cross({1, 0, 0}, {0, 1, 0}), {0, 0, 1});
  expectNear(cross({0, 1, 0}, {1, 0, 0}), {0, 0, -1});
  EXPECT_FLOAT_EQ(dot({1, 2, 3}, {4, -5, 6}), 12.0f);
  EXPECT_FLOAT_EQ(length({3, 0, 4}), 5.0f);
}

}  // namespace
