#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "assets/StringMultiLine.h"

// One playable level: the puzzle it loads, its name and description in the player's language,
// the stars it needs and its award thresholds.
struct LevelInfo {
  int32_t puzzleId = -1;  // the key of the level's saved progress
  int32_t starsRequired = 0;
  int32_t timeGold = -1;  // seconds
  int32_t timeSilver = -1;
  int32_t timeBronze = -1;
  int32_t movesGold = -1;
  int32_t movesSilver = -1;
  int32_t movesBronze = -1;
  std::string puzzleFile;
  std::string displayName;
  StringMultiLine description;  // one entry per line
};

// The ordered list of playable levels, read from the localized level list and extended by
// every expansion pack. A level's index is its row in the level select.
class LevelList {
 public:
  // Appends the levels of one "#tarn-levels v1.0" file, read from the game folder; a level
  // whose id is outside minimumId..maximumId is reported and left out. False when the file is
  // missing, has the wrong header, no count or a count of 0 or less (the list is unchanged),
  // and when a level breaks off: that is reported and the whole levels before it are appended.
  bool load(std::string_view path, int32_t minimumId, int32_t maximumId);
  // Appends the other list's levels in their order, leaving it empty.
  void append(LevelList&& other);

  std::size_t count() const { return levels_.size(); }
  // The level at the index, which must be below count().
  const LevelInfo& level(std::size_t index) const { return levels_[index]; }
  // The level at a row of the level select; null for a row outside the list (-1 included).
  const LevelInfo* levelAt(int32_t index) const {
    return index >= 0 && static_cast<std::size_t>(index) < levels_.size()
               ? &levels_[static_cast<std::size_t>(index)]
               : nullptr;
  }
  const std::vector<LevelInfo>& levels() const { return levels_; }

 private:
  std::vector<LevelInfo> levels_;
};
