#pragma once

#include <memory>
#include <span>

#include "mechanisms/Gadget.h"

class GadgetChime;
class Tile;

// A hammer lifted by the pegs of a neighbouring gear; when a peg lets go it falls and strikes
// its chime. Its tile's angle holds the swing.
class GadgetHammer : public Gadget {
 public:
  // The hammer's display code: it swings with its tile's angle.
  static constexpr int32_t HammerDisplayMode = 9;

  explicit GadgetHammer(Tile* ownerTile) : ownerTile_(ownerTile) {
    setDisplayMode(HammerDisplayMode);
  }

  GadgetType getType() const override { return GadgetType::Hammer; }
  void update(int32_t, const Matrix4&) override {}

  // Resolves a static chime (CHIMETILE tile index and layer) among the tiles; a tile index
  // outside them logs "Warning: chimeTile out of bounds in GadgetHammer::initChime\n", a tile
  // without a chime on that layer "Warning: chime not found in GadgetHammer::initChime\n".
  void initChime(std::span<const std::unique_ptr<Tile>> tiles);

  Tile* ownerTile() const { return ownerTile_; }
  // POWERSOURCE: the board space on which the driving tile must stand.
  int32_t powerSource() const { return powerSource_; }
  // POWERANGLE, radians added to the driving tile's angle.
  float powerAngle() const { return powerAngle_; }
  // CHIMETILE (tile index, layer) or DYNAMICCHIME (board space, layer).
  int32_t chimeReference() const { return chimeReference_; }
  int32_t chimeLayer() const { return chimeLayer_; }
  bool dynamicChime() const { return dynamicChime_; }
  // The resolved static chime, null when none.
  GadgetChime* chime() const { return chime_; }

 protected:
  KeywordResult readOwnKeyword(const std::string& keyword, TokenReader& reader) override;
  void logUnknownKeyword(const std::string& keyword) const override;

 private:
  Tile* ownerTile_;
  int32_t powerSource_ = -1;
  float powerAngle_ = 0.0f;
  int32_t chimeReference_ = -1;
  int32_t chimeLayer_ = -1;
  GadgetChime* chime_ = nullptr;
  bool dynamicChime_ = false;
};
