#include "platform/sdl/SdlWindow.h"

#include <GL/glew.h>
#include <SDL.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "platform/VideoDriver.h"
#include "platform/sdl/SdlControllers.h"
#include "platform/sdl/SdlMessages.h"

namespace platform {

namespace {

// How long the window must stay still after a move or resize before it counts as finished, ms.
constexpr uint32_t MoveSettleMs = 500;

class SdlWindow final : public Window {
 public:
  SdlWindow() {
    // Focus loss is the game's to handle (it minimises only in fullscreen), and the close
    // button must reach the game as a message rather than end SDL's event loop.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    videoReady_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!videoReady_) {
      videoFailure_ = SDL_GetError();
    } else if (const auto refusal =
                   refusedVideoDriver(SDL_GetCurrentVideoDriver(), SDL_getenv("SDL_VIDEODRIVER"))) {
      // Without a display SDL falls back on a driver that draws nowhere, and the game would
      // run on unseen; the window then fails to be made instead.
      videoReady_ = false;
      videoFailure_ = *refusal;
    }
    if (videoReady_) {
      // Without controllers the game is played from the keyboard and the mouse alone.
      SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
      arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
      hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    }
  }

  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  ~SdlWindow() override {
    destroy();
    if (arrow_ != nullptr) SDL_FreeCursor(arrow_);
    if (hand_ != nullptr) SDL_FreeCursor(hand_);
    // SDL's video stays up until the process ends: shutting it down unloads the GL driver,
    // whose lasting allocations the leak check of the sanitizer builds could then no longer
    // name, and the process ending releases the display connection anyway.
  }

  WindowCreation create(const WindowRequest& request) override {
    if (!videoReady_) {
      WindowCreation result;
      result.failure = WindowFailure::NoDisplay;
      result.reason = videoFailure_;
      return result;
    }
    // A driver without the samples asked for refuses the window or its context; each refusal
    // tries again with half as many.
    int32_t samples = std::max(request.antialiasingSamples, 0);
    for (;;) {
      WindowCreation result = createWithSamples(request, samples);
      const bool refused = result.failure == WindowFailure::Window ||
                           result.failure == WindowFailure::RenderingContext;
      if (!refused || samples == 0) {
        return result;
      }
      samples /= 2;
    }
  }

  bool destroy() override {
    bool released = true;
    if (context_ != nullptr) {
      released = SDL_GL_MakeCurrent(window_, nullptr) == 0;
      SDL_GL_DeleteContext(context_);
      context_ = nullptr;
    }
    if (window_ != nullptr) {
      SDL_DestroyWindow(window_);
      window_ = nullptr;
    }
    fullscreen_ = false;
    moving_ = false;
    return released;
  }

  bool exists() const override { return window_ != nullptr; }
  bool isFullscreen() const override { return fullscreen_; }
  Viewport viewport() const override { return viewport_; }

  std::optional<WindowMessage> nextMessage() override {
    if (queue_.empty()) {
      takeEvents();
    }
    if (queue_.empty()) {
      return std::nullopt;
    }
    const WindowMessage message = queue_.front();
    queue_.pop_front();
    return message;
  }

  void postQuit(int32_t exitStatus) override {
    queue_.push_back({WM_QUIT, static_cast<uint64_t>(static_cast<uint32_t>(exitStatus)), 0});
  }

  void present() override {
    if (window_ != nullptr) {
      SDL_GL_SwapWindow(window_);
    }
  }

  bool setSwapInterval(int32_t refreshes) override {
    return context_ != nullptr && SDL_GL_SetSwapInterval(refreshes) == 0;
  }

  int32_t refreshRate() const override {
    SDL_DisplayMode mode{};
    if (window_ == nullptr || SDL_GetWindowDisplayMode(window_, &mode) != 0) {
      return 0;
    }
    return mode.refresh_rate;
  }

  void minimize() override {
    if (window_ != nullptr) {
      SDL_MinimizeWindow(window_);
    }
  }

  bool shiftHeld() const override { return videoReady_ && (SDL_GetModState() & KMOD_SHIFT) != 0; }
  bool controlHeld() const override { return videoReady_ && (SDL_GetModState() & KMOD_CTRL) != 0; }

  void setCursor(CursorShape shape) override {
    SDL_Cursor* wanted = shape == CursorShape::Hand ? hand_ : arrow_;
    if (wanted != nullptr && wanted != currentCursor_) {
      SDL_SetCursor(wanted);
      currentCursor_ = wanted;
    }
  }

  void showWarning(std::string_view caption, std::string_view text) override {
    const std::string captionText(caption);
    const std::string bodyText(text);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, captionText.c_str(), bodyText.c_str(),
                             window_);
  }

 private:
  // One attempt at the window with the samples per pixel.
  WindowCreation createWithSamples(const WindowRequest& request, int32_t samples) {
    WindowCreation result;
    result.antialiasingSamples = samples;
    destroy();
    // The colour depth is left to the display: every desktop offers at least the 16 bits asked
    // for, and demanding them would refuse the 8-bit virtual displays tests may run on.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) {
      desktop.w = request.width;
      desktop.h = request.height;
    }
    PlacementRequest placementRequest;
    placementRequest.clientWidth = request.width;
    placementRequest.clientHeight = request.height;
    placementRequest.screenWidth = desktop.w;
    placementRequest.screenHeight = desktop.h;
    placementRequest.savedClientX = request.savedClientX;
    placementRequest.savedClientY = request.savedClientY;

