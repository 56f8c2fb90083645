/*
 * Reads a puzzle's goals from text and ties them to the gadgets they watch. readFinishCondition
 * takes the two leading words, createCondition makes the object, and load reads the braces,
 * handing each word to the class's readKeyword. ConditionOr replaces load and calls
 * readFinishCondition again for its items, so the two recurse. Loading stores tile and layer
 * numbers; setGadgets turns them into borrowed gadget pointers, so it has to run after loading,
 * once the tiles exist. A failure inside a nested goal makes the outermost one fail too.
 */
#include "mechanisms/FinishCondition.h"

#include "core/Log.h"
#include "core/TokenReader.h"
#include "mechanisms/GadgetChime.h"
#include "mechanisms/GadgetPipe.h"
#include "mechanisms/Tile.h"

namespace {

// Only "or" takes the nesting depth, because it is the one kind here that holds other conditions.
std::unique_ptr<FinishCondition> createCondition(std::string_view kind, int32_t nesting) {
  if (kind == "powered") return std::make_unique<ConditionPowered>();
  if (kind == "tune") return std::make_unique<ConditionPlayTune>();
  if (kind == "noTouch") return std::make_unique<ConditionNoTouch>();
  if (kind == "pressurized") return std::make_unique<ConditionPressurized>();
  if (kind == "leakCount") return std::make_unique<ConditionLeakCount>();
  if (kind == "speed") return std::make_unique<ConditionSpeed>();
  if (kind == "location") return std::make_unique<ConditionLocation>();
  if (kind == "tileName") return std::make_unique<ConditionTileName>();
  if (kind == "or") return std::make_unique<ConditionOr>(nesting);
  return nullptr;
}

// The first gadget of the kind on the tile and layer, or null.
Gadget* findOnLayer(const Tile& tile, int32_t layer, bool pipes) {
  // Slots are searched in order and empty ones skipped, so of two matching gadgets on a layer the
  // first wins.
  for (const std::unique_ptr<Gadget>& gadget : tile.gadgets()) {
    if (!gadget || gadget->layer() != layer) {
      continue;
    }
    const GadgetType type = gadget->getType();
    // The caller casts the result without a check, so with pipes set only types that really are a
    // GadgetPipe may pass, and otherwise only chimes.
    if (pipes ? (type == GadgetType::Pipe || type == GadgetType::Gauge)
              : type == GadgetType::Chime) {
      return gadget.get();
    }
  }
  return nullptr;
}

// Tile numbers come from the puzzle text, so both ends of the range are tested before one is used
// as an index.
bool isTile(std::span<const std::unique_ptr<Tile>> tiles, int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < tiles.size();
}

}  // namespace

std::unique_ptr<FinishCondition> readFinishCondition(TokenReader& reader, int32_t nesting) {
  const std::optional<std::string_view> keyword = reader.readWordView();
  // The kind is read only after a keyword was found, so a kind with a value means that *keyword
  // can be read too.
  const std::optional<std::string_view> kind = keyword ? reader.readWordView() : std::nullopt;
  if (!kind || *keyword != "FINISHCONDITION") {
    logError("Error while loading finish conditions\n");
    return nullptr;
  }
  std::unique_ptr<FinishCondition> condition = createCondition(*kind, nesting);
  if (!condition) {
    logError("Unrecognized FinishCondition type: %s\n", std::string(*kind).c_str());
    return nullptr;
  }
  // load logs the particular reason first and this adds the general one; the half-loaded condition
  // is freed on return.
  if (!condition->load(reader)) {
    logError("Error while loading FinishConditions\n");
    return nullptr;
  }
  return condition;
}

