// Sound manager: the slot operations, the fixed sounds, music, fades, hush and the tick.
#include "audio/SoundManager.h"

#include <cmath>

#include "audio/CSound.h"
#include "audio/CStreamingOgg.h"

int32_t convertVolume(float linearVolume) {
  // Written as a negated comparison so that NaN counts as silence too, as well as zero and
  // negative volumes.
  if (!(linearVolume > 0.0f)) {
    return platform::VolumeSilent;
  }
  // The factor is 1000 / log10(2), so each halving of the volume takes off 1000 hundredths of a
  // decibel: 0.5 gives about -1000 and 0.25 about -2000. Anything below 1/1024 falls under -10000
  // and is silent, and volumes above 1 are held at full.
  const float hundredths = std::log10(linearVolume) * 3321.927978515625f;
  if (hundredths >= 0.0f) {
    return platform::VolumeFull;
  }
  if (hundredths < -10000.0f) {
    return platform::VolumeSilent;
  }
  return static_cast<int32_t>(hundredths);
}

SoundSlot::SoundSlot() = default;
SoundSlot::~SoundSlot() = default;
SoundSlot::SoundSlot(SoundSlot&&) noexcept = default;
SoundSlot& SoundSlot::operator=(SoundSlot&&) noexcept = default;

SoundManager::SoundManager() {
  // A slot that does not follow the effects fade is heard at its own volume even while the
  // game-world sounds are faded out.
  clank_.followsEffectsFade = false;
  buttonPress_.followsEffectsFade = false;
  for (int32_t id = TableSound::Hiss1; id <= TableSound::Hiss3; ++id) {
    table_[static_cast<std::size_t>(id)].followsHush = true;
  }
  // puzzleDone and the interface's frame, iris and award sounds play outside the game world;
  // inflate and deflate are the balloons'.
  for (int32_t id = TableSound::PuzzleDone; id < TableSound::Count; ++id) {
    if (id != TableSound::Inflate && id != TableSound::Deflate) {
      table_[static_cast<std::size_t>(id)].followsEffectsFade = false;
    }
  }
  for (auto& gear : gears_) {
    gear.followsHush = true;
  }
  for (auto& track : music_) {
    track.followsEffectsFade = false;
  }
  // The ambient track is left out, so hushAudio does not quieten it.
  music_[MusicTrack::Puzzle].followsHush = true;
  music_[MusicTrack::TimeMode].followsHush = true;
}

SoundManager::~SoundManager() = default;

// The factors multiply, so a slot at 0.8 with the effects fade and the hush both at 0.5 comes out
// at 0.2. Nothing is stored in the slot, whose own volume stays untouched by either factor.
float SoundManager::effectiveVolume(const SoundSlot& slot) const {
  float volume = slot.volume;
  if (slot.followsEffectsFade) {
    volume *= effectsFadeFactor_;
  }
  if (slot.followsHush) {
    volume *= hushFactor_;
  }
  return volume;
}

int32_t SoundManager::playSlot(SoundSlot& slot, int32_t priority, uint32_t playFlags, float volume,
                               int32_t frequency, int32_t pan) {
  // The settings are kept even when there is no sound, and updateSlot uses them to start a looping
  // sound again. Clearing the fade fields drops a fade still under way, so a caller that wants one
  // must call fadeSlot after this.
  slot.priority = priority;
  slot.playFlags = playFlags;
  slot.frequency = frequency;
  slot.pan = pan;
  slot.volume = volume;
  slot.fadeDurationMs = 0;
  slot.fadeElapsedMs = 0;
  if (slot.sound == nullptr) {
    return platform::AudioNotInitialised;
  }
  // The hush factor is left to the next tick. A sound is never started below -4999, so the
  // device never starts it muted; the tick sets the real volume right after.
  const float playVolume = slot.followsEffectsFade ? volume * effectsFadeFactor_ : volume;
  int32_t converted = convertVolume(playVolume);
  // A volume of 1/32 converts to about -5000, so anything that quiet or quieter starts at -4999.
  if (converted <= -5000) {
    converted = -4999;
  }
  return slot.sound->play(priority, playFlags, converted, frequency, pan);
}

