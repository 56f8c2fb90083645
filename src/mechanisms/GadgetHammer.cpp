/*
 * Reads a hammer's properties and connects it to its chime and board. Reading stores only numbers;
 * initChime then turns a static chime's tile index and layer into a pointer, so it must run after
 * the block is read and the tiles hold their gadgets. When a board is copied, relink moves the
 * borrowed pointers over.
 */
#include "mechanisms/GadgetHammer.h"

#include "core/Log.h"
#include "mechanisms/CopiedBoard.h"
#include "mechanisms/GadgetChime.h"
#include "mechanisms/Tile.h"

Gadget::KeywordResult GadgetHammer::readOwnKeyword(std::string_view keyword, TokenReader& reader,
                                                   const GadgetServices&) {
  if (keyword == "POWERSOURCE") {
    const std::optional<int32_t> space = reader.readInt();
    if (!space) {
      return KeywordResult::Failed;
    }
    powerSource_ = *space;
  } else if (keyword == "POWERANGLE") {
    const std::optional<float> angle = reader.readFloat();
    if (!angle) {
      return KeywordResult::Failed;
    }
    powerAngle_ = *angle;
  } else if (keyword == "CHIMETILE" || keyword == "DYNAMICCHIME") {
    // Both keywords share these two fields, and dynamicChime_ decides whether the first is a tile
    // index or a board space.
    if (!readValues(reader, chimeReference_, chimeLayer_)) {
      return KeywordResult::Failed;
    }
    if (keyword == "DYNAMICCHIME") {
      dynamicChime_ = true;
    }
  } else {
    return KeywordResult::Unknown;
  }
  return KeywordResult::Read;
}

void GadgetHammer::logUnknownKeyword(const std::string& keyword) const {
  logError("Unrecognized hammer property, %s\n", keyword.c_str());
}

void GadgetHammer::initChime(std::span<const std::unique_ptr<Tile>> tiles) {
  if (dynamicChime_) {
    return;
  }
  if (chimeReference_ < 0 || static_cast<std::size_t>(chimeReference_) >= tiles.size()) {
    logError("Warning: chimeTile out of bounds in GadgetHammer::initChime\n");
    return;
  }
  for (const std::unique_ptr<Gadget>& gadget : tiles[chimeReference_]->gadgets()) {
    // The type test makes the cast below valid; the first chime found on the layer wins.
    if (gadget && gadget->getType() == GadgetType::Chime && gadget->layer() == chimeLayer_) {
      chime_ = static_cast<GadgetChime*>(gadget.get());
      return;
    }
  }
  logError("Warning: chime not found in GadgetHammer::initChime\n");
}

void GadgetHammer::relink(const CopiedBoard& board) {
  Gadget::relink(board);
  ownerTile_ = board.tile(ownerTile_);
  sourceTile_ = board.tile(sourceTile_);
  chime_ = board.gadgetOfKind(chime_);
  events_ = board.events(events_);
}
