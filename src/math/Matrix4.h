#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "math/Vector3.h"

// A 4x4 matrix in OpenGL's column-major layout: row r, column c at index 4c + r, so indices
// 12, 13 and 14 hold the translation. Vectors are columns; A x B applies B first.
struct Matrix4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  // The element at row and column, each 0 to 3.
  float& at(int row, int column) { return m[static_cast<std::size_t>(4 * column + row)]; }
  float at(int row, int column) const { return m[static_cast<std::size_t>(4 * column + row)]; }
  // The 16 floats in storage order, as glLoadMatrixf takes them.
  const float* data() const { return m.data(); }
  friend bool operator==(const Matrix4& a, const Matrix4& b) = default;
};

// The matrix that leaves every vector as it is.
Matrix4 identity();

// The floats in storage order (the first to index 0).
Matrix4 set16(const std::array<float, 16>& values);

// Moves points by (x, y, z).
Matrix4 translation(float x, float y, float z);
// Right-handed rotations by the angle in radians about the x, y and z axes.
Matrix4 rotationX(float angle);
Matrix4 rotationY(float angle);
Matrix4 rotationZ(float angle);
// Scales x, y and z by sx, sy and sz.
Matrix4 scaling(float sx, float sy, float sz);

// M x scaling(sx, sy, sz) in place: columns 0, 1 and 2 multiplied by sx, sy and sz.
void scaleColumns(Matrix4& matrix, float sx, float sy, float sz);

// A x B.
Matrix4 product(const Matrix4& a, const Matrix4& b);

// The first three rows of M x (p, 1).
Vector3 transformPoint(const Matrix4& matrix, Vector3 point);

// The first three rows of M x (v, 0).
Vector3 transformDirection(const Matrix4& matrix, Vector3 direction);

// Where a point in eye space shows in a drawing area of width x height pixels, through the
// projection: x from the area's left, y from its top, not rounded and not clipped to the area;
// none for a point the projection puts at or behind the eye (w <= 0).
std::optional<std::array<float, 2>> projectToPixels(const Matrix4& projection, Vector3 eye,
                                                    int32_t width, int32_t height);

// The inverse by the adjugate over the determinant; false, with the result untouched, when the
// determinant is exactly 0.
bool inverse(const Matrix4& matrix, Matrix4& result);

// The right-handed view matrix of a camera at eye looking at center (it looks along -f).
Matrix4 lookAt(Vector3 eye, Vector3 center, Vector3 up);

// The projection for a vertical field of view in degrees. Writes nothing into result when the
// depth range, the angle's sine or the aspect is 0.
void perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane, Matrix4& result);

// The orthographic projection of the box (left, right, bottom, top, near, far).
Matrix4 ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane);
