// The sounds: the fixed effects and music the game opens by name at start-up, and the chime
// notes puzzles name in their SOUND blocks. First versions, made to fit what each sound
// accompanies (the sounds issue tunes them); looped sounds join seamlessly.
#include <cmath>
#include <string>

#include "Catalogue.h"
#include "SoundFiles.h"
#include "Synth.h"

namespace {

// A short wooden knock: two low partials and a click.
Sound knock(float pitch, uint32_t seed) {
  Sound sound = strike(
      {{pitch, 1.0f, 0.05f}, {pitch * 2.3f, 0.5f, 0.03f}, {pitch * 4.1f, 0.2f, 0.015f}}, 0.25f);
  sound.add(noiseBurst(0.03f, 3000.0f, 400.0f, 0.001f, 0.025f, seed), 0.0f, 0.4f);
  sound.normalise(0.7f);
  return sound;
}

// A metallic tick or clank: uneven partials that die fast.
Sound clink(float pitch, float length, uint32_t seed) {
  Sound sound = strike({{pitch, 1.0f, 0.25f * length},
                        {pitch * 2.37f, 0.6f, 0.18f * length},
                        {pitch * 3.83f, 0.4f, 0.1f * length},
                        {pitch * 5.21f, 0.25f, 0.06f * length}},
                       length);
  sound.add(noiseBurst(0.02f, 6000.0f, 1500.0f, 0.0005f, 0.015f, seed), 0.0f, 0.5f);
  sound.normalise(0.7f);
  return sound;
}

// A hollow pipe joint: a low ring and a puff of air.
Sound pipeJoint(float pitch, uint32_t seed) {
  Sound sound = strike(
      {{pitch, 1.0f, 0.12f}, {pitch * 1.5f, 0.5f, 0.08f}, {pitch * 2.9f, 0.3f, 0.05f}}, 0.35f);
  sound.add(noiseBurst(0.2f, 2500.0f, 600.0f, 0.01f, 0.15f, seed), 0.02f, 0.35f);
  sound.normalise(0.65f);
  return sound;
}

// Wood sliding over wood: rough filtered noise that swells and stops.
Sound slide(float length, float colour, uint32_t seed) {
  Sound sound = noiseBurst(length, 1200.0f * colour, 150.0f, 0.4f * length, 0.35f * length, seed);
  sound.add(knock(140.0f * colour, seed + 1u), length - 0.03f, 0.35f);
  sound.normalise(0.5f);
  return sound;
}

// A ratchet: clicks at the rate, getting faster when accelerating.
Sound ratchet(int clicks, float seconds, bool accelerating, uint32_t seed) {
  Sound sound(seconds + 0.1f);
  for (int click = 0; click < clicks; ++click) {
    float t = static_cast<float>(click) / static_cast<float>(clicks);
    if (accelerating) {
      t = std::sqrt(t);
    }
    sound.add(clink(1800.0f + 120.0f * static_cast<float>(click % 3), 0.05f,
                    seed + static_cast<uint32_t>(click)),
              t * seconds, 0.6f);
  }
  sound.normalise(0.6f);
  return sound;
}

// A swish of air, rising or falling.
Sound swish(float seconds, float brightness, uint32_t seed) {
  Sound sound =
      noiseBurst(seconds, 2500.0f * brightness, 300.0f, 0.45f * seconds, 0.5f * seconds, seed);
  sound.normalise(0.45f);
  return sound;
}

// A panel arriving: a swish ending in a wooden clack.
Sound panel(float seconds, float pitch, uint32_t seed) {
  Sound sound = swish(seconds, 0.8f, seed);
  sound.add(knock(pitch, seed + 5u), seconds - 0.08f, 0.8f);
  sound.normalise(0.6f);
  return sound;
}

// A run of chime notes, semitones from A4, each after the step.
Sound chimes(const std::vector<int>& notes, float step, float ring) {
  Sound sound(step * static_cast<float>(notes.size()) + ring);
  for (std::size_t index = 0; index < notes.size(); ++index) {
    sound.add(chimeNote(noteFrequency(notes[index]), ring), step * static_cast<float>(index), 0.6f);
  }
  sound.normalise(0.7f);
  return sound;
}

// A loop of steam: hissing noise that keeps its level; its ends are crossfaded together.
Sound hiss(float level, uint32_t seed) {
  const float seconds = 2.0f;
  Sound long_(seconds + 0.5f);
  long_.add(noiseBurst(seconds + 0.5f, 9000.0f, 1800.0f, 0.0f, 0.0f, seed), 0.0f, 1.0f);
  long_.add(noiseBurst(seconds + 0.5f, 1500.0f, 300.0f, 0.0f, 0.0f, seed + 1u), 0.0f, 0.3f);
  Sound loop(seconds);
  // The last half second fades in over the first half second: the loop's end runs into its
  // start without a seam.
  const int overlap = static_cast<int>(0.5f * SampleRate);
  for (int index = 0; index < loop.size(); ++index) {
    float value = long_.at(index);
    if (index < overlap) {
      const float t = static_cast<float>(index) / static_cast<float>(overlap);
      value = value * std::sqrt(t) + long_.at(index + loop.size()) * std::sqrt(1.0f - t);
    }
    loop.at(index) = value;
  }
  loop.normalise(level);
  return loop;
}

// Crackling fire: a low roar with pops scattered over a seamless loop.
Sound fire() {
  Sound loop = hiss(0.25f, 301u);
  Sound roar = noiseBurst(2.5f, 400.0f, 60.0f, 0.0f, 0.0f, 302u);
  loop.add(roar, 0.0f, 0.6f, true);
  NoiseSequence random(303u);
  for (int pop = 0; pop < 40; ++pop) {
    loop.add(clink(random.between(600.0f, 2400.0f), 0.03f, 304u + static_cast<uint32_t>(pop)),
             random.next() * loop.seconds(), random.between(0.1f, 0.4f), true);
  }
  loop.normalise(0.6f);
  return loop;
}

// Gears turning: ticks at a steady rate over a hum, in a one-second loop (whole numbers of
// ticks and hum cycles, so it joins seamlessly).
Sound gears(int ticksPerSecond, float hum, uint32_t seed) {
  Sound loop(1.0f);
  for (int tick = 0; tick < ticksPerSecond; ++tick) {
    loop.add(clink(2200.0f + 300.0f * static_cast<float>(tick % 2), 0.04f,
                   seed + static_cast<uint32_t>(tick)),
             static_cast<float>(tick) / static_cast<float>(ticksPerSecond), 0.35f, true);
  }
  for (int index = 0; index < loop.size(); ++index) {
    const float t = static_cast<float>(index) / SampleRate;
    loop.at(index) += 0.12f * std::sin(6.28318530718f * hum * t) +
                      0.05f * std::sin(6.28318530718f * 2.0f * hum * t);
  }
  loop.normalise(0.5f);
  return loop;
}

// Air into a balloon (rising) or out of it (falling, fluttering).
Sound air(bool in) {
  Sound sound = noiseBurst(in ? 0.8f : 0.6f, in ? 1800.0f : 2600.0f, 250.0f, in ? 0.5f : 0.02f,
                           in ? 0.2f : 0.45f, in ? 311u : 312u);
  if (!in) {
    for (int index = 0; index < sound.size(); ++index) {
      const float t = static_cast<float>(index) / SampleRate;
      sound.at(index) *= 0.6f + 0.4f * std::sin(6.28318530718f * 28.0f * t);
    }
  }
  sound.normalise(0.5f);
  return sound;
}

// One channel of a music loop: chords of soft tones and a music-box line, wrapped round so the
// end runs into the start.
Sound musicChannel(float seconds, const std::vector<std::vector<int>>& chords, float chordSeconds,
                   const std::vector<int>& melody, float noteSeconds, float pan, uint32_t seed) {
  Sound channel(seconds);
  for (std::size_t index = 0; static_cast<float>(index) * chordSeconds < seconds; ++index) {
    const std::vector<int>& chord = chords[index % chords.size()];
    for (int note : chord) {
      channel.add(softTone(noteFrequency(note), chordSeconds * 1.3f, 0.8f, 1.2f, 0.4f),
                  static_cast<float>(index) * chordSeconds, 0.12f, true);
    }
  }
  NoiseSequence random(seed);
  for (std::size_t index = 0; static_cast<float>(index) * noteSeconds < seconds; ++index) {
    const int note = melody[index % melody.size()];
    if (note == 0) {
      continue;
    }
    const float gain = (0.16f + 0.06f * random.next()) * (1.0f + 0.3f * pan);
    channel.add(chimeNote(noteFrequency(note), 1.6f), static_cast<float>(index) * noteSeconds, gain,
                true);
  }
  return channel;
}

std::vector<uint8_t> music(float seconds, const std::vector<std::vector<int>>& chords,
                           float chordSeconds, const std::vector<int>& melody, float noteSeconds,
                           uint32_t seed) {
  Sound left = musicChannel(seconds, chords, chordSeconds, melody, noteSeconds, -1.0f, seed);
  Sound right = musicChannel(seconds, chords, chordSeconds, melody, noteSeconds, 1.0f, seed + 9u);
  float loudest = 0.0f;
  for (int index = 0; index < left.size(); ++index) {
    loudest = std::max({loudest, std::fabs(left.at(index)), std::fabs(right.at(index))});
  }
  for (int index = 0; index < left.size(); ++index) {
    left.at(index) *= 0.7f / loudest;
    right.at(index) *= 0.7f / loudest;
  }
  return encodeOgg(left, right, 0.3f);
}

void wav(Catalogue& catalogue, const std::string& name, std::function<Sound()> make) {
  catalogue.addFile("data/sounds/" + name, [make = std::move(make)] { return encodeWav(make()); });
}

}  // namespace

