#include "core/SectionCount.h"

#include <string>

std::optional<int32_t> readSectionCount(TokenReader& reader, std::string_view keyword) {
  const std::optional<std::string> word = reader.readWord();
  const std::optional<int32_t> count = word ? reader.readInt() : std::nullopt;
  if (!count || *word != keyword) {
    return std::nullopt;
  }
  return count;
}
