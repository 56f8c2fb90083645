#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "core/GameMode.h"

class FinishCondition;
class Tile;
struct BoardSpace;

// What the goals look at on the puzzle being played.
struct ConditionContext {
  std::span<const std::unique_ptr<Tile>> tiles;
  std::span<const BoardSpace> boardSpaces;
  // The puzzle-wide leak count of the last steam pass.
  int32_t leakCount = 0;
  // System tick counts in milliseconds: the player's last click on the board, and now.
  uint32_t lastClickTime = 0;
  uint32_t now = 0;
  GameMode gameMode = GameMode::Inventor;
};

// True when the goal holds on the board as the context shows it. References outside the
// tiles or the board never hold; an unknown kind logs "Warning: Unhandled finish
// condition\n" and holds.
bool conditionHolds(const FinishCondition& condition, const ConditionContext& context);

// True when there is at least one goal and every goal holds, tried in order up to the first
// that fails.
bool allConditionsHold(std::span<const std::unique_ptr<FinishCondition>> conditions,
                       const ConditionContext& context);
