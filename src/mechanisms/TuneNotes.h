#pragma once

#include <cstdint>
#include <vector>

class ConditionPlayTune;

// What the tune display shows for one note of a tune goal.
enum class TuneNote : uint8_t {
  Waiting,  // not played yet
  Played,   // struck in time
  Wrong,    // struck out of time, or not struck when it was due
};

// How long a wrong note stays marked after it went wrong, milliseconds.
inline constexpr int32_t WrongNoteShownMs = 1500;

// The tune goal's notes in the order they are played, first the one after the quiet spell, as
// the chime's recorded strikes have played them so far: the notes its latest strikes played in
// time are Played. When the latest strike came out of time, or the next note is overdue, the
// note that went wrong is Wrong for WrongNoteShownMs after it, with the notes before it Played;
// then they all wait again. A tune without its chime waits whole.
std::vector<TuneNote> tuneNotes(const ConditionPlayTune& condition);
