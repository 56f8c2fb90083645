#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Log.h"
#include "core/TokenReader.h"

// Counted sections of the block formats ("MODELCOUNT 3" followed by three blocks).

// Reads the section keyword and its count together, as "%s %d" does: the count when both are
// there and the word is the keyword, nothing otherwise (a wrong keyword and a missing count are
// one failure). The count is as the file states it, a negative one included. Inline, so that
// each keyword is compared as the constant it is rather than through a call.
inline std::optional<int32_t> readSectionCount(TokenReader& reader, std::string_view keyword) {
  const std::optional<std::string_view> word = reader.readWordView();
  const std::optional<int32_t> count = word ? reader.readInt() : std::nullopt;
  if (!count || *word != keyword) {
    return std::nullopt;
  }
  return count;
}

// Elements are added as their blocks are read, so a count larger than the file's blocks fails
// at the first missing block instead of allocating for blocks that are not there. Up to this
// many are reserved ahead.
inline constexpr int32_t MaxReservedBlocks = 4096;

// Reserves room for a section's count of elements, at most MaxReservedBlocks, none for a
// negative count.
template <typename Element>
void reserveForSection(std::vector<Element>& elements, int32_t count) {
  elements.reserve(static_cast<std::size_t>(std::clamp(count, 0, MaxReservedBlocks)));
}

// Reads a section's count of blocks, each into a new element by readBlock(element); false at
// the first block it refuses, after logging failureMessage (a message of ours; none when the
// block reader reports its own failures). The blocks read before stay.
template <typename Element, typename ReadBlock>
bool readSectionBlocks(std::vector<Element>& elements, int32_t count, ReadBlock readBlock,
                       const char* failureMessage = nullptr) {
  reserveForSection(elements, count);
  for (int32_t index = 0; index < count; ++index) {
    if (!readBlock(elements.emplace_back())) {
      if (failureMessage != nullptr) {
        logError("%s", failureMessage);
      }
      return false;
    }
  }
  return true;
}
