#include "platform/WindowGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

float verticalFieldOfView(float fourByThreeDegrees, const Viewport& viewport) {
  constexpr float FourByThree = 4.0f / 3.0f;
  if (viewport.width <= 0 || viewport.height <= 0) {
    return fourByThreeDegrees;
  }
  const float aspect = static_cast<float>(viewport.width) / static_cast<float>(viewport.height);
  if (aspect >= FourByThree) {
    return fourByThreeDegrees;
  }
  // The half-width of the 4:3 view one unit before the eye stays; the half-height grows.
  constexpr float DegreesPerRadian = 180.0f / std::numbers::pi_v<float>;
  const float halfHeight = std::tan(fourByThreeDegrees / DegreesPerRadian / 2.0f);
  return 2.0f * std::atan(halfHeight * FourByThree / aspect) * DegreesPerRadian;
}

WindowPlacement placeWindow(const PlacementRequest& request) {
  WindowPlacement placement;
  if (request.fullscreen) {
    placement.clientWidth = request.screenWidth;
    placement.clientHeight = request.screenHeight;
    placement.outerWidth = request.screenWidth;
    placement.outerHeight = request.screenHeight;
    placement.viewport = {0, 0, request.screenWidth, request.screenHeight};
    return placement;
  }

  const FrameExtents& frame = request.frame;
  const int32_t frameWidth = frame.left + frame.right;
  const int32_t frameHeight = frame.top + frame.bottom;
  int32_t width = request.clientWidth;
  int32_t height = request.clientHeight;
  // A window taller than the screen shrinks to the screen's height at its own shape, and then
  // one wider than the screen to its width.
  if (height + frameHeight > request.screenHeight && height > 0) {
    const int32_t fitted = request.screenHeight - frameHeight;
    width = static_cast<int32_t>(int64_t{width} * fitted / height);
    height = fitted;
  }
  if (width + frameWidth > request.screenWidth && width > 0) {
    const int32_t fitted = request.screenWidth - frameWidth;
    height = static_cast<int32_t>(int64_t{height} * fitted / width);
    width = fitted;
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
  placement.outerX = std::max(x, 0);
  placement.outerY = std::max(y, 0);
  placement.viewport = {0, 0, width, height};
  return placement;
}

}  // namespace platform
