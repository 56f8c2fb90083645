#include "mechanisms/GadgetBalloon.h"

#include "core/Log.h"

Gadget::KeywordResult GadgetBalloon::readOwnKeyword(const std::string& keyword,
                                                    TokenReader& reader) {
  if (keyword != "STEAMPOWER") {
    return KeywordResult::Unknown;
  }
  const std::optional<int32_t> tile = reader.readInt();
  const std::optional<int32_t> gadget = tile ? reader.readInt() : std::nullopt;
  if (!gadget) {
    return KeywordResult::Failed;
  }
  steamPowerTile_ = *tile;
  steamPowerGadget_ = *gadget;
  return KeywordResult::Read;
}

void GadgetBalloon::logUnknownKeyword(const std::string& keyword) const {
  logError("Unrecognized balloon property, %s", keyword.c_str());
}
