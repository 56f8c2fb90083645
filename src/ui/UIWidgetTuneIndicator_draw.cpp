// UIWidgetTuneIndicator: drawing the base and the raised marker.
#include "ui/UIWidgetTuneIndicator.h"

// The base is drawn with the unlifted matrix before the bead, so the pulse never moves it.
void UIWidgetTuneIndicator::draw(int32_t /*pass*/, const Matrix4& parent,
                                 const WidgetCamera& camera, const DrawSettings& settings) {
  if (hidden() || !settings.tuneHints) {
    return;
  }
  Matrix4 placed = product(parent, transform().matrix());
  drawMesh(placed, camera, settings, baseMesh_, baseMaterial_);
  // At rest the pulse time equals PulseLength: 799 still lifts the bead, 800 does not.
  if (pulseTimeMs_ < PulseLength) {
    // Multiplied on the right, the lift runs along the marker's own y.
    placed = product(placed, translation(0.0f, offset_, 0.0f));
  }
  Material* bead = material();
  if (light_ == Light::Dark && darkMaterial_ != nullptr) {
    bead = darkMaterial_;
  } else if (light_ == Light::Wrong && wrongMaterial_ != nullptr) {
    bead = wrongMaterial_;
  }
  drawMesh(placed, camera, settings, ownMesh(), bead);
}
