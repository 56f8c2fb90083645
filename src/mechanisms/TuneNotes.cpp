#include "mechanisms/TuneNotes.h"

#include <algorithm>
#include <cstdlib>

#include "mechanisms/FinishCondition.h"
#include "mechanisms/GadgetChime.h"

namespace {

/* The intervals run newest first: intervals[0] is the time after the last note, intervals[k]
   the gap before the k-th note counted back from the last. In the order of play, note j of n
   (from 0) follows the gap intervals[n - j], and the strike before the first note lies at
   least the rest of the window back. */
int32_t gapBefore(const ConditionPlayTune& condition, int32_t note) {
  return condition.intervals[condition.intervals.size() - static_cast<std::size_t>(note)];
}

// The quiet the tune goal wants before its first note, milliseconds: the rest of its window.
int64_t quietBefore(const ConditionPlayTune& condition) {
  int64_t tune = 0;
  for (const int32_t interval : condition.intervals) {
    tune += interval;
  }
  return condition.windowSize - tune;
}

// The most notes, from the first, that the chime's strikes played in time, leaving out the
// newest `skipped` strikes: the last of the strikes counted is the last of those notes.
int32_t playedRun(const ConditionPlayTune& condition, int32_t skipped) {
  const GadgetChime& chime = *condition.chime;
  const auto count = static_cast<int32_t>(condition.intervals.size());
  for (int32_t run = count; run > 0; --run) {
    bool inTime = chime.history(skipped + run) >= quietBefore(condition) - condition.timeError;
    for (int32_t back = 1; inTime && back < run; ++back) {
      const int32_t gap = chime.history(skipped + back);
      inTime = std::abs(gap - gapBefore(condition, run - back)) <= condition.timeError;
    }
    if (inTime) {
      return run;
    }
  }
  return 0;
}

// The time by which the next thing is due after the run's last note: the next note's gap, or
// after the whole tune the time it wants after its last note.
int32_t dueAfter(const ConditionPlayTune& condition, int32_t run) {
  const auto count = static_cast<int32_t>(condition.intervals.size());
  return (run < count ? gapBefore(condition, run) : condition.intervals[0]) + condition.timeError;
}

}  // namespace

std::vector<TuneNote> tuneNotes(const ConditionPlayTune& condition) {
  std::vector<TuneNote> notes(condition.intervals.size(), TuneNote::Waiting);
  if (condition.chime == nullptr || notes.empty()) {
    return notes;
  }
  const auto count = static_cast<int32_t>(notes.size());
  const int32_t since = condition.chime->history(0);
  auto mark = [&](int32_t played, int32_t wrong) {
    std::fill_n(notes.begin(), played, TuneNote::Played);
    if (wrong >= 0 && wrong < count) {
      notes[static_cast<std::size_t>(wrong)] = TuneNote::Wrong;
    }
  };
  const int32_t run = playedRun(condition, 0);
  if (run > 0) {
    const int32_t due = dueAfter(condition, run);
    if (since <= due) {
      mark(run, -1);
    } else if (run < count && since - due < WrongNoteShownMs) {
      mark(run, run);
    }
    return notes;
  }
  // The newest strike fits no run: it came out of time for the note after the run before it.
  if (since < WrongNoteShownMs) {
    const int32_t before = playedRun(condition, 1);
    if (before < count) {
      mark(before, before);
    }
  }
  return notes;
}
