#pragma once

#include <cstdint>

#include "platform/Clock.h"

// What a puzzle in play needs from the game flow around it: the in-game display's move
// counter, clock and tune display, and the iris over the scene. The game's interface
// supplies it; without one the puzzle still plays, and nothing is counted or closed. The
// puzzle flow also resets it after a load, lets it run when play starts and moves it on every
// frame.
class PuzzleHost {
 public:
  PuzzleHost() = default;
  PuzzleHost(const PuzzleHost&) = delete;
  PuzzleHost& operator=(const PuzzleHost&) = delete;
  virtual ~PuzzleHost() = default;

  // A click moved at least one tile for good: counts the move.
  virtual void onMove() = 0;
  // The puzzle is solved: the clock stops.
  virtual void pause() = 0;
  // The moves counted since the puzzle started.
  virtual int32_t moveCount() const = 0;
  // The time the clock shows, seconds.
  virtual float clockSeconds() const = 0;
  // A chime sounded its puzzle sound: the tune display marks that note.
  virtual void showNote(int32_t soundId) = 0;

  // Starts closing the iris; nothing when it is already closing or shut.
  virtual void closeIris() = 0;
  // True once the iris has been asked to close, until it opens again.
  virtual bool irisClosing() const = 0;
  // True while the iris is fully shut.
  virtual bool irisShut() const = 0;

  // A puzzle has been loaded: the move and time counters go back to 0; the clock keeps the
  // start the level set, and everything stays stopped.
  virtual void reset() = 0;
  // Play starts: the time counter and the clock run and the iris opens.
  virtual void unpause() = 0;
  // One frame of the display: the running counters and the iris move on by the milliseconds.
  virtual void advance(int32_t elapsedMs) = 0;

  // The system tick count, milliseconds: what the no-touch goal measures the time since the
  // last click with. A host that runs the game faster or slower than real time gives its own.
  virtual uint32_t tickCount() const { return platform::tickCount(); }
};
