#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "mechanisms/BoardSpace.h"
#include "mechanisms/Gadget.h"
#include "mechanisms/GadgetReference.h"
#include "mechanisms/Tile.h"

class GadgetGauge;
class SoundManager;

// The tile on the space, or null for an index outside the board or an empty space.
inline Tile* tileOnSpace(std::span<const BoardSpace> spaces, int32_t space) {
  if (space < 0 || static_cast<std::size_t>(space) >= spaces.size()) {
    return nullptr;
  }
  return spaces[static_cast<std::size_t>(space)].tile;
}

// Walks the gadgets of two tiles in step and calls visit(indexA, gadgetA, indexB, gadgetB) for
// each pair on the same layer, until visit returns false. A tile lists its gadgets by ascending
// layer, so the walk pairs equal layers in one pass; a missing gadget ends it. False when visit
// stopped the walk.
template <typename Visit>
bool forEachSharedLayer(const Tile& tileA, const Tile& tileB, Visit&& visit) {
  int32_t i = 0;
  int32_t j = 0;
  while (i < tileA.layerCount() && j < tileB.layerCount()) {
    const Gadget* gadgetA = tileA.gadget(i);
    const Gadget* gadgetB = tileB.gadget(j);
    if (gadgetA == nullptr || gadgetB == nullptr) {
      return true;
    }
    if (gadgetA->layer() < gadgetB->layer()) {
      ++i;
      continue;
    }
    if (gadgetA->layer() > gadgetB->layer()) {
      ++j;
      continue;
    }
    if (!visit(i, *gadgetA, j, *gadgetB)) {
      return false;
    }
    ++i;
    ++j;
  }
  return true;
}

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
// walks, the totals the passes fill in and the sound manager the passes demand sounds from.
struct NetworkBoard {
  std::span<BoardSpace> spaces;
  std::span<const std::unique_ptr<Tile>> tiles;
  std::span<const GadgetReference> engines;
  std::span<const GadgetReference> steamSources;
  std::span<GadgetGauge* const> gauges;
  VisitPass& visits;
  NetworkTotals& totals;
  // Null when the board plays no sound.
  SoundManager* sounds = nullptr;

  // The tile on the space, or null for an index outside the board or an empty space.
  Tile* tileOn(int32_t space) const { return tileOnSpace(spaces, space); }
  // The tile at the index, or null for an index outside the tiles.
  Tile* tileAt(int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= tiles.size()) {
      return nullptr;
    }
    return tiles[static_cast<std::size_t>(index)].get();
  }
};