// For "FINISHCONDITION powered { TILEID 5 }" the first two words are already taken: this reads the
// brace, passes TILEID to readKeyword, which takes the 5, and stops at "}".
bool FinishCondition::load(TokenReader& reader) {
  const std::optional<std::string_view> brace = reader.readWordView();
  if (!brace || *brace != "{") {
    logError("Expected '{'\n");
    return false;
  }
  // Keywords may come in any order, a repeated one replaces the earlier value, and one left out
  // keeps the member as it was.
  for (std::optional<std::string_view> word = reader.readWordView(); word && *word != "}";
       word = reader.readWordView()) {
    const KeywordResult result = readKeyword(*word, reader);
    // How many values follow an unknown word cannot be known, so it cannot be skipped and the
    // whole condition fails.
    if (result == KeywordResult::Unknown) {
      logUnknownKeyword(std::string(*word));
      return false;
    }
    if (result == KeywordResult::Failed) {
      return false;
    }
  }
  return true;
}

FinishCondition::KeywordResult ConditionPowered::readKeyword(std::string_view keyword,
                                                             TokenReader& reader) {
  // Unknown makes load log the keyword by name; Failed makes it stop without a message of its own,
  // leaving the report to readFinishCondition.
  if (keyword != "TILEID") return KeywordResult::Unknown;
  return readValues(reader, tile) ? KeywordResult::Read : KeywordResult::Failed;
}

void ConditionPowered::logUnknownKeyword(const std::string& keyword) const {
  logError("Unrecognized property in ConditionPowered, %s\n", keyword.c_str());
}

FinishCondition::KeywordResult ConditionPlayTune::readKeyword(std::string_view keyword,
                                                              TokenReader& reader) {
  bool read = false;
  // The tile and layer come as a pair because setGadgets needs both to find the chime.
  if (keyword == "CHIMETILE") {
    read = readValues(reader, chimeTile, chimeLayer);
  } else if (keyword == "WINDOWSIZE") {
    read = readValues(reader, windowSize);
  } else if (keyword == "TIMEERROR") {
    read = readValues(reader, timeError);
  } else if (keyword == "INTERVALS") {
    int32_t count = 0;
    if (!readValues(reader, count)) {
      return KeywordResult::Failed;
    }
    // Checked before the list is sized: a count of -1 cast to size_t would ask for the largest
    // possible list.
    if (count < 0 || count > MaxIntervals) {
      logError("Error: INTERVALS count %d out of range in ConditionPlayTune\n", count);
      return KeywordResult::Failed;
    }
    intervals.assign(static_cast<std::size_t>(count), 0);
    // A count of 0 is accepted and leaves the list empty. After the first value that cannot be
    // read, the && stops further reads and the keyword fails.
    read = true;
    for (int32_t& interval : intervals) {
      read = read && readValues(reader, interval);
    }
  } else if (keyword == "ENABLED") {
    const std::optional<std::string_view> value = reader.readWordView();
    read = value.has_value();
    // Any word other than "true" switches it off; only a missing word is a failure.
    enabled = value && *value == "true";
  } else {
    return KeywordResult::Unknown;
  }
  return read ? KeywordResult::Read : KeywordResult::Failed;
}

void ConditionPlayTune::logUnknownKeyword(const std::string& keyword) const {
  logError("Unrecognized property in ConditionPlayTune, %s\n", keyword.c_str());
}

void ConditionPlayTune::setGadgets(std::span<const std::unique_ptr<Tile>> tiles) {
  // A bad tile number is only a warning: the function returns nothing, loading is not undone, and
  // chime keeps the value it had.
  if (!isTile(tiles, chimeTile)) {
    logError("Warning: chimeTile out of bounds in ConditionPlayTune::setGadgets\n");
    return;
  }
  // The unchecked cast holds because findOnLayer, called with false, returns nothing but chimes.
  // When none is found chime becomes null, so its users have to allow for that.
  chime = static_cast<GadgetChime*>(
      findOnLayer(*tiles[static_cast<std::size_t>(chimeTile)], chimeLayer, false));
  if (chime == nullptr) {
    logError("Warning: chime not found in ConditionPlayTune::setGadgets\n");
  }
}

