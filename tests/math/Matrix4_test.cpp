/*
 * Pins down the conventions of the matrix functions with points worked out by hand. Vectors are
 * columns, at() takes the row before the column, and the camera looks along negative z. Functions
 * that refuse their input must leave the output matrix as it was.
 */
#include "math/Matrix4.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "MathTestSupport.h"

namespace {

TEST(MatrixTest, ProductAppliesTheRightMatrixFirst) {
  // The turn takes (1, 0, 0) to (0, 1, 0) and the move then adds 1 to x; a direction ignores the
  // move.
  const Matrix4 moved = product(translation(1, 0, 0), rotationZ(HalfPi));
  expectNear(transformPoint(moved, {1, 0, 0}), {1, 1, 0});
  expectNear(transformDirection(moved, {1, 0, 0}), {0, 1, 0});
  expectNear(transformPoint(rotationX(HalfPi), {0, 1, 0}), {0, 0, 1});
  expectNear(transformPoint(rotationY(HalfPi), {0, 0, 1}), {1, 0, 0});
  Matrix4 scaled = translation(5, 6, 7);
  // Scaling the columns acts before the translation: 1 * 2 + 5 = 7, not (1 + 5) * 2 = 12.
  scaleColumns(scaled, 2, 3, 4);
  expectNear(transformPoint(scaled, {1, 1, 1}), {7, 9, 11});
}

TEST(MatrixTest, InverseUndoesAndRefusesASingularMatrix) {
  const Matrix4 m = product(translation(1, 2, 3), product(rotationY(0.3f), scaling(2, 2, 2)));
  Matrix4 inv;
  ASSERT_TRUE(inverse(m, inv));
  expectNear(transformPoint(inv, transformPoint(m, {0.5f, -1, 4})), {0.5f, -1, 4});

  Matrix4 singular = identity();
  singular.at(0, 1) = 0;
  singular.at(1, 1) = 0;  // column 1 all zero
  Matrix4 untouched = translation(9, 9, 9);
  EXPECT_FALSE(inverse(singular, untouched));
  EXPECT_EQ(untouched, translation(9, 9, 9));
}

TEST(MatrixTest, PerspectiveMatchesTheKnownValuesAndRefusesDegenerateInput) {
  Matrix4 p = identity();
  perspective(45, 4.0f / 3.0f, 0.5f, 30, p);
  // 2.4142 is 1 / tan(22.5 degrees), half the view angle; x is divided by the aspect as well. The
  // depth entry is (30 + 0.5) / (0.5 - 30) = -1.0339.
  EXPECT_NEAR(p.at(1, 1), 2.4142f, 1e-4f);
  EXPECT_NEAR(p.at(0, 0), 2.4142f * 0.75f, 1e-4f);
  EXPECT_NEAR(p.at(2, 2), -1.0339f, 1e-4f);
  EXPECT_EQ(p.at(3, 2), -1.0f);
  EXPECT_EQ(p.at(3, 3), 0.0f);
  Matrix4 unchanged = translation(1, 2, 3);
  // A zero aspect, equal near and far planes and a zero angle would each divide by zero.
  perspective(45, 0, 0.5f, 30, unchanged);
  perspective(45, 1, 5, 5, unchanged);
  perspective(0, 1, 0.5f, 30, unchanged);
  EXPECT_EQ(unchanged, translation(1, 2, 3));
}

// A point straight ahead shows at the middle of the area, one on the edge of the view at its
// edge (y down from the top), one beside or behind the eye not at all.
TEST(MatrixTest, AnEyePointProjectsToThePixelsOfTheDrawingArea) {
  Matrix4 projection = identity();
  // With 90 degrees and aspect 2, the view at depth 5 reaches 10 sideways and 5 up, so (10, 5, -5)
  // is the top right corner.
  perspective(90, 2.0f, 1, 100, projection);
  struct Case {
    Vector3 eye;
    std::optional<std::array<float, 2>> pixels;
  };
  const Case cases[] = {
      {{0, 0, -5}, std::array<float, 2>{320, 160}},
      {{10, 5, -5}, std::array<float, 2>{640, 0}},
      {{-5, -2.5f, -5}, std::array<float, 2>{160, 240}},
      {{0, 0, 0}, std::nullopt},
      {{0, 0, 5}, std::nullopt},
  };
  for (const Case& test : cases) {
    const auto shown = projectToPixels(projection, test.eye, 640, 320);
    // Must stop the test on a mismatch, as the expected pixels are read below whenever a point is
    // shown.
    ASSERT_EQ(shown.has_value(), test.pixels.has_value()) << test.eye.z;
    if (shown) {
      EXPECT_NEAR((*shown)[0], (*test.pixels)[0], 1e-3f) << test.eye.x;
      EXPECT_NEAR((*shown)[1], (*test.pixels)[1], 1e-3f) << test.eye.y;
    }
  }
}

TEST(MatrixTest, LookAtPutsTheTargetInFrontOfTheCamera) {
  // The target lies 10 units from the eye, hence z = -10 in view space, and the eye itself becomes
  // the origin.
  const Matrix4 view = lookAt({0, 0, -10}, {0, 0, 0}, {0, 1, 0});
  expectNear(transformPoint(view, {0, 0, 0}), {0, 0, -10});
  expectNear(transformPoint(view, {0, 0, -10}), {0, 0, 0});
}

TEST(MatrixTest, OrthoMapsTheBoxToTheUnitCube) {
  const Matrix4 o = ortho(0, 640, 0, 480, -1, 1);
  expectNear(transformPoint(o, {0, 0, 0}), {-1, -1, 0});
  expectNear(transformPoint(o, {640, 480, 0}), {1, 1, 0});
}

}  // namespace
