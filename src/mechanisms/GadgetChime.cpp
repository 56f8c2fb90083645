#include "mechanisms/GadgetChime.h"

#include "core/Log.h"

Gadget::KeywordResult GadgetChime::readOwnKeyword(const std::string& keyword,
                                                  TokenReader& reader) {
  if (keyword == "SOUNDID") {
    const std::optional<int32_t> sound = reader.readInt();
    if (!sound) {
      return KeywordResult::Failed;
    }
    soundId_ = *sound;
  } else if (keyword == "RINGVECTOR") {
    const std::optional<float> x = reader.readFloat();
    const std::optional<float> y = x ? reader.readFloat() : std::nullopt;
    const std::optional<float> z = y ? reader.readFloat() : std::nullopt;
    if (!z) {
      return KeywordResult::Failed;
    }
    ringVector_ = {*x, *y, *z};
  } else {
    return KeywordResult::Unknown;
  }
  return KeywordResult::Read;
}

void GadgetChime::logUnknownKeyword(const std::string& keyword) const {
  logError("Unrecognized chime property, %s\n", keyword.c_str());
}
