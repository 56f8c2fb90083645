#include "audio/SoundCues.h"

#include "audio/SoundManager.h"

void playTitleSounds(SoundManager& sounds) {
  sounds.playSound(SoundManager::SoundTitleFrameIntro, false, 1.0f);
  sounds.playMusic(SoundManager::AmbientTrack);
}

bool startPuzzleSounds(SoundManager& sounds, SoundDevice& device) {
  const bool loaded = sounds.loadPuzzleSounds(device);
  sounds.fadeEffects(1.0f, 1000);
  return loaded;
}

void playPuzzleOpening(SoundManager& sounds, GameMode mode, bool hasPlayTune) {
  sounds.playSound(SoundManager::SoundFrameExtro, false, 1.0f);
  sounds.playSound(SoundManager::SoundFrameHudIntro, false, 1.0f);
  sounds.playSound(SoundManager::SoundIrisOpen, false, 1.0f);
  sounds.rewindMusic(SoundManager::AmbientTrack);
  if (!hasPlayTune) {
    const int32_t track =
        mode == GameMode::Time ? SoundManager::TimeModeTrack : SoundManager::PuzzleTrack;
    sounds.rewindMusic(track);
    sounds.playMusic(track);
  }
}
