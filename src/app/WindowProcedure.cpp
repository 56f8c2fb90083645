/*
 * Offers each window message to the interface first, then sorts what is left to the mouse, key,
 * character and size methods. These fetch the puzzle from the flow anew every time and do without
 * one when it is null. A shut iris holds back clicks, hovering, puzzle keys and the camera.
 * Positions are kept relative to the viewport, and the previous cursor carries the start of the
 * next drag step from one message to the next. Window position and size change the preferences in
 * memory and are saved when a move or resize ends.
 */
#include "app/WindowProcedure.h"

#include "audio/SoundManager.h"
#include "core/Preferences.h"
#include "core/ProcessObjects.h"
#include "game/Interface3D.h"
#include "game/PuzzleFlow.h"
#include "puzzle/Puzzle.h"
#include "puzzle/PuzzleHost.h"

using namespace platform;

namespace {

// The characters that cut a finish sequence short: Space, Escape and Enter.
constexpr uint64_t SpaceCharacter = 32;
constexpr uint64_t EscapeCharacter = 27;
constexpr uint64_t EnterCharacter = 13;

}  // namespace

// The viewport need not begin at the window's corner: with viewport.x at 100, a message at x 250
// gives 150.
WindowProcedure::CursorPosition WindowProcedure::positionOf(int64_t lParam) const {
  const Viewport viewport = window_.viewport();
  return {static_cast<int16_t>(lowWord(lParam) - viewport.x),
          static_cast<int16_t>(highWord(lParam) - viewport.y)};
}

// A false return is no error: mouseMove then treats the same move as plain hovering.
bool WindowProcedure::turnCamera() {
  Puzzle* puzzle = flow_ != nullptr ? flow_->puzzle() : nullptr;
  if (puzzle == nullptr || puzzle->solved() || flow_->host().irisShut()) {
    return false;
  }
  // Previous minus current, so dragging right from x 100 to 110 turns by -10 * 0.005 = -0.05
  // radians.
  puzzle->turnCamera(static_cast<float>(previousCursor_.x - cursor_.x) * TurnPerPixel,
                     static_cast<float>(previousCursor_.y - cursor_.y) * TurnPerPixel);
  return true;
}

void WindowProcedure::mouseMove(const WindowMessage& message) {
  // The message's own button state overrules the stored mode. A right release that the interface
  // used up never reaches handle, and without this the camera would go on turning with no button
  // held.
  if ((message.wParam & MK_RBUTTON) == 0) {
    mouseMode_ = MouseMode::None;
  }
  cursor_ = positionOf(message.lParam);
  // With Shift held the camera turns without any button.
  if ((mouseMode_ == MouseMode::Right || window_.shiftHeld()) && turnCamera()) {
    previousCursor_ = cursor_;
    return;
  }
  if (mouseMode_ == MouseMode::None) {
    // The hand shows over a tile that a click would move.
    bool overMovingTile = false;
    Puzzle* puzzle = flow_ != nullptr ? flow_->puzzle() : nullptr;
    if (puzzle != nullptr && !flow_->host().irisShut()) {
      // A negative index means no tile lies under the cursor.
      const int32_t tile = puzzle->pick(cursor_.x, cursor_.y, window_.viewport());
      overMovingTile = tile >= 0 && puzzle->isHighlighted(tile);
    }
    // Otherwise over a widget of the interface's, which its pick has just found.
    const bool overWidget =
        interface_ != nullptr && interface_->widgetContext().hoverWidget != nullptr;
    window_.setCursor(overMovingTile || overWidget ? CursorShape::Hand : CursorShape::Arrow);
  }
  // Kept up to date while merely hovering too, so that pressing Shift later turns the camera from
  // the latest position and not by a jump.
  previousCursor_ = cursor_;
}

