#pragma once

#include <cstdint>
#include <functional>

// The main loop's frame time: the milliseconds since the previous pass, at most 500 so one
// long pass (a dragged window, a breakpoint) does not throw the game forward, and at least
// about 5, sleeping away the rest of a pass that was quicker. A capped clock holds each pass
// to its share of a second instead, for a window whose presents do not wait for the display.
class FrameClock {
 public:
  static constexpr int32_t LongestFrameMs = 500;
  static constexpr int32_t ShortestFrameMs = 5;

  // readCounter gives counter readings, counterFrequency ticks per second, and sleepMs
  // suspends the program for a number of milliseconds.
  FrameClock(std::function<int64_t()> readCounter, int64_t counterFrequency,
             std::function<void(int32_t)> sleepMs);

  // Holds the passes to at most framesPerSecond a second from the next measure on; 0 (or
  // less) goes back to the 5 ms floor.
  void capFrames(int32_t framesPerSecond);

  // Takes the counter reading that the next pass is measured from.
  void restart();

  // The frame time of this pass, in ms. A pass above 500 ms counts as 500. One shorter than
  // the floor (5 ms, or the cap's share of a second) sleeps the rest, rounded up to whole ms,
  // and is measured again from the same previous reading, without a further check. The last
  // reading becomes the previous one.
  uint32_t measure();

 private:
  std::function<int64_t()> readCounter_;
  int64_t counterFrequency_;
  std::function<void(int32_t)> sleepMs_;
  int64_t previousReading_ = 0;                                // counter ticks
  int64_t shortestFrameUs_ = ShortestFrameMs * int64_t{1000};  // microseconds
};
