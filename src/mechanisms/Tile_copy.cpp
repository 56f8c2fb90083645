// Copying a tile and its gadgets for a copy of its board, in place where the copy already
// holds gadgets of the same kinds.
#include <cassert>

#include "mechanisms/CopiedBoard.h"
#include "mechanisms/GadgetBalloon.h"
#include "mechanisms/GadgetChime.h"
#include "mechanisms/GadgetGauge.h"
#include "mechanisms/GadgetGear.h"
#include "mechanisms/GadgetGeometry.h"
#include "mechanisms/GadgetHammer.h"
#include "mechanisms/GadgetPipe.h"
#include "mechanisms/GadgetScroller.h"
#include "mechanisms/Tile.h"

namespace {

// True when the pipe or gauge vents through no emitter; only the checks of a debug build ask.
[[maybe_unused]] bool ventsNothing(const GadgetPipe& pipe) {
  for (int32_t opening = 0; opening < 4; ++opening) {
    if (pipe.emitter(opening) != -1) {
      return false;
    }
  }
  return pipe.getType() != GadgetType::Gauge ||
         static_cast<const GadgetGauge&>(pipe).releaseEmitter() == -1;
}

template <typename Kind>
void copyKind(std::unique_ptr<Gadget>& slot, const Gadget& original) {
  const auto& source = static_cast<const Kind&>(original);
  if (slot && slot->getType() == original.getType()) {
    *static_cast<Kind*>(slot.get()) = source;
  } else {
    slot = std::make_unique<Kind>(source);
  }
}

// Makes the slot's gadget a copy of the original, links and all.
void copyGadget(std::unique_ptr<Gadget>& slot, const Gadget* original) {
  if (original == nullptr) {
    slot.reset();
    return;
  }
  if (slot && (slot->getType() == GadgetType::Pipe || slot->getType() == GadgetType::Gauge)) {
    static_cast<GadgetPipe&>(*slot).releaseEmitters();
  }
  switch (original->getType()) {
    case GadgetType::Geometry:
      copyKind<GadgetGeometry>(slot, *original);
      return;
    case GadgetType::Gear:
      copyKind<GadgetGear>(slot, *original);
      return;
    case GadgetType::Hammer:
      copyKind<GadgetHammer>(slot, *original);
      return;
    case GadgetType::Chime:
      copyKind<GadgetChime>(slot, *original);
      return;
    case GadgetType::Pipe:
      assert(ventsNothing(static_cast<const GadgetPipe&>(*original)));
      copyKind<GadgetPipe>(slot, *original);
      return;
    case GadgetType::Gauge:
      assert(ventsNothing(static_cast<const GadgetPipe&>(*original)));
      copyKind<GadgetGauge>(slot, *original);
      return;
    case GadgetType::Balloon:
      copyKind<GadgetBalloon>(slot, *original);
      return;
    case GadgetType::Scroller:
      // A text texture is a GL object of its own scroller; a copy would share it.
      assert(static_cast<const GadgetScroller&>(*original).texture() == 0);
      assert(!slot || slot->getType() != GadgetType::Scroller ||
             static_cast<const GadgetScroller&>(*slot).texture() == 0);
      copyKind<GadgetScroller>(slot, *original);
      return;
  }
  slot.reset();
}

}  // namespace

void Tile::copyFrom(const Tile& other) {
  Asset::operator=(other);
  position_ = other.position_;
  location_ = other.location_;
  orientation_ = other.orientation_;
  highlightMark_ = other.highlightMark_;
  slide_ = other.slide_;
  power = other.power;
  gadgets_.resize(other.gadgets_.size());
  for (std::size_t slot = 0; slot < gadgets_.size(); ++slot) {
    copyGadget(gadgets_[slot], other.gadgets_[slot].get());
  }
}

void Tile::relink(const CopiedBoard& board) {
  power.driver = board.tile(power.driver);
  for (const std::unique_ptr<Gadget>& gadget : gadgets_) {
    if (gadget) {
      gadget->relink(board);
    }
  }
}
