// UIWidget: handing each kind to its own draw, and drawing one mesh through the camera.
#include <GL/glew.h>

#include "assets/Material.h"
#include "assets/Mesh.h"
#include "ui/UIWidget.h"
#include "ui/UIWidgetButton.h"
#include "ui/UIWidgetCanvas.h"
#include "ui/UIWidgetClock.h"
#include "ui/UIWidgetCounter.h"
#include "ui/UIWidgetFrame.h"
#include "ui/UIWidgetIris.h"
#include "ui/UIWidgetKnob.h"
#include "ui/UIWidgetMesh.h"
#include "ui/UIWidgetScroller.h"
#include "ui/UIWidgetSlider.h"
#include "ui/UIWidgetTuneIndicator.h"

// The casts are unchecked, so getType() must name the object's real class; a wrong type would run
// another class's draw on this object. Each case returns, which leaves the plain draw at the end
// to types without a case.
void UIWidget::draw(int32_t pass, const Matrix4& parent, const WidgetCamera& camera,
                    const DrawSettings& settings) {
  switch (getType()) {
    case WidgetType::Frame:
      static_cast<UIWidgetFrame&>(*this).draw(pass, parent, camera, settings);
      return;
    case WidgetType::Button:
      static_cast<UIWidgetButton&>(*this).draw(pass, parent, camera, settings);
      return;
    case WidgetType::Scroller:
    case WidgetType::Scroller2Col:
      static_cast<UIWidgetScroller&>(*this).draw(pass, parent, camera, settings);
      return;
    case WidgetType::Counter:
      static_cast<UIWidgetCounter&>(*this).draw(pass, parent, camera, settings);
      return;
    case WidgetType::Mesh:
      static_cast<UIWidgetMesh&>(*this).draw(pass, parent, camera, settings);
      return;
    case WidgetType::Canvas:
      static_cast<UIWidgetCanvas&>(*this).draw(pass, parent, camera, settings);
      return;
    case WidgetType::Iris:
      static_cast<UIWidgetIris&>(*this).draw(pass, parent, camera, settings);
      return;
    case WidgetType::Knob:
      static_cast<UIWidgetKnob&>(*this).draw(pass, parent, camera, settings);
      return;
    case WidgetType::Clock:
      static_cast<UIWidgetClock&>(*this).draw(pass, parent, camera, settings);
      return;
    case WidgetType::Slider:
      static_cast<UIWidgetSlider&>(*this).draw(pass, parent, camera, settings);
      return;
    case WidgetType::TuneIndicator:
      static_cast<UIWidgetTuneIndicator&>(*this).draw(pass, parent, camera, settings);
      return;
  }
  // Uses the parent's matrix as it comes, with no transform of the widget's own.
  drawMesh(parent, camera, settings, mesh_, material_);
}

void UIWidget::drawMesh(const Matrix4& world, const WidgetCamera& camera,
                        const DrawSettings& settings, Mesh* mesh, Material* material) const {
  // The null tests come first because both box tests read the mesh's bounds.
  if (mesh == nullptr || material == nullptr ||
      camera.boxOutside(mesh->boundsMin(), mesh->boundsMax(), world) ||
      camera.boxBehindBoard(mesh->boundsMin(), mesh->boundsMax(), world)) {
    return;
  }
  const bool highlighted = isHoverWidget();
  // The highlight goes on before apply() and comes off after the draw, so a later draw with the
  // same material does not inherit it.
  if (highlighted) {
    material->setHighlight();
  }
  glMatrixMode(GL_MODELVIEW);
  // Replaces the modelview matrix instead of multiplying onto it, so nothing has to be popped; the
  // projection stays as the caller set it.
  glLoadMatrixf(product(camera.view, world).data());
  material->apply(settings.shaderEffects);
  mesh->draw();
  if (highlighted) {
    material->clearHighlight();
    if (!settings.shaderEffects) {
      drawHighlightGlow(*mesh);
    }
  }
}

// Draws the mesh again under the modelview matrix drawMesh loaded, so it must follow that draw
// directly.
void UIWidget::drawHighlightGlow(Mesh& mesh) {
  // A bright material has no room left to brighten under the light, so the glow is added on
  // top of what was drawn: a warm lamp on brass and wood alike.
  glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  // Sums the glow and what is there, channel by channel: 0.5 under a glow of 0.2 becomes 0.7.
  glBlendFunc(GL_ONE, GL_ONE);
  // The second pass lands on the depths the first one stored, which GL_LESS would reject.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glColor4f(HighlightGlow[0], HighlightGlow[1], HighlightGlow[2], 1.0f);
  mesh.draw();
  glPopAttrib();
}
