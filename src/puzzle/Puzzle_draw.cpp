// The view's GL side: loading the camera, drawing the tiles, and the puzzle's GL resources.
#include <GL/glew.h>

#include "mechanisms/Gadget.h"
#include "puzzle/Puzzle.h"

void Puzzle::computeCamera(const platform::Viewport& viewport, bool shaderEffects) {
  computeCameraMatrices(viewport);
  if (shaderEffects) {
    return;
  }
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(projection_.data());
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(view_.data());
}

// The occluders only hide gadgets behind them; they are never drawn themselves.
void Puzzle::draw(const Matrix4& parent, const platform::Viewport& viewport, bool shaderEffects,
                  bool colourShapes) {
  const GadgetView gadgetView{view_, occluders_, shaderEffects, colourShapes};
  for (std::size_t index = 0; index < tiles_.size(); ++index) {
    tiles_[index]->draw(true, parent, isHighlighted(static_cast<int32_t>(index)), gadgetView);
  }
  computeCamera(viewport, shaderEffects);
}

bool Puzzle::createGraphics(const CustomFont* textFont) {
  for (const std::unique_ptr<Tile>& tile : tiles_) {
    tile->createScrollerTextures(textFont);
  }
  bool allLoaded = true;
  for (Texture& texture : textures_) {
    allLoaded = texture.load() && allLoaded;
  }
  return allLoaded;
}

void Puzzle::releaseGraphics() {
  for (const std::unique_ptr<Tile>& tile : tiles_) {
    tile->deleteScrollerTextures();
  }
  for (Texture& texture : textures_) {
    texture.release();
  }
}
