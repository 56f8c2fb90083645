#pragma once

#include <memory>

#include "app/GraphicsHolders.h"
#include "app/PuzzleBackground.h"
#include "assets/CustomFont.h"
#include "core/DrawSettings.h"
#include "game/PuzzleGraphics.h"
#include "platform/Window.h"

// The GL resources of every holder of the game, made after each GL context is made current
// and released before it goes away, and the loaded puzzle's part of them for the puzzle flow.
class GameGraphics : public PuzzleGraphics {
 public:
  // Borrows the window whose viewport the puzzle's camera is made for, the drawing switches the
  // camera follows and the holders whose resources these are, and reads the text font the
  // puzzles' signs write with, in the preferences' language (a missing font is logged and the
  // signs stay blank).
  GameGraphics(const platform::Window& window, const DrawSettings& settings,
               const GraphicsHolders& holders);

  // Creates the GL resources of every holder that exists: the asset library's textures, the
  // particle textures, the interface's textures and camera, the fixed light and the loaded
  // puzzle's textures with its background. Failures are logged by their holders and the rest
  // goes on.
  void initGraphics();
  // Releases them all (the loaded puzzle's, the particles', the background, the interface's and
  // the asset library's) while the context is still current.
  void releaseGraphics();

  // The puzzle's scroller and puzzle textures, then its background picture (none when the
  // puzzle has none, so the previous puzzle's picture is not shown behind it).
  void createGraphics(Puzzle& puzzle) override;
  // The puzzle's camera for the window's viewport, loaded into GL unless shader effects are on.
  void computeCamera(Puzzle& puzzle) override;
  // The puzzle's scroller and puzzle textures.
  void releaseGraphics(Puzzle& puzzle) override;

  // The picture behind the loaded puzzle.
  PuzzleBackground& background() { return background_; }

 private:
  // The puzzle flow's loaded puzzle; null without either.
  Puzzle* loadedPuzzle() const;

  const platform::Window& window_;
  const DrawSettings& settings_;
  const GraphicsHolders& holders_;
  PuzzleBackground background_;
  // The interface's text font, which the scrolling signs write with: a copy of the
  // interface's own, since the frame benchmark draws puzzles with no interface. Null when it
  // could not be read.
  std::unique_ptr<CustomFont> signFont_;
};
