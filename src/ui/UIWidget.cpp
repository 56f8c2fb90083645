/*
 * Holds the shared picking rule of the widgets and their links to the interface's context. A hit
 * test carries the ray into the widget's space, intersects one mesh and passes the distance to
 * takeHit, which decides whether this widget replaces the best hit so far. The returned distance
 * is meant to be passed on as the nearest of the next test.
 */
#include "ui/UIWidget.h"

#include "assets/AssetLibrary.h"
#include "ui/WidgetContext.h"

float UIWidget::hitTest(const WidgetRay& ray, float nearest, UIWidget*& hit, TexCoord* texCoord) {
  if (hidden_) {
    return nearest;
  }
  return testOwnMesh(ray, transform_.matrix(), nearest, hit, texCoord);
}

bool UIWidget::onMouse(uint32_t /*message*/, uint64_t /*wParam*/, int64_t /*lParam*/) {
  return false;
}

float UIWidget::testOwnMesh(const WidgetRay& ray, const Matrix4& local, float nearest,
                            UIWidget*& hit, TexCoord* texCoord) {
  // The drawn mesh is required even when a collision mesh is set.
  if (mesh_ == nullptr) {
    return nearest;
  }
  Matrix4 toLocal;
  if (!inverse(local, toLocal)) {
    toLocal = identity();
  }
  const Vector3 origin = transformPoint(toLocal, ray.origin);
  Vector3 direction = transformDirection(toLocal, ray.direction);
  normalize(direction);
  const Mesh& tested = collisionMesh_ != nullptr ? *collisionMesh_ : *mesh_;
  return takeHit(tested.intersectRay(origin, direction, texCoord), nearest, hit);
}

float UIWidget::takeHit(float distance, float nearest, UIWidget*& hit) {
  // With nearest at -1 a distance of 5 is taken; after that another 5 changes nothing, and 3
  // replaces it.
  if (distance > 0.0f && (nearest < 0.0f || nearest > distance)) {
    hit = this;
    return distance;
  }
  return nearest;
}

bool UIWidget::isHoverWidget() const {
  return context_ != nullptr && context_->hoverWidget == this;
}

void UIWidget::takeFocus() {
  if (context_ != nullptr) {
    context_->focusWidget = this;
  }
}

// A null name leaves the widget's present asset as it is, since its setter is not called.
void lookUpWidgetAssets(UIWidget& widget, AssetLibrary& library, const WidgetAssetNames& names) {
  if (names.mesh != nullptr) {
    widget.setMesh(library.findMesh(names.mesh));
  }
  if (names.material != nullptr) {
    widget.setMaterial(library.findMaterial(names.material));
  }
  if (names.collisionMesh != nullptr) {
    widget.setCollisionMesh(library.findMesh(names.collisionMesh));
  }
}