void SoundManager::stopSlot(SoundSlot& slot) {
  // The fade ends with the sound, or its next step would raise the volume and a looping sound
  // would come back by itself.
  slot.volume = 0.0f;
  slot.fadeDurationMs = 0;
  slot.fadeElapsedMs = 0;
  if (slot.sound != nullptr) {
    slot.sound->stop();
  }
}

void SoundManager::fadeSlot(SoundSlot& slot, float target, int32_t milliseconds) {
  // Starting from the present volume lets a new fade take over from an unfinished one without a
  // jump. Only the numbers are set here; updateSlot moves the volume.
  slot.fadeStart = slot.volume;
  slot.fadeTarget = target;
  slot.fadeDurationMs = milliseconds;
  slot.fadeElapsedMs = 0;
}

// Brings one slot forward by a tick: first its own fade, then the shared factors, then the device.
// A looping sound is stopped when the result is zero and started again when it rises, so the
// volume alone decides whether it runs.
void SoundManager::updateSlot(SoundSlot& slot, int32_t elapsedMs) {
  if (slot.sound == nullptr || slot.sound->getBuffer(0) == nullptr) {
    return;
  }
  if (slot.fading()) {
    slot.fadeElapsedMs += elapsedMs;
    if (slot.fadeElapsedMs < slot.fadeDurationMs) {
      // Fading from 0.2 to 0.8 over 300 ms, the volume is 0.4 after 100 ms. The last step assigns
      // the target itself, so a late tick cannot overshoot.
      slot.volume = slot.fadeStart + (slot.fadeTarget - slot.fadeStart) *
                                         static_cast<float>(slot.fadeElapsedMs) /
                                         static_cast<float>(slot.fadeDurationMs);
    } else {
      slot.volume = slot.fadeTarget;
    }
  }
  const float volume = effectiveVolume(slot);
  // A sound played once that is stopped here stays stopped, since the restart below asks for the
  // looping flag.
  if (volume == 0.0f) {
    if (slot.sound->isPlaying()) {
      slot.sound->stop();
      return;
    }
  } else if (volume > 0.0f && (slot.playFlags & platform::PlayLooping) != 0 &&
             !slot.sound->isPlaying()) {
    // A looping sound that fell silent comes back by itself once its volume rises.
    slot.sound->play(slot.priority, slot.playFlags, convertVolume(volume), slot.frequency,
                     slot.pan);
    return;
  }
  // The logarithm is taken only when the volume changes. The result is still sent on every call,
  // because playSlot gives the device a volume of its own, without the hush, and does not update
  // these two fields.
  if (volume != slot.convertedVolume) {
    slot.convertedVolume = volume;
    slot.convertedHundredths = convertVolume(volume);
  }
  // Only the first buffer follows the volume; further buffers of the sound keep what play gave
  // them.
  slot.sound->getBuffer(0)->setVolume(slot.convertedHundredths);
}

void SoundManager::fadeInLooping(SoundSlot& slot, float target, int32_t milliseconds) {
  const bool playing = slot.sound != nullptr && slot.sound->isPlaying();
  // A sound playing at a steady volume is left alone, so asking for the same one again does not
  // disturb it. One that is stopped or in the middle of a fade starts over from silence.
  if (!playing || slot.fading()) {
    playSlot(slot, 0, platform::PlayLooping, 0.0f, -1, 0);
    fadeSlot(slot, target, milliseconds);
  }
}

void SoundManager::rewindAndPlayOnce(SoundSlot& slot) {
  if (slot.sound != nullptr) {
    // A stopped buffer keeps its position and play goes on from there, so without this the sound
    // would start wherever it was last stopped.
    slot.sound->reset();
  }
  playSlot(slot, 0, 0, effectsVolume_, -1, 0);
}

void SoundManager::playSound(int32_t id, bool loop, float volumeScale) {
  if (id < 0 || id >= TableSound::Count) {
    return;
  }
  SoundSlot& slot = table_[static_cast<std::size_t>(id)];
  if (slot.sound != nullptr) {
    slot.sound->reset();
  }
  // The scale applies to the effects volume: 0.5 with effects at 0.8 stores 0.4 in the slot. Flags
  // of 0 keep updateSlot from starting a finished sound again.
  playSlot(slot, 0, loop ? platform::PlayLooping : 0, effectsVolume_ * volumeScale, -1, 0);
}

