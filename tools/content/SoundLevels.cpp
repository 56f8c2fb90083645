/*
 * Decodes WAV and Ogg files to float channels, measures them and names the limits they break. Both
 * readers give the same structure, so measuring does not depend on the file's format. The
 * measurements stay linear; levels become decibels only when they are compared or reported. Failed
 * reads return nothing and put the reason in the error text, while broken limits come back as a
 * list of messages.
 */
#include "SoundLevels.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

// Reads lowest byte first by starting from the last: E8 03 gives 1000. There is no bounds check,
// so callers must know that the bytes exist.
uint32_t readUnsigned(const std::vector<uint8_t>& bytes, std::size_t at, int count) {
  uint32_t value = 0;
  for (int index = count - 1; index >= 0; --index) {
    value = (value << 8) | bytes[at + static_cast<std::size_t>(index)];
  }
  return value;
}

// The number with the digits after the point.
std::string fixed(double value, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", digits, value);
  return text;
}

}  // namespace

std::optional<DecodedSound> readWavSamples(const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read the file";
    return std::nullopt;
  }
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                   std::istreambuf_iterator<char>());
  // The length test comes first because the two comparisons read up to byte 12.
  if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
      std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE") {
    error = "not a RIFF WAVE file";
    return std::nullopt;
  }
  int channels = 0;
  int bits = 0;
  DecodedSound sound;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string id(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                         bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
    const std::size_t size = readUnsigned(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    // Subtracting from the file's length cannot wrap, as the loop has already made sure that the
    // body starts within the file. Past this test, every read inside the chunk is in bounds.
    if (size > bytes.size() - body) {
      error = "the " + id + " chunk runs past the end of the file";
      return std::nullopt;
    }
    // The fields read below end at byte 16 of the chunk. Longer format chunks are accepted and
    // their extra bytes skipped.
    if (id == "fmt " && size >= 16) {
      if (readUnsigned(bytes, body, 2) != 1) {
        error = "not PCM";
        return std::nullopt;
      }
      channels = static_cast<int>(readUnsigned(bytes, body + 2, 2));
      sound.sampleRate = static_cast<int>(readUnsigned(bytes, body + 4, 4));
      bits = static_cast<int>(readUnsigned(bytes, body + 14, 2));
    } else if (id == "data") {
      // Both values stay zero until a format chunk is read, so this also rejects data that comes
      // before its format and keeps the frame size above zero.
      if (channels < 1 || (bits != 8 && bits != 16)) {
        error = "no 8 or 16-bit PCM format before the data";
        return std::nullopt;
      }
      // One frame holds a sample for each channel: 16-bit stereo takes 4 bytes, so 10 bytes of
      // data give 2 frames and the odd 2 bytes are ignored.
      const std::size_t frameBytes = static_cast<std::size_t>(channels * bits / 8);
      const std::size_t frames = size / frameBytes;
      sound.channels.assign(static_cast<std::size_t>(channels), std::vector<float>(frames));
      for (std::size_t frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < channels; ++channel) {
          const std::size_t offset =
              body + frame * frameBytes + static_cast<std::size_t>(channel * bits / 8);
          // 16-bit samples are signed, but 8-bit ones are unsigned around 128: byte 0 gives -1,
          // 128 gives 0 and 255 about 0.992.
          const float value =
              bits == 16
                  ? static_cast<float>(static_cast<int16_t>(readUnsigned(bytes, offset, 2))) /
                        32768.0f
                  : (static_cast<float>(bytes[offset]) - 128.0f) / 128.0f;
          sound.channels[static_cast<std::size_t>(channel)][frame] = value;
        }
      }
      if (frames == 0) {
        error = "the data chunk is empty";
        return std::nullopt;
      }
      return sound;
    }
    // RIFF pads odd chunks to an even length without counting the pad: a 5-byte body at 20 puts
    // the next chunk at 26.
    at = body + size + (size % 2);
  }
  error = "no data chunk";
  return std::nullopt;
}

std::optional<DecodedSound> readOggSamples(const std::string& path, std::string& error) {
  OggVorbis_File stream;
  if (ov_fopen(path.c_str(), &stream) != 0) {
    error = "not an Ogg Vorbis file";
    return std::nullopt;
  }
  const vorbis_info* info = ov_info(&stream, -1);
  DecodedSound sound;
  sound.sampleRate = static_cast<int>(info->rate);
  sound.channels.resize(static_cast<std::size_t>(info->channels));
  int section = 0;
  for (;;) {
    float** pcm = nullptr;
    // The decoder returns at most 4096 frames a call and often fewer. The samples sit in its own
    // buffers, which the next call may reuse, so they are copied out at once. Zero means the end;
    // a negative result rejects the whole file, even after good frames.
    const long frames = ov_read_float(&stream, &pcm, 4096, &section);
    if (frames < 0) {
      ov_clear(&stream);
      error = "the stream is damaged";
      return std::nullopt;
    }
    if (frames == 0) {
      break;
    }
    for (std::size_t channel = 0; channel < sound.channels.size(); ++channel) {
      sound.channels[channel].insert(sound.channels[channel].end(), pcm[channel],
                                     pcm[channel] + frames);
    }
  }
  ov_clear(&stream);
  if (sound.channels.empty() || sound.channels[0].empty()) {
    error = "the stream holds no samples";
    return std::nullopt;
  }
  return sound;
}

