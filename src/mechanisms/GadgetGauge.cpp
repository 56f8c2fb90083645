#include "mechanisms/GadgetGauge.h"

#include "core/Log.h"

// A gauge takes the pipe keywords except layer links.
Gadget::KeywordResult GadgetGauge::readOwnKeyword(const std::string& keyword,
                                                  TokenReader& reader) {
  if (keyword == "LAYERCONNECT") {
    return KeywordResult::Unknown;
  }
  return GadgetPipe::readOwnKeyword(keyword, reader);
}

void GadgetGauge::logUnknownKeyword(const std::string& keyword) const {
  logError("Unrecognized gauge property, %s", keyword.c_str());
}
