#include "mechanisms/GadgetPipe.h"

#include "core/Log.h"

Gadget::KeywordResult GadgetPipe::readOwnKeyword(const std::string& keyword,
                                                 TokenReader& reader) {
  if (keyword == "SOURCE") {
    const std::optional<std::string> value = reader.readWord();
    if (!value) {
      return KeywordResult::Failed;
    }
    if (*value == "true") {
      source_ = true;
    }
  } else if (keyword == "LAYERCONNECT") {
    const std::optional<int32_t> count = reader.readInt();
    if (!count) {
      return KeywordResult::Failed;
    }
    if (*count < 0 || *count > MaxLayerLinks) {
      logError("Error: LAYERCONNECT count %d out of range\n", *count);
      return KeywordResult::Failed;
    }
    layerLinks_.clear();
    for (int32_t index = 0; index < *count; ++index) {
      const std::optional<int32_t> layer = reader.readInt();
      if (!layer) {
        return KeywordResult::Failed;
      }
      layerLinks_.push_back(*layer);
    }
  } else {
    return KeywordResult::Unknown;
  }
  return KeywordResult::Read;
}

void GadgetPipe::logUnknownKeyword(const std::string& keyword) const {
  logError("Unrecognized pipe property, %s", keyword.c_str());
}
