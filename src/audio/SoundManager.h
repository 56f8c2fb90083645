#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/SoundIds.h"
#include "platform/AudioBackend.h"

class CSound;
class CStreamingOgg;
class SoundDevice;
class TokenReader;

// Turns a linear volume (0 to 1) into the device's hundredths of a decibel: 10 dB less for
// every halving, 0 at full volume and -10000 (silence) at 0 or below.
int32_t convertVolume(float linearVolume);

// One sound the manager plays, with its own volume, its fade and the arguments of its last
// play (used to bring a looping sound back when its volume rises again).
struct SoundSlot {
  std::unique_ptr<CSound> sound;
  bool followsEffectsFade = true;
  bool followsHush = false;
  bool paused = false;
  float volume = 0.0f;
  float fadeStart = 1.0f;
  float fadeTarget = 1.0f;
  int32_t fadeDurationMs = 0;
  int32_t fadeElapsedMs = 0;
  int32_t priority = 0;
  uint32_t playFlags = 0;
  int32_t frequency = -1;
  int32_t pan = 0;
  // The volume the tick last turned into hundredths of a decibel, and what it gave: a steady
  // volume is not worked out again every frame.
  float convertedVolume = 0.0f;
  int32_t convertedHundredths = platform::VolumeSilent;

  SoundSlot();
  ~SoundSlot();
  SoundSlot(SoundSlot&&) noexcept;
  SoundSlot& operator=(SoundSlot&&) noexcept;

  // True while the slot's fade runs.
  bool fading() const { return fadeElapsedMs < fadeDurationMs; }
};

// One SOUND block of a puzzle file.
struct SoundEntry {
  std::string wavPath;
  bool fade = true;  // follows the effects fade; cleared by NOFADE
  int32_t requestCount = 0;
  bool requested = false;  // requested at least once since the puzzle loaded
  bool loop = false;       // set by LOOP
};

// Owns every sound of the game: the fixed effects and the three music tracks loaded once at
// start-up, and the sounds a puzzle file declares. Keeps the effects fade factor (game-world
// sounds fade in after a puzzle loads), the hush factor (steam, gears and puzzle music are
// hushed by finish actions) and the player's two volumes. Every operation on an empty slot
// does nothing.
class SoundManager {
 public:
  static constexpr int32_t GearSoundCount = 3;
  // Bytes of decoded music each track keeps ahead.
  static constexpr uint32_t MusicBufferBytes = 262144;

  SoundManager();
  ~SoundManager();
  SoundManager(const SoundManager&) = delete;
  SoundManager& operator=(const SoundManager&) = delete;

  // Creates every fixed sound and music track from the folder (the game's is "data/sounds/").
  // Each one that fails logs its line and stays empty; false if any failed.
  bool loadSounds(SoundDevice& device, std::string_view folder = "data/sounds/");
  // The names of every file loadSounds reads from its folder: the effects (".wav") and the
  // music tracks (".ogg").
  static std::vector<std::string> fixedSoundFiles();

  // Rewinds table sound id (TableSound) and plays it, looping when asked, at the effects volume
  // times the scale. Other ids do nothing.
  void playSound(int32_t id, bool loop, float volumeScale);
  // Rewinds the named effect and plays it once at the effects volume.
  void playBounce();
  void playClank();
  void playButtonPress();
  void playNoChime();
  // Stops a playing table sound where it is and marks it paused.
  void pauseSound(int32_t id);
  // Plays a paused table sound on from where it stopped, once, at the effects volume.
  void resumeSound(int32_t id);
  // Stops a table sound and clears its paused mark; other ids do nothing.
  void stopSound(int32_t id);
  // Fades a table sound's volume to the target over the time; other ids do nothing.
  void fadeSound(int32_t id, float target, int32_t milliseconds);

  // Steam hiss level 0 to 3: the matching hiss fades in, the others fade out.
  void setHissLevel(int32_t level);
  // Fire level 0 to 3: 0 fades the fire out, higher levels fade it to a share of the effects
  // volume.
  void setFireLevel(int32_t level);
  // Gear level 0 to 3: the matching gear sound plays looping, the others stop.
  void setGearLevel(int32_t level);

  // Fades the effects fade factor to the target.
  void fadeEffects(float target, int32_t milliseconds);
  // The effects fade, and the puzzle music track fading to target times the music volume.
  void fadeAudio(float target, int32_t milliseconds);
  // Fades a music track (MusicTrack) to target times the music volume; other tracks do nothing.
  void fadeMusic(int32_t track, float target, int32_t milliseconds);
  // Moves the hush factor to the target over the time, or at once for 0 ms or less.
  void hushAudio(float target, int32_t milliseconds);

  // Plays a music track (MusicTrack) looping at the music volume, unless the music volume is 0.
  void playMusic(int32_t track);
  // Stops a music track (MusicTrack) where it is; other tracks do nothing.
  void stopMusic(int32_t track);
  // Rewinds a track so it starts from the beginning when played next (it stops).
  void rewindMusic(int32_t track);
  // Stops every playing track and marks it paused.
  void pauseMusic();
  // Plays every paused track again, looping, at the music volume.
  void resumeMusic();

  // Player volumes, 0 to 1, for later plays and fades.
  void setMusicVolume(float volume) { musicVolume_ = volume; }
  void setEffectsVolume(float volume) { effectsVolume_ = volume; }
  float musicVolume() const { return musicVolume_; }
  float effectsVolume() const { return effectsVolume_; }

