// The effects: the fixed sounds the game opens by name at start-up, and the chime notes
// puzzles name in their SOUND blocks. Everything is made of struck partials, filtered noise
// and envelopes; looped sounds join seamlessly and start at a zero crossing.
#include <array>
#include <cmath>
#include <string>

#include "Catalogue.h"
#include "SoundFiles.h"
#include "Synth.h"
#include "SynthVoices.h"

namespace {

// The loudest any effect peaks at: 1.4 dB under full scale, so the mixer's sums of two or
// three effects rarely clip.
constexpr float EffectPeak = 0.85f;

Sound finished(Sound sound, float peak = EffectPeak) {
  sound.normalise(peak);
  return sound;
}

// Wood sliding over wood: band-passed noise that grinds with the stick and slip of the grain,
// then the block's knock as it lands in its new space.
Sound slide(float seconds, float grain, uint32_t seed) {
  Sound rub = bandNoise(seconds, 900.0f * grain, 600.0f * grain, 1.4f, seed);
  Sound body = bandNoise(seconds, 260.0f * grain, 200.0f * grain, 2.0f, seed + 1u);
  rub.add(body, 0.0f, 0.8f);
  NoiseSequence random(seed + 2u);
  // Stick and slip: the friction catches and lets go some 60 times a second, unevenly.
  float phase = 0.0f;
  for (int index = 0; index < rub.size(); ++index) {
    if (index % 64 == 0) {
      phase += random.between(0.6f, 1.4f);
    }
    const float catchGain =
        0.55f + 0.45f * std::sin(TwoPi * (60.0f * static_cast<float>(index) / SampleRate) + phase);
    rub.at(index) *= catchGain;
  }
  shapeSwell(rub, 0.05f, 0.08f);
  Sound sound(seconds + 0.12f);
  sound.add(rub, 0.0f, 1.0f);
  sound.add(woodKnock(190.0f * grain, 0.12f, seed + 3u), seconds - 0.03f, 0.9f * rub.peak());
  return finished(sound, 0.75f);
}

// A jammed move: the block knocks against what holds it and rattles back.
Sound bounce() {
  Sound sound(0.3f);
  sound.add(woodKnock(150.0f, 0.15f, 201u), 0.0f, 1.0f);
  sound.add(woodKnock(175.0f, 0.12f, 202u), 0.075f, 0.45f);
  sound.add(woodKnock(160.0f, 0.1f, 203u), 0.125f, 0.18f);
  sound.add(thump(70.0f, 0.18f), 0.0f, 0.5f);
  return finished(sound, 0.8f);
}

// Gear teeth dropping into mesh: a brass click and the smaller click of the teeth settling.
Sound gearMesh(float pitch, float dullness, uint32_t seed) {
  Sound sound(0.16f);
  sound.add(brassClick(pitch, 0.012f, seed), 0.0f, 1.0f);
  sound.add(brassClick(pitch * 1.19f, 0.008f, seed + 1u), 0.028f, 0.45f);
  sound.add(woodKnock(260.0f, 0.06f, seed + 2u), 0.0f, 0.35f);
  if (dullness > 0.0f) {
    filter(sound, FilterKind::LowPass, 6500.0f - 3000.0f * dullness, 0.7f);
  }
  return finished(sound, 0.8f);
}

// Pipes meeting: a brass coupling's clunk, the hollow ring of the pipe (a tube closed at one
// end rings at odd harmonics) and a breath of air through the joint.
Sound pipeJoint(float pitch, float dullness, uint32_t seed) {
  Sound sound(0.45f);
  sound.add(strike({{pitch, 1.0f, 0.14f},
                    {pitch * 3.02f, 0.5f, 0.08f},
                    {pitch * 5.05f, 0.25f, 0.05f},
                    {pitch * 7.1f, 0.12f, 0.03f}},
                   0.45f, 0.001f),
            0.0f, 0.6f);
  sound.add(brassClick(1900.0f - 400.0f * dullness, 0.01f, seed), 0.0f, 0.6f);
  sound.add(thump(95.0f, 0.12f), 0.0f, 0.4f);
  Sound air = bandNoise(0.18f, 1800.0f, 1200.0f, 1.2f, seed + 1u);
  shapeSwell(air, 0.02f, 0.14f);
  sound.add(air, 0.02f, 0.5f * sound.peak());
  return finished(sound, 0.8f);
}

// Steam escaping: bright noise with a slow, even turbulence. The take is longer than the loop
// and its tail is faded into its head; the turbulence makes whole cycles in the loop.
Sound hiss(float brightness, float level, uint32_t seed) {
  constexpr float Seconds = 3.0f;
  constexpr float Overlap = 0.4f;
  Sound take = bandNoise(Seconds + Overlap, 3800.0f * brightness, 3800.0f * brightness, 0.7f, seed);
  Sound air = bandNoise(Seconds + Overlap, 7000.0f, 7000.0f, 0.9f, seed + 1u);
  Sound roar = bandNoise(Seconds + Overlap, 900.0f, 900.0f, 0.8f, seed + 2u);
  take.add(air, 0.0f, 0.6f * brightness);
  take.add(roar, 0.0f, 0.25f * brightness);
  Sound loop = loopFromTake(take, Seconds, Overlap);
  for (int index = 0; index < loop.size(); ++index) {
    const float t = static_cast<float>(index) / static_cast<float>(loop.size());
    loop.at(index) *=
        0.85f + 0.1f * std::sin(TwoPi * 2.0f * t) + 0.05f * std::sin(TwoPi * 5.0f * t);
  }
  loop.startAtZeroCrossing();
  return finished(loop, level);
}

// Crackling fire: a low roar, its flicker and pops of burning scattered round the loop.
Sound fire() {
  constexpr float Seconds = 3.0f;
  constexpr float Overlap = 0.4f;
  Sound take = bandNoise(Seconds + Overlap, 180.0f, 180.0f, 0.6f, 301u);
  Sound flicker = bandNoise(Seconds + Overlap, 1500.0f, 1500.0f, 0.8f, 302u);
  take.add(flicker, 0.0f, 0.35f);
  Sound loop = loopFromTake(take, Seconds, Overlap);
  NoiseSequence random(303u);
  for (int pop = 0; pop < 55; ++pop) {
    Sound crack = noiseBurst(random.between(0.004f, 0.02f), random.between(2500.0f, 8000.0f),
                             800.0f, 0.0003f, 0.004f, 304u + static_cast<uint32_t>(pop));
    shapeStrike(crack, 0.0f, 0.004f);
    loop.add(crack, random.next() * Seconds, random.between(0.3f, 1.6f), true);
  }
  loop.startAtZeroCrossing();
  return finished(loop, 0.7f);
}

// Gear trains turning, in a two-second loop: each train ticks its teeth past at its own even
// rate (whole numbers of ticks in the loop) over the whirr of the axles. More trains turning
// give a denser, busier sound.
Sound gears(int trains, uint32_t seed) {
  constexpr float Seconds = 2.0f;
  constexpr float Overlap = 0.3f;
  const std::array<int, 3> ticks = {14, 22, 34};
  const std::array<float, 3> pitches = {2600.0f, 3300.0f, 2100.0f};
  Sound take = bandNoise(Seconds + Overlap, 420.0f, 420.0f, 1.5f, seed);
  Sound loop = loopFromTake(take, Seconds, Overlap);
  const float whirr = 0.12f + 0.05f * static_cast<float>(trains);
  for (int index = 0; index < loop.size(); ++index) {
    // The whirr swells with the first train's ticks: 7 cycles in the loop.
    const float t = static_cast<float>(index) / static_cast<float>(loop.size());
    loop.at(index) *= whirr * (0.7f + 0.3f * std::sin(TwoPi * 7.0f * t));
  }
  loop.normalise(0.25f + 0.05f * static_cast<float>(trains));
  NoiseSequence random(seed + 1u);
  for (int train = 0; train < trains; ++train) {
    const int count = ticks[static_cast<std::size_t>(train)];
    for (int tick = 0; tick < count; ++tick) {
      const float accent = tick % 2 == 0 ? 1.0f : 0.7f;
      const float pitch = pitches[static_cast<std::size_t>(train)] * random.between(0.97f, 1.03f);
      const float start = (static_cast<float>(tick) + random.between(-0.04f, 0.04f)) /
                          static_cast<float>(count) * Seconds;
      loop.add(brassClick(pitch, 0.006f, seed + 10u + static_cast<uint32_t>(tick)), start,
               accent * random.between(0.55f, 0.7f), true);
    }
    // The train's axle knocks once a turn.
    loop.add(woodKnock(170.0f + 40.0f * static_cast<float>(train), 0.08f, seed + 90u),
             0.3f + 0.62f * static_cast<float>(train), 0.35f, true);
  }
  loop.startAtZeroCrossing();
  return finished(loop, 0.55f + 0.1f * static_cast<float>(trains));
}

// Air into a balloon (a rising, breathy swell) or out of it (a falling flutter of the neck).
Sound inflate() {
  Sound sound = bandNoise(0.9f, 350.0f, 1400.0f, 2.0f, 311u);
  Sound breath = bandNoise(0.9f, 2500.0f, 4000.0f, 1.0f, 312u);
  sound.add(breath, 0.0f, 0.25f);
  shapeSwell(sound, 0.55f, 0.3f);
  return finished(sound, 0.6f);
}

Sound deflate() {
  Sound sound = bandNoise(0.8f, 1600.0f, 500.0f, 1.8f, 313u);
  // The balloon's neck flaps: a buzz that slows as the pressure falls.
  double phase = 0.0;
  for (int index = 0; index < sound.size(); ++index) {
    const float t = static_cast<float>(index) / static_cast<float>(sound.size());
    phase += TwoPi * (34.0f - 20.0f * t) / SampleRate;
    sound.at(index) *= 0.5f + 0.5f * static_cast<float>(std::sin(phase));
  }
  shapeSwell(sound, 0.02f, 0.35f);
  return finished(sound, 0.6f);
}

// A whoosh of a board moving through the air: noise whose band glides between the pitches and
// swells and falls.
Sound whoosh(float seconds, float fromHz, float toHz, uint32_t seed) {
  Sound sound = bandNoise(seconds, fromHz, toHz, 1.6f, seed);
  shapeSwell(sound, 0.6f * seconds, 0.4f * seconds);
  sound.normalise(1.0f);
  return sound;
}

// A board arriving: its whoosh, then a wooden thump as it lands in place.
Sound boardArrives(float seconds, float size, uint32_t seed) {
  Sound sound(seconds + 0.3f);
  sound.add(whoosh(seconds, 2200.0f / size, 700.0f / size, seed), 0.0f, 0.45f);
  sound.add(thump(62.0f / std::sqrt(size), 0.25f), seconds - 0.02f, 0.9f);
  sound.add(woodKnock(120.0f / size, 0.12f, seed + 1u), seconds - 0.02f, 0.6f);
  return finished(sound, 0.8f);
}

// A board leaving: the catch lets go with a light knock, then it whooshes away.
Sound boardLeaves(float seconds, float size, uint32_t seed) {
  Sound sound(seconds + 0.05f);
  sound.add(woodKnock(170.0f / size, 0.1f, seed), 0.0f, 0.6f);
  sound.add(whoosh(seconds, 700.0f / size, 2400.0f / size, seed + 1u), 0.02f, 0.55f);
  return finished(sound, 0.75f);
}

// A board flipping over: two swishes, one for each half turn, and a clack as it settles.
Sound boardFlips() {
  Sound sound(0.45f);
  sound.add(whoosh(0.18f, 900.0f, 2400.0f, 285u), 0.0f, 0.6f);
  sound.add(whoosh(0.18f, 2400.0f, 900.0f, 286u), 0.15f, 0.6f);
  sound.add(woodKnock(210.0f, 0.1f, 287u), 0.32f, 0.5f);
  return finished(sound, 0.7f);
}

// A ratchet: the clicks come at even steps, or speeding up, or slowing down as it settles.
enum class Pace { Even, SpeedingUp, SlowingDown };

Sound ratchet(int clicks, float seconds, Pace pace, float pitch, uint32_t seed) {
  Sound sound(seconds + 0.1f);
  NoiseSequence random(seed);
  for (int click = 0; click < clicks; ++click) {
    float t = clicks > 1 ? static_cast<float>(click) / static_cast<float>(clicks - 1) : 0.0f;
    if (pace == Pace::SpeedingUp) {
      t = std::sqrt(t);
    } else if (pace == Pace::SlowingDown) {
      t = t * t;
    }
    sound.add(brassClick(pitch * random.between(0.95f, 1.05f), 0.007f,
                         seed + static_cast<uint32_t>(click)),
              t * seconds, random.between(0.6f, 0.8f));
  }
  return sound;
}

// The iris's blades sweeping: a metal scrape under the detents of its ring, ending in the
// blades meeting (closing) or the ring stopping (opening).
Sound iris(bool opening) {
  const float seconds = 0.45f;
  Sound sound = ratchet(12, seconds, opening ? Pace::SlowingDown : Pace::SpeedingUp,
                        opening ? 3000.0f : 2600.0f, opening ? 286u : 287u);
  Sound scrape = bandNoise(seconds, opening ? 2500.0f : 4500.0f, opening ? 4500.0f : 2500.0f, 3.0f,
                           opening ? 288u : 289u);
  shapeSwell(scrape, 0.1f, 0.15f);
  sound.add(scrape, 0.0f, 0.5f);
  sound.add(woodKnock(opening ? 240.0f : 180.0f, 0.1f, 290u), seconds, opening ? 0.4f : 0.7f);
  return finished(sound, 0.8f);
}

// The HUD sliding in: a short even ratchet and a light landing.
Sound hudArrives() {
  Sound sound = ratchet(6, 0.25f, Pace::SlowingDown, 2800.0f, 288u);
  sound.add(thump(90.0f, 0.15f), 0.26f, 0.5f);
  return finished(sound, 0.75f);
}

// An award prism turning through quarter turns: a detent click and a soft wooden rumble for
// each, slowing into the last.
Sound prismTurns(int quarters) {
  const float seconds = 0.3f * static_cast<float>(quarters);
  Sound sound(seconds + 0.25f);
  Sound rumble = bandNoise(seconds, 300.0f, 220.0f, 1.5f, 291u + static_cast<uint32_t>(quarters));
  shapeSwell(rumble, 0.08f, 0.15f);
  sound.add(rumble, 0.0f, 0.08f);
  sound.add(ratchet(quarters * 3, seconds, Pace::SlowingDown, 2400.0f, 292u), 0.0f, 1.0f);
  sound.add(woodKnock(200.0f, 0.12f, 293u), seconds + 0.02f, 0.6f);
  return finished(sound, 0.75f);
}

// Bells struck one after another: (pitch, start seconds, gain, brightness).
struct Strike {
  float pitch;
  float start;
  float gain;
  float brightness;
};

Sound bells(const std::vector<Strike>& strikes, float ring) {
  float length = 0.0f;
  for (const Strike& strike : strikes) {
    length = std::max(length, strike.start);
  }
  Sound sound(length + ring);
  for (const Strike& strike : strikes) {
    sound.add(tubularBell(strike.pitch, ring, strike.brightness), strike.start, strike.gain);
  }
  return finished(sound, 0.8f);
}

// Semitones from A4 as a frequency, for the tables below.
float note(int semitones) {
  return noteFrequency(semitones);
}

// The awards ring higher and fuller as they rise: bronze one low, dark bell; silver a bright
// fifth; gold a rising major arpeggio with a high shimmer.
Sound awardChime(int rank) {
  switch (rank) {
    case 0:
      return bells({{note(-2), 0.0f, 1.0f, 0.4f}}, 1.6f);
    case 1:
      return bells({{note(3), 0.0f, 0.9f, 0.8f}, {note(10), 0.09f, 0.8f, 0.8f}}, 1.8f);
    default:
      return bells({{note(15), 0.0f, 0.8f, 1.0f},
                    {note(19), 0.07f, 0.7f, 1.0f},
                    {note(22), 0.14f, 0.7f, 1.0f},
                    {note(27), 0.21f, 0.6f, 1.2f}},
                   2.0f);
  }
}

// The clock warning before a time award slips away: a watch's tick-tock and a small high bell.
Sound timeWarning() {
  Sound sound(1.0f);
  sound.add(brassClick(3400.0f, 0.008f, 331u), 0.0f, 0.7f);
  sound.add(brassClick(2700.0f, 0.008f, 332u), 0.16f, 0.6f);
  sound.add(tubularBell(note(26), 0.7f, 0.7f), 0.32f, 0.55f);
  return finished(sound, 0.75f);
}

// A moves award passed: a soft falling pair of muted bells.
Sound movesPassed() {
  return bells({{note(19), 0.0f, 0.8f, 0.5f}, {note(14), 0.16f, 0.8f, 0.5f}}, 1.0f);
}

// An iron latch that will not open: a heavy clank with a rattle after it.
Sound clank() {
  Sound sound(0.6f);
  sound.add(strike({{180.0f, 1.0f, 0.12f},
                    {180.0f * 2.76f, 0.7f, 0.08f},
                    {180.0f * 5.4f, 0.4f, 0.05f},
                    {180.0f * 8.93f, 0.25f, 0.03f},
                    {180.0f * 13.3f, 0.12f, 0.02f}},
                   0.6f, 0.0005f),
            0.0f, 0.7f);
  sound.add(thump(75.0f, 0.2f), 0.0f, 0.5f);
  sound.add(brassClick(1500.0f, 0.01f, 333u), 0.07f, 0.3f);
  sound.add(brassClick(1700.0f, 0.008f, 334u), 0.11f, 0.15f);
  return finished(sound, 0.8f);
}

// A brass push-button: the crisp click of its spring and the soft stop of the plunger.
Sound buttonPress() {
  Sound sound(0.12f);
  sound.add(brassClick(3200.0f, 0.006f, 335u), 0.0f, 0.8f);
  sound.add(woodKnock(330.0f, 0.08f, 336u), 0.012f, 0.5f);
  return finished(sound, 0.7f);
}

// A hammer striking where there is no chime: a dull tap on the bare frame.
Sound hammerOnNothing() {
  Sound sound = woodKnock(130.0f, 0.2f, 337u);
  filter(sound, FilterKind::LowPass, 1800.0f, 0.7f);
  sound.add(thump(85.0f, 0.12f), 0.0f, 0.4f);
  return finished(sound, 0.65f);
}

void wav(Catalogue& catalogue, const std::string& name, std::function<Sound()> make) {
  catalogue.addFile("data/sounds/" + name, [make = std::move(make)] { return encodeWav(make()); });
}

}  // namespace

