/*
 * Builds the camera for the widget trees and answers from it which meshes need no drawing and
 * where the cursor points. forInterface fills the view, its inverse, the projection and the
 * world-space side planes; the box tests and pick rays read these, so they must be filled first.
 * withHidingBoard returns a copy carrying a board, which boxBehindBoard then tests against. Both
 * box tests lean toward drawing: they answer true only when all eight corners agree.
 */
#include "ui/WidgetCamera.h"

#include <cmath>
#include <numbers>

namespace {

// A plane of eye space taken into world space: p . (view x) = (p^T view) x.
Plane planeToWorld(const std::array<float, 4>& eyePlane, const Matrix4& view) {
  // Each entry is the dot product of the plane with one column of the view, so no inverse is
  // needed. The plane is not scaled to unit length: its sign tells the side, but its value is no
  // distance.
  std::array<float, 4> world{};
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      world[static_cast<std::size_t>(column)] +=
          eyePlane[static_cast<std::size_t>(row)] * view.at(row, column);
    }
  }
  return {world[0], world[1], world[2], world[3]};
}

}  // namespace

WidgetCamera WidgetCamera::forInterface(const platform::Viewport& viewport) {
  WidgetCamera camera;
  // Looking along +z with +y up puts world +x on the left; negating x before the look-at puts it
  // on the right. The mirror also reverses the winding of triangles on screen.
  camera.view =
      product(lookAt(Eye, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}), scaling(-1.0f, 1.0f, 1.0f));
  if (!inverse(camera.view, camera.inverseView)) {
    camera.inverseView = identity();
  }
  const float aspect =
      viewport.width > 0 && viewport.height > 0
          ? static_cast<float>(viewport.width) / static_cast<float>(viewport.height)
          : 4.0f / 3.0f;
  const float fieldOfView = platform::verticalFieldOfView(FieldOfViewDegrees, viewport);
  perspective(fieldOfView, aspect, NearPlane, FarPlane, camera.projection);

  // The eye looks along -z of its own space; a point is inside when |x| <= tx * -z and
  // |y| <= ty * -z.
  const float halfHeight = std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f);
  // A field of 45 degrees gives a half height of tan(22.5) = 0.414, and at 4:3 a half width of
  // 0.552.
  const float halfWidth = halfHeight * aspect;
  const std::array<std::array<float, 4>, 4> eyePlanes = {{
      {1.0f, 0.0f, -halfWidth, 0.0f},
      {-1.0f, 0.0f, -halfWidth, 0.0f},
      {0.0f, 1.0f, -halfHeight, 0.0f},
      {0.0f, -1.0f, -halfHeight, 0.0f},
  }};
  for (std::size_t index = 0; index < eyePlanes.size(); ++index) {
    camera.frustum[index] = planeToWorld(eyePlanes[index], camera.view);
  }
  return camera;
}

bool WidgetCamera::boxOutside(const Vector3& low, const Vector3& high, const Matrix4& world) const {
  // Bits 0, 1 and 2 of the index pick high or low for x, y and z: corner 5 is high x, low y, high
  // z.
  std::array<Vector3, 8> corners{};
  for (int corner = 0; corner < 8; ++corner) {
    corners[static_cast<std::size_t>(corner)] =
        transformPoint(world, {(corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y,
                               (corner & 4) ? high.z : low.z});
  }
  for (const Plane& plane : frustum) {
    bool allOutside = true;
    for (const Vector3& corner : corners) {
      if (plane.a * corner.x + plane.b * corner.y + plane.c * corner.z + plane.d > 0.0f) {
        allOutside = false;
        break;
      }
    }
    if (allOutside) {
      return true;
    }
  }
  // A box diagonally past a corner of the view may be outside with no single plane excluding all
  // its corners; it still counts as visible.
  return false;
}

WidgetCamera WidgetCamera::withHidingBoard(const Vector3& low, const Vector3& high,
                                           const Matrix4& world, float roundedEdge) const {
  WidgetCamera camera = *this;
  // Drops a board inherited from this camera, so the early returns hand back a camera without one.
  camera.hidingBoard.reset();
  HidingBoard board;
  if (!inverse(world, board.toBoard)) {
    return camera;
  }
  board.eye = transformPoint(board.toBoard, transformPoint(inverseView, {0.0f, 0.0f, 0.0f}));
  if (board.eye.z < low.z) {
    board.faceZ = low.z;
  } else if (board.eye.z > high.z) {
    board.faceZ = high.z;
  } else {
    return camera;
  }
  board.x0 = low.x + roundedEdge;
  board.y0 = low.y + roundedEdge;
  board.x1 = high.x - roundedEdge;
  board.y1 = high.y - roundedEdge;
  if (board.x0 < board.x1 && board.y0 < board.y1) {
    camera.hidingBoard = board;
  }
  return camera;
}

bool WidgetCamera::boxBehindBoard(const Vector3& low, const Vector3& high,
                                  const Matrix4& world) const {
  if (!hidingBoard) {
    return false;
  }
  const HidingBoard& board = *hidingBoard;
  const Matrix4 toBoard = product(board.toBoard, world);
  const float eyeSide = board.eye.z - board.faceZ;
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 point =
        transformPoint(toBoard, {(corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y,
                                 (corner & 4) ? high.z : low.z});
    const float pointSide = point.z - board.faceZ;
    // Strictly beyond the face: a corner on it might show.
    if (pointSide * eyeSide >= 0.0f) {
      return false;
    }
    // Where the line from the eye to the corner crosses the face's plane.
    const float along = eyeSide / (eyeSide - pointSide);
    const float x = board.eye.x + along * (point.x - board.eye.x);
    const float y = board.eye.y + along * (point.y - board.eye.y);
    if (x < board.x0 || x > board.x1 || y < board.y0 || y > board.y1) {
      return false;
    }
  }
  // The region hidden behind the flat part is convex, so eight hidden corners mean a hidden box.
  return true;
}

WidgetRay WidgetCamera::rayThrough(int32_t x, int32_t y, const platform::Viewport& viewport) const {
  const float width = viewport.width > 0 ? static_cast<float>(viewport.width) : 1.0f;
  const float height = viewport.height > 0 ? static_cast<float>(viewport.height) : 1.0f;
  // Maps the pixel to -1..1, then undoes the projection's scale to get x at eye depth -1: pixel
  // 480 of 640 gives 0.5 before the division. The row below is negated because pixels count
  // downward.
  const float eyeX = (2.0f * static_cast<float>(x) / width - 1.0f) / projection.m[0];
  const float eyeY = -(2.0f * static_cast<float>(y) / height - 1.0f) / projection.m[5];
  WidgetRay ray;
  ray.origin = transformPoint(inverseView, {0.0f, 0.0f, 0.0f});
  ray.direction = transformPoint(inverseView, {eyeX, eyeY, -1.0f}) - ray.origin;
  normalize(ray.direction);
  return ray;
}
