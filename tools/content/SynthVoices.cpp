/*
 * Builds each voice from a table of frequency ratios, gains and decays passed to strike, except
 * the thump, which sweeps its own sine. The wood and brass voices lay a seeded noise burst over
 * the start for the contact. Normalising comes last in each, because mixing, filtering and fading
 * all move the peak, so callers can set loudness by gain alone.
 */
#include "SynthVoices.h"

#include <algorithm>
#include <array>
#include <cmath>

Sound tubularBell(float pitch, float seconds, float brightness) {
  // Free-free bar modes go as (2n + 1)^2: 9, 25, 49, 81, 121, 169, 225. The 81 mode sits at
  // twice the pitch, so mode m lies at pitch * 2 * m / 81.
  struct Mode {
    float square;
    float gain;
    float decay;
  };
  constexpr std::array<Mode, 6> Modes = {{{25.0f, 0.12f, 2.2f},
                                          {49.0f, 0.35f, 2.0f},
                                          {81.0f, 1.0f, 1.6f},
                                          {121.0f, 0.75f, 1.1f},
                                          {169.0f, 0.5f, 0.7f},
                                          {225.0f, 0.25f, 0.35f}}};
  std::vector<Partial> partials = {{pitch, 0.3f, 1.4f}};
  for (const Mode& mode : Modes) {
    // At a pitch of 440 Hz the 81 mode lands on 880 Hz, the 121 mode near 1315 and the 169 mode
    // near 1836.
    const float frequency = pitch * 2.0f * mode.square / 81.0f;
    // Brightness scales only the modes above the octave; as the bell is normalised afterwards, it
    // alters the balance and not the peak.
    const float gain = mode.square > 100.0f ? mode.gain * brightness : mode.gain;
    // The pair 0.4 Hz apart beats once every two and a half seconds.
    partials.push_back({frequency - 0.2f, 0.5f * gain, mode.decay});
    // The upper half dies a little sooner, so the two drift apart in level and the beats grow
    // shallower.
    partials.push_back({frequency + 0.2f, 0.5f * gain, mode.decay * 0.9f});
  }
  // The hammer's strike: a bright partial that is gone in a few milliseconds.
  partials.push_back({pitch * 2.0f * 289.0f / 81.0f, 0.3f * brightness, 0.012f});
  Sound bell = strike(partials, seconds, 0.0015f);
  bell.normalise(1.0f);
  return bell;
}

Sound woodKnock(float pitch, float seconds, uint32_t seed) {
  Sound knock = strike({{pitch, 1.0f, 0.045f},
                        {pitch * 2.31f, 0.55f, 0.025f},
                        {pitch * 3.89f, 0.3f, 0.014f},
                        {pitch * 5.6f, 0.15f, 0.008f}},
                       seconds, 0.0008f);
  Sound contact = noiseBurst(0.012f, 4500.0f, 700.0f, 0.0005f, 0.011f, seed);
  knock.add(contact, 0.0f, 0.5f);
  // Filtering after the mix dulls the contact noise together with the modes.
  filter(knock, FilterKind::LowPass, 5000.0f, 0.7f);
  knock.normalise(1.0f);
  return knock;
}

Sound brassClick(float pitch, float ring, uint32_t seed) {
  // Every decay scales with ring, and the length of six decays lets the slowest partial fall to
  // about 0.25%. The 30 ms minimum leaves room for the 6 ms contact.
  Sound click = strike({{pitch, 1.0f, ring},
                        {pitch * 1.47f, 0.7f, 0.8f * ring},
                        {pitch * 2.09f, 0.5f, 0.6f * ring},
                        {pitch * 2.56f, 0.35f, 0.4f * ring}},
                       std::max(0.03f, 6.0f * ring), 0.0003f);
  Sound contact = noiseBurst(0.006f, 9000.0f, 2500.0f, 0.0002f, 0.005f, seed);
  click.add(contact, 0.0f, 0.8f);
  click.normalise(1.0f);
  return click;
}

Sound thump(float pitch, float seconds) {
  Sound sound(seconds);
  double phase = 0.0;
  for (int index = 0; index < sound.size(); ++index) {
    const float t = static_cast<float>(index) / SampleRate;
    // The pitch falls by a third over the first 60 ms, as a drumhead's does.
    const float frequency = pitch * (1.0f + 0.5f * std::exp(-t / 0.03f));
    // Phase is summed step by step because the frequency changes; multiplying the current
    // frequency by the time would bend the pitch wrongly.
    phase += TwoPi * frequency / SampleRate;
    // The decay is a quarter of the length, so about 2% is left at the end for the fade to remove.
    sound.at(index) = std::exp(-t / (0.25f * seconds)) * static_cast<float>(std::sin(phase));
  }
  const int attack = SampleRate / 500;
  for (int index = 0; index < attack && index < sound.size(); ++index) {
    sound.at(index) *= static_cast<float>(index) / static_cast<float>(attack);
  }
  sound.fadeEnds(0.0f, 0.2f * seconds);
  sound.normalise(1.0f);
  return sound;
}

Sound musicBoxTine(float pitch, float seconds) {
  // The upper partials die much sooner than the first, so the bright start soon thins to almost a
  // pure tone.
  Sound tine = strike({{pitch, 1.0f, 0.9f},
                       {pitch * 2.0f, 0.25f, 0.35f},
                       {pitch * 3.01f, 0.06f, 0.15f},
                       {pitch * 5.43f, 0.12f, 0.05f},
                       {pitch * 8.9f, 0.06f, 0.02f}},
                      seconds, 0.001f);
  tine.normalise(1.0f);
  return tine;
}