FinishCondition::KeywordResult ConditionNoTouch::readKeyword(std::string_view keyword,
                                                             TokenReader& reader) {
  if (keyword != "TIME") return KeywordResult::Unknown;
  return readValues(reader, time) ? KeywordResult::Read : KeywordResult::Failed;
}

void ConditionNoTouch::logUnknownKeyword(const std::string& keyword) const {
  logError("Unrecognized property in ConditionNoTouch, %s\n", keyword.c_str());
}

FinishCondition::KeywordResult ConditionPressurized::readKeyword(std::string_view keyword,
                                                                 TokenReader& reader) {
  if (keyword != "PIPETILE") return KeywordResult::Unknown;
  return readValues(reader, pipeTile, pipeLayer) ? KeywordResult::Read : KeywordResult::Failed;
}

void ConditionPressurized::logUnknownKeyword(const std::string& keyword) const {
  logError("Unrecognized property in ConditionPressurized, %s\n", keyword.c_str());
}

// Works as the chime lookup does: a bad tile number leaves pipe as it was, and a tile without a
// match on the layer sets it to null.
void ConditionPressurized::setGadgets(std::span<const std::unique_ptr<Tile>> tiles) {
  if (!isTile(tiles, pipeTile)) {
    logError("Warning: pipeTile out of bounds in ConditionPressurized::setGadgets\n");
    return;
  }
  // A gauge is accepted as well as a pipe and is kept through the same GadgetPipe pointer.
  pipe = static_cast<GadgetPipe*>(
      findOnLayer(*tiles[static_cast<std::size_t>(pipeTile)], pipeLayer, true));
  if (pipe == nullptr) {
    logError("Warning: pipe not found in ConditionPressurized::setGadgets\n");
  }
}

FinishCondition::KeywordResult ConditionLeakCount::readKeyword(std::string_view keyword,
                                                               TokenReader& reader) {
  if (keyword != "NUMLEAKS") return KeywordResult::Unknown;
  return readValues(reader, leakCount) ? KeywordResult::Read : KeywordResult::Failed;
}

void ConditionLeakCount::logUnknownKeyword(const std::string& keyword) const {
  logError("Unrecognized property in ConditionLeakCount, %s\n", keyword.c_str());
}

FinishCondition::KeywordResult ConditionSpeed::readKeyword(std::string_view keyword,
                                                           TokenReader& reader) {
  // This class, ConditionLocation and ConditionTileName use lower-case keywords where the others
  // use capitals; case counts, so "TILE" would be unknown here.
  if (keyword == "tile") {
    return readValues(reader, tile) ? KeywordResult::Read : KeywordResult::Failed;
  }
  if (keyword != "comparison") return KeywordResult::Unknown;
  const std::optional<std::string_view> word = reader.readWordView();
  // The number is read before the word is judged, so a missing number leaves comparison and value
  // untouched. "comparison greaterThan 2.5" ends with 'g' and 2.5.
  const std::optional<float> number = word ? reader.readFloat() : std::nullopt;
  if (!number) {
    return KeywordResult::Failed;
  }
  if (*word == "greaterThan") {
    comparison = 'g';
  } else if (*word == "lessThan") {
    comparison = 'l';
  } else {
    // Without a comparison the goal would hold at any speed, so a misspelt word fails.
    logError("Unrecognized comparison in ConditionSpeed, %s\n", std::string(*word).c_str());
    return KeywordResult::Failed;
  }
  value = *number;
  return KeywordResult::Read;
}

void ConditionSpeed::logUnknownKeyword(const std::string& keyword) const {
  logError("Warning: Unrecognized property in ConditionSpeed, %s\n", keyword.c_str());
}

FinishCondition::KeywordResult ConditionLocation::readKeyword(std::string_view keyword,
                                                              TokenReader& reader) {
  if (keyword == "tile") {
    return readValues(reader, tile) ? KeywordResult::Read : KeywordResult::Failed;
  }
  if (keyword == "target") {
    return readValues(reader, target) ? KeywordResult::Read : KeywordResult::Failed;
  }
  return KeywordResult::Unknown;
}

