/*
 * Keeps the matrix in step with the stored position and orientation: a move patches three
 * elements, a turn rebuilds everything.
 */
#include "math/Transform.h"

void Transform::setPosition(Vector3 position) {
  position_ = position;
  matrix_.m[12] = position.x;
  matrix_.m[13] = position.y;
  matrix_.m[14] = position.z;
}

void Transform::setRotation(Vector3 axis, float angle) {
  orientation_ = quaternionFromAxisAngle(axis, angle);
  rebuild();
}

void Transform::setOrientation(const Quaternion& orientation) {
  orientation_ = orientation;
  rebuild();
}

void Transform::rotate(Vector3 axis, float angle) {
  // The new turn is the left factor, so it acts after the orientation already there.
  orientation_ = multiply(quaternionFromAxisAngle(axis, angle), orientation_);
  rebuild();
}

void Transform::rebuild() {
  // This assignment wipes the translation, and also a matrix given to setMatrix, so the position
  // has to be written afterwards.
  matrix_ = rotationMatrix(orientation_);
  matrix_.m[12] = position_.x;
  matrix_.m[13] = position_.y;
  matrix_.m[14] = position_.z;
}
