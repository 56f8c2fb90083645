#pragma once

#include <memory>
#include <span>

#include "mechanisms/Gadget.h"

class GadgetChime;
class StrikeEvents;
class Tile;

// A hammer lifted by the pegs of a neighbouring gear; when a peg lets go it falls and strikes
// its chime. Its tile's angle holds the swing.
class GadgetHammer : public Gadget {
 public:
  // The hammer's display code: it swings with its tile's angle.
  static constexpr int32_t HammerDisplayMode = 9;
  // A swing wider than this, radians, either way, strikes when the hammer falls back to 0.
  static constexpr float StrikeSwing = 0.2f;

  explicit GadgetHammer(Tile* ownerTile) : Gadget(GadgetType::Hammer), ownerTile_(ownerTile) {
    setDisplayMode(HammerDisplayMode);
  }

  // Swings the hammer from the pegs of its driving gear and strikes when it falls back. Runs
  // from the owner tile's update, after every tile advanced its spin. The hammer rests at 0
  // while its driving tile is missing, stands off the power source or has no driver; a gear
  // standing still leaves the hammer where it is.
  void update(int32_t elapsedMs, const TileMatrix& tileMatrix) override;

  // Strikes the chime with its history recorded: a dynamic chime is the chime now on the
  // DYNAMICCHIME board space and layer (the no-chime sound plays when there is none), a static
  // one the chime resolved by initChime (an unresolved one makes no sound).
  void strike();

  // Resolves a static chime (CHIMETILE tile index and layer) among the tiles; a tile index
  // outside them logs "Warning: chimeTile out of bounds in GadgetHammer::initChime\n", a tile
  // without a chime on that layer "Warning: chime not found in GadgetHammer::initChime\n".
  void initChime(std::span<const std::unique_ptr<Tile>> tiles);

  // Records the gear that faces the hammer on its layer as its driver: the tile and the
  // gear's gadget index on it. The meshing test calls this; the source is never cleared.
  void setSource(Tile* sourceTile, int32_t sourceGadget) {
    sourceTile_ = sourceTile;
    sourceGadget_ = sourceGadget;
  }
  // The tile whose gear lifts the hammer (borrowed); null until a meshing test finds one.
  Tile* sourceTile() const { return sourceTile_; }
  // The gadget index of the lifting gear on the source tile.
  int32_t sourceGadget() const { return sourceGadget_; }

  // The board's strike events (borrowed), through which a dynamic chime is found; null when
  // the hammer stands on no board.
  void setStrikeEvents(StrikeEvents* events) { events_ = events; }

  // Re-points the owner tile, the driving tile, the static chime and the strike events into
  // the copied board.
  void relink(const CopiedBoard& board) override;

  // The tile that carries the hammer (borrowed).
  Tile* ownerTile() const { return ownerTile_; }
  // POWERSOURCE: the board space on which the driving tile must stand.
  int32_t powerSource() const { return powerSource_; }
  // POWERANGLE, radians added to the driving tile's angle.
  float powerAngle() const { return powerAngle_; }
  // CHIMETILE (tile index, layer) or DYNAMICCHIME (board space, layer).
  int32_t chimeReference() const { return chimeReference_; }
  // The layer of the chime the hammer strikes.
  int32_t chimeLayer() const { return chimeLayer_; }
  // True for DYNAMICCHIME: the chime is whatever stands on the board space when it strikes.
  bool dynamicChime() const { return dynamicChime_; }
  // The resolved static chime, null when none.
  GadgetChime* chime() const { return chime_; }
  // The swing after the latest update, radians: the hammer strikes in the update that brings
  // a swing wider than StrikeSwing back to 0.
  float lastSwing() const { return lastSwing_; }

 protected:
  KeywordResult readOwnKeyword(std::string_view keyword, TokenReader& reader,
                               const GadgetServices& services) override;
  void logUnknownKeyword(const std::string& keyword) const override;

 private:
  // The swing, radians, that the driving gear's pegs give the hammer after a frame of the
  // elapsed milliseconds, from the swing it had.
  float pegSwing(float currentSwing, int32_t elapsedMs) const;

  Tile* ownerTile_;
  Tile* sourceTile_ = nullptr;
  int32_t sourceGadget_ = -1;
  int32_t powerSource_ = -1;
  float powerAngle_ = 0.0f;
  int32_t chimeReference_ = -1;
  int32_t chimeLayer_ = -1;
  GadgetChime* chime_ = nullptr;
  bool dynamicChime_ = false;
  // The swing of the previous frame, radians.
  float lastSwing_ = 0.0f;
  StrikeEvents* events_ = nullptr;
};
