#include "mechanisms/GadgetGear.h"

#include "core/Log.h"

Gadget::KeywordResult GadgetGear::readOwnKeyword(const std::string& keyword,
                                                 TokenReader& reader) {
  if (keyword == "ENGINESPEED") {
    const std::optional<float> speed = reader.readFloat();
    if (!speed) {
      return KeywordResult::Failed;
    }
    engineSpeed_ = *speed;
  } else if (keyword == "STEAMPOWER") {
    const std::optional<int32_t> tile = reader.readInt();
    const std::optional<int32_t> gadget = tile ? reader.readInt() : std::nullopt;
    if (!gadget) {
      return KeywordResult::Failed;
    }
    steamPowerTile_ = *tile;
    steamPowerGadget_ = *gadget;
  } else if (keyword == "SOUNDID") {
    const std::optional<int32_t> sound = reader.readInt();
    if (!sound) {
      return KeywordResult::Failed;
    }
    soundId_ = *sound;
  } else {
    return KeywordResult::Unknown;
  }
  return KeywordResult::Read;
}

void GadgetGear::logUnknownKeyword(const std::string& keyword) const {
  logError("Unrecognized gear property, %s", keyword.c_str());
}
