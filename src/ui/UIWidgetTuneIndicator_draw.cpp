// UIWidgetTuneIndicator: drawing the base and the raised marker.
#include "core/ProcessObjects.h"
#include "core/TypedCommands.h"
#include "ui/UIWidgetTuneIndicator.h"

void UIWidgetTuneIndicator::draw(int32_t /*pass*/, const Matrix4& parent,
                                 const WidgetCamera& camera) {
  const TypedCommands* commands = processObjects().typedCommands;
  // The hints are on from the start, and without typed commands nobody can turn them off.
  const bool hintsOn = commands == nullptr || commands->tuneHints();
  if (hidden() || !hintsOn) {
    return;
  }
  Matrix4 placed = product(parent, transform().matrix());
  drawMesh(placed, camera, baseMesh_, baseMaterial_);
  if (pulseTimeMs_ < PulseLength) {
    placed = product(placed, translation(0.0f, offset_, 0.0f));
  }
  drawMesh(placed, camera, ownMesh(), material());
}
