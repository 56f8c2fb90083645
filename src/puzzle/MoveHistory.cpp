/*
 * Gives up recorded board layouts, newest first.
 */
#include "puzzle/MoveHistory.h"

std::optional<std::vector<int32_t>> MoveHistory::takeNewest() {
  if (before_.empty()) {
    return std::nullopt;
  }
  std::vector<int32_t> newest = std::move(before_.back());
  // The move left an empty entry that size() would still count.
  before_.pop_back();
  return newest;
}
