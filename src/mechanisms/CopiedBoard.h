#pragma once

#include <memory>
#include <span>

class Animation;
class Gadget;
class StrikeEvents;
class Tile;

// How the links of a copied board are re-pointed: for a tile, gadget or animation of the
// original board, the one standing in the same place in the copy, and for the original's
// strike events, the copy's. Both boards have the same tiles and gadget slots in the same
// order. Links to anything else (null, the asset library's meshes and materials, the
// process-wide fonts and strings) are not the board's and need no re-pointing.
class CopiedBoard {
 public:
  CopiedBoard(std::span<const std::unique_ptr<Tile>> originalTiles,
              std::span<const std::unique_ptr<Tile>> copyTiles,
              std::span<const Animation> originalAnimations, std::span<Animation> copyAnimations,
              const StrikeEvents* originalEvents, StrikeEvents* copyEvents)
      : originalTiles_(originalTiles),
        copyTiles_(copyTiles),
        originalAnimations_(originalAnimations),
        copyAnimations_(copyAnimations),
        originalEvents_(originalEvents),
        copyEvents_(copyEvents) {}

  // The copy's tile in the original tile's place; null for null, and for a tile that is not
  // on the original board (a programmer's mistake).
  Tile* tile(const Tile* original) const;
  // The copy's gadget in the original gadget's tile and slot; null for null, and for a gadget
  // that is not on the original board (a programmer's mistake).
  Gadget* gadget(const Gadget* original) const;
  // The same for a gadget whose kind the link already knows.
  template <typename Kind>
  Kind* gadgetOfKind(const Kind* original) const {
    return static_cast<Kind*>(gadget(original));
  }
  // The copy's animation in the place of one of the original's animations; any other
  // animation (the asset library's) is kept.
  Animation* animation(Animation* original) const;
  // The copy's strike events for the original's; any other events are kept.
  StrikeEvents* events(StrikeEvents* original) const;

 private:
  std::span<const std::unique_ptr<Tile>> originalTiles_;
  std::span<const std::unique_ptr<Tile>> copyTiles_;
  std::span<const Animation> originalAnimations_;
  std::span<Animation> copyAnimations_;
  const StrikeEvents* originalEvents_;
  StrikeEvents* copyEvents_;
};
