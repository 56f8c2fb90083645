#pragma once

#include <cstdint>

// Where the game window goes and where its 3D image is drawn: the arithmetic of window
// creation, kept apart from the window system so it can be checked on its own.
namespace platform {

// Where the 3D image is drawn inside the client area, in pixels.
struct Viewport {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 320;
  int32_t height = 480;
  friend bool operator==(const Viewport&, const Viewport&) = default;
};

// The window decoration around the client area, in pixels on each side.
struct FrameExtents {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

// What window creation asks for.
struct PlacementRequest {
  int32_t clientWidth = 640;
  int32_t clientHeight = 480;
  bool fullscreen = false;
  int32_t screenWidth = 0;
  int32_t screenHeight = 0;
  FrameExtents frame;        // ignored in fullscreen, which has no decoration
  int32_t savedClientX = 0;  // the client-area origin kept in the preferences
  int32_t savedClientY = 0;
};

// Where the window ends up.
struct WindowPlacement {
  int32_t clientWidth = 0;
  int32_t clientHeight = 0;
  int32_t outerX = 0;  // top-left corner of the decorated window on the screen
  int32_t outerY = 0;
  int32_t outerWidth = 0;
  int32_t outerHeight = 0;
  Viewport viewport;
};

// Sizes the window to fit the screen, shrinking it at the shape it was asked for, keeps it on
// the screen and picks the viewport: the whole client area, the whole screen in fullscreen.
WindowPlacement placeWindow(const PlacementRequest& request);

// The vertical field of view, degrees, that a viewport is seen with so that it shows at least
// what a 4:3 one seen with fourByThreeDegrees shows: the same field on a wider viewport (more
// shows at the sides), a wider one on a taller viewport (more shows above and below). A
// viewport without area keeps the field.
float verticalFieldOfView(float fourByThreeDegrees, const Viewport& viewport);

}  // namespace platform