void WindowProcedure::character(uint64_t code) {
  if (typedCommands_ != nullptr) {
    // The content start-up makes the player's progress before the interface.
    const TypedCommandTargets targets{interface_ != nullptr, interface_ != nullptr};
    const auto effect = typedCommands_->onChar(static_cast<uint32_t>(code), targets);
    if (effect && typedCommandHandler_) {
      typedCommandHandler_(*effect);
    }
  }
  Puzzle* puzzle = flow_ != nullptr ? flow_->puzzle() : nullptr;
  if (puzzle != nullptr &&
      (code == SpaceCharacter || code == EscapeCharacter || code == EnterCharacter)) {
    // Sent whether or not the puzzle is solved, so skipFinish has to bear a call during play.
    puzzle->skipFinish();
  }
}

void WindowProcedure::key(uint64_t code, int64_t lParam) {
  const Preferences* preferences = processObjects().preferences;
  const std::optional<InputAction> action =
      preferences != nullptr ? preferences->bindings.actionOf(code) : std::nullopt;
  // Tested before the puzzle and the iris, so a screenshot can be taken with no puzzle loaded.
  if (action == InputAction::Screenshot && screenshotHandler_) {
    screenshotHandler_();
    return;
  }
  Puzzle* puzzle = flow_ != nullptr ? flow_->puzzle() : nullptr;
  if (puzzle == nullptr || flow_->host().irisShut()) {
    return;
  }
  // Control+Z is the one binding with a modifier, as everywhere else.
  if (code == VK_Z && window_.controlHeld()) {
    puzzle->takeBackMove();
    // Returning here keeps an action bound to Z itself from running as well. Control+Z needs no
    // bindings, so it works without preferences too.
    return;
  }
  if (action) {
    puzzleKey(*puzzle, *action, lParam);
  }
}

// Relies on key having found the puzzle through flow_ with the iris open: flow_ is used below
// without a null check.
void WindowProcedure::puzzleKey(Puzzle& puzzle, InputAction pressed, int64_t lParam) {
  const Viewport viewport = window_.viewport();
  switch (pressed) {
    case InputAction::MoveUp:
      puzzle.moveTileCursor(0, -1, viewport);
      break;
    case InputAction::MoveDown:
      puzzle.moveTileCursor(0, 1, viewport);
      break;
    case InputAction::MoveLeft:
      puzzle.moveTileCursor(-1, 0, viewport);
      break;
    case InputAction::MoveRight:
      puzzle.moveTileCursor(1, 0, viewport);
      break;
    case InputAction::Press:
    case InputAction::Back:
      // A press cuts a finish short, as Space, Enter and Escape do; a held key presses once.
      if (puzzle.solved()) {
        puzzle.skipFinish();
      } else if (pressed == InputAction::Press && puzzle.hoveredTile() >= 0 &&
                 (lParam & KeyWasDown) == 0) {
        // Back never gets this far: on an unsolved puzzle it does nothing. The click goes through
        // the flow, as a mouse click does.
        flow_->click(puzzle.hoveredTile());
      }
      break;
    // The board turns the way the key points, as a drag the other way turns it.
    case InputAction::TurnLeft:
      // One key press turns as far as a drag of ten pixels: 10 * 0.005 = 0.05 radians.
      puzzle.turnCamera(TurnPerKey, 0.0f);
      break;
    case InputAction::TurnRight:
      puzzle.turnCamera(-TurnPerKey, 0.0f);
      break;
    case InputAction::TurnUp:
      puzzle.turnCamera(0.0f, TurnPerKey);
      break;
    case InputAction::TurnDown:
      puzzle.turnCamera(0.0f, -TurnPerKey);
      break;
    case InputAction::ResetCamera:
      puzzle.resetCamera();
      break;
    // The puzzle and the hint refuse help in a challenge.
    case InputAction::TakeBack:
      puzzle.takeBackMove();
      break;
    case InputAction::Hint:
      if (interface_ != nullptr) {
        interface_->hint().request(*flow_);
      }
      break;
    default:
      break;
  }
}

