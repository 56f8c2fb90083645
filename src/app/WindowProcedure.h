#pragma once

#include <cstdint>
#include <functional>

#include "core/InputBindings.h"
#include "core/TypedCommands.h"
#include "platform/Window.h"

class Interface3D;
class Puzzle;
class PuzzleFlow;
class SoundManager;

// Turns the window's messages into game input: every message goes to the interface first; then
// typed characters, the window's position and size in the preferences, a new size for the
// interface's camera, minimising, hiding and showing, closing, the mouse
// modes, clicks on the puzzle's tiles, turning its camera, the cursor over the game (the hand
// over a tile a click would move or over a widget of the interface), skipping a finish, taking
// back a move, the hint and the screenshot key, the keyboard's tile cursor, and a right
// double-click putting the camera back. A tile click is a WM_LBUTTONDOWN, which every press
// brings, the second of a double-click too; the double-click itself moves nothing.
class WindowProcedure {
 public:
  // The camera turns this far for each pixel the mouse moves while turning it, radians.
  static constexpr float TurnPerPixel = 0.005f;
  // The camera turns this far for each press (or repeat) of a turning key, radians.
  static constexpr float TurnPerKey = 0.05f;

  // Which mouse button is held for the game.
  enum class MouseMode { None, Left, Right };

  // A cursor position relative to the viewport origin, pixels.
  struct CursorPosition {
    int16_t x = 0;
    int16_t y = 0;
    friend bool operator==(const CursorPosition&, const CursorPosition&) = default;
  };

  explicit WindowProcedure(platform::Window& window) : window_(window) {}

  // Handles one message, handing it to the interface first; true when it was answered (by the
  // interface or here), false when it goes on to the platform's default handling.
  bool handle(const platform::WindowMessage& message);

  // Called with each effect of a typed command word that belongs to Interface3D or
  // PlayerProgress; such an effect comes only while that object exists.
  void setTypedCommandHandler(std::function<void(const TypedCommandEffect&)> handler) {
    typedCommandHandler_ = std::move(handler);
  }

  // The puzzle flow whose loaded puzzle the mouse and keys play (borrowed); without one they
  // only move the cursor.
  void setPuzzleFlow(PuzzleFlow* flow) { flow_ = flow; }
  // The interface that sees every message first (borrowed); without one the messages go
  // straight to the game's own handling.
  void setInterface(Interface3D* interface3D) { interface_ = interface3D; }
  // The typed commands the characters go to (borrowed); without them typing does nothing.
  void setTypedCommands(TypedCommands* commands) { typedCommands_ = commands; }
  // The sound manager whose music pauses while the window is moved (borrowed); null for none.
  void setSoundManager(SoundManager* sounds) { sounds_ = sounds; }

  // Called when the screenshot key (F12) is pressed.
  void setScreenshotHandler(std::function<void()> handler) {
    screenshotHandler_ = std::move(handler);
  }

  // True while the window is minimised.
  bool minimized() const { return minimized_; }
  // True while the window can be seen: neither minimised nor hidden. The main loop draws and
  // presents only then.
  bool shown() const { return !minimized_ && !hidden_; }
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
  // Turns the camera of a puzzle in play by the cursor's move; false when no camera can turn.
  bool turnCamera();
  void character(uint64_t code);
  // The keys and controller buttons, by the preferences' bindings: the screenshot; in a puzzle
  // in play the tile cursor and its press, turning the camera and putting it back, taking back
  // a move (and Ctrl+Z) and the hint.
  void key(uint64_t code, int64_t lParam);
  // The action of a key on the puzzle in play: the tile cursor and its press, the camera,
  // taking back a move and the hint.
  void puzzleKey(Puzzle& puzzle, InputAction action, int64_t lParam);
  void leftPress(const platform::WindowMessage& message);
  // A window of a new size: the interface's camera takes its viewport, and a window that is not
  // fullscreen is remembered at that size for the next start.
  void resize(const platform::WindowMessage& message);

  platform::Window& window_;
  PuzzleFlow* flow_ = nullptr;
  Interface3D* interface_ = nullptr;
  TypedCommands* typedCommands_ = nullptr;
  SoundManager* sounds_ = nullptr;
  std::function<void(const TypedCommandEffect&)> typedCommandHandler_;
  std::function<void()> screenshotHandler_;
  bool minimized_ = false;
  bool hidden_ = false;
  MouseMode mouseMode_ = MouseMode::None;
  CursorPosition cursor_;
  CursorPosition previousCursor_;
};