void addSounds(Catalogue& catalogue) {
  wav(catalogue, "bounce01.wav", [] { return knock(110.0f, 201u); });
  wav(catalogue, "clank.wav", [] { return clink(520.0f, 0.6f, 202u); });
  wav(catalogue, "fire.wav", fire);
  wav(catalogue, "buttonPress.wav", [] {
    Sound sound = clink(2400.0f, 0.08f, 203u);
    sound.add(knock(180.0f, 204u), 0.0f, 0.5f);
    return sound;
  });
  wav(catalogue, "nochime.wav", [] { return knock(90.0f, 205u); });
  wav(catalogue, "timeAwardNotify.wav", [] { return chimes({19, 14}, 0.18f, 0.8f); });
  wav(catalogue, "moveAwardNotify.wav", [] { return chimes({15, 22}, 0.15f, 0.8f); });
  for (int variant = 1; variant <= 3; ++variant) {
    const std::string number = std::to_string(variant);
    const auto offset = static_cast<float>(variant);
    const auto seed = static_cast<uint32_t>(variant);
    wav(catalogue, "slide0" + number + ".wav", [offset, seed] {
      return slide(0.14f + 0.02f * offset, 0.8f + 0.15f * offset, 210u + seed);
    });
    wav(catalogue, "gearConnectFront" + number + ".wav",
        [offset, seed] { return clink(1400.0f + 180.0f * offset, 0.12f, 220u + seed); });
    wav(catalogue, "gearConnectSide" + number + ".wav",
        [offset, seed] { return clink(1100.0f + 160.0f * offset, 0.12f, 230u + seed); });
    wav(catalogue, "pipeConnectFront" + number + ".wav",
        [offset, seed] { return pipeJoint(260.0f + 30.0f * offset, 240u + seed); });
    wav(catalogue, "pipeConnectSide" + number + ".wav",
        [offset, seed] { return pipeJoint(210.0f + 25.0f * offset, 250u + seed); });
    wav(catalogue, "hiss0" + number + ".wav",
        [offset, seed] { return hiss(0.2f + 0.12f * offset, 260u + seed); });
    wav(catalogue, "gear" + number + ".wav", [variant, seed] {
      return gears(8 + 4 * variant, 55.0f + 5.0f * static_cast<float>(variant), 270u + seed);
    });
  }
  wav(catalogue, "puzzleDone.wav", [] { return chimes({3, 7, 10, 15}, 0.16f, 1.4f); });
  wav(catalogue, "inflate.wav", [] { return air(true); });
  wav(catalogue, "deflate.wav", [] { return air(false); });
  wav(catalogue, "frameIntro.wav", [] { return panel(0.35f, 150.0f, 281u); });
  wav(catalogue, "frameExtro.wav", [] { return panel(0.3f, 130.0f, 282u); });
  wav(catalogue, "titleFrameIntro.wav", [] { return panel(0.55f, 95.0f, 283u); });
  wav(catalogue, "titleFrameExtro.wav", [] { return panel(0.5f, 85.0f, 284u); });
  wav(catalogue, "frameFlip.wav", [] { return swish(0.3f, 1.0f, 285u); });
  wav(catalogue, "irisOpen.wav", [] { return ratchet(10, 0.45f, true, 286u); });
  wav(catalogue, "irisClose.wav", [] { return ratchet(10, 0.45f, false, 287u); });
  wav(catalogue, "frameHudIntro.wav", [] { return ratchet(5, 0.3f, false, 288u); });
  wav(catalogue, "frameFailureIntro.wav", [] { return chimes({-2, -5, -9}, 0.22f, 1.0f); });
  wav(catalogue, "frameSuccessIntro.wav", [] { return chimes({3, 7, 10, 15, 19}, 0.12f, 1.2f); });
  wav(catalogue, "awardRotate90.wav", [] { return ratchet(3, 0.25f, false, 291u); });
  wav(catalogue, "awardRotate180.wav", [] { return ratchet(6, 0.5f, false, 292u); });
  wav(catalogue, "awardRotate270.wav", [] { return ratchet(9, 0.75f, false, 293u); });
  wav(catalogue, "awardChimeBronze.wav", [] { return chimes({10}, 0.1f, 1.4f); });
  wav(catalogue, "awardChimeSilver.wav", [] { return chimes({15, 19}, 0.08f, 1.4f); });
  wav(catalogue, "awardChimeGold.wav", [] { return chimes({15, 19, 22}, 0.07f, 1.6f); });

  // The puzzles' chimes: a major scale from C5, chime1 the lowest (the longest tube).
  const std::array<int, 8> scale = {3, 5, 7, 8, 10, 12, 14, 15};
  for (std::size_t note = 0; note < scale.size(); ++note) {
    const int semitones = scale[note];
    catalogue.addFile("data/sounds/chimes/chime" + std::to_string(note + 1) + ".wav",
                      [semitones] { return encodeWav(chimeNote(noteFrequency(semitones), 1.6f)); });
  }

  // Music: the menus' theme, the calm of play and the pressing beat of the Time challenge.
  catalogue.addFile("data/sounds/ambient0.ogg", [] {
    return music(32.0f, {{-9, -5, -2}, {-4, 0, 3}, {-7, -3, 0}, {-2, 2, 5}}, 4.0f,
                 {15, 0, 10, 12, 0, 7, 10, 0, 8, 0, 12, 15, 0, 14, 10, 0}, 0.5f, 321u);
  });
  catalogue.addFile("data/sounds/ambient1.ogg", [] {
    return music(32.0f, {{-14, -7, -2}, {-12, -5, 0}}, 8.0f,
                 {10, 0, 0, 0, 15, 0, 0, 0, 12, 0, 0, 0, 7, 0, 0, 0}, 0.5f, 322u);
  });
  catalogue.addFile("data/sounds/timeMode.ogg", [] {
    return music(24.0f, {{-9, -6, -2}, {-11, -7, -4}}, 3.0f,
                 {12, 10, 12, 15, 12, 10, 8, 10, 12, 10, 12, 17, 15, 12, 10, 8}, 0.25f, 323u);
  });
}
