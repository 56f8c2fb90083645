#pragma once

#include <cstdint>
#include <vector>

#include "Synth.h"

// The pieces the music is made of: a stereo loop that voices are laid into on a beat grid,
// the pad and bass voices, and the room the mix is heard in.

// Two channels of one length. Everything laid in wraps round the end, so the loop is seamless
// by construction.
struct StereoLoop {
  explicit StereoLoop(int samples)
      : left(Sound::ofSamples(samples)), right(Sound::ofSamples(samples)) {}
  Sound left;
  Sound right;

  // Lays the mono voice in from the sample, at the gain, placed by pan (-1 left, 1 right)
  // with equal power.
  void place(const Sound& voice, int start, float gain, float pan);
  // Adds a wet copy of the loop as heard in a small wooden room (parallel damped combs and
  // all-passes, a little different in each ear). The room runs over the loop twice and keeps
  // the second pass, so its tail wraps into the start as it would when the loop repeats.
  void addRoom(float wet, float roomSize);
  // Scales both channels so the louder peaks at the level.
  void normalise(float peak);
};

// A MIDI note number (60 is middle C) as a frequency.
float midiFrequency(int note);
// A warm pad note: a soft saw-like spectrum (harmonics falling off above the brightness, 1 to
// 10), two voices a few cents apart, swelling in over attack and out over release seconds.
Sound padNote(float frequency, float seconds, float attack, float release, float brightness,
              float detuneCents);
// A round plucked bass note: harmonics that die faster the higher they are.
Sound bassNote(float frequency, float seconds);

// A scale as the semitone steps above its root, for picking melody notes.
struct Scale {
  int root;                // the MIDI note of the root
  std::vector<int> steps;  // semitones above the root within the octave, ascending
};
// The scale's notes from low to high (MIDI numbers), both ends included when they are in it.
std::vector<int> scaleNotes(const Scale& scale, int low, int high);