void SoundManager::playBounce() {
  rewindAndPlayOnce(bounce_);
}
void SoundManager::playClank() {
  rewindAndPlayOnce(clank_);
}
void SoundManager::playButtonPress() {
  rewindAndPlayOnce(buttonPress_);
}
void SoundManager::playNoChime() {
  rewindAndPlayOnce(noChime_);
}

void SoundManager::pauseSound(int32_t id) {
  if (id < 0 || id >= TableSound::Count) {
    return;
  }
  SoundSlot& slot = table_[static_cast<std::size_t>(id)];
  if (slot.sound != nullptr && slot.sound->isPlaying()) {
    // Stops the sound directly instead of through stopSlot, and the buffers keep their positions
    // for resumeSound.
    slot.sound->stop();
    slot.paused = true;
  }
}

void SoundManager::resumeSound(int32_t id) {
  if (id < 0 || id >= TableSound::Count) {
    return;
  }
  SoundSlot& slot = table_[static_cast<std::size_t>(id)];
  if (slot.paused) {
    // Nothing is rewound here. The sound is played once, at the effects volume.
    playSlot(slot, 0, 0, effectsVolume_, -1, 0);
    slot.paused = false;
  }
}

void SoundManager::stopSound(int32_t id) {
  if (id < 0 || id >= TableSound::Count) {
    return;
  }
  SoundSlot& slot = table_[static_cast<std::size_t>(id)];
  stopSlot(slot);
  // Without this a later resumeSound would bring back a sound that was stopped for good.
  slot.paused = false;
}

void SoundManager::fadeSound(int32_t id, float target, int32_t milliseconds) {
  if (id >= 0 && id < TableSound::Count) {
    // The target is taken as it is, not scaled by the effects volume, whereas fadeMusic multiplies
    // its target by the music volume.
    fadeSlot(table_[static_cast<std::size_t>(id)], target, milliseconds);
  }
}

// At most one of the three hisses is brought up while the others fade out over twice the time, so
// a change of level overlaps. Level 2 selects the second, level 5 the third, and 0 none.
void SoundManager::setHissLevel(int32_t level) {
  for (int32_t hiss = 1; hiss <= 3; ++hiss) {
    SoundSlot& slot = table_[static_cast<std::size_t>(TableSound::Hiss1 + hiss - 1)];
    // The loudest hiss stands for every level from 3 up.
    const bool selected = hiss == 3 ? level >= 3 : level == hiss;
    if (selected) {
      fadeInLooping(slot, effectsVolume_, 150);
    } else {
      fadeSlot(slot, 0.0f, 300);
    }
  }
}

void SoundManager::setFireLevel(int32_t level) {
  if (level == 0) {
    fadeSlot(fire_, 0.0f, 300);
    return;
  }
  // One sound serves all levels, so it is started from silence only when it is not running;
  // otherwise the fade below slides from the present volume to the new one.
  if (fire_.sound == nullptr || !fire_.sound->isPlaying()) {
    playSlot(fire_, 0, platform::PlayLooping, 0.0f, -1, 0);
  }
  // With effects at 0.8, level 1 fades to 0.5 and level 2 to 0.7; every other level except 0 gets
  // the full 0.8.
  const float share = level == 1 ? 0.625f : level == 2 ? 0.875f : 1.0f;
  fadeSlot(fire_, effectsVolume_ * share, 150);
}

// Unlike the hisses, the gear loops switch at once without a fade. The highest gear stands for all
// levels from its own number up, and level 0 stops them all.
void SoundManager::setGearLevel(int32_t level) {
  for (int32_t gear = 1; gear <= GearSoundCount; ++gear) {
    SoundSlot& slot = gears_[static_cast<std::size_t>(gear - 1)];
    const bool selected = gear == GearSoundCount ? level >= GearSoundCount : level == gear;
    if (selected) {
      playSlot(slot, 0, platform::PlayLooping, effectsVolume_, -1, 0);
    } else {
      stopSlot(slot);
    }
  }
}