    // A high-density display gets a drawable of its own pixels, larger than the window.
    const uint32_t common = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (request.fullscreen) {
      window_ = SDL_CreateWindow(request.title.c_str(), 0, 0, desktop.w, desktop.h,
                                 common | SDL_WINDOW_FULLSCREEN_DESKTOP);
      fullscreen_ = window_ != nullptr;
      result.fullscreenFailed = window_ == nullptr;
      // The window that stands in keeps the screen's size, as far as it fits with its frame.
      placementRequest.clientWidth = desktop.w;
      placementRequest.clientHeight = desktop.h;
    }
    // The decoration is known only once the window manager has framed the window, so the
    // window is placed without it first and moved again below when it turns out to have one.
    const WindowPlacement placement = placeWindow(placementRequest);
    if (window_ == nullptr) {
      window_ = SDL_CreateWindow(request.title.c_str(), placement.outerX, placement.outerY,
                                 placement.clientWidth, placement.clientHeight,
                                 common | SDL_WINDOW_RESIZABLE);
    }
    if (window_ == nullptr) {
      result.failure = WindowFailure::Window;
      result.reason = SDL_GetError();
      return result;
    }
    result.iconFailed = !request.iconPath.empty() && !setIcon(request.iconPath);
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
      destroy();
      result.failure = WindowFailure::RenderingContext;
      return result;
    }
    if (SDL_GL_MakeCurrent(window_, context_) != 0) {
      destroy();
      result.failure = WindowFailure::ActivateContext;
      return result;
    }

    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
    if (!fullscreen_) {
      placementRequest.frame = frameExtents();
      const WindowPlacement framed = placeWindow(placementRequest);
      if (framed.clientWidth != placement.clientWidth ||
          framed.clientHeight != placement.clientHeight) {
        SDL_SetWindowSize(window_, framed.clientWidth, framed.clientHeight);
      }
      SDL_SetWindowPosition(window_, framed.outerX + placementRequest.frame.left,
                            framed.outerY + placementRequest.frame.top);
    }
    viewport_ = drawableViewport();
    currentCursor_ = nullptr;
    setCursor(CursorShape::Arrow);
    SDL_StartTextInput();

    glewExperimental = GL_TRUE;
    result.glewFailed = glewInit() != GLEW_OK;
    return result;
  }

  // Shown by the window manager before the window is mapped, so it is set right after creation.
  bool setIcon(const std::string& path) {
    SDL_Surface* icon = SDL_LoadBMP(path.c_str());
    if (icon == nullptr) {
      return false;
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
    return true;
  }

  // The whole of what GL draws into.
  Viewport drawableViewport() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {0, 0, width, height};
  }

  FrameExtents frameExtents() const {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) {
      return {};
    }
    return {left, top, right, bottom};
  }

  // Moves the waiting SDL events into the message queue. A window being dragged or resized
  // sends a stream of moves and sizes with nothing to say when the drag ends, so the first of a
  // series opens it with WM_ENTERSIZEMOVE and WM_EXITSIZEMOVE follows once the window has
  // stayed still for MoveSettleMs.
  void takeEvents() {
    std::vector<WindowMessage> messages;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
      MouseSnapshot mouse;
      mouse.buttons = SDL_GetMouseState(&mouse.x, &mouse.y);
      int windowWidth = 0;
      int windowHeight = 0;
      SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
      if (windowWidth > 0 && windowHeight > 0) {
        mouse.pixelsPerUnitX =
            static_cast<float>(viewport_.width) / static_cast<float>(windowWidth);
        mouse.pixelsPerUnitY =
            static_cast<float>(viewport_.height) / static_cast<float>(windowHeight);
      }
      messages.clear();
      translateEvent(event, mouse, messages);
      controllers_.takeEvent(event, SDL_GetTicks(), messages);
      for (const WindowMessage& message : messages) {
        // The viewport follows the size before anyone is told of it.
        if (message.message == WM_SIZE && message.lParam != 0) {
          viewport_ = drawableViewport();
        }
        if (message.message == WM_MOVE ||
            (message.message == WM_SIZE && message.lParam != 0 && !fullscreen_)) {
          if (!moving_) {
            queue_.push_back({WM_ENTERSIZEMOVE, 0, 0});
            moving_ = true;
          }
          lastMoveTicks_ = SDL_GetTicks();
        }
        queue_.push_back(message);
      }
    }
    messages.clear();
    controllers_.repeatHeldSticks(SDL_GetTicks(), messages);
    queue_.insert(queue_.end(), messages.begin(), messages.end());
    if (moving_ && SDL_GetTicks() - lastMoveTicks_ >= MoveSettleMs) {
      moving_ = false;
      queue_.push_back({WM_EXITSIZEMOVE, 0, 0});
    }
  }

  bool videoReady_ = false;
  std::string videoFailure_;  // why the video could not start or was refused
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool fullscreen_ = false;
  Viewport viewport_;
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  SDL_Cursor* currentCursor_ = nullptr;
  std::deque<WindowMessage> queue_;
  SdlControllers controllers_;
  bool moving_ = false;
  uint32_t lastMoveTicks_ = 0;  // SDL ticks, ms
};

}  // namespace

std::unique_ptr<Window> makeSdlWindow() {
  return std::make_unique<SdlWindow>();
}

}  // namespace platform
