#pragma once

#include <cstdint>
#include <memory>

class TokenReader;

// The kind codes of the finish actions.
enum class FinishActionType {
  Pause = 0,
  Rotate = 1,
  Vibrate = 2,
  Translate = 3,
  FadeAudio = 4,
  HushAudio = 5,
  Animation = 6,
  PlaySound = 7,
  GlobalAnimation = 8,
  ScrollerSpeed = 9,
};

// Which sounds an audio action changes.
enum AudioMask : int32_t { AudioEffects = 1, AudioMusic = 2, AudioBoth = 3 };

// One timed step of the ending a solved puzzle plays, read from its FINISHACTIONS section.
// Times are milliseconds since the puzzle was solved.
class FinishAction {
 public:
  FinishAction() = default;
  virtual ~FinishAction() = default;

  // The kind of action, which tells which class it is.
  virtual FinishActionType getType() const = 0;

  // Set once a one-shot action has acted.
  bool done = false;

 protected:
  // Only whole kinds are copied (see copyFinishAction), never a FinishAction on its own.
  FinishAction(const FinishAction&) = default;
  FinishAction& operator=(const FinishAction&) = default;
};

// "pause": closes the iris over the scene.
class FinishActionPause : public FinishAction {
 public:
  FinishActionType getType() const override { return FinishActionType::Pause; }
  int32_t time = 0;
};

// "rotate": turns the camera to the yaw and pitch (radians), easing in and out.
class FinishActionRotate : public FinishAction {
 public:
  FinishActionType getType() const override { return FinishActionType::Rotate; }
  int32_t start = 0;
  int32_t end = 0;
  float yaw = 0.0f;
  float pitch = 0.0f;
};

// "vibrate": shakes the board sideways, the amplitude rising to its middle and falling again.
class FinishActionVibrate : public FinishAction {
 public:
  FinishActionType getType() const override { return FinishActionType::Vibrate; }
  int32_t start = 0;
  int32_t end = 0;
  float amplitude = 0.0f;
};

// "translate": moves the board by (x, y), easing in and out, and keeps it there.
class FinishActionTranslate : public FinishAction {
 public:
  FinishActionType getType() const override { return FinishActionType::Translate; }
  int32_t start = 0;
  int32_t end = 0;
  float x = 0.0f;
  float y = 0.0f;
};

// "fadeAudio", "fadeAudioMusic", "fadeAudioEffects": fades the sounds of the mask to silence.
class FinishActionFadeAudio : public FinishAction {
 public:
  FinishActionType getType() const override { return FinishActionType::FadeAudio; }
  int32_t start = 0;
  int32_t end = 0;
  int32_t mask = AudioBoth;
};

// "hushAudio", "hushAudioMusic", "hushAudioEffects": moves the sounds of the mask to a level.
class FinishActionHushAudio : public FinishAction {
 public:
  FinishActionType getType() const override { return FinishActionType::HushAudio; }
  int32_t start = 0;
  int32_t duration = 0;
  float level = 0.0f;
  int32_t mask = AudioBoth;
};

// "animation": attaches one of the puzzle's animations to a gadget.
class FinishActionAnimation : public FinishAction {
 public:
  FinishActionType getType() const override { return FinishActionType::Animation; }
  int32_t animation = -1;
  int32_t tile = -1;
  int32_t gadget = -1;
};

// "playSound": plays one of the puzzle's sounds.
class FinishActionPlaySound : public FinishAction {
 public:
  FinishActionType getType() const override { return FinishActionType::PlaySound; }
  int32_t sound = -1;
  int32_t time = 0;
};

// "globalAnimation": moves the whole board with one of the puzzle's animations.
class FinishActionGlobalAnim : public FinishAction {
 public:
  FinishActionType getType() const override { return FinishActionType::GlobalAnimation; }
  int32_t animation = -1;
};

// "scrollerSpeed": gives a scroller a new speed.
class FinishActionScrollerSpeed : public FinishAction {
 public:
  FinishActionType getType() const override { return FinishActionType::ScrollerSpeed; }
  int32_t time = 0;
  int32_t tile = -1;
  int32_t gadget = -1;
  float speed = 0.0f;
};

// Reads one action: its keyword and its values. Null after "Unknown FinishAction.\n" for a
// missing or unknown keyword, or "Error reading the values of FinishAction %s\n" when its
// values cannot be read.
std::unique_ptr<FinishAction> readFinishAction(TokenReader& reader);

// Makes the action in the slot a copy of the original, overwriting a slot that holds an action
// of the same kind in place.
void copyFinishAction(std::unique_ptr<FinishAction>& slot, const FinishAction& original);
