#pragma once

#include <cstdint>
#include <vector>

#include "Noise.h"

// Sound made from code at the mixer's rate. A Sound holds one channel of samples from -1 to 1;
// all the synthesis below is plain arithmetic on fixed seeds, so it sounds the same each run.
inline constexpr int SampleRate = 22050;

class Sound {
 public:
  // Silence of the length (at least one sample).
  explicit Sound(float seconds);

  // The length in samples and in seconds.
  int size() const { return static_cast<int>(samples_.size()); }
  float seconds() const { return static_cast<float>(size()) / SampleRate; }
  // The sample at the index, which must lie inside the sound.
  float& at(int index) { return samples_[static_cast<std::size_t>(index)]; }
  float at(int index) const { return samples_[static_cast<std::size_t>(index)]; }
  // Every sample in order.
  const std::vector<float>& samples() const { return samples_; }

  // Adds the other sound starting at the time, scaled by gain; with wrap, what runs past the
  // end comes in again at the start (for loops that join seamlessly).
  void add(const Sound& other, float startSeconds, float gain, bool wrap = false);
  // Scales every sample so the loudest is at the peak level.
  void normalise(float peak);
  // Multiplies by a fade in over the first and out over the last seconds.
  void fadeEnds(float fadeIn, float fadeOut);

 private:
  std::vector<float> samples_;
};

// One partial of a struck or plucked sound: its frequency (Hz), loudness and how fast it dies
// (seconds for it to fall to about a third).
struct Partial {
  float frequency;
  float gain;
  float decay;
};

// A struck sound: the partials with a soft attack of the seconds given, then each dying away.
Sound strike(const std::vector<Partial>& partials, float seconds, float attack = 0.002f);
// A tubular chime of the fundamental: its inharmonic partials and long ring.
Sound chimeNote(float frequency, float seconds);
// White noise shaped by a one-pole low-pass (cutoff Hz, 0 for none) and high-pass (Hz) and the
// envelope: attack, hold, then release, in seconds.
Sound noiseBurst(float seconds, float lowPass, float highPass, float attack, float release,
                 uint32_t seed);
// A sine of the frequency with a simple attack and release, for music.
Sound softTone(float frequency, float seconds, float attack, float release, float brightness);
// The frequency of a note: semitones from A4 (440 Hz).
float noteFrequency(int semitonesFromA4);
