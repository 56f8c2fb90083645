#pragma once

#include <cstdint>

#include "platform/WindowGeometry.h"

struct DrawSettings;
struct GraphicsHolders;
class PuzzleBackground;
class PuzzleHost;
class ScreenFade;

// One frame of the game, advanced and drawn in its fixed order: clear; the loaded puzzle, when
// the iris is not shut, updated with its camera's rotation and drawn over its background; the
// particles advanced and drawn; the display (the interface, in the game) moved on; the
// interface drawn in front of everything; the screen fade on top.
class FrameRenderer {
 public:
  // Borrows the puzzle's background picture, the fade, the drawing switches the puzzle is
  // drawn with and the holders drawn.
  FrameRenderer(const PuzzleBackground& background, ScreenFade& fade, const DrawSettings& settings,
                const GraphicsHolders& holders)
      : background_(background), fade_(fade), settings_(settings), holders_(holders) {}

  // Advances and draws one frame of elapsed ms into the viewport. The display's iris decides
  // whether the holders' loaded puzzle is shown; without a display no puzzle is. The
  // interface, when there is one, is drawn last before the fade. Needs a current GL context.
  void render(const platform::Viewport& viewport, PuzzleHost* display, int32_t elapsedMs);

 private:
  const PuzzleBackground& background_;
  ScreenFade& fade_;
  const DrawSettings& settings_;
  const GraphicsHolders& holders_;
};
