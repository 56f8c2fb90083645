#pragma once

#include <cstdint>

#include "ui/UIWidget.h"

// A tab that moves along a straight track: it reports where on the track the cursor points and
// can be moved to a value from 0 to 1. The mesh is the tab; the collision mesh is the track,
// which alone is picked.
class UIWidgetSlider : public UIWidget {
 public:
  // The slider's states.
  static constexpr int32_t Idle = 1;
  static constexpr int32_t Pressed = 5;
  static constexpr int32_t Dragging = 9;

  WidgetType getType() const override { return WidgetType::Slider; }
  // A slider moves only when it is set.
  void update(int32_t /*elapsedMs*/, bool /*hold*/) override {}
  // With a track, tests it in the placement's space (hidden or not), the hit's texture
  // coordinates going to the pointer; the caller's output is not written.
  float hitTest(const WidgetRay& ray, float nearest, UIWidget*& hit, TexCoord* texCoord) override;
  // Unless hidden: a move drags with the left button held and is idle without it, a left press
  // presses, a left release goes back to idle. Always false.
  bool onMouse(uint32_t message, uint64_t wParam, int64_t lParam) override;

  // Unless hidden, draws the tab at parent x placement x transform. Needs a current GL context.
  void draw(int32_t pass, const Matrix4& parent, const WidgetCamera& camera,
            const DrawSettings& settings);

  // Clamps the value to 0..1 (anything not a number to 0) and puts the tab that far along the
  // track, from its start to its end.
  void setValue(float value);
  // The v texture coordinate of the pointer: how far down the track the cursor points.
  float getPointer() const { return pointer_[1]; }

  // Places the track in the parent; the tab moves within it.
  Transform& placement() { return placement_; }
  const Transform& placement() const { return placement_; }
  // The tab's positions at value 0 and 1, in the placement's space.
  void setTrack(Vector3 start, Vector3 end) {
    trackStart_ = start;
    trackEnd_ = end;
  }
  Vector3 trackStart() const { return trackStart_; }
  Vector3 trackEnd() const { return trackEnd_; }
  const TexCoord& pointer() const { return pointer_; }

 private:
  Transform placement_;
  Vector3 trackStart_{0.0f, 1.5f, 0.0f};
  Vector3 trackEnd_{0.0f, -1.5f, 0.0f};
  TexCoord pointer_{};
};
