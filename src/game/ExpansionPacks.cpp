/*
 * Finds the expansion packs in the data folder and appends the levels of each one that loads
 * completely to the main level list.
 */
#include "game/ExpansionPacks.h"

#include <algorithm>

#include "core/Log.h"
#include "core/Text.h"
#include "game/LevelList.h"
#include "platform/DirectoryListing.h"

std::vector<std::string> findExpansionPacks(const std::filesystem::path& dataFolder) {
  std::vector<std::string> names;
  for (auto& entry : platform::listDirectory(dataFolder, "expansionPack", ".txt")) {
    if (entry.isFolder || entry.name.starts_with(".")) {
      continue;
    }
    names.push_back(std::move(entry.name));
  }
  // Sorting fixes the order in which the packs' levels are appended; byte-wise,
  // "expansionPack10.txt" comes before "expansionPack2.txt".
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& left, const std::string& right) {
                     return compareBytes(left, right) < 0;
                   });
  return names;
}

void loadExpansionPacks(LevelList& levelList) {
  for (const std::string& name : findExpansionPacks("data")) {
    // A pack comes whole or not at all: its levels are made to be played in order.
    const std::string path = "data/" + name;
    // Each pack loads into a list of its own, so a failed load leaves the main list untouched.
    LevelList pack;
    if (pack.load(path, LowestPackId, HighestPackId)) {
      levelList.append(std::move(pack));
    } else if (pack.count() > 0) {
      logError("Warning: Expansion pack %s is damaged and left out\n", path.c_str());
    }
  }
}
