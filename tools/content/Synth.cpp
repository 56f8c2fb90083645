#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float TwoPi = 6.28318530718f;

}  // namespace

Sound::Sound(float seconds)
    : samples_(static_cast<std::size_t>(std::max(1.0f, seconds * SampleRate)), 0.0f) {}

void Sound::add(const Sound& other, float startSeconds, float gain, bool wrap) {
  const int start = static_cast<int>(std::lround(startSeconds * SampleRate));
  for (int index = 0; index < other.size(); ++index) {
    int target = start + index;
    if (wrap) {
      target %= size();
    }
    if (target >= 0 && target < size()) {
      at(target) += gain * other.at(index);
    }
  }
}

void Sound::normalise(float peak) {
  float loudest = 0.0f;
  for (float sample : samples_) {
    loudest = std::max(loudest, std::fabs(sample));
  }
  if (loudest > 0.0f) {
    for (float& sample : samples_) {
      sample *= peak / loudest;
    }
  }
}

void Sound::fadeEnds(float fadeIn, float fadeOut) {
  const int in = static_cast<int>(fadeIn * SampleRate);
  const int out = static_cast<int>(fadeOut * SampleRate);
  for (int index = 0; index < size(); ++index) {
    float gain = 1.0f;
    if (in > 0 && index < in) {
      gain = static_cast<float>(index) / static_cast<float>(in);
    }
    const int fromEnd = size() - 1 - index;
    if (out > 0 && fromEnd < out) {
      gain = std::min(gain, static_cast<float>(fromEnd) / static_cast<float>(out));
    }
    at(index) *= gain;
  }
}

Sound strike(const std::vector<Partial>& partials, float seconds, float attack) {
  Sound sound(seconds);
  for (int index = 0; index < sound.size(); ++index) {
    const float t = static_cast<float>(index) / SampleRate;
    const float onset = attack > 0.0f ? std::min(1.0f, t / attack) : 1.0f;
    float value = 0.0f;
    for (const Partial& partial : partials) {
      value +=
          partial.gain * std::exp(-t / partial.decay) * std::sin(TwoPi * partial.frequency * t);
    }
    sound.at(index) = onset * value;
  }
  sound.fadeEnds(0.0f, std::min(0.05f, 0.2f * seconds));
  return sound;
}

Sound chimeNote(float frequency, float seconds) {
  // The partials of a struck tube sit at uneven ratios; the ear hears the low ones as the note.
  Sound note = strike({{frequency, 1.0f, 1.6f},
                       {frequency * 2.0f, 0.45f, 0.9f},
                       {frequency * 2.76f, 0.35f, 0.6f},
                       {frequency * 4.07f, 0.18f, 0.35f},
                       {frequency * 5.4f, 0.12f, 0.2f},
                       {frequency * 8.93f, 0.06f, 0.08f}},
                      seconds, 0.001f);
  note.normalise(0.8f);
  return note;
}

Sound noiseBurst(float seconds, float lowPass, float highPass, float attack, float release,
                 uint32_t seed) {
  Sound sound(seconds);
  NoiseSequence random(seed);
  const float dt = 1.0f / SampleRate;
  const float low = lowPass > 0.0f ? 1.0f - std::exp(-TwoPi * lowPass * dt) : 1.0f;
  const float high = highPass > 0.0f ? std::exp(-TwoPi * highPass * dt) : 0.0f;
  float lowState = 0.0f;
  float highState = 0.0f;
  float previous = 0.0f;
  for (int index = 0; index < sound.size(); ++index) {
    const float white = 2.0f * random.next() - 1.0f;
    lowState += low * (white - lowState);
    // A one-pole high-pass: y = a (y + x - x_previous).
    highState = highPass > 0.0f ? high * (highState + lowState - previous) : lowState;
    previous = lowState;
    const float t = static_cast<float>(index) * dt;
    float envelope = 1.0f;
    if (attack > 0.0f && t < attack) {
      envelope = t / attack;
    }
    const float untilEnd = seconds - t;
    if (release > 0.0f && untilEnd < release) {
      envelope = std::min(envelope, std::max(0.0f, untilEnd / release));
    }
    sound.at(index) = envelope * highState;
  }
  return sound;
}

Sound softTone(float frequency, float seconds, float attack, float release, float brightness) {
  Sound sound(seconds);
  for (int index = 0; index < sound.size(); ++index) {
    const float t = static_cast<float>(index) / SampleRate;
    float envelope = std::min(1.0f, t / attack);
    envelope = std::min(envelope, std::max(0.0f, (seconds - t) / release));
    const float phase = TwoPi * frequency * t;
    sound.at(index) = envelope * (std::sin(phase) + brightness * 0.3f * std::sin(2.0f * phase) +
                                  brightness * 0.12f * std::sin(3.0f * phase));
  }
  return sound;
}

float noteFrequency(int semitonesFromA4) {
  return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}
