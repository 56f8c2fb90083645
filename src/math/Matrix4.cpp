/*
 * Builds, combines and applies the 4x4 float matrices that carry points from model space to the
 * window. Storage runs column by column, so m[12] to m[14] hold the translation, and points are
 * column vectors: the right-hand matrix of a product acts first. The affine builders start from
 * the default Matrix4, the identity, and write only the cells that differ from it. lookAt gives an
 * eye space that looks down -z, which perspective and ortho take as their input, and
 * projectToPixels turns such eye points into pixels.
 */
#include "math/Matrix4.h"

#include <cmath>

namespace {

// pi rounded to single precision, as the projection is defined with it.
constexpr double SinglePrecisionPi = 3.1415927410125732;

}  // namespace

Matrix4 identity() {
  return Matrix4{};
}

// The values are taken in storage order, column by column, so a matrix written out row by row
// would come in transposed.
Matrix4 set16(const std::array<float, 16>& values) {
  return Matrix4{values};
}

Matrix4 translation(float x, float y, float z) {
  Matrix4 result;
  result.m[12] = x;
  result.m[13] = y;
  result.m[14] = z;
  return result;
}

// Angles are in radians for the three rotations, and a positive one turns y towards z here.
Matrix4 rotationX(float angle) {
  Matrix4 result;
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  result.at(1, 1) = c;
  result.at(1, 2) = -s;
  result.at(2, 1) = s;
  result.at(2, 2) = c;
  return result;
}

// The minus sign sits below the diagonal, unlike in the other two rotations, because a positive
// angle turns z towards x.
Matrix4 rotationY(float angle) {
  Matrix4 result;
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  result.at(0, 0) = c;
  result.at(0, 2) = s;
  result.at(2, 0) = -s;
  result.at(2, 2) = c;
  return result;
}

// A positive angle turns x towards y: a quarter turn takes (1, 0, 0) to (0, 1, 0).
Matrix4 rotationZ(float angle) {
  Matrix4 result;
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  result.at(0, 0) = c;
  result.at(0, 1) = -s;
  result.at(1, 0) = s;
  result.at(1, 1) = c;
  return result;
}

Matrix4 scaling(float sx, float sy, float sz) {
  Matrix4 result;
  result.at(0, 0) = sx;
  result.at(1, 1) = sy;
  result.at(2, 2) = sz;
  return result;
}

// Gives in place what product(matrix, scaling(sx, sy, sz)) would: the scale acts before the
// matrix, so the translation in column 3 stays as it is.
void scaleColumns(Matrix4& matrix, float sx, float sy, float sz) {
  const float factors[3] = {sx, sy, sz};
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 4; ++row) {
      matrix.at(row, column) *= factors[column];
    }
  }
}

// The sum goes into a separate result, so a caller may assign it back to a or b. Order matters:
// product(translation, rotation) turns a point first and then moves it.
Matrix4 product(const Matrix4& a, const Matrix4& b) {
  Matrix4 result;
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) {
        sum += a.at(row, k) * b.at(k, column);
      }
      result.at(row, column) = sum;
    }
  }
  return result;
}

// Takes the point's w as 1 and ignores the bottom row, with no division by w, so it suits affine
// matrices and not a perspective one.
Vector3 transformPoint(const Matrix4& matrix, Vector3 point) {
  return {matrix.m[0] * point.x + matrix.m[4] * point.y + matrix.m[8] * point.z + matrix.m[12],
          matrix.m[1] * point.x + matrix.m[5] * point.y + matrix.m[9] * point.z + matrix.m[13],
          matrix.m[2] * point.x + matrix.m[6] * point.y + matrix.m[10] * point.z + matrix.m[14]};
}

// Leaves out m[12] to m[14], so moving an object doesn't change its directions; scaling in the
// matrix does change their length.
Vector3 transformDirection(const Matrix4& matrix, Vector3 direction) {
  return {matrix.m[0] * direction.x + matrix.m[4] * direction.y + matrix.m[8] * direction.z,
          matrix.m[1] * direction.x + matrix.m[5] * direction.y + matrix.m[9] * direction.z,
          matrix.m[2] * direction.x + matrix.m[6] * direction.y + matrix.m[10] * direction.z};
}

// Pixels count from the window's upper left corner, hence the flipped y. In an 800 x 600 window,
// clip x/w and y/w of 0.5 give (600, 150). Points beyond the window's edges still get coordinates
// outside it.
std::optional<std::array<float, 2>> projectToPixels(const Matrix4& projection, Vector3 eye,
                                                    int32_t width, int32_t height) {
  const auto clip = [&](int row) {
    return projection.at(row, 0) * eye.x + projection.at(row, 1) * eye.y +
           projection.at(row, 2) * eye.z + projection.at(row, 3);
  };
  const float w = clip(3);
  // With a perspective matrix w is the distance in front of the eye, so points at or behind the
  // eye have no pixel; this also keeps the divisions below from dividing by zero.
  if (w <= 0.0f) {
    return std::nullopt;
  }
  return std::array<float, 2>{(clip(0) / w + 1.0f) * 0.5f * static_cast<float>(width),
                              (1.0f - clip(1) / w) * 0.5f * static_cast<float>(height)};
}