  // Reads a puzzle file's SOUND blocks: count blocks of the form
  //   SOUND { WAVFILE data/sounds/x.wav NOFADE LOOP }
  // from the reader, which stands just after SOUNDCOUNT and its number. Unknown words log
  // "Warning: Ignoring unrecognized sound property, %s\n" and are skipped. False when a block
  // does not open with "SOUND {" or WAVFILE has no path; the puzzle reader then fails the
  // puzzle. A count of 0 or less reads nothing and is true. Replaces earlier entries.
  // Reads the count of "SOUND { ... }" blocks into the entries, each added as it is read;
  // false at the first block that is malformed. Readers with no sound manager read their
  // blocks with it too, so the words after them are where they expect.
  static bool readSoundEntries(TokenReader& reader, int32_t count,
                               std::vector<SoundEntry>& entries);
  bool readSoundBlocks(TokenReader& reader, int32_t count);
  // Creates the sounds of the entries read that have none yet; each failure (a path leaving
  // the game folder among them) logs "Error while loading sound %s\n", leaves its slot empty
  // and makes the result false.
  bool loadPuzzleSounds(SoundDevice& device);
  // Plays puzzle sound index now (once, or looping for a LOOP entry); other indices do nothing.
  void playCustomSound(int32_t index);
  // The request cycle of a power propagation: clear, request each demanded sound, update.
  void clearCustomRequests();
  void requestCustomSound(int32_t index);
  void updateCustomSounds();
  // Stops and destroys the puzzle's sounds and entries.
  void unloadPuzzleSounds();
  int32_t customSoundCount() const { return static_cast<int32_t>(customEntries_.size()); }
  const std::vector<SoundEntry>& customEntries() const { return customEntries_; }

  // Back to the state between puzzles: no puzzle sounds, hiss and fire off, no hush, effects
  // fade factor 0, no paused marks.
  void reset();
  // The same, except that the puzzle's entries and the sounds made from them stay: each sound
  // is stopped and rewound, and its slot and requests are as a fresh read of the same SOUND
  // blocks and loadPuzzleSounds leave them. A copy of the same puzzle then starts over without
  // reading its sounds again.
  void resetKeepingPuzzleSounds();

  // Advances every fade and keeps the music streams filled; the main loop calls it once per
  // frame with the frame time.
  void tick(int32_t elapsedMs);

  float effectsFadeFactor() const { return effectsFadeFactor_; }
  float hushFactor() const { return hushFactor_; }

  // The slots, for the tools and the tests to inspect: table sounds (TableSound), music tracks
  // (MusicTrack), gears 1 to 3 (the levels of setGearLevel), puzzle sounds from 0; null for any
  // other number.
  const SoundSlot* tableSlot(int32_t id) const;
  const SoundSlot* musicSlot(int32_t track) const;
  const SoundSlot* gearSlot(int32_t gear) const;
  const SoundSlot* customSlot(int32_t index) const;
  const SoundSlot& fireSlot() const { return fire_; }
  const SoundSlot& bounceSlot() const { return bounce_; }
  const SoundSlot& clankSlot() const { return clank_; }
  const SoundSlot& buttonPressSlot() const { return buttonPress_; }

 private:
  // The slot operations every group of sounds goes through. Playing returns the device's
  // result code (AudioNotInitialised for an empty slot).
  int32_t playSlot(SoundSlot& slot, int32_t priority, uint32_t playFlags, float volume,
                   int32_t frequency, int32_t pan);
  void stopSlot(SoundSlot& slot);
  void fadeSlot(SoundSlot& slot, float target, int32_t milliseconds);
  void updateSlot(SoundSlot& slot, int32_t elapsedMs);
  // Starts a looping sound from volume 0 fading in, unless it already plays steadily.
  void fadeInLooping(SoundSlot& slot, float target, int32_t milliseconds);
  void rewindAndPlayOnce(SoundSlot& slot);
  float effectiveVolume(const SoundSlot& slot) const;
  // What reset does besides the puzzle's sounds.
  void resetLevels();

  SoundSlot bounce_;
  SoundSlot fire_;
  SoundSlot clank_;
  SoundSlot buttonPress_;
  SoundSlot noChime_;
  std::array<SoundSlot, TableSound::Count> table_;
  std::array<SoundSlot, GearSoundCount> gears_;
  std::array<SoundSlot, MusicTrack::Count> music_;
  // True once loadSounds has run: until then the slots of the fixed sounds (the named ones,
  // the table, the gears and the music) hold nothing.
  bool fixedSoundsLoaded_ = false;
  // The streams in the music slots, borrowed from them.
  std::array<CStreamingOgg*, MusicTrack::Count> musicStreams_{};
  std::vector<SoundEntry> customEntries_;
  std::vector<SoundSlot> customSlots_;

  float effectsFadeStart_ = 1.0f;
  float effectsFadeTarget_ = 1.0f;
  int32_t effectsFadeDurationMs_ = 0;
  int32_t effectsFadeElapsedMs_ = 0;
  float musicVolume_ = 0.75f;
  float effectsVolume_ = 0.75f;
  float hushTarget_ = 1.0f;
  int32_t hushRemainingMs_ = -1;  // -1 while no hush change runs
  float effectsFadeFactor_ = 0.0f;
  float hushFactor_ = 1.0f;
};
