#include "mechanisms/FinishConditionCheck.h"

#include <algorithm>

#include "core/Log.h"
#include "mechanisms/BoardSpace.h"
#include "mechanisms/FinishCondition.h"
#include "mechanisms/GadgetChime.h"
#include "mechanisms/GadgetPipe.h"
#include "mechanisms/Tile.h"

namespace {

const Tile* tileAt(const ConditionContext& context, int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(context.tiles.size())) {
    return nullptr;
  }
  return context.tiles[static_cast<size_t>(index)].get();
}

bool poweredHolds(const ConditionPowered& condition, const ConditionContext& context) {
  const Tile* tile = tileAt(context, condition.tile);
  return tile && tile->power.engineRunning;
}

// The configured speed of the drive, not the eased one, so a goal does not wait for an engine
// to spin up; the sign tells the direction.
bool speedHolds(const ConditionSpeed& condition, const ConditionContext& context) {
  const Tile* tile = tileAt(context, condition.tile);
  if (!tile) {
    return false;
  }
  const Tile* driver = tile->power.driver;
  const float speed =
      driver && driver->power.engineRunning ? driver->power.engineSpeed * tile->power.ratio : 0.0f;
  if (condition.comparison == 'g') {
    return speed > condition.value;
  }
  if (condition.comparison == 'l') {
    return speed < condition.value;
  }
  return true;
}

// intervals[0] is the time since the last strike, intervals[1] the gap before it, and so on
// back; the strike before the tune must lie windowSize back, so the tune played inside a longer
// run of notes does not count.
bool tuneHolds(const ConditionPlayTune& condition) {
  if (!condition.enabled) {
    return true;
  }
  if (!condition.chime || condition.intervals.empty()) {
    return false;
  }
  const int32_t count = static_cast<int32_t>(condition.intervals.size());
  int64_t total = 0;
  for (int32_t back = 0; back < count; ++back) {
    const int64_t interval = condition.intervals[static_cast<size_t>(back)];
    const int64_t heard = condition.chime->history(back);
    if (heard < interval - condition.timeError || heard > interval + condition.timeError) {
      return false;
    }
    total += heard;
  }
  total += condition.chime->history(count);
  return total >= condition.windowSize;
}

bool noTouchHolds(const ConditionNoTouch& condition, const ConditionContext& context) {
  // The time challenge runs against the clock, so standing still is never asked of it.
  if (context.gameMode == GameMode::Time) {
    return true;
  }
  const uint32_t untouched = context.now - context.lastClickTime;
  return static_cast<int64_t>(untouched) > static_cast<int64_t>(condition.time);
}

bool locationHolds(const ConditionLocation& condition, const ConditionContext& context) {
  const Tile* tile = tileAt(context, condition.tile);
  return tile && tile->position() == condition.target;
}

bool tileNameHolds(const ConditionTileName& condition, const ConditionContext& context) {
  if (condition.target < 0 ||
      condition.target >= static_cast<int32_t>(context.boardSpaces.size())) {
    return false;
  }
  const Tile* tile = context.boardSpaces[static_cast<size_t>(condition.target)].tile;
  if (!tile || !tile->hasName() || !condition.name) {
    return false;
  }
  return tile->isNamed(*condition.name);
}

// Goals are tried in order and a goal or group stops at its first failing item.
bool allHold(std::span<const std::unique_ptr<FinishCondition>> conditions,
             const ConditionContext& context) {
  return std::all_of(conditions.begin(), conditions.end(), [&context](const auto& condition) {
    return condition && conditionHolds(*condition, context);
  });
}

bool orHolds(const ConditionOr& condition, const ConditionContext& context) {
  return std::any_of(condition.groups.begin(), condition.groups.end(),
                     [&context](const auto& group) { return allHold(group, context); });
}

}  // namespace

bool conditionHolds(const FinishCondition& condition, const ConditionContext& context) {
  switch (condition.getType()) {
    case ConditionType::Powered:
      return poweredHolds(static_cast<const ConditionPowered&>(condition), context);
    case ConditionType::PlayTune:
      return tuneHolds(static_cast<const ConditionPlayTune&>(condition));
    case ConditionType::NoTouch:
      return noTouchHolds(static_cast<const ConditionNoTouch&>(condition), context);
    case ConditionType::Pressurized: {
      const GadgetPipe* pipe = static_cast<const ConditionPressurized&>(condition).pipe;
      return pipe && pipe->isPressurized();
    }
    case ConditionType::LeakCount:
      return context.leakCount == static_cast<const ConditionLeakCount&>(condition).leakCount;
    case ConditionType::Speed:
      return speedHolds(static_cast<const ConditionSpeed&>(condition), context);
    case ConditionType::Location:
      return locationHolds(static_cast<const ConditionLocation&>(condition), context);
    case ConditionType::TileName:
      return tileNameHolds(static_cast<const ConditionTileName&>(condition), context);
    case ConditionType::Or:
      return orHolds(static_cast<const ConditionOr&>(condition), context);
  }
  logError("Warning: Unhandled finish condition\n");
  return true;
}

bool allConditionsHold(std::span<const std::unique_ptr<FinishCondition>> conditions,
                       const ConditionContext& context) {
  return !conditions.empty() && allHold(conditions, context);
}
