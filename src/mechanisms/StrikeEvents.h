#pragma once

#include <cstdint>
#include <memory>
#include <span>

class Gadget;
class GadgetChime;
class Tile;

// What chimes and hammers need from the board they stand on. The puzzle implements it: a
// struck chime lets it mark the note on the tune display and check the goals at once, and a
// hammer with a dynamic chime asks it which gadget stands on a board space.
class StrikeEvents {
 public:
  StrikeEvents() = default;
  StrikeEvents(const StrikeEvents&) = delete;
  StrikeEvents& operator=(const StrikeEvents&) = delete;
  virtual ~StrikeEvents() = default;

  // The first gadget, in gadget order, of the tile standing on the board space whose layer is
  // the given one; null when the space lies outside the board, holds no tile or no gadget
  // matches.
  virtual Gadget* gadgetOnLayer(int32_t space, int32_t layer) const = 0;

  // The chime has just sounded (its history already written when the strike was recorded):
  // the interface is told the chime's sound and the goals are checked.
  virtual void chimeStruck(const GadgetChime& chime) = 0;
};

// Hands the events to every chime and hammer of the tiles; null disconnects them. Chimes and
// hammers without events still play their sounds and keep their history.
void connectStrikeEvents(std::span<const std::unique_ptr<Tile>> tiles, StrikeEvents* events);
