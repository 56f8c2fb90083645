#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "mechanisms/BoardSpace.h"
#include "mechanisms/Gadget.h"
#include "mechanisms/GadgetReference.h"

class GadgetGauge;
class Tile;

// The puzzle-wide results of a network recompute.
struct NetworkTotals {
  // Openings of steam-carrying pipes that found no matching opening, once per steam pass
  // that reached them.
  int32_t leakCount = 0;
  // Engines that started running and gears that became driven by a running engine.
  int32_t newlyTurningLinks = 0;
};

// What the power and steam passes work on, borrowed from the puzzle: its board, its tiles, the
// engine, steam-source and gauge lists built when it loaded, the visit passes of the gadget
// walks and the totals the passes fill in.
struct NetworkBoard {
  std::span<BoardSpace> spaces;
  std::span<const std::unique_ptr<Tile>> tiles;
  std::span<const GadgetReference> engines;
  std::span<const GadgetReference> steamSources;
  std::span<GadgetGauge* const> gauges;
  VisitPass& visits;
  NetworkTotals& totals;

  // The tile on the space, or null for an index outside the board or an empty space.
  Tile* tileOn(int32_t space) const {
    if (space < 0 || static_cast<std::size_t>(space) >= spaces.size()) {
      return nullptr;
    }
    return spaces[static_cast<std::size_t>(space)].tile;
  }
  // The tile at the index, or null for an index outside the tiles.
  Tile* tileAt(int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= tiles.size()) {
      return nullptr;
    }
    return tiles[static_cast<std::size_t>(index)].get();
  }
};
