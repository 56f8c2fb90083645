/*
 * Counts, for time and for moves, how many award thresholds a run has passed, and keeps the next
 * one to show. The state starts at gold and is changed in place by each check, while the returned
 * changes tell the caller what has just happened.
 */
#include "game/HudAwardTracking.h"

#include <numbers>

#include "game/LevelList.h"

HudAwardTracking startAwardTracking(const LevelInfo& level) {
  HudAwardTracking tracking;
  tracking.nextTimeThreshold = level.timeGold;
  tracking.nextMovesThreshold = level.movesGold;
  tracking.nextNoticeSeconds = static_cast<float>(level.timeGold) - TimeNoticeLeadSeconds;
  return tracking;
}

HudAwardChanges trackAwards(HudAwardTracking& tracking, const LevelInfo& level, int32_t movesMade,
                            float shownSeconds) {
  HudAwardChanges changes;
  // Meeting a threshold exactly keeps the award: with gold at 10, move 10 changes nothing and move
  // 11 raises the level to 1.
  if (movesMade > tracking.nextMovesThreshold && tracking.moveAwardLevel < 3) {
    ++tracking.moveAwardLevel;
    if (tracking.moveAwardLevel == 1) {
      tracking.nextMovesThreshold = level.movesSilver;
    } else if (tracking.moveAwardLevel == 2) {
      tracking.nextMovesThreshold = level.movesBronze;
    }
    changes.moveAwardLost = true;
  }

  // The notice is the warning before a threshold, so it looks ahead to the threshold after the
  // one it warned of; past bronze there is nothing left to warn of.
  if (shownSeconds >= tracking.nextNoticeSeconds && tracking.timeAwardLevel < 3) {
    changes.timeNotice = true;
    const int32_t thresholds[] = {level.timeGold, level.timeSilver, level.timeBronze};
    // Relies on the time level not yet being raised for the threshold warned of, so this stands
    // before the time check. With gold 60 and silver 90, the notice at 54.5 sets the next to 84.5.
    const int32_t next = tracking.timeAwardLevel + 1;
    if (next <= 2) {
      tracking.nextNoticeSeconds = static_cast<float>(thresholds[next]) - TimeNoticeLeadSeconds;
    } else {
      tracking.nextNoticeSeconds += 100.0f;
    }
  }

  if (shownSeconds - TimeThresholdSlackSeconds > static_cast<float>(tracking.nextTimeThreshold) &&
      tracking.timeAwardLevel < 3) {
    ++tracking.timeAwardLevel;
    if (tracking.timeAwardLevel == 1) {
      tracking.nextTimeThreshold = level.timeSilver;
    } else if (tracking.timeAwardLevel == 2) {
      tracking.nextTimeThreshold = level.timeBronze;
    }
    changes.timeAwardLost = true;
  }
  return changes;
}

HudAwardChanges forfeitAwards(HudAwardTracking& tracking) {
  HudAwardChanges changes;
  // Read before the levels are raised, so calling this every frame reports each loss only once.
  changes.moveAwardLost = tracking.moveAwardLevel < 3;
  changes.timeAwardLost = tracking.timeAwardLevel < 3;
  tracking.moveAwardLevel = 3;
  tracking.timeAwardLevel = 3;
  return changes;
}

float awardWheelAngle(int32_t awardLevel) {
  return static_cast<float>(awardLevel) * std::numbers::pi_v<float> / 2.0f;
}
