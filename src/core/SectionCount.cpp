/*
 * Reads keyword and count before judging either, so a wrong keyword still uses up the number after
 * it.
 */
#include "core/SectionCount.h"

#include <string_view>

std::optional<int32_t> readSectionCount(TokenReader& reader, std::string_view keyword) {
  const std::optional<std::string_view> word = reader.readWordView();
  const std::optional<int32_t> count = word ? reader.readInt() : std::nullopt;
  if (!count || *word != keyword) {
    return std::nullopt;
  }
  return count;
}
