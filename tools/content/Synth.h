#pragma once

#include <cstdint>
#include <vector>

#include "Noise.h"

// Sound made from code at the mixer's rate. A Sound holds one channel of samples from -1 to 1;
// all the synthesis below is plain arithmetic on fixed seeds, so it sounds the same each run.
inline constexpr int SampleRate = 22050;
inline constexpr float TwoPi = 6.28318530718f;

class Sound {
 public:
  // Silence of the length (at least one sample).
  explicit Sound(float seconds);
  // Silence of exactly the sample count (at least one).
  static Sound ofSamples(int count);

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
  // The same at a start given in samples.
  void addAt(const Sound& other, int start, float gain, bool wrap = false);
  // Scales every sample so the loudest is at the peak level.
  void normalise(float peak);
  // The loudest sample's size.
  float peak() const;
  // Multiplies by a fade in over the first and out over the last seconds.
  void fadeEnds(float fadeIn, float fadeOut);
  // Turns the loop round (its end still runs into its start) so it begins at the rising zero
  // crossing nearest its middle: a loop started from silence then starts without a click.
  void startAtZeroCrossing();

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
// Partials at or above the mixer's highest frequency are left out.
Sound strike(const std::vector<Partial>& partials, float seconds, float attack = 0.002f);
// White noise shaped by a one-pole low-pass (cutoff Hz, 0 for none) and high-pass (Hz) and the
// envelope: attack, hold, then release, in seconds.
Sound noiseBurst(float seconds, float lowPass, float highPass, float attack, float release,
                 uint32_t seed);
// White noise through a band-pass whose centre glides from the first to the last frequency
// (Hz, on a logarithmic path) at the quality q, with no envelope.
Sound bandNoise(float seconds, float fromHz, float toHz, float q, uint32_t seed);
// The sound through a band-pass, low-pass or high-pass of the frequency and quality.
enum class FilterKind { BandPass, LowPass, HighPass };
void filter(Sound& sound, FilterKind kind, float frequency, float q);
// Multiplies by an envelope that rises over attack seconds and then falls by a factor of e
// every decay seconds.
void shapeStrike(Sound& sound, float attack, float decay);
// Multiplies by an envelope that rises over attack seconds, holds and falls to silence over
// the last release seconds, with smooth (raised-cosine) edges.
void shapeSwell(Sound& sound, float attack, float release);
// A loop of the length made from a longer take (the length plus the overlap): its tail is
// faded into its head with equal power, so noise joins without a seam.
Sound loopFromTake(const Sound& take, float seconds, float overlap);
// The frequency of a note: semitones from A4 (440 Hz).
float noteFrequency(int semitonesFromA4);
