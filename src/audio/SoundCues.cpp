#include "audio/SoundCues.h"

#include "audio/SoundManager.h"

namespace {

constexpr int32_t SoundFrameExtro = 24;
constexpr int32_t SoundTitleFrameIntro = 25;
constexpr int32_t SoundIrisOpen = 28;
constexpr int32_t SoundFrameHudIntro = 30;
constexpr int32_t AmbientTrack = 0;
constexpr int32_t PuzzleTrack = 1;
constexpr int32_t TimeModeTrack = 2;

}  // namespace

void playTitleSounds(SoundManager& sounds) {
  sounds.playSound(SoundTitleFrameIntro, false, 1.0f);
  sounds.playMusic(AmbientTrack);
}

bool startPuzzleSounds(SoundManager& sounds, SoundDevice& device) {
  const bool loaded = sounds.loadPuzzleSounds(device);
  sounds.fadeEffects(1.0f, 1000);
  return loaded;
}

void playPuzzleOpening(SoundManager& sounds, GameMode mode, bool hasPlayTune) {
  sounds.playSound(SoundFrameExtro, false, 1.0f);
  sounds.playSound(SoundFrameHudIntro, false, 1.0f);
  sounds.playSound(SoundIrisOpen, false, 1.0f);
  sounds.rewindMusic(AmbientTrack);
  if (!hasPlayTune) {
    const int32_t track = mode == GameMode::Time ? TimeModeTrack : PuzzleTrack;
    sounds.rewindMusic(track);
    sounds.playMusic(track);
  }
}
