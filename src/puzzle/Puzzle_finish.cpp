// The end of a puzzle: the goal check, the finish sequence played once it is solved, and the
// skip that cuts the sequence short.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "audio/SoundIds.h"
#include "audio/SoundManager.h"
#include "core/Log.h"
#include "mechanisms/FinishConditionCheck.h"
#include "mechanisms/GadgetChime.h"
#include "mechanisms/GadgetScroller.h"
#include "platform/Clock.h"
#include "puzzle/Puzzle.h"
#include "puzzle/PuzzleHost.h"

namespace {

// Latches the puzzle as solved once the goal conditions hold, then plays its finish actions frame
// by frame. The actions share one clock, play_.finishTimeMs, which runFinishActions advances only
// after they have run. Some act throughout a time window, moving the board through moveBoard or
// the camera through yaw_ and pitch_; others fire once and remember it in their done flag. Closing
// the host's iris ends the sequence, either from a Pause action or early through skipFinish.
constexpr float Pi = std::numbers::pi_v<float>;

// Eases in and out over [0, 1]: 3s^2 - 2s^3.
float smoothStep(float s) {
  // The slope is zero at both ends, so motion starts and stops gently: s = 0.25 gives 0.0625 * 2.5
  // = 0.156.
  return s * s * (3.0f - 2.0f * s);
}

// How far t lies between start and end, 0 to 1. An action that starts and ends in the same
// millisecond is at its end at once, instead of dividing by zero.
float progress(int32_t t, int32_t start, int32_t end) {
  if (end <= start) {
    return 1.0f;
  }
  // Widened to 64 bits so that extreme times cannot overflow the subtraction. Nothing is clamped
  // here, so callers must first check that t lies in the window; 1500 between 1000 and 3000 gives
  // 0.25.
  return static_cast<float>(int64_t{t} - start) / static_cast<float>(int64_t{end} - start);
}

// Milliseconds from start to end, kept within 32 bits whatever the file says.
int32_t spanMs(int32_t start, int32_t end) {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{end} - start, INT32_MIN, INT32_MAX));
}

}  // namespace

bool Puzzle::inTimeMode() const {
  return rules_.mode == GameMode::Time;
}

// The tiles are owned through unique_ptr and cannot be copied, so the context refers to the live
// list; build a fresh one for each check instead of keeping it.
ConditionContext Puzzle::conditionContext() const {
  ConditionContext context;
  context.tiles = tiles_;
  context.boardSpaces = boardSpaces_;
  context.leakCount = networkTotals_.leakCount;
  context.lastClickTime = play_.lastClickTime;
  context.now = host_ ? host_->tickCount() : platform::tickCount();
  context.gameMode = rules_.mode;
  return context;
}

void Puzzle::checkFinished() {
  // The flags are tested first, so the pause and the sounds below happen once per puzzle, and a
  // failed puzzle can no longer be solved.
  if (solved_ || failed_ || !allConditionsHold(conditions_, conditionContext())) {
    return;
  }
  solved_ = true;
  if (host_) {
    host_->pause();
  }
  if (SoundManager* sounds = soundManager_) {
    if (inTimeMode()) {
      sounds->fadeMusic(MusicTrack::TimeMode, 0.0f, 1000);
    }
    sounds->stopSound(TableSound::TimeAwardNotify);
    playTableSound(TableSound::PuzzleDone);
  }
}

// The note reaches the host before the goal check, because that check may pause the host.
void Puzzle::chimeStruck(const GadgetChime& chime) {
  if (host_) {
    host_->showNote(chime.soundId());
  }
  checkFinished();
}

void Puzzle::skipFinish() {
  if (!solved_ || !host_) {
    return;
  }
  if (!host_->irisClosing()) {
    host_->closeIris();
    playTableSound(TableSound::IrisClose);
  }
  // Outside the iris test, so the audio also fades when a Pause action has already begun closing
  // the iris.
  if (SoundManager* sounds = soundManager_) {
    sounds->fadeAudio(0.0f, 1000);
  }
}

// The finish transform starts afresh each frame, so offsets do not pile up from one frame to the
// next. Animations are updated before the actions because GlobalAnimation reads their matrices in
// the same frame.
void Puzzle::runFinishActions(int32_t elapsedMs, Matrix4& board) {
  play_.finishTransform = Matrix4{};
  for (Animation& animation : animations_) {
    animation.update(elapsedMs);
  }
  const int32_t t = play_.finishTimeMs;
  for (const std::unique_ptr<FinishAction>& action : actions_) {
    if (!action) {
      logError("ERROR: Unknown FinishAction type %d\n", -1);
      continue;
    }
    runFinishAction(*action, t, elapsedMs, board);
  }
  play_.finishTimeMs += elapsedMs;
}

