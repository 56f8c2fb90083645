#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/WindowGeometry.h"

// A black veil over the whole viewport that clears over a given time: the first frames of the
// game come up out of black.
class ScreenFade {
 public:
  // readCounter gives counter readings, counterFrequency ticks per second.
  ScreenFade(std::function<int64_t()> readCounter, int64_t counterFrequency);

  // Starts the fade; its time begins with the first frame that draws it.
  void start(int32_t durationMs);
  // Lays the veil over the viewport, fully black at the start and gone once the duration has
  // passed (the fade then ends and draws nothing more). Leaves lighting, depth writes, the
  // depth test and 2D texturing on and blending off.
  void draw(const platform::Viewport& viewport);
  // True from start until the duration has passed.
  bool active() const { return active_; }

 private:
  std::function<int64_t()> readCounter_;
  int64_t counterFrequency_;
  int32_t durationMs_ = 0;
  std::optional<int64_t> startReading_;  // counter ticks; none until the first draw
  bool active_ = false;
};
