#pragma once

#include <array>

#include "core/TokenReader.h"
#include "math/Matrix4.h"
#include "math/Plane.h"
#include "math/Vector3.h"

// An invisible quad placed by a puzzle's author. Each update it becomes the five planes of the
// volume it hides from the eye (its own plane and one through the eye and each edge), so
// gadgets wholly inside that volume are not drawn.
class Occluder {
 public:
  // Reads one OCCLUDER block ("OCCLUDER" 4 "{", four corners of three numbers, "}"); false,
  // without a message, when the block is malformed.
  bool readBlock(TokenReader& reader);

  // Places the corners by the matrix and rebuilds the planes as seen from the eye.
  void update(Vector3 eye, const Matrix4& matrix);

  // True when the box, placed by the matrix, lies wholly inside the hidden volume of the last
  // update; a box touching a plane still counts as hidden.
  bool hides(const Matrix4& matrix, Vector3 boxMinimum, Vector3 boxMaximum) const;

  const std::array<Vector3, 4>& corners() const { return corners_; }
  const std::array<Plane, 5>& planes() const { return planes_; }

 private:
  std::array<Vector3, 4> corners_{};
  std::array<Vector3, 4> worldCorners_{};
  // 0: the quad's own plane; 1 to 4: through the eye and the edges 0-1, 1-2, 2-3, 3-0.
  std::array<Plane, 5> planes_{};
};
