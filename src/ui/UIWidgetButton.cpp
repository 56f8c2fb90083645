/*
 * Runs a button's press as a small state machine driven from two sides. A click in onMouse starts
 * the push, and update then moves the state from pushing to releasing to released, copying the
 * playing animation's transform on the way. The button stays released until reset() makes it idle
 * again. The press clock that update advances is what timedEvent compares with its delays.
 */
#include "ui/UIWidgetButton.h"

#include <algorithm>
#include <limits>

#include "assets/Animation.h"
#include "audio/SoundManager.h"
#include "core/Log.h"
#include "platform/WindowMessages.h"
#include "ui/WidgetContext.h"

void UIWidgetButton::update(int32_t elapsedMs, bool hold) {
  // Advanced before the hidden and hold check, so once started the clock runs on while the
  // animations stand still.
  if (pressClockMs_ >= 0) {
    // A button left released for weeks keeps its clock at the largest value, not a wrapped one.
    const int64_t grown = static_cast<int64_t>(pressClockMs_) + elapsedMs;
    pressClockMs_ = static_cast<int32_t>(
        std::min<int64_t>(std::max<int64_t>(grown, 0), std::numeric_limits<int32_t>::max()));
  }
  if (hidden() || hold) {
    return;
  }
  if (getState() == Pushing) {
    // The clock counts from the end of the push.
    pressClockMs_ = 0;
    // The update that ends the push leaves the clock at 0 and rewinds the release, which first
    // moves in the next update.
    if (push_ == nullptr || push_->update(elapsedMs)) {
      if (release_ != nullptr) {
        release_->reset();
      }
      setState(Releasing);
    }
    if (push_ != nullptr) {
      transform() = push_->transform();
    }
  } else if (getState() == Releasing) {
    if (release_ == nullptr || release_->update(elapsedMs)) {
      if (push_ != nullptr) {
        push_->reset();
      }
      setState(Released);
    }
    if (release_ != nullptr) {
      transform() = release_->transform();
    }
  }
}

float UIWidgetButton::hitTest(const WidgetRay& ray, float nearest, UIWidget*& hit,
                              TexCoord* /*texCoord*/) {
  if (hidden()) {
    return nearest;
  }
  // Undoes the placement here and the button's own transform in testOwnMesh, the reverse of the
  // order in which draw applies them.
  Matrix4 toPlacement;
  if (!inverse(placement_.matrix(), toPlacement)) {
    toPlacement = identity();
  }
  const WidgetRay local{transformPoint(toPlacement, ray.origin),
                        transformDirection(toPlacement, ray.direction)};
  return testOwnMesh(local, transform().matrix(), nearest, hit, nullptr);
}

bool UIWidgetButton::onMouse(uint32_t message, uint64_t /*wParam*/, int64_t /*lParam*/) {
  if (hidden() || message != platform::WM_LBUTTONDOWN) {
    return false;
  }
  // Rewinding lets a click during a running push start it over. The fired flags are left alone;
  // reset() clears them.
  if (push_ != nullptr) {
    push_->reset();
  }
  setState(Pushing);
  takeFocus();
  if (context() != nullptr && context()->sounds != nullptr) {
    context()->sounds->playButtonPress();
  }
  return false;
}

void UIWidgetButton::reset() {
  if (push_ != nullptr) {
    push_->reset();
  }
  if (release_ != nullptr) {
    release_->reset();
  }
  setState(Idle);
  pressClockMs_ = -1;
  fired_ = {};
}

bool UIWidgetButton::eventInRange(int32_t eventId) const {
  if (eventId >= 0 && eventId < EventCount) {
    return true;
  }
  logError("ERROR: eventId out of range in UIWidgetButton::timedEvent\n");
  return false;
}

bool UIWidgetButton::timedEvent(int32_t eventId, int32_t delayMs) {
  if (!eventInRange(eventId)) {
    return false;
  }
  // With a delay of 100 and updates of 16 ms, a clock of 96 gives false, 112 gives true, and later
  // calls give false until reset().
  bool& fired = fired_[static_cast<std::size_t>(eventId)];
  // A stopped clock (-1) has no events due, whatever the delay.
  if (fired || pressClockMs_ < 0 || pressClockMs_ < delayMs) {
    return false;
  }
  fired = true;
  return true;
}

bool UIWidgetButton::hasFired(int32_t eventId) const {
  return eventInRange(eventId) && fired_[static_cast<std::size_t>(eventId)];
}