// Each figure takes its maximum separately, so the peak may come from one channel and the RMS from
// another. Samples 0, 0.5, 0.2 give a peak of 0.5, a largest step of 0.5, a seam of 0.2 and a
// start of 0.
SoundMeasure measureSound(const DecodedSound& sound) {
  SoundMeasure measure;
  for (const std::vector<float>& samples : sound.channels) {
    if (samples.empty()) {
      continue;
    }
    double sumSquares = 0.0;
    double stepSquares = 0.0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
      const double sample = samples[index];
      measure.peak = std::max(measure.peak, std::fabs(sample));
      sumSquares += sample * sample;
      if (index > 0) {
        const double step = std::fabs(sample - samples[index - 1]);
        measure.largestStep = std::max(measure.largestStep, step);
        stepSquares += step * step;
      }
    }
    const auto count = static_cast<double>(samples.size());
    measure.rms = std::max(measure.rms, std::sqrt(sumSquares / count));
    // There is one step fewer than there are samples. The floor of 1 lets a single sample give 0
    // instead of dividing by zero.
    measure.rmsStep =
        std::max(measure.rmsStep, std::sqrt(stepSquares / std::max(1.0, count - 1.0)));
    measure.seam =
        std::max(measure.seam, static_cast<double>(std::fabs(samples.front() - samples.back())));
    measure.start = std::max(measure.start, static_cast<double>(std::fabs(samples.front())));
    measure.seconds = count / std::max(1, sound.sampleRate);
  }
  return measure;
}

// The cut-off of 1e-6 is itself -120 dB, so the scale meets its floor without a jump, and zero
// never reaches the logarithm. A level of 0.5 gives about -6.02.
double decibels(double level) {
  return level > 1e-6 ? 20.0 * std::log10(level) : -120.0;
}

// The checks are independent, so one sound can collect several lines: silence, at -120 dB, fails
// both the lowest peak and the lowest RMS.
std::vector<std::string> brokenLimits(const SoundMeasure& measure, bool loop, bool track) {
  std::vector<std::string> broken;
  const double peak = decibels(measure.peak);
  const double rms = decibels(measure.rms);
  if (peak > SoundLimits::MaxPeakDb) {
    broken.push_back("peak " + fixed(peak, 2) + " dB is above " + fixed(SoundLimits::MaxPeakDb, 1) +
                     " dB");
  }
  if (peak < SoundLimits::MinPeakDb) {
    broken.push_back("peak " + fixed(peak, 2) + " dB is below " + fixed(SoundLimits::MinPeakDb, 1) +
                     " dB");
  }
  if (rms < SoundLimits::MinRmsDb) {
    broken.push_back("RMS " + fixed(rms, 2) + " dB is below " + fixed(SoundLimits::MinRmsDb, 1) +
                     " dB");
  }
  // A seam equal to the limit passes, so a constant signal, with no seam and no steps, is
  // accepted.
  if (loop && measure.seam > SoundLimits::MaxSeamOfLargestStep * measure.largestStep) {
    broken.push_back("seam " + fixed(measure.seam, 4) +
                     " is bigger than the largest step inside, " + fixed(measure.largestStep, 4));
  }
  // Catches a seam hidden by one sharp step inside: with a largest step of 0.1 and a typical one
  // of 0.02, a seam of 0.09 passes the check above but exceeds 0.08 here.
  if (loop && measure.seam > SoundLimits::MaxSeamOfRmsStep * measure.rmsStep) {
    broken.push_back("seam " + fixed(measure.seam, 4) + " is over four times the typical step " +
                     fixed(measure.rmsStep, 4));
  }
  if (loop && !track && measure.start > SoundLimits::MaxLoopStart) {
    broken.push_back("the loop starts at " + fixed(measure.start, 4) +
                     ", not at a zero crossing (" + fixed(SoundLimits::MaxLoopStart, 2) + ")");
  }
  if (track && measure.seconds < SoundLimits::MinTrackSeconds) {
    broken.push_back(fixed(measure.seconds, 1) + " s is shorter than " +
                     fixed(SoundLimits::MinTrackSeconds, 0) + " s");
  }
  return broken;
}
