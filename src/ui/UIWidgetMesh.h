#pragma once

#include "ui/UIWidget.h"

// A plain decoration: a mesh placed by its transform, drawn and never picked.
class UIWidgetMesh : public UIWidget {
 public:
  WidgetType getType() const override { return WidgetType::Mesh; }
  // A decoration does not move by itself.
  void update(int32_t /*elapsedMs*/, bool /*hold*/) override {}
  // Never hits: a ray through the decoration goes on to what lies behind it.
  float hitTest(const WidgetRay& /*ray*/, float nearest, UIWidget*& /*hit*/,
                TexCoord* /*texCoord*/) override {
    return nearest;
  }

  // Unless hidden, draws the mesh at parent x transform. Needs a current GL context.
  void draw(int32_t pass, const Matrix4& parent, const WidgetCamera& camera,
            const DrawSettings& settings);
};
