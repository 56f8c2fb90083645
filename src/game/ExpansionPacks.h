#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class LevelList;

// The puzzle ids an expansion pack's levels take, and so the levels the list heads as bonus
// levels.
constexpr int32_t LowestPackId = 50;
constexpr int32_t HighestPackId = 1000;

// The file names of the expansion packs "expansionPack*.txt" in the folder, in byte-wise order
// of their names; folders and names beginning with "." are left out.
std::vector<std::string> findExpansionPacks(const std::filesystem::path& dataFolder);

// Appends the levels of every expansion pack in data/ of the working folder to the level list,
// in the order of their names, with puzzle ids from 50 to 1000; a pack that fails is reported
// by the level list, a pack that breaks off after whole levels also with "Warning: Expansion
// pack %s is damaged and left out", and none of its levels is added; the next one is read all
// the same.
void loadExpansionPacks(LevelList& levelList);