void SoundManager::fadeEffects(float target, int32_t milliseconds) {
  // Starting from the present factor avoids a jump when fades overlap. A duration of 0 leaves the
  // factor where it is, because tick moves it only while the elapsed time is below the duration.
  effectsFadeStart_ = effectsFadeFactor_;
  effectsFadeTarget_ = target;
  effectsFadeDurationMs_ = milliseconds;
  effectsFadeElapsedMs_ = 0;
}

void SoundManager::fadeAudio(float target, int32_t milliseconds) {
  fadeEffects(target, milliseconds);
  // Of the music only the puzzle track fades along; the ambient and Time tracks need fadeMusic.
  fadeSlot(music_[MusicTrack::Puzzle], target * musicVolume_, milliseconds);
}

void SoundManager::fadeMusic(int32_t track, float target, int32_t milliseconds) {
  if (track >= 0 && track < MusicTrack::Count) {
    fadeSlot(music_[static_cast<std::size_t>(track)], target * musicVolume_, milliseconds);
  }
}

void SoundManager::hushAudio(float target, int32_t milliseconds) {
  hushTarget_ = target;
  // Unlike fadeEffects, a duration of 0 or less takes effect at once. A remaining time of -1 marks
  // that no hush is under way.
  if (milliseconds > 0) {
    hushRemainingMs_ = milliseconds;
  } else {
    hushFactor_ = target;
    hushRemainingMs_ = -1;
  }
}

void SoundManager::playMusic(int32_t track) {
  // With the music volume at 0 nothing starts and the slot keeps its old settings. A track goes on
  // from where its stream stands, so rewindMusic must come first for a start from the beginning.
  if (track >= 0 && track < MusicTrack::Count && musicVolume_ > 0.0f) {
    playSlot(music_[static_cast<std::size_t>(track)], 0, platform::PlayLooping, musicVolume_, -1,
             0);
  }
}

void SoundManager::stopMusic(int32_t track) {
  if (track >= 0 && track < MusicTrack::Count) {
    stopSlot(music_[static_cast<std::size_t>(track)]);
  }
}

void SoundManager::rewindMusic(int32_t track) {
  if (track >= 0 && track < MusicTrack::Count) {
    CStreamingOgg* stream = musicStreams_[static_cast<std::size_t>(track)];
    if (stream != nullptr) {
      // Goes through the stream pointer because CSound::reset is not virtual and would only move
      // the play position, without rewinding the decoder. The slot keeps its volume, so a looping
      // track that is still audible is started again by the next updateSlot.
      stream->reset();
    }
  }
}

void SoundManager::pauseMusic() {
  for (auto& track : music_) {
    if (track.sound != nullptr && track.sound->isPlaying()) {
      // The slot keeps its volume and looping flag, from which updateSlot decides to start a sound
      // again, so the pause holds as long as tick is not called.
      track.sound->stop();
      track.paused = true;
    }
  }
}

void SoundManager::resumeMusic() {
  for (auto& track : music_) {
    if (track.paused) {
      // The track returns at the full music volume, and a fade that the pause interrupted is
      // dropped.
      playSlot(track, 0, platform::PlayLooping, musicVolume_, -1, 0);
      track.paused = false;
    }
  }
}

void SoundManager::reset() {
  unloadPuzzleSounds();
  resetLevels();
}

void SoundManager::resetKeepingPuzzleSounds() {
  for (std::size_t index = 0; index < customSlots_.size(); ++index) {
    SoundEntry& entry = customEntries_[index];
    entry.requestCount = 0;
    entry.requested = false;
    SoundSlot& slot = customSlots_[index];
    // A default slot replaces the old one, which clears its volume, flags, fade and pause in one
    // go. Only the loaded sound is carried over, stopped and rewound, and the fade setting is
    // taken again from the entry with the same index.
    SoundSlot fresh;
    if (slot.sound != nullptr) {
      slot.sound->stop();
      slot.sound->reset();
      fresh.sound = std::move(slot.sound);
      fresh.followsEffectsFade = entry.fade;
    }
    slot = std::move(fresh);
  }
  resetLevels();
}

