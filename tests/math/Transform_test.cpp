#include "math/Transform.h"

#include <gtest/gtest.h>

#include "MathTestSupport.h"

namespace {

TEST(TransformTest, RotateComposesOnTheLeftAndKeepsThePosition) {
  Transform transform;
  transform.setPosition({1, 2, 3});
  transform.setRotation({0, 0, 1}, HalfPi);
  transform.rotate({1, 0, 0}, HalfPi);
  // The point goes first through the z turn, then the x turn, then the translation.
  expectNear(transformPoint(transform.matrix(), {1, 0, 0}), {1, 2, 4});
  EXPECT_EQ(transform.scale(), (Vector3{1, 1, 1}));
}

}  // namespace
