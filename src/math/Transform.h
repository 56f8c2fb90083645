#pragma once

#include "math/Matrix4.h"
#include "math/Quaternion.h"
#include "math/Vector3.h"

// A node's placement, shared by gadgets, animations and widgets. The matrix is what users
// apply; the scale is kept beside it and not applied by these operations.
class Transform {
 public:
  // The matrix users apply, and the parts it was built from.
  const Matrix4& matrix() const { return matrix_; }
  Vector3 position() const { return position_; }
  Vector3 scale() const { return scale_; }
  const Quaternion& orientation() const { return orientation_; }

  // Stores the position and writes it into the matrix's translation.
  void setPosition(Vector3 position);
  // Keeps the scale beside the matrix, which it leaves unchanged.
  void setScale(Vector3 scale) { scale_ = scale; }
  // Orientation from axis and angle (radians), then rebuilds the matrix.
  void setRotation(Vector3 axis, float angle);
  // Takes the orientation as it stands, then rebuilds the matrix.
  void setOrientation(const Quaternion& orientation);
  // Turns the current orientation by axis and angle: orientation = r (x) orientation.
  void rotate(Vector3 axis, float angle);
  // Replaces the whole matrix, as animations and attached parents do.
  void setMatrix(const Matrix4& matrix) { matrix_ = matrix; }
  // Matrix = the orientation's rotation, with the position as translation.
  void rebuild();

 private:
  Matrix4 matrix_;
  Vector3 position_;
  Vector3 scale_{1.0f, 1.0f, 1.0f};
  Quaternion orientation_;
};
