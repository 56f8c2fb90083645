#include "math/Quaternion.h"

#include <gtest/gtest.h>

#include "MathTestSupport.h"
#include "math/Matrix4.h"

namespace {

TEST(QuaternionTest, AxisAngleProductMatrixAndInterpolation) {
  const Quaternion quarter = quaternionFromAxisAngle({0, 0, 1}, HalfPi);
  expectNear(transformPoint(rotationMatrix(quarter), {1, 0, 0}), {0, 1, 0});
  const Quaternion half = multiply(quarter, quarter);
  expectNear(transformPoint(rotationMatrix(half), {1, 0, 0}), {-1, 0, 0});
  // The far hemisphere is flipped, so the blend of q and -q stays at q.
  const Quaternion negated{-quarter.w, -quarter.x, -quarter.y, -quarter.z};
  const Quaternion blend = interpolate(quarter, negated, 0.5f);
  EXPECT_NEAR(blend.w, quarter.w, 1e-6f);
  EXPECT_NEAR(blend.z, quarter.z, 1e-6f);
  // Halfway between identity and the quarter turn, not renormalised.
  const Quaternion mid = interpolate(Quaternion{}, quarter, 0.5f);
  EXPECT_NEAR(mid.w, (1 + quarter.w) / 2, 1e-6f);
}

}  // namespace
