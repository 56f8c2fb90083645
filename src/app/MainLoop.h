#pragma once

#include <cstdint>

#include "app/FrameClock.h"
#include "app/WindowProcedure.h"
#include "platform/Window.h"

// The main loop: one pass per frame re-creates the window when the options asked for it,
// measures the frame time, draws, takes the window's messages and presents the frame, until a
// quit message arrives.
class MainLoop {
 public:
  // Borrows the window, the procedure its messages go to and the frame clock.
  MainLoop(platform::Window& window, WindowProcedure& procedure, FrameClock& clock)
      : window_(window), procedure_(procedure), clock_(clock) {}

  // Runs passes from now until a quit message is taken; its exit status.
  int32_t run();

  // One pass; false when it took a quit message, whose status exitStatus() then gives.
  bool runPass();

  // The status of the quit message the loop ended on; 0 before.
  int32_t exitStatus() const { return exitStatus_; }
  // The frame time of the last pass, ms.
  uint32_t frameTimeMs() const { return frameTimeMs_; }

 private:
  void recreateWindow();
  void renderFrame();
  // Hands every waiting message to the window procedure; false at a quit message.
  bool takeMessages();

  platform::Window& window_;
  WindowProcedure& procedure_;
  FrameClock& clock_;
  uint32_t frameTimeMs_ = 0;
  int32_t exitStatus_ = 0;
};
