#include "app/FramePacer.h"

#include "core/Log.h"

namespace {

int32_t refreshRateOf(const platform::Window& window) {
  const int32_t rate = window.refreshRate();
  return rate > 0 ? rate : FramePacer::UnknownRefreshRate;
}

}  // namespace

void FramePacer::start(bool intervalImmediate) {
  watching_ = false;
  capped_ = false;
  watchedPasses_ = 0;
  watchedMs_ = 0;
  clock_.capFrames(0);
  if (intervalImmediate) {
    window_.setSwapInterval(0);
    return;
  }
  if (window_.setSwapInterval(-1) || window_.setSwapInterval(1)) {
    watching_ = true;
    return;
  }
  cap("the driver offers no vertical sync");
}

void FramePacer::watch(uint32_t frameMs) {
  if (!watching_) {
    return;
  }
  ++watchedPasses_;
  watchedMs_ += frameMs;
  if (watchedPasses_ < WatchedPasses) {
    return;
  }
  // A sync that holds takes a whole refresh for each pass; one that does not hold lets the
  // passes run at the clock's 5 ms floor. Half a refresh on average tells them apart even when
  // the frames are slow to draw now and then.
  const int64_t refreshMs = 1000 / refreshRateOf(window_);
  if (watchedMs_ * 2 < watchedPasses_ * refreshMs) {
    watching_ = false;
    cap("the display does not wait for vertical sync");
    return;
  }
  watchedPasses_ = 0;
  watchedMs_ = 0;
}

void FramePacer::cap(const char* reason) {
  const int32_t rate = refreshRateOf(window_);
  clock_.capFrames(rate);
  capped_ = true;
  logInfo("Frames capped at %d a second: %s.\n", rate, reason);
}
