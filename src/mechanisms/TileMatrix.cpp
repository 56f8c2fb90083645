/*
 * Fills the stored matrix on demand; an object built from a ready matrix never reaches its null
 * parent.
 */
#include "mechanisms/TileMatrix.h"

const Matrix4& TileMatrix::matrix() const {
  if (!matrix_) {
    matrix_ = product(*parent_, product(translation(location_.x, location_.y, location_.z),
                                        rotationMatrix(orientation_)));
  }
  return *matrix_;
}
