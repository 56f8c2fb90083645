#include "app/WindowProcedure.h"

#include "core/Preferences.h"
#include "core/ProcessObjects.h"

using namespace platform;

WindowProcedure::CursorPosition WindowProcedure::positionOf(int64_t lParam) const {
  const Viewport viewport = window_.viewport();
  return {static_cast<int16_t>(lowWord(lParam) - viewport.x),
          static_cast<int16_t>(highWord(lParam) - viewport.y)};
}

void WindowProcedure::mouseMove(const WindowMessage& message) {
  if ((message.wParam & MK_RBUTTON) == 0) {
    mouseMode_ = MouseMode::None;
  }
  cursor_ = positionOf(message.lParam);
  // Turning the camera and picking a tile under the cursor need a loaded puzzle; without one
  // the cursor is the arrow.
  if (mouseMode_ == MouseMode::None) {
    window_.setCursor(CursorShape::Arrow);
  }
  previousCursor_ = cursor_;
}

bool WindowProcedure::handle(const WindowMessage& message) {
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
      return false;
    case WM_KILLFOCUS:
      if (preferences != nullptr && preferences->fullscreen) {
        window_.minimize();
      }
      return false;
    case WM_CLOSE:
      window_.postQuit(0);
      return true;
    case WM_CHAR:
      if (TypedCommands* commands = processObjects().typedCommands) {
        const auto effect = commands->onChar(static_cast<uint32_t>(message.wParam));
        if (effect && typedCommandHandler_) {
          typedCommandHandler_(*effect);
        }
      }
      return false;
    case WM_MOUSEMOVE:
      mouseMove(message);
      return false;
    case WM_LBUTTONDOWN:
      previousCursor_ = cursor_;
      mouseMode_ = MouseMode::Left;
      return false;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      mouseMode_ = MouseMode::None;
      return false;
    case WM_RBUTTONDOWN:
      previousCursor_ = positionOf(message.lParam);
      mouseMode_ = MouseMode::Right;
      return false;
    case WM_EXITSIZEMOVE:
      if (preferences != nullptr) {
        preferences->save();
      }
      return false;
    default:
      return false;
  }
}
