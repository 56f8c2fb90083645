#pragma once

#include <cstdint>

#include "platform/WindowGeometry.h"

struct DrawSettings;
class PuzzleBackground;
class PuzzleHost;
class ScreenFade;

// One frame of the game, advanced and drawn in its fixed order: clear; the loaded puzzle, when
// the iris is not shut, updated with its camera's rotation and drawn over its background; the
// particles advanced and drawn; the display (the interface, in the game) moved on; the
// interface drawn in front of everything; the screen fade on top.
class FrameRenderer {
 public:
  // Borrows the puzzle's background picture, the fade and the drawing switches the puzzle is
  // drawn with.
  FrameRenderer(const PuzzleBackground& background, ScreenFade& fade, const DrawSettings& settings)
      : background_(background), fade_(fade), settings_(settings) {}

  // Advances and draws one frame of elapsed ms into the viewport. The display's iris decides
  // whether the puzzle is shown; without a display no puzzle is. The process-wide interface,
  // when there is one, is drawn last before the fade. Needs a current GL context.
  void render(const platform::Viewport& viewport, PuzzleHost* display, int32_t elapsedMs);

 private:
  const PuzzleBackground& background_;
  ScreenFade& fade_;
  const DrawSettings& settings_;
};
