#pragma once

#include <cstdint>

#include "ui/UIWidget.h"

// A small marker over a base that pops up and sinks back when a note of the puzzle's goal tune
// is played: it rises 0.27 within 75 ms, stays until 200 ms and sinks back over the rest of
// its 800 ms pulse. It is drawn only while the tune-hint switch is on, but pulses either way.
class UIWidgetTuneIndicator : public UIWidget {
 public:
  // The pulse's length, ms; a pulse time of this much is at rest.
  static constexpr int32_t PulseLength = 800;

  WidgetType getType() const override { return WidgetType::TuneIndicator; }
  // Runs the pulse while it lasts and moves the marker with it.
  void update(int32_t elapsedMs, bool hold) override;
  // Never hits.
  float hitTest(const WidgetRay& /*ray*/, float nearest, UIWidget*& /*hit*/,
                TexCoord* /*texCoord*/) override {
    return nearest;
  }

  // Unless hidden or with the tune hints off, draws the base and over it the marker, raised
  // by the pulse. Needs a current GL context.
  void draw(int32_t pass, const Matrix4& parent, const WidgetCamera& camera,
            const DrawSettings& settings);

  // Starts the pulse again from where the marker stands.
  void pulse() {
    pulseTimeMs_ = 0;
    pulseStartOffset_ = offset_;
  }

  // The base drawn under the marker (borrowed).
  void setBase(Mesh* mesh, Material* material) {
    baseMesh_ = mesh;
    baseMaterial_ = material;
  }
  int32_t pulseTimeMs() const { return pulseTimeMs_; }
  // How far up the marker stands, along local y.
  float offset() const { return offset_; }

 private:
  Mesh* baseMesh_ = nullptr;
  Material* baseMaterial_ = nullptr;
  int32_t pulseTimeMs_ = PulseLength;
  float pulseStartOffset_ = 0.0f;
  float offset_ = 0.0f;
};
