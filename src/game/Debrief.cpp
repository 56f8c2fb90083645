/*
 * Works out the whole timetable of the debrief before anything plays. planDebrief turns the run's
 * thresholds passed into award levels, then plans the completion, time and moves prisms in that
 * order. One running delay passes through all three, and a prism that turns pushes it on for those
 * after it, so the order of the calls sets the order of the turns. The board and the place of the
 * continue item follow from the run's awards and the help used.
 */
#include "game/Debrief.h"

#include <algorithm>
#include <numbers>

#include "audio/SoundIds.h"
#include "game/Awards.h"
#include "game/PlayerProgress.h"

namespace {

constexpr float QuarterTurn = std::numbers::pi_v<float> / 2.0f;

// The award level of a run past every threshold: no award.
constexpr int32_t EveryThresholdPassed = 3;

// The animations of a turn by 1, 2 or 3 quarters.
struct TurnAnimations {
  const char* byQuarters[3];
};
constexpr TurnAnimations TimeTurns = {
    {"animDebriefRotTime90", "animDebriefRotTime180", "animDebriefRotTime270"}};
constexpr TurnAnimations MovesTurns = {
    {"animDebriefRotMoves90", "animDebriefRotMoves180", "animDebriefRotMoves270"}};
constexpr const char* NoTurn = "animDebriefRot0";

constexpr int32_t RotateSounds[3] = {TableSound::AwardRotate90, TableSound::AwardRotate180,
                                     TableSound::AwardRotate270};
constexpr int32_t ChimeSounds[3] = {TableSound::AwardChimeBronze, TableSound::AwardChimeSilver,
                                    TableSound::AwardChimeGold};

// Plans an award prism turning from the level held before to the run's level (both 0 to 3),
// starting at the delay, and moves the delay on when it turns.
DebriefPrism planAwardPrism(int32_t previousLevel, int32_t runLevel, const TurnAnimations& turns,
                            int32_t& delayMs, std::optional<DebriefSound>& rotateSound,
                            std::optional<DebriefSound>& chimeSound,
                            const std::function<int32_t(std::string_view)>& animationLengthMs) {
  // Lowering the level held before to the run's level leaves no quarters to turn, so the prism
  // stands still at the run's award.
  if (runLevel < previousLevel) {
    previousLevel = runLevel;
  }
  const int32_t quarters = runLevel - previousLevel;
  // With bronze held and gold earned, quarters is 3 - 1 = 2: the prism starts at one quarter turn
  // and plays the 180-degree animation.
  DebriefPrism prism{static_cast<float>(previousLevel) * QuarterTurn,
                     quarters >= 1 && quarters <= 3 ? turns.byQuarters[quarters - 1] : NoTurn,
                     delayMs};
  if (quarters >= 1 && quarters <= 3) {
    rotateSound = DebriefSound{RotateSounds[quarters - 1], delayMs};
    // The chime follows the level reached, not the size of the turn, and waits for the animation
    // to end. At least one quarter turned from a level of 0 or more means runLevel is at least 1,
    // so the index stays in range.
    chimeSound =
        DebriefSound{ChimeSounds[runLevel - 1], delayMs + animationLengthMs(prism.animation)};
    delayMs += DebriefTurnSpacingMs;
  }
  return prism;
}

}  // namespace

DebriefPlan planDebrief(int32_t previousFlags, int32_t timeAwardLevel, int32_t moveAwardLevel,
                        bool helped,
                        const std::function<int32_t(std::string_view)>& animationLengthMs) {
  DebriefPlan plan;
  if (helped) {
    timeAwardLevel = EveryThresholdPassed;
    moveAwardLevel = EveryThresholdPassed;
  }
  // The HUD counts thresholds passed, so the scale is reversed: 0 passed becomes level 3, gold,
  // and 3 passed becomes level 0. The clamp keeps the levels within the sound and animation
  // tables.
  const int32_t runTimeLevel = 3 - std::clamp(timeAwardLevel, 0, 3);
  const int32_t runMovesLevel = 3 - std::clamp(moveAwardLevel, 0, 3);

  const bool doneBefore = (previousFlags & ProgressFlag::Completed) != 0;
  int32_t delayMs = DebriefFirstTurnMs;
  plan.completion.startAngle = doneBefore ? QuarterTurn : 0.0f;
  plan.completion.startDelayMs = delayMs;
  if (doneBefore) {
    plan.completion.animation = NoTurn;
  } else {
    plan.completion.animation = "animDebriefRotDone90";
    plan.sounds[0] = DebriefSound{TableSound::AwardRotate90, delayMs};
    plan.sounds[1] = DebriefSound{TableSound::AwardChimeGold,
                                  delayMs + animationLengthMs(plan.completion.animation)};
    // After a first completion the time prism starts at 1200 + 750 = 1950 ms; for a puzzle
    // completed before, it starts at 1200 ms.
    delayMs += DebriefTurnSpacingMs;
  }

  plan.time = planAwardPrism(static_cast<int32_t>(timeAwardOf(previousFlags)), runTimeLevel,
                             TimeTurns, delayMs, plan.sounds[2], plan.sounds[3], animationLengthMs);
  plan.moves =
      planAwardPrism(static_cast<int32_t>(movesAwardOf(previousFlags)), runMovesLevel, MovesTurns,
                     delayMs, plan.sounds[4], plan.sounds[5], animationLengthMs);

  // Help has set both levels to 3 by now, so the star and the help line never claim the same
  // place.
  plan.tripleGold = timeAwardLevel == 0 && moveAwardLevel == 0;
  plan.helpLine = helped;
  const bool tallBoard = plan.tripleGold || plan.helpLine;
  plan.boardMesh = tallBoard ? "meshUIDebriefTripleGold" : "meshUIDebrief";
  plan.continuePosition =
      tallBoard ? Vector3{-0.96f, -2.6f, -1.75f} : Vector3{-0.96f, -1.5f, -1.75f};
  return plan;
}
