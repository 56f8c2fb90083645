#pragma once

#include <cstdint>

#include "ui/UIWidget.h"

// One note of the puzzle's goal tune: a small bead over a base, dark until the note is played,
// lit once it is played in time and red when it went wrong. It pops up and sinks back when its
// note sounds: it rises 0.27 within 75 ms, stays until 200 ms and sinks back over the rest of
// its 800 ms pulse. It is drawn only while the tune-hint switch is on, but pulses either way.
class UIWidgetTuneIndicator : public UIWidget {
 public:
  // How the bead shows its note.
  enum class Light : uint8_t { Dark, Lit, Wrong };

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

  // Unless hidden or with the tune hints off, draws the base and over it the bead in its
  // light's material (its own when lit, or when the dark or wrong one is missing), raised by
  // the pulse. Needs a current GL context.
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
  // The materials of the dark and the wrong bead (borrowed); its own material is the lit one.
  void setLightMaterials(Material* dark, Material* wrong) {
    darkMaterial_ = dark;
    wrongMaterial_ = wrong;
  }
  // Shows the note as dark, lit or wrong.
  void setLight(Light light) { light_ = light; }
  // How the bead shows its note now.
  Light light() const { return light_; }
  int32_t pulseTimeMs() const { return pulseTimeMs_; }
  // How far up the marker stands, along local y.
  float offset() const { return offset_; }

 private:
  Mesh* baseMesh_ = nullptr;
  Material* baseMaterial_ = nullptr;
  Material* darkMaterial_ = nullptr;
  Material* wrongMaterial_ = nullptr;
  Light light_ = Light::Dark;
  int32_t pulseTimeMs_ = PulseLength;
  float pulseStartOffset_ = 0.0f;
  float offset_ = 0.0f;
};