void addSounds(Catalogue& catalogue) {
  wav(catalogue, "bounce01.wav", bounce);
  wav(catalogue, "clank.wav", clank);
  wav(catalogue, "fire.wav", fire);
  wav(catalogue, "buttonPress.wav", buttonPress);
  wav(catalogue, "nochime.wav", hammerOnNothing);
  wav(catalogue, "timeAwardNotify.wav", timeWarning);
  wav(catalogue, "moveAwardNotify.wav", movesPassed);
  for (int variant = 1; variant <= 3; ++variant) {
    const std::string number = std::to_string(variant);
    const auto offset = static_cast<float>(variant - 2);
    const auto seed = static_cast<uint32_t>(variant);
    wav(catalogue, "slide0" + number + ".wav", [offset, seed] {
      return slide(0.26f + 0.03f * offset, 1.0f + 0.12f * offset, 210u + seed);
    });
    wav(catalogue, "gearConnectFront" + number + ".wav",
        [offset, seed] { return gearMesh(3000.0f + 250.0f * offset, 0.0f, 220u + seed); });
    wav(catalogue, "gearConnectSide" + number + ".wav",
        [offset, seed] { return gearMesh(2400.0f + 200.0f * offset, 0.6f, 230u + seed); });
    wav(catalogue, "pipeConnectFront" + number + ".wav",
        [offset, seed] { return pipeJoint(330.0f + 30.0f * offset, 0.0f, 240u + seed); });
    wav(catalogue, "pipeConnectSide" + number + ".wav",
        [offset, seed] { return pipeJoint(260.0f + 25.0f * offset, 0.7f, 250u + seed); });
    wav(catalogue, "hiss0" + number + ".wav", [variant, seed] {
      const auto level = static_cast<float>(variant);
      return hiss(0.7f + 0.15f * level, 0.35f + 0.15f * level, 260u + seed);
    });
    wav(catalogue, "gear" + number + ".wav",
        [variant, seed] { return gears(variant, 270u + seed); });
  }
  wav(catalogue, "puzzleDone.wav", [] {
    return bells({{note(3), 0.0f, 0.7f, 0.9f},
                  {note(7), 0.12f, 0.7f, 0.9f},
                  {note(10), 0.24f, 0.7f, 0.9f},
                  {note(15), 0.36f, 0.9f, 1.0f},
                  {note(-9), 0.36f, 0.5f, 0.5f}},
                 2.0f);
  });
  wav(catalogue, "inflate.wav", inflate);
  wav(catalogue, "deflate.wav", deflate);
  wav(catalogue, "frameIntro.wav", [] { return boardArrives(0.3f, 1.0f, 281u); });
  wav(catalogue, "frameExtro.wav", [] { return boardLeaves(0.3f, 1.0f, 282u); });
  wav(catalogue, "titleFrameIntro.wav", [] { return boardArrives(0.5f, 1.6f, 283u); });
  wav(catalogue, "titleFrameExtro.wav", [] { return boardLeaves(0.45f, 1.6f, 284u); });
  wav(catalogue, "frameFlip.wav", boardFlips);
  wav(catalogue, "irisOpen.wav", [] { return iris(true); });
  wav(catalogue, "irisClose.wav", [] { return iris(false); });
  wav(catalogue, "frameHudIntro.wav", hudArrives);
  wav(catalogue, "frameFailureIntro.wav", [] {
    return bells(
        {{note(-2), 0.0f, 0.8f, 0.5f}, {note(-5), 0.2f, 0.8f, 0.5f}, {note(-10), 0.4f, 0.9f, 0.4f}},
        1.4f);
  });
  wav(catalogue, "frameSuccessIntro.wav", [] {
    return bells({{note(3), 0.0f, 0.7f, 1.0f},
                  {note(5), 0.1f, 0.6f, 1.0f},
                  {note(7), 0.2f, 0.6f, 1.0f},
                  {note(10), 0.3f, 0.6f, 1.0f},
                  {note(12), 0.4f, 0.6f, 1.0f},
                  {note(15), 0.5f, 0.8f, 1.1f}},
                 1.6f);
  });
  wav(catalogue, "awardRotate90.wav", [] { return prismTurns(1); });
  wav(catalogue, "awardRotate180.wav", [] { return prismTurns(2); });
  wav(catalogue, "awardRotate270.wav", [] { return prismTurns(3); });
  wav(catalogue, "awardChimeBronze.wav", [] { return awardChime(0); });
  wav(catalogue, "awardChimeSilver.wav", [] { return awardChime(1); });
  wav(catalogue, "awardChimeGold.wav", [] { return awardChime(2); });

  // The puzzles' chimes: the C major scale from C5 to C6, chime1 the lowest (the longest
  // tube), so a tune goal plays a melody in C.
  const std::array<int, 8> scale = {3, 5, 7, 8, 10, 12, 14, 15};
  for (std::size_t index = 0; index < scale.size(); ++index) {
    const int semitones = scale[index];
    catalogue.addFile("data/sounds/chimes/chime" + std::to_string(index + 1) + ".wav", [semitones] {
      return encodeWav(finished(tubularBell(noteFrequency(semitones), 2.2f), 0.8f));
    });
  }
}
