#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/Window.h"

// A window with no window system behind it: messages are queued by the test, and what the
// game asks of the window is recorded.
class FakeWindow : public platform::Window {
 public:
  platform::WindowCreation create(const platform::WindowRequest& request) override {
    requests.push_back(request);
    if (!nextCreations.empty()) {
      const platform::WindowCreation next = nextCreations.front();
      nextCreations.pop_front();
      return next;
    }
    return creation;
  }
  bool destroy() override {
    ++destroyed;
    return true;
  }
  bool exists() const override { return existing; }
  bool isFullscreen() const override { return fullscreen; }
  platform::Viewport viewport() const override { return viewportValue; }
  std::optional<platform::WindowMessage> nextMessage() override {
    if (queue.empty()) {
      return std::nullopt;
    }
    const auto message = queue.front();
    queue.pop_front();
    return message;
  }
  void postQuit(int32_t exitStatus) override {
    queue.push_back({platform::WM_QUIT, static_cast<uint64_t>(exitStatus), 0});
  }
  void present() override { ++presented; }
  bool setSwapInterval(int32_t refreshes) override {
    swapIntervals.push_back(refreshes);
    if (!swapIntervalTaken(refreshes)) {
      return false;
    }
    swapInterval = refreshes;
    return true;
  }
  int32_t refreshRate() const override { return refreshRateValue; }
  void minimize() override { ++minimized; }
  bool shiftHeld() const override { return shift; }
  bool controlHeld() const override { return control; }
  void setCursor(platform::CursorShape shape) override { cursors.push_back(shape); }
  void showWarning(std::string_view caption, std::string_view text) override {
    warnings.push_back(std::string(caption) + ": " + std::string(text));
  }

  // How the next creations go, in order; once they are used up, every creation goes as
  // creation says.
  std::deque<platform::WindowCreation> nextCreations;
  platform::WindowCreation creation;
  platform::Viewport viewportValue{0, 0, 640, 480};
  std::deque<platform::WindowMessage> queue;
  std::vector<platform::WindowRequest> requests;
  std::vector<platform::CursorShape> cursors;
  std::vector<std::string> warnings;
  int destroyed = 0;
  int presented = 0;
  int32_t swapInterval = 1;
  std::vector<int32_t> swapIntervals;  // every interval asked for, in order
  // Whether the driver takes an interval; every one by default.
  std::function<bool(int32_t)> swapIntervalTaken = [](int32_t) { return true; };
  int32_t refreshRateValue = 0;
  int minimized = 0;
  // Whether the game may draw and present: only a test with a GL context current says so.
  bool existing = false;
  bool fullscreen = false;
  bool shift = false;
  bool control = false;
};
