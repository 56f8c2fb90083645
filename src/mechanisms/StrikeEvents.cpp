/*
 * Walks the gadgets of each tile and gives the chimes and hammers the same events pointer,
 * skipping null tiles and gadgets.
 */
#include "mechanisms/StrikeEvents.h"

#include "mechanisms/GadgetChime.h"
#include "mechanisms/GadgetHammer.h"
#include "mechanisms/Tile.h"

void connectStrikeEvents(std::span<const std::unique_ptr<Tile>> tiles, StrikeEvents* events) {
  for (const std::unique_ptr<Tile>& tile : tiles) {
    if (!tile) {
      continue;
    }
    for (const std::unique_ptr<Gadget>& gadget : tile->gadgets()) {
      if (!gadget) {
        continue;
      }
      // The kind is tested first because static_cast does not check it at run time.
      if (gadget->getType() == GadgetType::Chime) {
        static_cast<GadgetChime*>(gadget.get())->setStrikeEvents(events);
      } else if (gadget->getType() == GadgetType::Hammer) {
        static_cast<GadgetHammer*>(gadget.get())->setStrikeEvents(events);
      }
    }
  }
}
