/*
 * Reads scenery's two own keywords, of which only VISIBLE with the value false has an effect: it
 * hides the mesh.
 */
#include "mechanisms/GadgetGeometry.h"

#include "core/Log.h"

Gadget::KeywordResult GadgetGeometry::readOwnKeyword(std::string_view keyword, TokenReader& reader,
                                                     const GadgetServices&) {
  if (keyword != "VISIBLE" && keyword != "ANIMATE") {
    return KeywordResult::Unknown;
  }
  // Both keywords carry a word, which is consumed here even though ANIMATE makes no use of it.
  const std::optional<std::string_view> value = reader.readWordView();
  if (!value) {
    return KeywordResult::Failed;
  }
  if (keyword == "VISIBLE" && *value == "false") {
    setDisplayMode(HiddenDisplayMode);
  }
  return KeywordResult::Read;
}

void GadgetGeometry::logUnknownKeyword(const std::string& keyword) const {
  logError("Unrecognized geometry property, %s\n", keyword.c_str());
}
