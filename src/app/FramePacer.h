#pragma once

#include <cstdint>

#include "app/FrameClock.h"
#include "platform/Window.h"

// Keeps the frames to the display: presents wait for its refresh (adaptive sync where the
// driver has it) unless the player asked for immediate presents. When the driver cannot wait,
// or says it does and then presents far quicker than the display refreshes (a virtual display,
// some drivers), the frame clock is capped at the display's refresh rate, 60 a second when the
// display does not say, so that an idle game does not draw as fast as the processor allows.
class FramePacer {
 public:
  // Passes in each stretch that is weighed against the refresh rate.
  static constexpr int32_t WatchedPasses = 30;
  // The refresh rate taken for a display that does not give its own, a second.
  static constexpr int32_t UnknownRefreshRate = 60;

  // Borrows the window and the clock it paces.
  FramePacer(platform::Window& window, FrameClock& clock) : window_(window), clock_(clock) {}

  // Sets the swap interval of a newly made window: none when intervalImmediate, else adaptive
  // sync, else plain sync; when the driver takes neither, caps the clock with one log line.
  void start(bool intervalImmediate);

  // Counts one pass of frameMs; a stretch of passes far quicker than the refresh under a sync
  // that was taken caps the clock from then on, with one log line.
  void watch(uint32_t frameMs);

  // True while the frame clock holds the frames to the refresh rate.
  bool capped() const { return capped_; }

 private:
  void cap(const char* reason);

  platform::Window& window_;
  FrameClock& clock_;
  bool watching_ = false;
  bool capped_ = false;
  int32_t watchedPasses_ = 0;
  int64_t watchedMs_ = 0;
};
