// UIWidgetCounter: drawing the wheels through their texture windows.
#include "assets/Material.h"
#include "assets/Mesh.h"
#include "ui/UIWidgetCounter.h"

void UIWidgetCounter::draw(int32_t /*pass*/, const Matrix4& parent, const WidgetCamera& camera,
                           const DrawSettings& settings) {
  Mesh* wheel = ownMesh();
  if (hidden() || wheel == nullptr || material() == nullptr) {
    return;
  }
  const Matrix4 placed = product(parent, transform().matrix());
  const bool shaderEffects = settings.shaderEffects;
  for (const WheelDraw& drawing : wheelDraws()) {
    const auto& [scaleU, offsetU, scaleV, offsetV] = drawing.window;
    // All wheels share one mesh and material, so the window has to be set again before each
    // drawing, or a wheel would show its neighbour's digit. A wheel standing at 3 gets offsetV (3
    // - 0.5) / 10 = 0.25.
    if (shaderEffects) {
      material()->setTextureTransform(scaleU, offsetU, scaleV, offsetV);
    } else {
      wheel->transformTexCoords(scaleU, offsetU, scaleV, offsetV);
    }
    drawMesh(product(placed, drawing.matrix), camera, settings, wheel, material());
  }
}
