/*
 * Builds the interface's camera and answers two questions with it: whether a box can be seen, and
 * which world ray passes through a pixel. forInterface fills the view, its inverse, the projection
 * and the four side planes together; boxOutside reads only the planes, rayThrough only the inverse
 * view and the projection. Changing one of these matrices alone would make drawing, culling and
 * picking disagree.
 */
#include "ui/WidgetCamera.h"

#include <cmath>
#include <numbers>

namespace {

// A plane of eye space taken into world space: p . (view x) = (p^T view) x.
Plane planeToWorld(const std::array<float, 4>& eyePlane, const Matrix4& view) {
  std::array<float, 4> world{};
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      // The plane is multiplied from the left as a row, so the view itself serves and no inverse
      // is needed.
      world[static_cast<std::size_t>(column)] +=
          eyePlane[static_cast<std::size_t>(row)] * view.at(row, column);
    }
  }
  return {world[0], world[1], world[2], world[3]};
}

}  // namespace

WidgetCamera WidgetCamera::forInterface(const platform::Viewport& viewport) {
  WidgetCamera camera;
  // The scaling stands on the right, so world x is negated before the look-at. Seen from -z, world
  // +x would otherwise fall on the left.
  camera.view =
      product(lookAt(Eye, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}), scaling(-1.0f, 1.0f, 1.0f));
  if (!inverse(camera.view, camera.inverseView)) {
    camera.inverseView = identity();
  }
  const float aspect =
      viewport.width > 0 && viewport.height > 0
          ? static_cast<float>(viewport.width) / static_cast<float>(viewport.height)
          : 4.0f / 3.0f;
  perspective(FieldOfViewDegrees, aspect, NearPlane, FarPlane, camera.projection);

  // The eye looks along -z of its own space; a point is inside when |x| <= tx * -z and
  // |y| <= ty * -z.
  const float halfHeight = std::tan(FieldOfViewDegrees * std::numbers::pi_v<float> / 360.0f);
  // At 4:3 this is 0.414 * 1.333 = 0.552. Ten units ahead, x = -5 gives -5 + 5.52 > 0 for the
  // first plane and is inside, while x = -6 is outside. The planes aren't normalized, so only the
  // sign of the result counts, not its size.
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
  std::array<Vector3, 8> corners{};
  // Bits 0, 1 and 2 of the index choose high or low for x, y and z: corner 5 is high x, low y,
  // high z.
  for (int corner = 0; corner < 8; ++corner) {
    corners[static_cast<std::size_t>(corner)] =
        transformPoint(world, {(corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y,
                               (corner & 4) ? high.z : low.z});
  }
  // All eight corners must lie beyond the same plane. A box near a frustum corner can be out of
  // view yet pass, which costs a draw but never hides a visible mesh.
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
  return false;
}

WidgetRay WidgetCamera::rayThrough(int32_t x, int32_t y, const platform::Viewport& viewport) const {
  const float width = viewport.width > 0 ? static_cast<float>(viewport.width) : 1.0f;
  const float height = viewport.height > 0 ? static_cast<float>(viewport.height) : 1.0f;
  // Maps the pixel to -1..1 and undoes the projection's scale, giving a point one unit ahead of
  // the eye. At 4:3, x = 0 gives -0.552; y is negated because pixels count downward.
  const float eyeX = (2.0f * static_cast<float>(x) / width - 1.0f) / projection.m[0];
  const float eyeY = -(2.0f * static_cast<float>(y) / height - 1.0f) / projection.m[5];
  WidgetRay ray;
  ray.origin = transformPoint(inverseView, {0.0f, 0.0f, 0.0f});
  // Both ends are transformed as points, so subtracting the origin removes the view's translation
  // and leaves a pure direction.
  ray.direction = transformPoint(inverseView, {eyeX, eyeY, -1.0f}) - ray.origin;
  normalize(ray.direction);
  return ray;
}
