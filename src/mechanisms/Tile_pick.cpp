// Tile: picking its gadgets with a ray.
#include "assets/Mesh.h"
#include "mechanisms/Tile.h"

float Tile::pickDistance(Vector3 origin, Vector3 direction) const {
  // No parent matrix is applied, so the ray must be in the space of the tile's location.
  const Matrix4 tileMatrix =
      product(translation(location_.x, location_.y, location_.z), rotationMatrix(orientation_));
  float nearest = -1.0f;
  for (const std::unique_ptr<Gadget>& gadget : gadgets_) {
    if (!gadget || gadget->mesh() == nullptr || gadget->isHidden()) {
      continue;
    }
    Matrix4 toModel;
    // A placement that cannot be inverted offers no way into model space, so that gadget cannot be
    // hit.
    if (!inverse(product(tileMatrix, gadgetMatrix(*gadget)), toModel)) {
      continue;
    }
    Vector3 modelDirection = transformDirection(toModel, direction);
    normalize(modelDirection);
    const float distance =
        gadget->mesh()->intersectRay(transformPoint(toModel, origin), modelDirection);
    // The negative start value means no hit yet; distances 5, 3 and 4 leave 3.
    if (distance > 0.0f && (nearest < 0.0f || distance < nearest)) {
      nearest = distance;
    }
  }
  return nearest;
}
