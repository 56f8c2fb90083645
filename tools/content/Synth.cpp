/*
 * Generates mono sample buffers, then filters, shapes and mixes them. The generators (struck
 * partials, noise bursts, gliding noise) each return a new Sound, while the filter and envelope
 * functions change one in place, so a voice is usually generated, filtered, shaped, added to
 * others and normalised. Mixing never clips: layers may pass 1 until normalise scales them back.
 * Filter history and noise sequences live only inside a single call, so one call cannot disturb
 * the next.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace {

// 11025 Hz at this rate; strike drops partials from 95% of it, about 10474 Hz.
constexpr float Nyquist = 0.5f * SampleRate;

// A two-pole filter section (the usual audio cookbook forms), run in double precision so
// long sounds keep their level.
class Biquad {
 public:
  // Replaces the coefficients but keeps the sample history, so bandNoise can retune in the middle
  // of a sound without restarting the filter.
  void set(FilterKind kind, float frequency, float q) {
    // The clamp to 10 to 9922.5 Hz keeps the angle strictly between 0 and pi, where the sine is
    // positive and the filter stays stable.
    const double w = TwoPi * std::clamp(frequency, 10.0f, 0.45f * SampleRate) / SampleRate;
    const double alpha = std::sin(w) / (2.0 * std::max(0.1f, q));
    const double cosW = std::cos(w);
    double b0 = 0.0;
    double b1 = 0.0;
    double b2 = 0.0;
    switch (kind) {
      case FilterKind::BandPass:
        // This form peaks at a gain of 1 at the centre frequency, so q changes the width of the
        // band and not its height.
        b0 = alpha;
        b2 = -alpha;
        break;
      case FilterKind::LowPass:
        b0 = b2 = (1.0 - cosW) / 2.0;
        b1 = 1.0 - cosW;
        break;
      case FilterKind::HighPass:
        b0 = b2 = (1.0 + cosW) / 2.0;
        b1 = -(1.0 + cosW);
        break;
    }
    const double a0 = 1.0 + alpha;
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2.0 * cosW / a0;
    a2_ = (1.0 - alpha) / a0;
  }

  float run(float input) {
    const double output = b0_ * input + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The history moves only after the output is computed, older values first; otherwise x1_ would
    // be overwritten before x2_ took it.
    x2_ = x1_;
    x1_ = input;
    y2_ = y1_;
    y1_ = output;
    return static_cast<float>(output);
  }

 private:
  // Until set is called these pass the input through unchanged.
  double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
  double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

}  // namespace

Sound::Sound(float seconds)
    : samples_(static_cast<std::size_t>(std::max(1.0f, seconds * SampleRate)), 0.0f) {}

Sound Sound::ofSamples(int count) {
  // The one-sample sound is only a start: assign sets the exact count, with no rounding through
  // seconds.
  Sound sound(0.0f);
  sound.samples_.assign(static_cast<std::size_t>(std::max(1, count)), 0.0f);
  return sound;
}

void Sound::add(const Sound& other, float startSeconds, float gain, bool wrap) {
  addAt(other, static_cast<int>(std::lround(startSeconds * SampleRate)), gain, wrap);
}

void Sound::addAt(const Sound& other, int start, float gain, bool wrap) {
  for (int index = 0; index < other.size(); ++index) {
    int target = start + index;
    if (wrap) {
      // The remainder keeps the sign of the start, so in a 10-sample sound a target of -3 stays -3
      // and becomes 7 below. A sound longer than this one goes round more than once and piles up.
      target %= size();
      if (target < 0) {
        target += size();
      }
    }
    // Without wrap, whatever falls before the start or past the end is dropped.
    if (target >= 0 && target < size()) {
      at(target) += gain * other.at(index);
    }
  }
}

float Sound::peak() const {
  float loudest = 0.0f;
  for (float sample : samples_) {
    loudest = std::max(loudest, std::fabs(sample));
  }
  return loudest;
}

void Sound::normalise(float peakLevel) {
  const float loudest = peak();
  // Silence stays silent instead of dividing by zero.
  if (loudest > 0.0f) {
    for (float& sample : samples_) {
      sample *= peakLevel / loudest;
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
      // Where the fades overlap in a short sound the smaller gain applies, not the product.
      gain = std::min(gain, static_cast<float>(fromEnd) / static_cast<float>(out));
    }
    at(index) *= gain;
  }
}

void Sound::startAtZeroCrossing() {
  // Of the rising crossings near the middle, the one whose first sample lies nearest zero.
  const int middle = size() / 2;
  // At most 8820 samples (0.4 s) either side, and never beyond the sound itself.
  const int reach = std::min(middle, 4 * SampleRate / 10);
  int best = 0;
  // Above the sample range, so the first crossing found is accepted. With no crossing, best stays
  // 0 and the rotation changes nothing.
  float bestStart = 2.0f;
  for (int index = middle - reach; index < middle + reach; ++index) {
    // Adding size() - 1 before the remainder makes index 0 look back to the last sample, since the
    // loop is circular.
    const float before = at((index + size() - 1) % size());
    const float here = at(index);
    if (before < 0.0f && here >= 0.0f && here < bestStart) {
      best = index;
      bestStart = here;
    }
  }
  std::rotate(samples_.begin(), samples_.begin() + best, samples_.end());
}

Sound strike(const std::vector<Partial>& partials, float seconds, float attack) {
  Sound sound(seconds);
  const float dt = 1.0f / SampleRate;
  for (const Partial& partial : partials) {
    if (partial.frequency <= 0.0f || partial.frequency >= 0.95f * Nyquist) {
      continue;
    }
    // A decaying rotation: each sample turns the phasor by the partial's step and shrinks it.
    const double step = TwoPi * partial.frequency * dt;
    // After decay seconds these factors multiply to 1/e, about 0.37; decay must not be zero.
    const double shrink = std::exp(-static_cast<double>(dt) / partial.decay);
    const double turnCos = std::cos(step) * shrink;
    const double turnSin = std::sin(step) * shrink;
    // Starting on the real axis and reading the imaginary part gives a sine, so each partial
    // begins at zero.
    double real = partial.gain;
    double imaginary = 0.0;
    for (int index = 0; index < sound.size(); ++index) {
      sound.at(index) += static_cast<float>(imaginary);
      // Held apart because the next line still needs the old real part.
      const double nextReal = real * turnCos - imaginary * turnSin;
      imaginary = real * turnSin + imaginary * turnCos;
      real = nextReal;
    }
  }
  const int attackSamples = static_cast<int>(attack * SampleRate);
  for (int index = 0; index < attackSamples && index < sound.size(); ++index) {
    sound.at(index) *= static_cast<float>(index) / static_cast<float>(attackSamples);
  }
  // Brings the last sample to zero even if partials still ring: a 0.1 s sound fades over 20 ms,
  // one of 0.25 s or more over 50 ms.
  sound.fadeEnds(0.0f, std::min(0.05f, 0.2f * seconds));
  return sound;
}

Sound noiseBurst(float seconds, float lowPass, float highPass, float attack, float release,
                 uint32_t seed) {
  Sound sound(seconds);
  NoiseSequence random(seed);
  const float dt = 1.0f / SampleRate;
  // A coefficient of 1 makes the low-pass follow the noise exactly, which is how a cutoff of 0
  // turns it off.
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
      // Counted from the requested seconds, which can be shorter than the one-sample minimum,
      // hence the floor at zero.
      envelope = std::min(envelope, std::max(0.0f, untilEnd / release));
    }
    sound.at(index) = envelope * highState;
  }
  return sound;
}

Sound bandNoise(float seconds, float fromHz, float toHz, float q, uint32_t seed) {
  Sound sound(seconds);
  NoiseSequence random(seed);
  Biquad band;
  constexpr int Block = 16;
  for (int index = 0; index < sound.size(); ++index) {
    // Retuning every 16 samples (about 0.7 ms) spares the trigonometry on the rest; index 0
    // qualifies, so the band is set before its first use.
    if (index % Block == 0) {
      const float t = static_cast<float>(index) / static_cast<float>(sound.size());
      // Equal times cover equal ratios: from 200 to 800 Hz the centre is at 400 halfway. Both ends
      // must be above zero.
      band.set(FilterKind::BandPass, fromHz * std::pow(toHz / fromHz, t), q);
    }
    sound.at(index) = band.run(2.0f * random.next() - 1.0f);
  }
  return sound;
}

void filter(Sound& sound, FilterKind kind, float frequency, float q) {
  // A new section has an empty history, so the first samples are filtered as if silence came
  // before them.
  Biquad section;
  section.set(kind, frequency, q);
  for (int index = 0; index < sound.size(); ++index) {
    sound.at(index) = section.run(sound.at(index));
  }
}

void shapeStrike(Sound& sound, float attack, float decay) {
  const float fall = std::exp(-1.0f / (decay * SampleRate));
  float level = 1.0f;
  for (int index = 0; index < sound.size(); ++index) {
    const float t = static_cast<float>(index) / SampleRate;
    const float rise = attack > 0.0f ? std::min(1.0f, t / attack) : 1.0f;
    // The fall runs from the first sample, during the attack too, so a slow attack peaks below 1.
    sound.at(index) *= rise * level;
    level *= fall;
  }
}

void shapeSwell(Sound& sound, float attack, float release) {
  const float length = sound.seconds();
  for (int index = 0; index < sound.size(); ++index) {
    const float t = static_cast<float>(index) / SampleRate;
    float gain = 1.0f;
    if (attack > 0.0f && t < attack) {
      gain = 0.5f - 0.5f * std::cos(3.14159265f * t / attack);
    }
    const float untilEnd = length - t;
    if (release > 0.0f && untilEnd < release) {
      gain =
          std::min(gain, 0.5f - 0.5f * std::cos(3.14159265f * std::max(0.0f, untilEnd) / release));
    }
    sound.at(index) *= gain;
  }
}

Sound loopFromTake(const Sound& take, float seconds, float overlap) {
  Sound loop(seconds);
  // The overlap is cut to what the take holds beyond the loop. The take must be at least as long
  // as the loop, because at does not check its index.
  const int join = std::min(static_cast<int>(overlap * SampleRate), take.size() - loop.size());
  for (int index = 0; index < loop.size(); ++index) {
    float value = take.at(index);
    if (index < join) {
      // The take's tail beyond the loop fades out as its head fades in.
      const float t = (static_cast<float>(index) + 0.5f) / static_cast<float>(join);
      // The squares of the sine and cosine add up to 1, which keeps the power of noise level. At
      // index 0 the value is nearly all take.at(loop.size()), the sample that follows the loop's
      // last one, so the end runs on into the start.
      value = value * std::sin(0.5f * 3.14159265f * t) +
              take.at(index + loop.size()) * std::cos(0.5f * 3.14159265f * t);
    }
    loop.at(index) = value;
  }
  return loop;
}

float noteFrequency(int semitonesFromA4) {
  // Twelve semitones double the frequency: 3 gives about 523.3 Hz and -12 gives 220 Hz.
  return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}
