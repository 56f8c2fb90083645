/*
 * Reads a gear's properties from its puzzle block and re-points its gauge when a board is copied.
 * Keywords arrive one at a time in readOwnKeyword, which stores each value in a field and hands
 * TYPE words to applyType. Reading keeps the steam gauge only as two indices; the pointer that
 * relink moves is set separately through setSteamGauge.
 */
#include "mechanisms/GadgetGear.h"

#include "core/Log.h"
#include "mechanisms/CopiedBoard.h"
#include "mechanisms/GadgetGauge.h"

namespace {

struct GearType {
  const char* word;
  int32_t code;
  float radius;
};

// Partners add up to one board spacing: 1to1 with 1to1, 1to3 with 3to1, 1to2 with 2to1.
constexpr GearType GearTypes[] = {
    {"1to1", 2, 0.5f},  {"engine1", 3, 0.5f},   {"1to3", 5, 0.25f},
    {"3to1", 6, 0.75f}, {"1to2", 7, 0.333333f}, {"2to1", 8, 0.666667f},
};

}  // namespace

// Searches the table by exact word and takes code and radius from the same row, so the two cannot
// disagree; an unlisted word changes neither. For example, 3to1 gives code 6 and radius 0.75.
bool GadgetGear::applyType(std::string_view type) {
  for (const GearType& candidate : GearTypes) {
    if (type == candidate.word) {
      setDisplayMode(candidate.code);
      radius_ = candidate.radius;
      return true;
    }
  }
  return false;
}

Gadget::KeywordResult GadgetGear::readOwnKeyword(std::string_view keyword, TokenReader& reader,
                                                 const GadgetServices&) {
  if (keyword == "ENGINESPEED") {
    const std::optional<float> speed = reader.readFloat();
    if (!speed) {
      return KeywordResult::Failed;
    }
    engineSpeed_ = *speed;
  } else if (keyword == "TYPE") {
    const std::optional<std::string_view> type = reader.readWordView();
    if (!type || !applyType(*type)) {
      return KeywordResult::Failed;
    }
  } else if (keyword == "TEETH") {
    const std::optional<int32_t> teeth = reader.readInt();
    if (!teeth) {
      return KeywordResult::Failed;
    }
    // Speed ratios and the tooth alignment divide by the count.
    if (*teeth < 1) {
      logError("Error: TEETH %d must be at least 1\n", *teeth);
      return KeywordResult::Failed;
    }
    teeth_ = *teeth;
  } else if (keyword == "PEGS") {
    const std::optional<std::string_view> letters = reader.readWordView();
    if (!letters) {
      return KeywordResult::Failed;
    }
    const char pegLetters[] = {'A', 'B', 'C', 'D'};
    // Bit 0 is A and bit 3 is D, matching PegA to PegD, so the word AC sets 1 and 4, giving 5.
    // Bits are added to those already set, and other letters are ignored.
    for (int32_t bit = 0; bit < 4; ++bit) {
      if (letters->find(pegLetters[bit]) != std::string_view::npos) {
        pegs_ = static_cast<uint8_t>(pegs_ | (1u << bit));
      }
    }
  } else if (keyword == "STEAMPOWER") {
    if (!readValues(reader, steamPowerTile_, steamPowerGadget_)) {
      return KeywordResult::Failed;
    }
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

void GadgetGear::relink(const CopiedBoard& board) {
  Gadget::relink(board);
  steamGauge_ = board.gadgetOfKind(steamGauge_);
}
