/*
 * Works out window size, position and viewport in whole pixels from the sizes passed in.
 * Fullscreen takes the screen size and returns early; a window is first shrunk to fit and then
 * moved, because the position limits need the final outer size.
 */
#include "platform/WindowGeometry.h"

#include <algorithm>

namespace platform {

Viewport fullscreenViewport(int32_t screenWidth, int32_t screenHeight) {
  // On 1920x1080 the 4:3 width is 1440, leaving bars of 240 on each side. On 1280x1024 it is 1365,
  // too wide, so the height becomes 960 with bars of 32.
  const int32_t width43 = 4 * screenHeight / 3;
  if (screenWidth >= width43) {
    return {(screenWidth - width43) / 2, 0, width43, screenHeight};
  }
  const int32_t height34 = 3 * screenWidth / 4;
  return {0, (screenHeight - height34) / 2, screenWidth, height34};
}

WindowPlacement placeWindow(const PlacementRequest& request) {
  WindowPlacement placement;
  if (request.fullscreen) {
    placement.clientWidth = request.screenWidth;
    placement.clientHeight = request.screenHeight;
    placement.outerWidth = request.screenWidth;
    placement.outerHeight = request.screenHeight;
    placement.viewport = fullscreenViewport(request.screenWidth, request.screenHeight);
    // outerX and outerY keep their default of 0.
    return placement;
  }

  const FrameExtents& frame = request.frame;
  const int32_t frameWidth = frame.left + frame.right;
  const int32_t frameHeight = frame.top + frame.bottom;
  int32_t width = request.clientWidth;
  int32_t height = request.clientHeight;
  // A window taller than the screen shrinks to the screen's height at 4:3, and then one wider
  // than the screen to its width.
  if (height + frameHeight > request.screenHeight) {
    height = request.screenHeight - frameHeight;
    width = 4 * height / 3;
  }
  if (width + frameWidth > request.screenWidth) {
    width = request.screenWidth - frameWidth;
    height = 3 * width / 4;
  }
  placement.clientWidth = width;
  placement.clientHeight = height;
  placement.outerWidth = width + frameWidth;
  placement.outerHeight = height + frameHeight;

  // The preferences keep the client-area origin; the decoration lies above and left of it.
  int32_t x = request.savedClientX - frame.left;
  int32_t y = request.savedClientY - frame.top;
  if (x + placement.outerWidth > request.screenWidth) {
    x = request.screenWidth - placement.outerWidth;
  }
  if (y + placement.outerHeight > request.screenHeight) {
    y = request.screenHeight - placement.outerHeight;
  }
  // The lower bound comes last: a saved origin of 0,0 with a 30-pixel top frame gives y = -30,
  // raised to 0 so the decoration stays on the screen.
  placement.outerX = std::max(x, 0);
  placement.outerY = std::max(y, 0);
  placement.viewport = {0, 0, width, height};
  return placement;
}

}  // namespace platform
