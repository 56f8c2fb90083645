#include "mechanisms/CopiedBoard.h"

#include <cassert>

#include "assets/Animation.h"
#include "mechanisms/Tile.h"

// The links of a board are few and its tiles a few dozen at most, so a walk over the original
// costs less than building an index for every copy.
Tile* CopiedBoard::tile(const Tile* original) const {
  if (original == nullptr) {
    return nullptr;
  }
  for (std::size_t index = 0; index < originalTiles_.size(); ++index) {
    if (originalTiles_[index].get() == original) {
      return copyTiles_[index].get();
    }
  }
  assert(false && "a link leads to a tile outside the copied board");
  return nullptr;
}

Gadget* CopiedBoard::gadget(const Gadget* original) const {
  if (original == nullptr) {
    return nullptr;
  }
  for (std::size_t index = 0; index < originalTiles_.size(); ++index) {
    const auto& gadgets = originalTiles_[index]->gadgets();
    for (std::size_t slot = 0; slot < gadgets.size(); ++slot) {
      if (gadgets[slot].get() == original) {
        return copyTiles_[index]->gadget(static_cast<int32_t>(slot));
      }
    }
  }
  assert(false && "a link leads to a gadget outside the copied board");
  return nullptr;
}

Animation* CopiedBoard::animation(Animation* original) const {
  for (std::size_t index = 0; index < originalAnimations_.size(); ++index) {
    if (&originalAnimations_[index] == original) {
      return &copyAnimations_[index];
    }
  }
  return original;
}

StrikeEvents* CopiedBoard::events(StrikeEvents* original) const {
  return original == originalEvents_ ? copyEvents_ : original;
}
