// The tune preview: the puzzle plays its tune goals' notes on their chimes, oldest note
// first, while the engines spin down and the other sounds are hushed.
#include <algorithm>
#include <cstdint>

#include "audio/SoundManager.h"
#include "mechanisms/GadgetChime.h"
#include "puzzle/Puzzle.h"

namespace {

// The silence before the first note and after the preview's tune, milliseconds.
constexpr int32_t PreviewLeadMs = 750;
constexpr int32_t PreviewTailMs = 1500;
// How long the other sounds take to hush and to come back, milliseconds.
constexpr int32_t PreviewHushMs = 750;

}  // namespace

void Puzzle::toggleTunePreview() {
  if (play_.tunePreviewTimeMs != -1) {
    play_.tunePreviewTimeMs = -1;
    if (SoundManager* sounds = soundManager_) {
      sounds->hushAudio(1.0f, PreviewHushMs);
    }
    return;
  }
  if (hasPlayTune_) {
    play_.tunePreviewTimeMs = 0;
    if (SoundManager* sounds = soundManager_) {
      sounds->hushAudio(0.0f, PreviewHushMs);
    }
  }
}

/* A note sounds on the frame in which the preview clock passes the note's place counted back
   from the end of the longest tune, so every tune ends together and the notes come in the
   order a player strikes them. The preview strikes without recording, so it cannot solve a
   tune goal for the player. */
void Puzzle::stepTunePreview(int32_t elapsedMs) {
  if (play_.tuneLengthMs == -1) {
    for (const std::unique_ptr<FinishCondition>& condition : conditions_) {
      if (condition->getType() == ConditionType::PlayTune) {
        play_.tuneLengthMs = std::max(play_.tuneLengthMs,
                                      static_cast<const ConditionPlayTune&>(*condition).windowSize);
      }
    }
  }
  const int32_t frameStart = play_.tunePreviewTimeMs - PreviewLeadMs;
  for (const std::unique_ptr<FinishCondition>& condition : conditions_) {
    if (condition->getType() != ConditionType::PlayTune) {
      continue;
    }
    const auto& tune = static_cast<const ConditionPlayTune&>(*condition);
    int64_t noteTime = play_.tuneLengthMs;
    for (const int32_t interval : tune.intervals) {
      noteTime -= interval;
      if (tune.chime && frameStart <= noteTime && noteTime < int64_t{frameStart} + elapsedMs) {
        tune.chime->strike(false);
      }
    }
  }
  play_.tunePreviewTimeMs += elapsedMs;
  if (play_.tunePreviewTimeMs > int64_t{play_.tuneLengthMs} + PreviewTailMs) {
    play_.tunePreviewTimeMs = -1;
    if (SoundManager* sounds = soundManager_) {
      sounds->hushAudio(1.0f, PreviewHushMs);
    }
  }
}

std::vector<TuneNote> Puzzle::tuneNotesShown() const {
  int32_t length = 0;
  for (const std::unique_ptr<FinishCondition>& condition : conditions_) {
    if (condition->getType() == ConditionType::PlayTune) {
      length = std::max(length, static_cast<const ConditionPlayTune&>(*condition).windowSize);
    }
  }
  std::vector<TuneNote> shown;
  for (const std::unique_ptr<FinishCondition>& condition : conditions_) {
    if (condition->getType() != ConditionType::PlayTune) {
      continue;
    }
    const auto& tune = static_cast<const ConditionPlayTune&>(*condition);
    // The goals held when the puzzle was solved, so its tunes were played, whatever the
    // machine strikes after.
    if (solved_) {
      shown.insert(shown.end(), tune.intervals.size(), TuneNote::Played);
      continue;
    }
    if (play_.tunePreviewTimeMs == -1) {
      const std::vector<TuneNote> notes = tuneNotes(tune);
      shown.insert(shown.end(), notes.begin(), notes.end());
      continue;
    }
    // The preview sounds a note once its clock has passed the note's place (stepTunePreview).
    std::vector<TuneNote> notes(tune.intervals.size(), TuneNote::Waiting);
    int64_t noteTime = length;
    for (std::size_t back = 0; back < tune.intervals.size(); ++back) {
      noteTime -= tune.intervals[back];
      if (int64_t{play_.tunePreviewTimeMs} - PreviewLeadMs > noteTime) {
        notes[notes.size() - 1 - back] = TuneNote::Played;
      }
    }
    shown.insert(shown.end(), notes.begin(), notes.end());
  }
  return shown;
}
