#pragma once

#include "mechanisms/Gadget.h"

class GadgetGauge;

// A balloon fed by a gauge: it inflates while the gauge holds pressure.
class GadgetBalloon : public Gadget {
 public:
  GadgetType getType() const override { return GadgetType::Balloon; }
  void update(int32_t, const Matrix4&) override {}

  // STEAMPOWER tile index, -1 none, and gadget index.
  int32_t steamPowerTile() const { return steamPowerTile_; }
  int32_t steamPowerGadget() const { return steamPowerGadget_; }
  // The gauge that feeds the balloon, resolved after loading; null when none.
  GadgetGauge* gauge() const { return gauge_; }
  void setGauge(GadgetGauge* gauge) { gauge_ = gauge; }

 protected:
  KeywordResult readOwnKeyword(const std::string& keyword, TokenReader& reader) override;
  void logUnknownKeyword(const std::string& keyword) const override;

 private:
  int32_t steamPowerTile_ = -1;
  int32_t steamPowerGadget_ = -1;
  GadgetGauge* gauge_ = nullptr;
};
