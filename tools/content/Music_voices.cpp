/*
 * Makes the pad and bass voices, picks the notes of a scale, and mixes finished voices into a
 * stereo loop. A pad is summed from slightly detuned harmonics, while a bass note is struck from a
 * list of partials and then filtered. The room is computed from a mono mix of what the loop holds
 * at that moment, so voices placed later stay dry. Its echoes raise or lower the peak, so a level
 * set before it does not hold afterwards.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "Music.h"

namespace {

// A feedback comb with a one-pole low-pass in its loop, which darkens the tail as wood does.
class DampedComb {
 public:
  DampedComb(int length, float feedback, float damping)
      : buffer_(static_cast<std::size_t>(length), 0.0f), feedback_(feedback), damping_(damping) {}

  // The slot is read before it is overwritten, which makes the delay exactly the buffer length.
  // The filter passes a steady signal at full strength, so feedback_ must stay below 1 or the tail
  // would grow.
  float run(float input) {
    const float output = buffer_[position_];
    filtered_ = output * (1.0f - damping_) + filtered_ * damping_;
    buffer_[position_] = input + filtered_ * feedback_;
    position_ = (position_ + 1) % buffer_.size();
    return output;
  }

 private:
  std::vector<float> buffer_;
  float feedback_;
  float damping_;
  float filtered_ = 0.0f;
  std::size_t position_ = 0;
};

// Turns one sample into a train of echoes: an input of 1 gives -0.5 at once, 1 after a buffer
// length, then 0.5, 0.25 and so on.
class AllPass {
 public:
  explicit AllPass(int length) : buffer_(static_cast<std::size_t>(length), 0.0f) {}

  float run(float input) {
    const float delayed = buffer_[position_];
    const float output = delayed - 0.5f * input;
    buffer_[position_] = input + 0.5f * delayed;
    position_ = (position_ + 1) % buffer_.size();
    return output;
  }

 private:
  std::vector<float> buffer_;
  std::size_t position_ = 0;
};

// One ear of the room: the delays (in samples at 22050 Hz) are spread so no two resonate
// together; the other ear's are a little longer.
Sound roomOf(const Sound& dry, float roomSize, int spread) {
  const std::array<int, 4> combLengths = {617, 691, 757, 811};
  const std::array<int, 2> allPassLengths = {277, 131};
  std::vector<DampedComb> combs;
  for (int length : combLengths) {
    // A room size of 0.8 gives a feedback of 0.9; at 1.2 it would reach 1 and the tail would never
    // die.
    combs.emplace_back(length + spread, 0.7f + 0.25f * roomSize, 0.35f);
  }
  std::vector<AllPass> allPasses;
  for (int length : allPassLengths) {
    allPasses.emplace_back(length + spread / 3);
  }
  Sound wet = Sound::ofSamples(dry.size());
  // The filters keep their contents between passes, so the second begins with the tail of the
  // first.
  for (int pass = 0; pass < 2; ++pass) {
    for (int index = 0; index < dry.size(); ++index) {
      const float input = dry.at(index);
      float sum = 0.0f;
      for (DampedComb& comb : combs) {
        sum += comb.run(input);
      }
      for (AllPass& allPass : allPasses) {
        sum = allPass.run(sum);
      }
      if (pass == 1) {
        wet.at(index) = 0.25f * sum;
      }
    }
  }
  return wet;
}

}  // namespace

void StereoLoop::place(const Sound& voice, int start, float gain, float pan) {
  // Pan becomes an angle from 0 to a quarter turn. In the centre both gains are about 0.707, whose
  // squares add up to 1, as they do at either side.
  const float angle = 0.25f * 3.14159265f * (std::clamp(pan, -1.0f, 1.0f) + 1.0f);
  left.addAt(voice, start, gain * std::cos(angle), true);
  right.addAt(voice, start, gain * std::sin(angle), true);
}

void StereoLoop::addRoom(float wet, float roomSize) {
  Sound mid = Sound::ofSamples(left.size());
  for (int index = 0; index < mid.size(); ++index) {
    mid.at(index) = 0.5f * (left.at(index) + right.at(index));
  }
  const Sound leftRoom = roomOf(mid, roomSize, 0);
  const Sound rightRoom = roomOf(mid, roomSize, 23);
  left.addAt(leftRoom, 0, wet);
  right.addAt(rightRoom, 0, wet);
}

void StereoLoop::normalise(float peak) {
  const float loudest = std::max(left.peak(), right.peak());
  if (loudest > 0.0f) {
    // Each channel aims for its own share of the peak, which keeps the stereo balance: peaks of
    // 0.8 and 0.4 scaled to 0.5 become 0.5 and 0.25. The loudest value is taken first because
    // scaling the left would change it.
    left.normalise(peak * left.peak() / loudest);
    right.normalise(peak * right.peak() / loudest);
  }
}

float midiFrequency(int note) {
  return noteFrequency(note - 69);
}

Sound padNote(float frequency, float seconds, float attack, float release, float brightness,
              float detuneCents) {
  Sound pad(seconds);
  for (int voice = 0; voice < 2; ++voice) {
    const float cents = voice == 0 ? -detuneCents : detuneCents;
    const float base = frequency * std::pow(2.0f, cents / 1200.0f);
    for (int harmonic = 1; harmonic <= 12; ++harmonic) {
      const float partial = base * static_cast<float>(harmonic);
      // Partials too near half the sample rate are dropped; the rest are higher still, so the loop
      // can end.
      if (partial > 0.4f * SampleRate) {
        break;
      }
      const float fall = std::exp(-static_cast<float>(harmonic - 1) / brightness);
      const double gain = 0.5 * fall / harmonic;
      const double step = TwoPi * partial / SampleRate;
      const double turnCos = std::cos(step);
      const double turnSin = std::sin(step);
      // Each harmonic starts at its own phase, so the voices do not pulse together.
      double real = gain * std::cos(1.7 * harmonic + voice);
      double imaginary = gain * std::sin(1.7 * harmonic + voice);
      for (int index = 0; index < pad.size(); ++index) {
        pad.at(index) += static_cast<float>(imaginary);
        // Turning a point by a fixed angle per sample yields the sine without a call each time.
        // Both new parts need the old real part, so it is replaced last.
        const double nextReal = real * turnCos - imaginary * turnSin;
        imaginary = real * turnSin + imaginary * turnCos;
        real = nextReal;
      }
    }
  }
  shapeSwell(pad, attack, release);
  return pad;
}

Sound bassNote(float frequency, float seconds) {
  std::vector<Partial> partials;
  for (int harmonic = 1; harmonic <= 6; ++harmonic) {
    const auto n = static_cast<float>(harmonic);
    // The third harmonic of 100 Hz is listed at 300 Hz with a ninth of the strength and 0.3
    // against the root's 0.9 for its decay.
    partials.push_back({frequency * n, 1.0f / (n * n), 0.9f / n});
  }
  Sound bass = strike(partials, seconds, 0.004f);
  filter(bass, FilterKind::LowPass, 900.0f, 0.7f);
  return bass;
}

std::vector<int> scaleNotes(const Scale& scale, int low, int high) {
  std::vector<int> notes;
  for (int note = low; note <= high; ++note) {
    // The remainder of a negative number is negative in C++, hence the second wrap. With root 65,
    // note 60 gives -5 and then 7, so notes below the root are matched too.
    const int step = ((note - scale.root) % 12 + 12) % 12;
    if (std::find(scale.steps.begin(), scale.steps.end(), step) != scale.steps.end()) {
      notes.push_back(note);
    }
  }
  return notes;
}
