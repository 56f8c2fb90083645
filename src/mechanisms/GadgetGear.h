#pragma once

#include <cstdint>

#include "mechanisms/Gadget.h"

class GadgetGauge;

// A gear: it turns with its tile and passes power to meshing gears on the same layer of the
// neighbouring tiles. A gear with an engine speed drives its whole train.
class GadgetGear : public Gadget {
 public:
  // The TYPE code a gear has until its block names another.
  static constexpr int32_t DefaultTypeCode = 2;
  // PEGS bits, one per peg letter.
  static constexpr uint8_t PegA = 1;
  static constexpr uint8_t PegB = 2;
  static constexpr uint8_t PegC = 4;
  static constexpr uint8_t PegD = 8;

  GadgetGear() : Gadget(GadgetType::Gear) { setDisplayMode(DefaultTypeCode); }

  // A gear turns with its tile's angle, which the tile draws; it has no state of its own.
  void update(int32_t, const TileMatrix&) override {}

  // ENGINESPEED in radians per second; nonzero makes the tile an engine.
  float engineSpeed() const { return engineSpeed_; }
  // The radius TYPE gives, in board spacings: two gears mesh when their radii add up to one.
  float radius() const { return radius_; }
  // TEETH: the speed ratio of two meshing gears is the ratio of their teeth.
  int32_t teeth() const { return teeth_; }
  // PEGS: the bits of the letters A to D that lift a neighbouring hammer.
  uint8_t pegs() const { return pegs_; }
  // STEAMPOWER tile index, -1 when the gear is not steam-powered, and gadget index.
  int32_t steamPowerTile() const { return steamPowerTile_; }
  // STEAMPOWER gadget index of the gauge on that tile.
  int32_t steamPowerGadget() const { return steamPowerGadget_; }
  // The gauge that powers the gear, resolved after loading; null when none.
  GadgetGauge* steamGauge() const { return steamGauge_; }
  // Sets the gauge that powers the gear (borrowed); null for none.
  void setSteamGauge(GadgetGauge* gauge) { steamGauge_ = gauge; }
  // Re-points the powering gauge into the copied board.
  void relink(const CopiedBoard& board) override;

  // SOUNDID: the puzzle sound demanded while the gear turns, -1 none.
  int32_t soundId() const { return soundId_; }

 protected:
  KeywordResult readOwnKeyword(std::string_view keyword, TokenReader& reader,
                               const GadgetServices& services) override;
  void logUnknownKeyword(const std::string& keyword) const override;

 private:
  // Sets the TYPE code and radius for a TYPE word; false for a word that is not a type.
  bool applyType(std::string_view type);

  float engineSpeed_ = 0.0f;
  float radius_ = 0.5f;
  int32_t teeth_ = 8;
  uint8_t pegs_ = 0;
  int32_t steamPowerTile_ = -1;
  int32_t steamPowerGadget_ = -1;
  GadgetGauge* steamGauge_ = nullptr;
  int32_t soundId_ = -1;
};
