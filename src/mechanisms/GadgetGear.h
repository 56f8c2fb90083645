#pragma once

#include "mechanisms/Gadget.h"

class GadgetGauge;

// A gear: it turns with its tile and passes power to meshing gears on the same layer of the
// neighbouring tiles. A gear with an engine speed drives its whole train.
class GadgetGear : public Gadget {
 public:
  GadgetType getType() const override { return GadgetType::Gear; }
  // A gear turns with its tile's angle, which the tile draws; it has no state of its own.
  void update(int32_t, const Matrix4&) override {}

  // ENGINESPEED in radians per second; nonzero makes the tile an engine.
  float engineSpeed() const { return engineSpeed_; }
  // STEAMPOWER tile index, -1 when the gear is not steam-powered, and gadget index.
  int32_t steamPowerTile() const { return steamPowerTile_; }
  int32_t steamPowerGadget() const { return steamPowerGadget_; }
  // The gauge that powers the gear, resolved after loading; null when none.
  GadgetGauge* steamGauge() const { return steamGauge_; }
  void setSteamGauge(GadgetGauge* gauge) { steamGauge_ = gauge; }
  // SOUNDID: the puzzle sound demanded while the gear turns, -1 none.
  int32_t soundId() const { return soundId_; }

 protected:
  KeywordResult readOwnKeyword(const std::string& keyword, TokenReader& reader) override;
  void logUnknownKeyword(const std::string& keyword) const override;

 private:
  float engineSpeed_ = 0.0f;
  int32_t steamPowerTile_ = -1;
  int32_t steamPowerGadget_ = -1;
  GadgetGauge* steamGauge_ = nullptr;
  int32_t soundId_ = -1;
};
