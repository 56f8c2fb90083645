#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "FakeWindow.h"
#include "app/FrameClock.h"
#include "app/FrameRenderer.h"
#include "app/GameGraphics.h"
#include "app/GraphicsHolders.h"
#include "app/MainLoop.h"
#include "app/ScreenFade.h"
#include "app/WindowProcedure.h"
#include "core/DrawSettings.h"

// The high-resolution counter the loop's frame clock reads, 20 ms on at every reading. A loop
// that reads it more often than any test here needs is stuck: the test fails and a quit is
// posted to the window, so that run() returns instead of spinning until ctest gives up.
class BoundedCounter {
 public:
  // Readings a test may take; every pass of the loop takes one.
  static constexpr int32_t MostReadings = 10000;
  // The exit status of the quit posted to a stuck loop.
  static constexpr int32_t StuckStatus = 99;

  explicit BoundedCounter(FakeWindow& window) : window_(window) {}

  int64_t read() {
    if (++readings_ == MostReadings) {
      ADD_FAILURE() << "the main loop read the counter " << MostReadings << " times without ending";
      window_.postQuit(StuckStatus);
    }
    return ticks_ += 20000;
  }
  // The last reading, not moving the counter on.
  int64_t now() const { return ticks_; }

 private:
  FakeWindow& window_;
  int64_t ticks_ = 0;
  int32_t readings_ = 0;
};

// The main loop as a test drives it, over a fake window, with a clock that stops a stuck loop.
struct MainLoopRig {
  FakeWindow window;
  WindowProcedure procedure{window};
  BoundedCounter counter{window};
  FrameClock clock{[this] { return counter.read(); }, 1000000, [](int32_t) {}};
  const DrawSettings drawSettings;
  GraphicsHolders holders;
  GameGraphics graphics{window, drawSettings, holders};
  ScreenFade fade{[this] { return counter.now(); }, 1000000};
  FrameRenderer renderer{graphics.background(), fade, drawSettings, holders};
  MainLoop loop{window, procedure, clock, graphics, renderer};
};
