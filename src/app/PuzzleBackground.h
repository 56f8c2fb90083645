#pragma once

#include <memory>
#include <string_view>

#include "platform/WindowGeometry.h"

class Texture;

// The picture behind a puzzle's board. It fills the viewport's width and shows only the top
// part of the picture that fits the viewport's height (the top three quarters at 4:3), behind
// everything drawn after it.
class PuzzleBackground {
 public:
  PuzzleBackground();
  PuzzleBackground(const PuzzleBackground&) = delete;
  PuzzleBackground& operator=(const PuzzleBackground&) = delete;
  ~PuzzleBackground();

  // Replaces the picture with the image file at the path; false, with the texture's log line,
  // when it cannot be loaded, and then nothing is drawn. Needs a current GL context.
  bool setBackground(std::string_view path);
  // Deletes the picture's GL texture, before the context goes away or when a puzzle has none.
  void releaseBackground();
  // Draws the picture over the viewport at the far end of the depth range without writing
  // depth, so the board drawn after it is never hidden; nothing without a loaded picture.
  // Leaves lighting on, depth writes on and 2D texturing enabled.
  void drawBackground(const platform::Viewport& viewport) const;
  // True while a picture is loaded.
  bool hasBackground() const;

 private:
  std::unique_ptr<Texture> texture_;
};
