#pragma once

#include <cstdint>

#include "mechanisms/GadgetPipe.h"

// A pressure gauge: a pipe end that is satisfied when its network has no leaks and the steam
// reaching it has exactly its match colour. A satisfied gauge powers steam engines and
// balloons; steam of the wrong colour escapes at its release point.
class GadgetGauge : public GadgetPipe {
 public:
  GadgetGauge() : GadgetPipe(GadgetType::Gauge) {}
  // Frees the release emitter the gauge still holds.
  ~GadgetGauge() override;
  // As a pipe's copy: copy only a gauge that vents nothing.
  GadgetGauge(const GadgetGauge&) = default;
  GadgetGauge& operator=(const GadgetGauge&) = default;

  // Moves the opening emitters and the release emitter with the tile.
  void update(int32_t elapsedMs, const TileMatrix& tileMatrix) override;

  // Frees the opening emitters and the release emitter at once and forgets them.
  void releaseEmitters() override;

  // The pipe's venting, then the release point: it vents while steam of another colour than
  // the match colour reaches the gauge, and stops otherwise.
  void updateEmitters() override;

  // The gauge's refresh: starts a new pass, counts the leaks of the network reached from the
  // gauge, each gadget at most once, and keeps the sum as leakCount.
  int32_t countLeaks(VisitPass& visits) override;

  // True when the last refresh found no leak and the steam colour equals MATCHCOLOR exactly.
  bool isPressurized() const override;

  // The open openings its last refresh found on its network.
  int32_t leakCount() const { return leakCount_; }
  // MATCHCOLOR: the steam colour that satisfies the gauge.
  uint8_t matchColour() const { return matchColour_; }
  // RELEASE: where and which way wrong-coloured steam escapes, relative to the gadget.
  Vector3 releasePosition() const { return releasePosition_; }
  // RELEASE: which way wrong-coloured steam escapes.
  Vector3 releaseDirection() const { return releaseDirection_; }
  // The match colour's small plate on the dial, and while steam of any colour reaches the gauge
  // that steam's large plate on a tag outside the case.
  std::vector<SymbolPlate> symbolPlates() const override;
  // The emitter venting at the release point, -1 none.
  int32_t releaseEmitter() const { return releaseEmitter_; }

 protected:
  KeywordResult readOwnKeyword(std::string_view keyword, TokenReader& reader,
                               const GadgetServices& services) override;
  void logUnknownKeyword(const std::string& keyword) const override;

 private:
  int32_t leakCount_ = 0;
  uint8_t matchColour_ = 0;
  Vector3 releasePosition_;
  Vector3 releaseDirection_{1.0f, 0.0f, 0.0f};
  int32_t releaseEmitter_ = -1;
};