// Applies the offset to both matrices, so that finishTransform records exactly what the actions
// added to the caller's board. Offsets combine in the order of the action list.
void Puzzle::moveBoard(Matrix4& board, const Matrix4& offset) {
  board = product(board, offset);
  play_.finishTransform = product(play_.finishTransform, offset);
}

void Puzzle::runFinishAction(FinishAction& action, int32_t t, int32_t elapsedMs, Matrix4& board) {
  switch (action.getType()) {
    case FinishActionType::Pause:
      // The later of the two times counts: an action at 2000 ms under a minimum of 3000 ms closes
      // the iris at 3000. The irisClosing test stands in for a done flag and keeps the sound from
      // repeating.
      if (t >= std::max(static_cast<const FinishActionPause&>(action).time,
                        rules_.minimumFinishMs) &&
          host_ && !host_->irisClosing()) {
        host_->closeIris();
        playTableSound(TableSound::IrisClose);
      }
      return;
    case FinishActionType::Rotate:
      runRotate(static_cast<FinishActionRotate&>(action), t);
      return;
    case FinishActionType::Vibrate:
      runVibrate(static_cast<const FinishActionVibrate&>(action), t, board);
      return;
    case FinishActionType::Translate: {
      const auto& translate = static_cast<const FinishActionTranslate&>(action);
      // Past its end the full offset is still applied each frame, since the transform is rebuilt
      // every time and the board would otherwise jump back. With x = 2 over 0 to 1000 ms, t = 250
      // moves it by 0.31.
      if (t >= translate.start) {
        const float eased =
            t <= translate.end ? smoothStep(progress(t, translate.start, translate.end)) : 1.0f;
        moveBoard(board, translation(translate.x * eased, translate.y * eased, 0.0f));
      }
      return;
    }
    case FinishActionType::FadeAudio:
      runFadeAudio(static_cast<FinishActionFadeAudio&>(action), t);
      return;
    case FinishActionType::HushAudio:
      runHushAudio(static_cast<FinishActionHushAudio&>(action), t);
      return;
    case FinishActionType::Animation:
      runAnimation(static_cast<FinishActionAnimation&>(action));
      return;
    case FinishActionType::PlaySound: {
      auto& playSound = static_cast<FinishActionPlaySound&>(action);
      // Looks ahead by this frame's length, so the sound starts in the frame that reaches its
      // time: t = 990 with 16 ms elapsed already plays a sound set for 1000.
      if (!playSound.done && int64_t{t} + elapsedMs >= playSound.time) {
        playSound.done = true;
        if (SoundManager* sounds = soundManager_) {
          sounds->playCustomSound(playSound.sound);
        }
      }
      return;
    }
    case FinishActionType::GlobalAnimation:
      runGlobalAnimation(static_cast<FinishActionGlobalAnim&>(action), board);
      return;
    case FinishActionType::ScrollerSpeed:
      runScrollerSpeed(static_cast<FinishActionScrollerSpeed&>(action), t);
      return;
  }
  logError("ERROR: Unknown FinishAction type %d\n", static_cast<int32_t>(action.getType()));
}

// Every rotate action starts from where the camera stands when it begins, and turns the short
// way round to its target.
void Puzzle::runRotate(FinishActionRotate& rotate, int32_t t) {
  if (t < rotate.start || t > rotate.end) {
    return;
  }
  // Here done means that the starting angles have been captured, not that the turn is over.
  if (!rotate.done) {
    play_.rotateStartYaw = yaw_;
    play_.rotateStartPitch = pitch_;
    // Shifting the start by a full turn keeps the way short: from yaw 3.0 to -3.0 the difference
    // is 6.0, so the start becomes -3.28 and the camera turns 0.28 instead of 6.0.
    const float difference = play_.rotateStartYaw - rotate.yaw;
    if (difference > Pi) {
      play_.rotateStartYaw -= 2.0f * Pi;
    } else if (difference < -Pi) {
      play_.rotateStartYaw += 2.0f * Pi;
    }
    rotate.done = true;
  }
  const float eased = smoothStep(progress(t, rotate.start, rotate.end));
  yaw_ = rotate.yaw * eased + play_.rotateStartYaw * (1.0f - eased);
  pitch_ = rotate.pitch * eased + play_.rotateStartPitch * (1.0f - eased);
}

// The shake grows to its amplitude half way through and dies away again, changing side every
// frame.
void Puzzle::runVibrate(const FinishActionVibrate& vibrate, int32_t t, Matrix4& board) {
  if (t < vibrate.start || t > vibrate.end) {
    return;
  }
  // With a window of 0 to 1000 and amplitude 2, both t = 250 and t = 750 give a size of 1. The
  // first branch implies middle > start and the second tests end > middle, so neither divides by
  // zero; an empty window gives no shake.
  const int64_t middle = (int64_t{vibrate.start} + vibrate.end) / 2;
  float size = 0.0f;
  if (t < middle) {
    size = static_cast<float>(int64_t{t} - vibrate.start) * vibrate.amplitude /
           static_cast<float>(middle - vibrate.start);
  } else if (vibrate.end > middle) {
    size = static_cast<float>(vibrate.end - t) * vibrate.amplitude /
           static_cast<float>(vibrate.end - middle);
  }
  const float offset = size * play_.vibrationSign;
  play_.vibrationSign = -play_.vibrationSign;
  moveBoard(board, translation(offset, 0.0f, 0.0f));
}

