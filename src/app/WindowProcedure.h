#pragma once

#include <cstdint>
#include <functional>

#include "core/TypedCommands.h"
#include "platform/Window.h"

// Turns the window's messages into game input: typed characters, the window's position in
// the preferences, minimising, closing, and the mouse modes and cursor over the game.
class WindowProcedure {
 public:
  // Which mouse button is held for the game.
  enum class MouseMode { None, Left, Right };

  // A cursor position relative to the viewport origin, pixels.
  struct CursorPosition {
    int16_t x = 0;
    int16_t y = 0;
    friend bool operator==(const CursorPosition&, const CursorPosition&) = default;
  };

  explicit WindowProcedure(platform::Window& window) : window_(window) {}

  // Handles one message; true when it was answered here, false when it goes on to the
  // platform's default handling.
  bool handle(const platform::WindowMessage& message);

  // Called with each effect of a typed command word that belongs to Interface3D or
  // PlayerProgress; such an effect comes only while that object exists.
  void setTypedCommandHandler(std::function<void(const TypedCommandEffect&)> handler) {
    typedCommandHandler_ = std::move(handler);
  }

  // True while the window is minimised; the main loop then draws nothing.
  bool minimized() const { return minimized_; }
  // The button held for the game since its press, None once it is let go.
  MouseMode mouseMode() const { return mouseMode_; }
  // Where the last mouse move put the cursor, and where the next drag step starts from (set by
  // a button press and by each move).
  CursorPosition cursor() const { return cursor_; }
  CursorPosition previousCursor() const { return previousCursor_; }

 private:
  // lParam's position relative to the viewport origin.
  CursorPosition positionOf(int64_t lParam) const;
  void mouseMove(const platform::WindowMessage& message);

  platform::Window& window_;
  std::function<void(const TypedCommandEffect&)> typedCommandHandler_;
  bool minimized_ = false;
  MouseMode mouseMode_ = MouseMode::None;
  CursorPosition cursor_;
  CursorPosition previousCursor_;
};