void WindowProcedure::resize(const WindowMessage& message) {
  if (interface_ != nullptr) {
    interface_->setViewport(window_.viewport());
  }
  // A fullscreen window takes the screen's size, which is not the window's to remember.
  Preferences* preferences = processObjects().preferences;
  if (preferences != nullptr && !window_.isFullscreen()) {
    preferences->windowWidth = lowWord(message.lParam);
    preferences->windowHeight = highWord(message.lParam);
  }
}

void WindowProcedure::leftPress(const WindowMessage& message) {
  Puzzle* puzzle = flow_ != nullptr ? flow_->puzzle() : nullptr;
  if (puzzle != nullptr && !flow_->host().irisShut()) {
    cursor_ = positionOf(message.lParam);
    // A press beside the tiles is passed on as well, with pick's negative index, so click must
    // accept one.
    flow_->click(puzzle->pick(cursor_.x, cursor_.y, window_.viewport()));
  }
  previousCursor_ = cursor_;
  mouseMode_ = MouseMode::Left;
}

// Of the messages handled here only WM_CLOSE returns true; the others are noted and still go on to
// the platform's default handling.
bool WindowProcedure::handle(const WindowMessage& message) {
  // The interface sees every message first; what it uses up goes no further.
  if (interface_ != nullptr &&
      interface_->handleInput(message.message, message.wParam, message.lParam)) {
    return true;
  }
  Preferences* preferences = processObjects().preferences;
  switch (message.message) {
    case WM_MOVE:
      if (preferences != nullptr) {
        preferences->windowX = lowWord(message.lParam);
        preferences->windowY = highWord(message.lParam);
      }
      return false;
    case WM_SIZE:
      minimized_ = message.wParam == SIZE_MINIMIZED;
      // Minimising, or a size of 0 by 0, must not reach resize, which would store it as the size
      // for the next start.
      if (!minimized_ && message.lParam != 0) {
        resize(message);
      }
      return false;
    case WM_SHOWWINDOW:
      hidden_ = message.wParam == 0;
      return false;
    case WM_PAINT:
      // Only a window on the screen has a part to paint: it is neither minimised nor hidden,
      // whatever came before.
      minimized_ = false;
      hidden_ = false;
      return false;
    case WM_KILLFOCUS:
      if (preferences != nullptr && preferences->fullscreen) {
        window_.minimize();
      }
      return false;
    case WM_CLOSE:
      // Only asks for the end: the window stays until the loop reading the messages meets the quit
      // message.
      window_.postQuit(0);
      return true;
    case WM_CHAR:
      character(message.wParam);
      return false;
    case WM_KEYDOWN:
      key(message.wParam, message.lParam);
      return false;
    case WM_MOUSEMOVE:
      mouseMove(message);
      return false;
    case WM_LBUTTONDOWN:
      leftPress(message);
      return false;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      // Letting go of either button ends the mode, even if the other is still down.
      mouseMode_ = MouseMode::None;
      return false;
    case WM_RBUTTONDOWN:
      // The drag starts at the press itself; otherwise the first move would also turn the camera
      // by the distance from the last known position.
      previousCursor_ = positionOf(message.lParam);
      mouseMode_ = MouseMode::Right;
      return false;
    case WM_RBUTTONDBLCLK:
      if (Puzzle* puzzle = flow_ != nullptr ? flow_->puzzle() : nullptr;
          puzzle != nullptr && !puzzle->solved() && !flow_->host().irisShut()) {
        puzzle->resetCamera();
      }
      return false;
    case WM_ENTERSIZEMOVE:
      if (sounds_ != nullptr) {
        sounds_->pauseMusic();
      }
      return false;
    case WM_EXITSIZEMOVE:
      if (sounds_ != nullptr) {
        sounds_->resumeMusic();
      }
      if (preferences != nullptr) {
        // Saved once here, not at every WM_MOVE and WM_SIZE, which arrive in numbers during a
        // drag.
        preferences->save();
      }
      return false;
    default:
      return false;
  }
}
