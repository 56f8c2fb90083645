#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// The moves made since the puzzle started, as the board stood before each one: the space of
// every tile (tile index order, -1 = off the board), newest last. A restart loads the puzzle
// again and so starts an empty history.
class MoveHistory {
 public:
  // Notes the board as it stood before a move that counted.
  void record(std::vector<int32_t> tileSpaces) { before_.push_back(std::move(tileSpaces)); }
  // The board before the newest move, taken off the history; nothing when no move is left.
  std::optional<std::vector<int32_t>> takeNewest();
  // How many moves can be taken back.
  int32_t size() const { return static_cast<int32_t>(before_.size()); }

 private:
  std::vector<std::vector<int32_t>> before_;
};