void ConditionLocation::logUnknownKeyword(const std::string& keyword) const {
  logError("Unrecognized property in ConditionLocation, %s\n", keyword.c_str());
}

FinishCondition::KeywordResult ConditionTileName::readKeyword(std::string_view keyword,
                                                              TokenReader& reader) {
  if (keyword == "target") {
    return readValues(reader, target) ? KeywordResult::Read : KeywordResult::Failed;
  }
  if (keyword != "name") return KeywordResult::Unknown;
  // A missing word leaves name without a value, and that is what the next line tests.
  name = reader.readWord();
  return name ? KeywordResult::Read : KeywordResult::Failed;
}

void ConditionTileName::logUnknownKeyword(const std::string& keyword) const {
  logError("Unrecognized property in ConditionTileName, %s\n", keyword.c_str());
}

// Replaces the keyword loop with a counted layout, such as "2 { GROUP 1 { ... } GROUP 3 { ... }
// }", where each item is a full FINISHCONDITION entry. The group count stands before the opening
// brace.
bool ConditionOr::load(TokenReader& reader) {
  // Used after each group and once more for the whole condition, so both kinds of closing brace
  // share one check and message.
  auto expectClosing = [&reader]() {
    const std::optional<std::string_view> closing = reader.readWordView();
    if (!closing || *closing != "}") {
      logError("Expected '}' while reading Finish Condition OR\n");
      return false;
    }
    return true;
  };
  const std::optional<int32_t> groupCount = reader.readInt();
  const std::optional<std::string_view> brace = groupCount ? reader.readWordView() : std::nullopt;
  if (!brace || *brace != "{") {
    logError("Syntax error while reading Finish Condition OR\n");
    return false;
  }
  // load and readFinishCondition call each other, so the file decides how deep the recursion goes;
  // this limit keeps it from using up the stack. It is tested before any item is read.
  if (nesting_ >= MaxNesting) {
    logError("Error: Finish Condition OR nested more than %d deep\n", MaxNesting);
    return false;
  }
  // The counts have to match the text. With one group too few, the closing brace is read as a
  // keyword and the header test fails; with one too many, expectClosing meets "GROUP" instead of
  // "}".
  for (int32_t group = 0; group < *groupCount; ++group) {
    const std::optional<std::string_view> keyword = reader.readWordView();
    const std::optional<int32_t> itemCount = keyword ? reader.readInt() : std::nullopt;
    const std::optional<std::string_view> groupBrace =
        itemCount ? reader.readWordView() : std::nullopt;
    // Each part is read only if the one before it was there, so a brace with a value means the
    // keyword and item count have one too.
    if (!groupBrace || *keyword != "GROUP" || *groupBrace != "{") {
      logError("Error while loading FinishCondition group %d\n", group);
      return false;
    }
    // The group is added before its items, so groups.back() is the one being filled. After a
    // failure the partly filled groups go when readFinishCondition drops the condition.
    groups.emplace_back();
    for (int32_t item = 0; item < *itemCount; ++item) {
      // Items sit one level deeper: an "or" at nesting 0 reads its items at 1, and an "or" among
      // those reads its own at 2.
      std::unique_ptr<FinishCondition> condition = readFinishCondition(reader, nesting_ + 1);
      if (!condition) {
        // Messages run from the inside out: the item's own error is logged first, then its place
        // in this group, then the same for any enclosing "or".
        logError("Error while loading FinishCondition group %d, item %d\n", group, item);
        return false;
      }
      groups.back().push_back(std::move(condition));
    }
    if (!expectClosing()) {
      return false;
    }
  }
  return expectClosing();
}

void ConditionOr::setGadgets(std::span<const std::unique_ptr<Tile>> tiles) {
  for (const auto& group : groups) {
    for (const std::unique_ptr<FinishCondition>& item : group) {
      // A nested "or" passes the tiles on in the same way; without this step, chimes and pipes
      // named inside groups would not be looked up.
      item->setGadgets(tiles);
    }
  }
}
