// The three music loops, composed here note by note from fixed seeds:
// - ambient0, the menus: a music-box waltz in F major at 80 beats a minute over warm pads,
//   a plucked bass and the soft tick-tock of a clock; 32 bars, the eight-chord round twice,
//   the second time with a higher answering line.
// - ambient1, play: D dorian at 60 a minute, slow pads that change every two bars, a low bell
//   every other bar, a few high tines and a quiet escapement ticking the beat; 16 bars.
// - timeMode, the Time challenge: A harmonic minor at 132 a minute, a driving eighth-note
//   bass, a bell arpeggio, ticks on every eighth, steam puffs on the off-beats and a low
//   knock on the strong ones; 36 bars, the second half darker and busier.
// Every voice is laid in with wrap-round, and the room runs over the loop twice, so each
// loop's end runs into its start without a seam.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Catalogue.h"
#include "Music.h"
#include "SoundFiles.h"
#include "SynthVoices.h"

namespace {

struct Chord {
  std::vector<int> pad;  // MIDI notes of the pad voicing
  int bass;              // MIDI note of the bass
};

// The grid a track is laid on: samples per beat, beats per bar, bars per chord.
struct Grid {
  int beat;
  int beatsPerBar;
  int barsPerChord;
  int bar() const { return beat * beatsPerBar; }
  int chord() const { return bar() * barsPerChord; }
};

// Sustained pads, one chord after another, each overlapping the next by a beat.
void layPads(StereoLoop& loop, const Grid& grid, const std::vector<Chord>& chords, int passes,
             float gain, float brightness) {
  const float seconds = static_cast<float>(grid.chord() + grid.beat) / SampleRate;
  for (int pass = 0; pass < passes; ++pass) {
    for (std::size_t index = 0; index < chords.size(); ++index) {
      const int start =
          grid.chord() * (pass * static_cast<int>(chords.size()) + static_cast<int>(index));
      const std::vector<int>& notes = chords[index].pad;
      for (std::size_t voice = 0; voice < notes.size(); ++voice) {
        const float pan =
            -0.6f + 1.2f * static_cast<float>(voice) /
                        static_cast<float>(std::max<std::size_t>(1, notes.size() - 1));
        loop.place(padNote(midiFrequency(notes[voice]), seconds, 0.4f * seconds, 0.45f * seconds,
                           brightness, 4.0f),
                   start, gain, pan);
      }
    }
  }
}

// A melody note: when (in slots from the loop's start), which MIDI note and how loud.
struct MelodyNote {
  int slot;
  int note;
  float gain;
};

// A line over the chords, one slot per subdivision of the beat. Strong beats take the chord
// tone nearest the last note; the other slots, when they sound at all, step by one or two
// notes of the scale. Every phrase's last bar rests after its first note, so the line
// breathes.
std::vector<MelodyNote> composeLine(const Grid& grid, const std::vector<Chord>& chords, int passes,
                                    const std::vector<int>& notes, int slotsPerBeat, float density,
                                    int phraseBars, uint32_t seed) {
  std::vector<MelodyNote> line;
  NoiseSequence random(seed);
  const int slotsPerBar = slotsPerBeat * grid.beatsPerBar;
  const int bars = grid.barsPerChord * static_cast<int>(chords.size()) * passes;
  std::size_t position = notes.size() / 2;
  for (int bar = 0; bar < bars; ++bar) {
    const Chord& chord = chords[static_cast<std::size_t>(bar / grid.barsPerChord) % chords.size()];
    const bool phraseEnd = bar % phraseBars == phraseBars - 1;
    for (int slot = 0; slot < slotsPerBar; ++slot) {
      const bool downbeat = slot == 0;
      const bool onBeat = slot % slotsPerBeat == 0;
      if (phraseEnd && !downbeat) {
        continue;
      }
      const float chance = downbeat ? 0.95f : (onBeat ? density : 0.6f * density);
      if (random.next() >= chance) {
        continue;
      }
      if (onBeat) {
        // The nearest note of the scale that is a chord tone (in any octave).
        std::size_t best = position;
        int bestDistance = 1000;
        for (std::size_t candidate = 0; candidate < notes.size(); ++candidate) {
          const bool chordTone = std::any_of(chord.pad.begin(), chord.pad.end(), [&](int tone) {
            return (notes[candidate] - tone) % 12 == 0;
          });
          const int distance = std::abs(static_cast<int>(candidate) - static_cast<int>(position)) +
                               (random.next() < 0.3f ? 1 : 0);
          if (chordTone && distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
          }
        }
        position = best;
      } else {
        const int step = random.next() < 0.7f ? 1 : 2;
        // Lean back toward the middle of the range, so the line never sticks at an end.
        const bool up = random.next() < (position < notes.size() / 2 ? 0.65f : 0.35f);
        const int moved = static_cast<int>(position) + (up ? step : -step);
        position =
            static_cast<std::size_t>(std::clamp(moved, 0, static_cast<int>(notes.size()) - 1));
      }
      const float gain = downbeat ? 1.0f : (onBeat ? 0.8f : 0.65f);
      line.push_back(
          {bar * slotsPerBar + slot, notes[position], gain * random.between(0.85f, 1.0f)});
    }
  }
  return line;
}

// The clock's escapement: a tick and a lower tock, alternately, on every step.
void layTicks(StereoLoop& loop, int step, float gain, float pan, uint32_t seed) {
  const Sound tick = brassClick(3100.0f, 0.005f, seed);
  const Sound tock = brassClick(2300.0f, 0.006f, seed + 1u);
  Sound tickSoft = tick;
  filter(tickSoft, FilterKind::LowPass, 5000.0f, 0.7f);
  Sound tockSoft = tock;
  filter(tockSoft, FilterKind::LowPass, 4000.0f, 0.7f);
  for (int start = 0, count = 0; start < loop.left.size(); start += step, ++count) {
    loop.place(count % 2 == 0 ? tickSoft : tockSoft, start, gain, pan);
  }
}

std::vector<uint8_t> finish(StereoLoop& loop, float wet, float roomSize) {
  loop.normalise(0.5f);
  loop.addRoom(wet, roomSize);
  loop.normalise(0.7f);
  return encodeOgg(loop.left, loop.right, 0.4f);
}

std::vector<uint8_t> menuWaltz() {
  // A beat of three quarters of a second: 80 a minute in three-four time.
  const Grid grid{16538, 3, 2};
  const std::vector<Chord> chords = {{{53, 60, 64, 69}, 41}, {{57, 60, 64, 67}, 45},
                                     {{58, 62, 65, 69}, 46}, {{57, 60, 65, 69}, 45},
                                     {{50, 57, 60, 65}, 38}, {{55, 58, 62, 65}, 43},
                                     {{58, 62, 65, 72}, 46}, {{55, 60, 65, 70}, 48}};
  constexpr int Passes = 2;
  StereoLoop loop(grid.chord() * static_cast<int>(chords.size()) * Passes);
  layPads(loop, grid, chords, Passes, 0.22f, 3.5f);

  // The bass: the root on each bar's first beat, its fifth on the third beat of the second.
  for (int bar = 0; bar < static_cast<int>(chords.size()) * grid.barsPerChord * Passes; ++bar) {
    const Chord& chord = chords[static_cast<std::size_t>(bar / grid.barsPerChord) % chords.size()];
    loop.place(bassNote(midiFrequency(chord.bass), 2.0f), bar * grid.bar(), 0.5f, 0.0f);
    if (bar % 2 == 1) {
      loop.place(bassNote(midiFrequency(chord.bass + 7), 1.0f), bar * grid.bar() + 2 * grid.beat,
                 0.3f, 0.0f);
    }
  }

  const Scale fMajor{65, {0, 2, 4, 5, 7, 9, 11}};
  const std::vector<int> melodyNotes = scaleNotes(fMajor, 72, 89);
  const int slot = grid.beat / 2;
  for (const MelodyNote& note : composeLine(grid, chords, Passes, melodyNotes, 2, 0.45f, 4, 341u)) {
    loop.place(musicBoxTine(midiFrequency(note.note), 1.6f), note.slot * slot, 0.32f * note.gain,
               0.25f);
  }
  // The second round answers an octave up, sparser, from the other side.
  const std::vector<int> answerNotes = scaleNotes(fMajor, 84, 96);
  const int half = grid.chord() * static_cast<int>(chords.size());
  for (const MelodyNote& note : composeLine(grid, chords, 1, answerNotes, 1, 0.3f, 4, 342u)) {
    loop.place(musicBoxTine(midiFrequency(note.note), 1.2f), half + note.slot * grid.beat,
               0.16f * note.gain, -0.4f);
  }
  layTicks(loop, grid.beat, 0.05f, -0.2f, 343u);
  return finish(loop, 0.5f, 0.8f);
}

std::vector<uint8_t> playAmbience() {
  // One beat a second, four to the bar.
  const Grid grid{22050, 4, 2};
  const std::vector<Chord> chords = {{{50, 57, 60, 64, 65}, 38}, {{55, 59, 62, 64}, 43},
                                     {{53, 57, 60, 64}, 41},     {{48, 55, 62, 64}, 36},
                                     {{50, 57, 60, 64, 65}, 38}, {{55, 59, 62, 64}, 43},
                                     {{57, 60, 64, 67}, 45},     {{48, 55, 62, 64}, 36}};
  constexpr int Passes = 1;
  StereoLoop loop(grid.chord() * static_cast<int>(chords.size()) * Passes);
  layPads(loop, grid, chords, Passes, 0.2f, 2.5f);

  for (std::size_t index = 0; index < chords.size(); ++index) {
    const int start = static_cast<int>(index) * grid.chord();
    loop.place(bassNote(midiFrequency(chords[index].bass), 3.5f), start, 0.45f, 0.0f);
    loop.place(bassNote(midiFrequency(chords[index].bass), 3.0f), start + grid.bar(), 0.3f, 0.0f);
    // The low bell marks each chord, on its root two octaves up.
    loop.place(tubularBell(midiFrequency(chords[index].bass + 24), 3.0f, 0.5f), start, 0.16f,
               -0.3f);
  }
  const Scale dDorian{62, {0, 2, 3, 5, 7, 9, 10}};
  for (const MelodyNote& note :
       composeLine(grid, chords, Passes, scaleNotes(dDorian, 74, 86), 1, 0.18f, 4, 351u)) {
    loop.place(musicBoxTine(midiFrequency(note.note), 2.0f), note.slot * grid.beat,
               0.14f * note.gain, 0.35f);
  }
  layTicks(loop, grid.beat, 0.035f, 0.1f, 352u);
  return finish(loop, 0.55f, 0.9f);
}

std::vector<uint8_t> timeChallenge() {
  // 132 beats a minute, four to the bar.
  const Grid grid{10022, 4, 2};
  const std::vector<Chord> first = {
      {{57, 60, 64}, 45}, {{53, 57, 60}, 41}, {{50, 53, 57}, 38}, {{52, 56, 59}, 40}};
  const std::vector<Chord> second = {
      {{57, 60, 64}, 45}, {{56, 59, 62, 65}, 44}, {{53, 57, 60}, 41}, {{52, 56, 59, 62}, 40}};
  std::vector<Chord> chords;
  for (int round = 0; round < 2; ++round) {
    chords.insert(chords.end(), first.begin(), first.end());
  }
  for (int round = 0; round < 2; ++round) {
    chords.insert(chords.end(), second.begin(), second.end());
  }
  // The last chord is the dominant held a further bar, so the loop leans back into its start.
  chords.push_back({{52, 56, 59, 62}, 40});
  const int bars = static_cast<int>(chords.size()) * grid.barsPerChord;
  StereoLoop loop(grid.bar() * bars);
  layPads(loop, grid, chords, 1, 0.12f, 2.0f);

  const int eighth = grid.beat / 2;
  const int eighths = loop.left.size() / eighth;
  for (int index = 0; index < eighths; ++index) {
    const Chord& chord =
        chords[static_cast<std::size_t>(index / (grid.chord() / eighth)) % chords.size()];
    // The bass drives: root, root, octave, root, with the fifth before each bar's end.
    const int position = index % 8;
    const int note =
        position == 2 ? chord.bass + 12 : (position == 7 ? chord.bass + 7 : chord.bass);
    loop.place(bassNote(midiFrequency(note), 0.4f), index * eighth, position == 0 ? 0.55f : 0.4f,
               0.0f);
    // The bell climbs through the chord and back.
    const std::size_t tone =
        static_cast<std::size_t>(position < 4 ? position : 8 - position) % chord.pad.size();
    const bool darker = index >= eighths / 2;
    loop.place(tubularBell(midiFrequency(chord.pad[tone] + 12 + (position == 4 ? 12 : 0)), 0.6f,
                           darker ? 0.6f : 0.9f),
               index * eighth, (position % 2 == 0 ? 0.16f : 0.1f),
               position % 2 == 0 ? 0.4f : -0.4f);
  }
  // Percussion: a low knock on the strong beats, a puff of steam on the off-beats.
  for (int beat = 0; beat * grid.beat < loop.left.size(); ++beat) {
    const int start = beat * grid.beat;
    if (beat % 2 == 0) {
      loop.place(thump(55.0f, 0.25f), start, 0.45f, 0.0f);
      loop.place(woodKnock(140.0f, 0.08f, 361u), start, 0.15f, 0.0f);
    } else {
      Sound puff = bandNoise(0.12f, 3500.0f, 2500.0f, 1.2f, 362u + static_cast<uint32_t>(beat % 4));
      shapeStrike(puff, 0.003f, 0.035f);
      loop.place(puff, start, 0.35f, 0.15f);
    }
  }
  layTicks(loop, eighth, 0.09f, -0.3f, 363u);
  // The second half ticks twice as fast: the clock is running out.
  for (int start = loop.left.size() / 2 + eighth / 2; start < loop.left.size(); start += eighth) {
    loop.place(brassClick(4200.0f, 0.003f, 364u), start, 0.05f, 0.3f);
  }
  return finish(loop, 0.3f, 0.6f);
}

}  // namespace

void addMusic(Catalogue& catalogue) {
  catalogue.addFile("data/sounds/ambient0.ogg", menuWaltz);
  catalogue.addFile("data/sounds/ambient1.ogg", playAmbience);
  catalogue.addFile("data/sounds/timeMode.ogg", timeChallenge);
}
