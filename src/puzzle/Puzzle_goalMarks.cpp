// The goals on the board: which target spaces of the position goals still wait for their tile.
#include <algorithm>
#include <cstddef>

#include "mechanisms/FinishConditionCheck.h"
#include "puzzle/Puzzle.h"

namespace {

// The first tile of the name, or -1.
int32_t tileNamed(std::span<const std::unique_ptr<Tile>> tiles, const std::string& name) {
  for (std::size_t index = 0; index < tiles.size(); ++index) {
    if (tiles[index]->name() == name) {
      return static_cast<int32_t>(index);
    }
  }
  return -1;
}

}  // namespace

// Adds a mark for each position goal that does not hold yet. An Or calls this again for the
// members of one group, so nested goals land in the same list; other condition types add nothing.
void Puzzle::appendGoalMarks(const FinishCondition& condition, const ConditionContext& context,
                             std::vector<GoalMark>& marks) const {
  const auto inside = [](int32_t index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
  };
  switch (condition.getType()) {
    case ConditionType::Location: {
      const auto& location = static_cast<const ConditionLocation&>(condition);
      // Both indices are checked here because drawGoalMarks uses them on the tiles and board
      // spaces without checking again.
      if (inside(location.tile, tiles_.size()) && inside(location.target, boardSpaces_.size()) &&
          !conditionHolds(condition, context)) {
        marks.push_back({location.target, location.tile});
      }
      return;
    }
    case ConditionType::TileName: {
      const auto& named = static_cast<const ConditionTileName&>(condition);
      // A goal without a name, or whose name no tile bears, gets no mark.
      const int32_t tile = named.name ? tileNamed(tiles_, *named.name) : -1;
      if (tile != -1 && inside(named.target, boardSpaces_.size()) &&
          !conditionHolds(condition, context)) {
        marks.push_back({named.target, tile});
      }
      return;
    }
    case ConditionType::Or: {
      // The group nearest to holding is the one the player is most likely building.
      const auto& either = static_cast<const ConditionOr&>(condition);
      const std::vector<std::unique_ptr<FinishCondition>>* nearest = nullptr;
      // Starting at -1 lets a group with no member holding still be chosen. The strict comparison
      // keeps the earlier group on a tie: counts of 1, 2 and 2 pick the second.
      std::ptrdiff_t nearestHolding = -1;
      for (const auto& group : either.groups) {
        const std::ptrdiff_t holding = std::count_if(
            group.begin(), group.end(),
            [&](const auto& member) { return member && conditionHolds(*member, context); });
        if (holding > nearestHolding) {
          nearest = &group;
          nearestHolding = holding;
        }
      }
      if (nearest != nullptr) {
        for (const std::unique_ptr<FinishCondition>& member : *nearest) {
          if (member) {
            appendGoalMarks(*member, context, marks);
          }
        }
      }
      return;
    }
    default:
      return;
  }
}

std::vector<GoalMark> Puzzle::goalMarks() const {
  std::vector<GoalMark> marks;
  // One context serves all conditions, so they are judged at the same moment.
  const ConditionContext context = conditionContext();
  for (const std::unique_ptr<FinishCondition>& condition : conditions_) {
    appendGoalMarks(*condition, context, marks);
  }
  return marks;
}
