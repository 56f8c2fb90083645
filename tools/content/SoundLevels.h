#pragma once

#include <optional>
#include <string>
#include <vector>

// How loud a sound file is and how its loop joins, measured on its decoded samples (-1 to 1).

// The decoded channels of a sound file, each of one length.
struct DecodedSound {
  int sampleRate = 0;
  std::vector<std::vector<float>> channels;
};

// A 16-bit (or 8-bit) PCM WAV file's samples; nothing, with the reason in error, when the file
// cannot be read or is not such a file.
std::optional<DecodedSound> readWavSamples(const std::string& path, std::string& error);
// An Ogg Vorbis file's samples, decoded whole; nothing, with the reason, when it cannot be.
std::optional<DecodedSound> readOggSamples(const std::string& path, std::string& error);

// The figures of one sound, the loudest channel's for each.
struct SoundMeasure {
  double seconds = 0.0;
  double peak = 0.0;         // the largest sample size
  double rms = 0.0;          // the root mean square over the whole sound
  double seam = 0.0;         // the step from the last sample to the first
  double largestStep = 0.0;  // the largest step between neighbouring samples inside
  double rmsStep = 0.0;      // the root mean square of those steps
  double start = 0.0;        // the first sample's size
};
SoundMeasure measureSound(const DecodedSound& sound);

// The limits every sound is held to. Levels in decibels below full scale.
struct SoundLimits {
  // Below clipping with room for the encoder's overshoot, and loud enough to be heard at the
  // effects volume beside the others.
  static constexpr double MaxPeakDb = -0.5;
  static constexpr double MinPeakDb = -12.0;
  static constexpr double MinRmsDb = -40.0;
  // A loop's seam is no bigger than its largest inner step and four times its typical step:
  // an ear hears a click only where a step stands out from those around it. (A smooth tone's
  // steepest steps are at its zero crossings, where a loop is cut, so the seam of a well-cut
  // tone equals its largest step.)
  static constexpr double MaxSeamOfLargestStep = 1.0;
  static constexpr double MaxSeamOfRmsStep = 4.0;
  // A looped effect starts at a zero crossing, so starting it from silence does not click.
  static constexpr double MaxLoopStart = 0.02;
  // A music track lasts at least a minute before it repeats.
  static constexpr double MinTrackSeconds = 60.0;
};

// What the limits say of one file: empty when it keeps them all, else one line per limit
// broken. A loop is checked for its seam and start; a track (music) also for its length.
std::vector<std::string> brokenLimits(const SoundMeasure& measure, bool loop, bool track);

// The sound as decibels below full scale (a floor of -120 for silence).
double decibels(double level);
