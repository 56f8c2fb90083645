/*
 * Triggers fixed groups of sounds for moments of the game by passing them on to the sound manager,
 * which keeps all the state.
 */
#include "audio/SoundCues.h"

#include "audio/SoundIds.h"
#include "audio/SoundManager.h"

void playTitleSounds(SoundManager& sounds) {
  sounds.playSound(TableSound::TitleFrameIntro, false, 1.0f);
  sounds.playMusic(MusicTrack::Ambient);
}

bool startPuzzleSounds(SoundManager& sounds, SoundDevice& device) {
  const bool loaded = sounds.loadPuzzleSounds(device);
  // The fade starts even when loading failed, so the sounds that did load can be heard.
  sounds.fadeEffects(1.0f, 1000);
  return loaded;
}

void playPuzzleOpening(SoundManager& sounds, GameMode mode, bool hasPlayTune) {
  sounds.playSound(TableSound::FrameExtro, false, 1.0f);
  sounds.playSound(TableSound::FrameHudIntro, false, 1.0f);
  sounds.playSound(TableSound::IrisOpen, false, 1.0f);
  sounds.rewindMusic(MusicTrack::Ambient);
  if (!hasPlayTune) {
    const int32_t track = mode == GameMode::Time ? MusicTrack::TimeMode : MusicTrack::Puzzle;
    // Rewinding stops the stream, so it has to come before playMusic.
    sounds.rewindMusic(track);
    sounds.playMusic(track);
  }
}
