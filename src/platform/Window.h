#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/WindowGeometry.h"
#include "platform/WindowMessages.h"

// The game's one window with its OpenGL context, its messages, cursors and message box.
// The program uses the SDL implementation; tests use their own stand-in.
namespace platform {

// What the window is created with.
struct WindowRequest {
  std::string title;
  int32_t width = 640;  // client size, pixels
  int32_t height = 480;
  int32_t colourBits = 16;
  bool fullscreen = false;
  int32_t savedClientX = 0;  // the client-area origin kept in the preferences
  int32_t savedClientY = 0;
  std::string iconPath;             // a BMP picture the window shows as its icon; none when empty
  int32_t antialiasingSamples = 0;  // samples per pixel asked for; 0 for none
};

// The step at which window creation stopped.
enum class WindowFailure {
  None,
  NoDisplay,         // the system offers no display a player could see the window on
  Window,            // the window could not be made
  RenderingContext,  // no OpenGL context for it
  ActivateContext,   // the context could not be made current
};

// How window creation went.
struct WindowCreation {
  WindowFailure failure = WindowFailure::None;
  bool fullscreenFailed = false;    // fullscreen was asked for and a window was made instead
  bool glewFailed = false;          // the GL extension loader reported an error
  bool iconFailed = false;          // the icon picture could not be read; the window has none
  std::string reason = {};          // the system's own words on a failure, when it gave any
  int32_t antialiasingSamples = 0;  // samples per pixel the window was made with
};

// The two cursors the game shows.
enum class CursorShape { Arrow, Hand };

class Window {
 public:
  virtual ~Window() = default;

  // Makes the window and its context current, with a 16-bit depth buffer and double buffering,
  // fullscreen at the desktop's size when asked, multisampled with the samples asked for or,
  // when the driver refuses them, the most of half as many, a quarter and so on down to none.
  // Leaves nothing behind on failure.
  virtual WindowCreation create(const WindowRequest& request) = 0;

  // Destroys the context and the window; false when the context could not be released.
  virtual bool destroy() = 0;

  // True from a successful create until destroy.
  virtual bool exists() const = 0;

  // True while the window covers the display.
  virtual bool isFullscreen() const = 0;

  // Where the 3D image is drawn inside the client area.
  virtual Viewport viewport() const = 0;

  // The next waiting message, or nothing when none is waiting; never blocks.
  virtual std::optional<WindowMessage> nextMessage() = 0;

  // Queues WM_QUIT with the exit status as its wParam.
  virtual void postQuit(int32_t exitStatus) = 0;

  // Shows the frame drawn since the last call.
  virtual void present() = 0;

  // How many display refreshes a present waits for, 0 for none (a benchmark draws as fast as it
  // can), -1 for adaptive sync (a late frame shows at once); false when the driver refuses, and
  // presenting then goes on as before.
  virtual bool setSwapInterval(int32_t refreshes) = 0;

  // The refreshes per second of the display the window shows on; 0 when it does not say.
  virtual int32_t refreshRate() const = 0;

  // Iconifies the window; nothing when there is no window.
  virtual void minimize() = 0;

  // True while a Shift key is held down.
  virtual bool shiftHeld() const = 0;
  // True while a Ctrl key is held down.
  virtual bool controlHeld() const = 0;

  // Chooses the cursor shown over the window.
  virtual void setCursor(CursorShape shape) = 0;

  // Shows a modal warning box with an OK button over the window and returns when it is closed.
  virtual void showWarning(std::string_view caption, std::string_view text) = 0;
};

}  // namespace platform