// Divides the adjugate by the determinant. For scaling(2, 4, 5) adjugate[0] is 4 * 5 * 1 = 20 and
// the determinant 2 * 20 = 40, so the first cell becomes 0.5. The result is written only after the
// last read of the input, so both arguments may be the same matrix.
bool inverse(const Matrix4& matrix, Matrix4& result) {
  // Cofactors of the transposed matrix (the adjugate), expanded in double precision.
  const auto& a = matrix.m;
  double adjugate[16];
  adjugate[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] +
                a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  adjugate[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
                a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  adjugate[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] +
                a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  adjugate[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
                 a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  adjugate[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
                a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  adjugate[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] +
                a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  adjugate[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] -
                a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  adjugate[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] +
                 a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  adjugate[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] +
                a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  adjugate[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] -
                a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  adjugate[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] +
                 a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  adjugate[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] -
                 a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  adjugate[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] -
                a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  adjugate[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] +
                a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  adjugate[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] -
                 a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  adjugate[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] +
                 a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Expansion along the cells a[0] to a[3], reusing the cofactors already worked out for them.
  const double determinant =
      a[0] * adjugate[0] + a[1] * adjugate[4] + a[2] * adjugate[8] + a[3] * adjugate[12];
  // Only an exact zero counts as singular; the result then keeps its old contents, so callers must
  // look at the return value.
  if (determinant == 0.0) {
    return false;
  }
  for (std::size_t index = 0; index < 16; ++index) {
    result.m[index] = static_cast<float>(adjugate[index] / determinant);
  }
  return true;
}

// From eye (0, 0, 5) to the origin with y up, forward is (0, 0, 1) and side (1, 0, 0), and the
// origin lands at (0, 0, -5). The up vector must not be parallel to the line of sight, or the
// cross product is zero and gives no side axis.
Matrix4 lookAt(Vector3 eye, Vector3 center, Vector3 up) {
  // Points from the target back to the eye, which puts what is looked at on the negative z axis.
  Vector3 forward = eye - center;
  normalize(forward);
  Vector3 side = cross(up, forward);
  normalize(side);
  Vector3 upward = cross(forward, side);
  normalize(upward);
  Matrix4 rotation;
  const Vector3 rows[3] = {side, upward, forward};
  for (int row = 0; row < 3; ++row) {
    rotation.at(row, 0) = rows[row].x;
    rotation.at(row, 1) = rows[row].y;
    rotation.at(row, 2) = rows[row].z;
  }
  // The eye is moved to the origin first and the axes turned after that; the other order would
  // turn about the world's origin.
  return product(rotation, translation(-eye.x, -eye.y, -eye.z));
}

void perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane,
                 Matrix4& result) {
  const double angle = fovYDegrees / 2.0 * SinglePrecisionPi / 180.0;
  const double depth = static_cast<double>(farPlane) - nearPlane;
  const double sine = std::sin(angle);
  // A degenerate view leaves the result as the caller passed it, without any sign of failure.
  if (depth == 0.0 || sine == 0.0 || aspect == 0.0f) {
    return;
  }
  const double cotangent = std::cos(angle) / sine;
  // The caller's matrix may hold anything, and the last diagonal cell must be 0 for w to depend on
  // z alone.
  result.m.fill(0.0f);
  result.at(0, 0) = static_cast<float>(cotangent / aspect);
  result.at(1, 1) = static_cast<float>(cotangent);
  result.at(2, 2) = static_cast<float>(-(static_cast<double>(farPlane) + nearPlane) / depth);
  // Makes w equal to -z. With near 1 and far 3 the z row is -2 and -3, so z = -1 gives -1 / 1 = -1
  // and z = -3 gives 3 / 3 = 1.
  result.at(3, 2) = -1.0f;
  result.at(2, 3) = static_cast<float>(-2.0 * nearPlane * farPlane / depth);
}

// Maps the box to -1..1 on each axis with w left at 1: for left 0 and right 800 the scale is
// 0.0025 and the offset -1. The two bounds of a pair must differ, as their difference is the
// divisor.
Matrix4 ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
  Matrix4 result;
  result.at(0, 0) = 2.0f / (right - left);
  result.at(1, 1) = 2.0f / (top - bottom);
  result.at(2, 2) = 2.0f / (nearPlane - farPlane);
  result.m[12] = (left + right) / (left - right);
  result.m[13] = (bottom + top) / (bottom - top);
  result.m[14] = (nearPlane + farPlane) / (nearPlane - farPlane);
  return result;
}
