#pragma once

#include "mechanisms/Gadget.h"

class GadgetGauge;

// A balloon fed by a gauge: it inflates slowly while the gauge is pressurized and sinks back
// ten times faster when it is not, with the inflate and deflate sounds.
class GadgetBalloon : public Gadget {
 public:
  // The size of an empty balloon and the size it grows toward.
  static constexpr float EmptySize = 0.4f;
  static constexpr float FullSize = 1.2f;
  // How long the inflate sound fades out when the gauge fails, milliseconds.
  static constexpr int32_t InflateFadeMs = 200;

  GadgetBalloon() : Gadget(GadgetType::Balloon) {}

  // Follows the gauge: when it fails the deflate sound plays and the inflate sound fades out,
  // when it holds pressure the inflate sound plays; then the size moves toward full or empty
  // by a share of the distance that grows with the elapsed time. Without a gauge the balloon
  // stays empty.
  void update(int32_t elapsedMs, const TileMatrix& tileMatrix) override;

  // Draws the base mesh scaled by the size, with normals renormalized for the fixed-function
  // lighting. Gadget::draw comes here for a balloon.
  void draw(bool mainPass, const Matrix4& matrix, bool highlight, const GadgetView& view);

  // STEAMPOWER tile index, -1 none, and gadget index.
  int32_t steamPowerTile() const { return steamPowerTile_; }
  // STEAMPOWER gadget index of the gauge on that tile.
  int32_t steamPowerGadget() const { return steamPowerGadget_; }
  // The gauge that feeds the balloon, resolved after loading; null when none.
  GadgetGauge* gauge() const { return gauge_; }
  // Sets the gauge that feeds the balloon (borrowed); null for none.
  void setGauge(GadgetGauge* gauge) { gauge_ = gauge; }
  // Re-points the feeding gauge into the copied board.
  void relink(const CopiedBoard& board) override;

  // The uniform scale the balloon is drawn at.
  float size() const { return size_; }
  // The gauge was pressurized at the last update.
  bool inflating() const { return inflating_; }

 protected:
  KeywordResult readOwnKeyword(std::string_view keyword, TokenReader& reader,
                               const GadgetServices& services) override;
  void logUnknownKeyword(const std::string& keyword) const override;

 private:
  int32_t steamPowerTile_ = -1;
  int32_t steamPowerGadget_ = -1;
  GadgetGauge* gauge_ = nullptr;
  float size_ = EmptySize;
  bool inflating_ = false;
};