void Puzzle::runFadeAudio(FinishActionFadeAudio& fade, int32_t t) {
  if (fade.done || t < fade.start) {
    return;
  }
  // Marked done before the sound manager is looked up, so the action is spent even when there is
  // none.
  fade.done = true;
  SoundManager* sounds = soundManager_;
  if (!sounds) {
    return;
  }
  const int32_t duration = spanMs(fade.start, fade.end);
  if (fade.mask == AudioBoth) {
    sounds->fadeAudio(0.0f, duration);
    // In time mode the music is stopped outright; only the other modes fade it over the duration.
    if (inTimeMode()) {
      sounds->stopMusic(MusicTrack::TimeMode);
    }
  } else if (fade.mask == AudioEffects) {
    sounds->fadeEffects(0.0f, duration);
  } else if (fade.mask == AudioMusic) {
    if (inTimeMode()) {
      sounds->stopMusic(MusicTrack::TimeMode);
    } else {
      sounds->fadeMusic(MusicTrack::Puzzle, 0.0f, duration);
    }
  }
}

void Puzzle::runHushAudio(FinishActionHushAudio& hush, int32_t t) {
  if (hush.done || t < hush.start) {
    return;
  }
  hush.done = true;
  SoundManager* sounds = soundManager_;
  if (!sounds) {
    return;
  }
  // Unlike a fade to silence, this lowers the sound to the action's level over its own duration.
  // Time mode music is again stopped instead.
  if (hush.mask == AudioBoth) {
    sounds->hushAudio(hush.level, hush.duration);
    if (inTimeMode()) {
      sounds->stopMusic(MusicTrack::TimeMode);
    }
  } else if (hush.mask == AudioEffects) {
    sounds->fadeEffects(hush.level, hush.duration);
  } else if (hush.mask == AudioMusic) {
    if (inTimeMode()) {
      sounds->stopMusic(MusicTrack::TimeMode);
    } else {
      sounds->fadeMusic(MusicTrack::Puzzle, hush.level, hush.duration);
    }
  }
}

// There is no start time: the animation is attached on the first frame of the sequence. Setting
// done before the checks means a bad index is logged once, not every frame.
void Puzzle::runAnimation(FinishActionAnimation& attach) {
  if (attach.done) {
    return;
  }
  attach.done = true;
  if (attach.animation < 0 || attach.animation >= static_cast<int32_t>(animations_.size())) {
    logError("Animation ID out of range\n");
    return;
  }
  const Tile* tile = tileAt(attach.tile);
  if (!tile) {
    logError("Animation TileID out of range\n");
    return;
  }
  if (attach.gadget < 0 || attach.gadget >= tile->layerCount()) {
    logError("Animation GadgetID out of range\n");
    return;
  }
  Gadget* gadget = tile->gadget(attach.gadget);
  if (!gadget) {
    logError("Animation attempted for NULL gadget\n");
    return;
  }
  // Passes the address of an element in animations_, so that list must not grow or be rebuilt
  // while the gadget may still use it.
  gadget->attachAnimation(&animations_[static_cast<std::size_t>(attach.animation)]);
}

// The index comes from the file: one that names no animation is reported once and then left
// alone, where it would otherwise read past the list every frame.
void Puzzle::runGlobalAnimation(FinishActionGlobalAnim& global, Matrix4& board) {
  if (global.animation < 0 || global.animation >= static_cast<int32_t>(animations_.size())) {
    if (!global.done) {
      logError("Global animation ID out of range\n");
      global.done = true;
    }
    return;
  }
  // Applied every frame with no time window, using the matrix updated at the start of this frame.
  moveBoard(board, animations_[static_cast<std::size_t>(global.animation)].matrix());
}

void Puzzle::runScrollerSpeed(FinishActionScrollerSpeed& change, int32_t t) {
  if (change.done || t < change.time) {
    return;
  }
  change.done = true;
  const Tile* tile = tileAt(change.tile);
  Gadget* gadget = tile ? tile->gadget(change.gadget) : nullptr;
  // The type must be checked before the cast. A missing tile or gadget, or one of another type, is
  // passed over without a log line.
  if (gadget && gadget->getType() == GadgetType::Scroller) {
    static_cast<GadgetScroller*>(gadget)->setSpeed(change.speed);
  }
}
