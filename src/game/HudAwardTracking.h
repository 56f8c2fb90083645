#pragma once

#include <cstdint>

struct LevelInfo;

// The Inventor HUD's award tracking of the running attempt: how many of the level's time and
// moves thresholds the run has passed, what the two next-threshold counters show and when the
// next time notice sounds. The HUD draws it; these rules decide it.
struct HudAwardTracking {
  // Thresholds already passed, 0 to 3: 0 while gold can still be had, 3 once even bronze is
  // lost. The award in hand is 3 minus it.
  int32_t timeAwardLevel = 0;
  int32_t moveAwardLevel = 0;
  // The shown time at which the next time notice sounds, seconds.
  float nextNoticeSeconds = 0.0f;
  // The value of the next-time-threshold counter, seconds, and of the next-moves one.
  int32_t nextTimeThreshold = 0;
  int32_t nextMovesThreshold = 0;
};

// The time an award wheel takes to turn to its new level, ms.
inline constexpr int32_t AwardWheelTurnMs = 500;
// How long before a time threshold its notice sounds, seconds.
inline constexpr float TimeNoticeLeadSeconds = 5.5f;
// How far a shown time must pass a threshold before the time wheel turns, seconds.
inline constexpr float TimeThresholdSlackSeconds = 0.5f;

// What one frame's check asks of the HUD.
struct HudAwardChanges {
  bool moveAwardLost = false;  // turn the moves wheel and play moveAwardNotify
  bool timeNotice = false;     // play timeAwardNotify
  bool timeAwardLost = false;  // turn the time wheel
};

// The tracking a loaded puzzle starts with: both levels 0, the counters at the gold thresholds
// and the first notice 5.5 s before the gold time.
HudAwardTracking startAwardTracking(const LevelInfo& level);

// One frame of tracking, with the moves made (the move counter's target) and the time the time
// counter shows: the moves check, the time notice and the time check, each at most once a frame.
HudAwardChanges trackAwards(HudAwardTracking& tracking, const LevelInfo& level, int32_t movesMade,
                            float shownSeconds);

// A run helped by an undo or a hint earns no time or moves award: both levels go to 3, past
// bronze, and the changes turn each wheel that was not there yet.
HudAwardChanges forfeitAwards(HudAwardTracking& tracking);

// The angle an award wheel turns to for an award level, radians: a quarter turn per level.
float awardWheelAngle(int32_t awardLevel);
