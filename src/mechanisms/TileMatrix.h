#pragma once

#include <optional>

#include "math/Matrix4.h"
#include "math/Quaternion.h"
#include "math/Vector3.h"

// The matrix that places a tile in one update (parent x location x orientation), worked out the
// first time a gadget asks for it and kept for the rest of the update: most gadgets never ask,
// only those that place something in the world by their tile, such as a pipe's vents.
class TileMatrix {
 public:
  // The placement of a tile at the location and orientation under the parent, which must
  // outlive this.
  TileMatrix(const Matrix4& parent, Vector3 location, const Quaternion& orientation)
      : parent_(&parent), location_(location), orientation_(orientation) {}
  // A placement worked out already, for a gadget updated on its own.
  TileMatrix(const Matrix4& matrix) : matrix_(matrix) {}

  // The tile's matrix.
  const Matrix4& matrix() const;

 private:
  const Matrix4* parent_ = nullptr;
  Vector3 location_;
  Quaternion orientation_;
  mutable std::optional<Matrix4> matrix_;
};