void SoundManager::resetLevels() {
  // These two only begin fades of 300 ms; the ticks that follow carry them out.
  setHissLevel(0);
  setFireLevel(0);
  hushFactor_ = 1.0f;
  hushTarget_ = 1.0f;
  hushRemainingMs_ = -1;
  // World sounds stay silent until fadeEffects raises the factor again, as startPuzzleSounds does.
  // The duration is cleared as well, or an unfinished fade would lift the factor in the next tick.
  effectsFadeFactor_ = 0.0f;
  effectsFadeDurationMs_ = 0;
  effectsFadeElapsedMs_ = 0;
  for (auto& track : music_) {
    // Otherwise a later resumeMusic or resumeSound would start something paused before the reset.
    track.paused = false;
  }
  for (auto& slot : table_) {
    slot.paused = false;
  }
}

void SoundManager::tick(int32_t elapsedMs) {
  // Both shared factors move before any slot is updated, so all slots of one tick use the same new
  // values.
  if (effectsFadeElapsedMs_ < effectsFadeDurationMs_) {
    effectsFadeElapsedMs_ += elapsedMs;
    if (effectsFadeElapsedMs_ < effectsFadeDurationMs_) {
      effectsFadeFactor_ = effectsFadeStart_ + (effectsFadeTarget_ - effectsFadeStart_) *
                                                   static_cast<float>(effectsFadeElapsedMs_) /
                                                   static_cast<float>(effectsFadeDurationMs_);
    } else {
      effectsFadeFactor_ = effectsFadeTarget_;
    }
  }
  if (hushRemainingMs_ > 0) {
    const float share = static_cast<float>(elapsedMs) / static_cast<float>(hushRemainingMs_);
    if (share >= 1.0f) {
      hushFactor_ = hushTarget_;
      hushRemainingMs_ = -1;
    } else {
      // Each step closes the same share of the remaining gap, so the factor moves linearly
      // and lands on the target when the time runs out.
      hushRemainingMs_ -= elapsedMs;
      // Going from 1 to 0 in 300 ms with ticks of 100 ms, the shares are 1/3, 1/2 and 1, and the
      // factor goes through about 0.67 and 0.33 to 0. The share is taken from the time left before
      // this tick, so it has to be worked out before the subtraction.
      hushFactor_ = (1.0f - share) * hushFactor_ + share * hushTarget_;
    }
  }
  // A slot without a sound has nothing to bring on: such slots are passed over without a
  // call, and the fixed ones not looked at before they are loaded, which the tools never do.
  const auto updateFilled = [this, elapsedMs](SoundSlot& slot) {
    if (slot.sound != nullptr) {
      updateSlot(slot, elapsedMs);
    }
  };
  // The bounce, clank and button press slots are not updated here, so they keep the volume they
  // were started with.
  if (fixedSoundsLoaded_) {
    updateFilled(fire_);
    for (auto& gear : gears_) {
      updateFilled(gear);
    }
    updateFilled(noChime_);
    for (auto& slot : table_) {
      updateFilled(slot);
    }
    for (std::size_t track = 0; track < music_.size(); ++track) {
      if (musicStreams_[track] != nullptr) {
        // The volume comes first: a track it has just started gets its buffer checked in the same
        // tick, and for one it has just stopped Tick returns without decoding.
        updateSlot(music_[track], elapsedMs);
        musicStreams_[track]->Tick();
      }
    }
  }
  for (auto& slot : customSlots_) {
    updateFilled(slot);
  }
}

const SoundSlot* SoundManager::tableSlot(int32_t id) const {
  return id >= 0 && id < TableSound::Count ? &table_[static_cast<std::size_t>(id)] : nullptr;
}

const SoundSlot* SoundManager::musicSlot(int32_t track) const {
  return track >= 0 && track < MusicTrack::Count ? &music_[static_cast<std::size_t>(track)]
                                                 : nullptr;
}

const SoundSlot* SoundManager::gearSlot(int32_t gear) const {
  // Gears are numbered from 1, as in setGearLevel, so gear 1 is element 0 and 0 gives null.
  return gear >= 1 && gear <= GearSoundCount ? &gears_[static_cast<std::size_t>(gear - 1)]
                                             : nullptr;
}

const SoundSlot* SoundManager::customSlot(int32_t index) const {
  return index >= 0 && index < customSoundCount() ? &customSlots_[static_cast<std::size_t>(index)]
                                                  : nullptr;
}
