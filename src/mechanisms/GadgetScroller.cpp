#include "mechanisms/GadgetScroller.h"

#include "assets/StringLibrary.h"
#include "assets/StringMultiLine.h"
#include "core/Log.h"
#include "core/ProcessObjects.h"

Gadget::KeywordResult GadgetScroller::readOwnKeyword(const std::string& keyword,
                                                     TokenReader& reader) {
  if (keyword != "LIBSTRING") {
    return KeywordResult::Unknown;
  }
  std::optional<std::string> name = reader.readWord();
  if (!name) {
    return KeywordResult::Failed;
  }
  // An unknown name leaves the sign without text; the library reports it.
  const StringLibrary* library = processObjects().stringLibrary;
  text_ = library != nullptr ? library->find(*name) : nullptr;
  textName_ = std::move(name);
  return KeywordResult::Read;
}

void GadgetScroller::logUnknownKeyword(const std::string& keyword) const {
  logError("Unrecognized scroller property, %s\n", keyword.c_str());
}

int32_t GadgetScroller::lineCount() const {
  return text_ != nullptr ? static_cast<int32_t>(text_->lines().size()) : 0;
}
