#pragma once

#include <cstdint>
#include <optional>

#include "game/HudAwardTracking.h"
#include "puzzle/PuzzleHost.h"

class Interface3D;
class Material;
class Mesh;
class UIWidgetIris;
struct HudWidgets;
struct InterfaceServices;

// The in-game display: the frame of shafts and wheels that comes in for the game mode with the
// Inventor counters and award wheels or the challenge clock, and the quit frame with its tune
// indicators. It is the puzzle's host: it counts the moves and the time, runs the challenge
// clock, pulses the tune indicators, tracks the Inventor awards of the run, rolls back for a
// restart and owns the iris over the scene. A frame of the puzzle's is a frame of the whole
// interface, which owns the display.
class InGameDisplay : public PuzzleHost {
 public:
  // Borrows the display's widgets, the iris, the interface's services and the interface that
  // owns it, whose level is the one played and whose update is the display's frame.
  InGameDisplay(HudWidgets& widgets, UIWidgetIris& iris, const InterfaceServices& services,
                Interface3D& owner)
      : widgets_(widgets), iris_(iris), services_(services), owner_(owner) {}

  // Brought in for the game mode, or taken out.
  void show();
  void hide();
  // The counters, award wheels and thresholds back at the start for the level played; a time
  // notice paused with the last puzzle is stopped.
  void resetCounters();
  // The loaded puzzle's row of tune indicators, centred on the quit frame, and its Preview
  // button, none without a puzzle; and in Inventor mode the Undo and Hint buttons.
  void setupTuneIndicators();
  // Pulses one indicator; nothing for an index outside the row.
  void lightTuneIndicator(int32_t index);
  // Shows each note of the loaded puzzle's tunes on its indicator (dark, lit or wrong, as the
  // puzzle says: the preview's notes while it plays, else the player's); an indicator whose note
  // has just been played or gone wrong pulses.
  void showTuneNotes();
  // The clock and counters of the game mode, preset before a (re)start.
  void presetForMode();
  // The Time challenge allows that many seconds from now on: the clock's hand turns once round
  // for them and the puzzle in play fails when the clock shows them. Nothing in the other
  // modes, whose clock counts moves against their own limit.
  void setTimeLimit(int32_t seconds);
  // Inventor award tracking, once a frame: an award lost turns its wheel and rings its notice;
  // after an undo or a hint both wheels turn past bronze, as the helped win earns neither.
  void trackAwards();
  // Restart: the counters or the clock roll back; settled once they are there (in Inventor
  // mode no sooner than 600 ms after the press); then they get their motions back.
  void rewind();
  bool rewindSettled() const;
  void restoreCounting();
  // What the run has kept of the level's awards so far.
  const HudAwardTracking& awardTracking() const { return awardTracking_; }

  // PuzzleHost: what the loaded puzzle reports and asks for.
  void onMove() override;
  void pause() override;
  int32_t moveCount() const override;
  float clockSeconds() const override;
  void showNote(int32_t /*soundId*/) override { showTuneNotes(); }
  void closeIris() override;
  bool irisClosing() const override;
  bool irisShut() const override;
  // After a load: the counters reset, the tune indicators set up and the level card shown.
  void reset() override;
  // Play starts: the counters and the clock run, the iris opens, a paused notice goes on.
  void unpause() override;
  // The interface's update, and the tune's notes shown as they stand.
  void advance(int32_t elapsedMs) override;

 private:
  // What the display swaps in from the asset library, looked up on first use so that a name
  // missing from it is reported once; null for each one missing.
  struct SwappedContent {
    Mesh* hudQuit = nullptr;
    Mesh* hudPreview = nullptr;
    Mesh* hudQuitHelp = nullptr;
    Mesh* hudPreviewHelp = nullptr;
    Material* clockTime = nullptr;
    Material* clockMoves = nullptr;
  };
  const SwappedContent& swappedContent();

  HudWidgets& widgets_;
  UIWidgetIris& iris_;
  const InterfaceServices& services_;
  Interface3D& owner_;
  HudAwardTracking awardTracking_;
  int32_t tuneIndicatorCount_ = 0;
  // The time notice was playing when play paused, and is resumed with it.
  bool timeNoticePaused_ = false;
  std::optional<SwappedContent> swappedContent_;
};
