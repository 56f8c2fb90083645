#include "app/PuzzleBackground.h"

#include <GL/glew.h>

#include <cstdint>
#include <vector>

#include "assets/Texture.h"
#include "assets/WindowQuad.h"

namespace {

// Just in front of the far end of the orthographic depth range.
constexpr float BackgroundDepth = -0.99f;

// The software renderer decodes a compressed texel again at every fetch, and the picture
// covers the whole window every frame. Only the first level is ever sampled (the minification
// filter is linear), so it is kept as the driver itself decodes it, texel for texel the colours
// it drew from the compressed blocks, and the other levels go.
void storeUncompressed(const Texture& texture) {
  glBindTexture(GL_TEXTURE_2D, texture.glName());
  GLint compressed = GL_FALSE;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_COMPRESSED, &compressed);
  GLint width = 0;
  GLint height = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
  if (compressed == GL_FALSE || width <= 0 || height <= 0) {
    return;
  }
  std::vector<uint8_t> texels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                              4);
  GLint packAlignment = 4;
  glGetIntegerv(GL_PACK_ALIGNMENT, &packAlignment);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  glPixelStorei(GL_PACK_ALIGNMENT, packAlignment);
  // Set before the upload: a texture that may still be mipmapped gets room for a whole chain
  // of levels from Mesa, a third more than the one level kept.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  GLint unpackAlignment = 4;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &unpackAlignment);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texels.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, unpackAlignment);
}

}  // namespace

PuzzleBackground::PuzzleBackground() = default;
PuzzleBackground::~PuzzleBackground() = default;

bool PuzzleBackground::setBackground(std::string_view path) {
  texture_ = std::make_unique<Texture>();
  texture_->setFile(path);
  if (!texture_->load()) {
    return false;
  }
  storeUncompressed(*texture_);
  return true;
}

void PuzzleBackground::releaseBackground() {
  texture_.reset();
}

bool PuzzleBackground::hasBackground() const {
  return texture_ && texture_->hasGlTexture();
}

void PuzzleBackground::drawBackground(const platform::Viewport& viewport) const {
  if (!hasBackground() || viewport.width <= 0) {
    return;
  }
  const auto width = static_cast<float>(viewport.width);
  const auto height = static_cast<float>(viewport.height);
  // The picture is as wide as the viewport; of its height only the part that keeps its
  // proportions shows, measured from its top.
  const float bottom = 1.0f - (width - height) / width;

  glDisable(GL_LIGHTING);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glDisable(GL_BLEND);
  glDepthMask(GL_FALSE);
  // Behind everything and writing no depth, the picture passes the test wherever it is drawn;
  // without the test the renderer neither reads the depth buffer nor orders the work by it.
  glDisable(GL_DEPTH_TEST);
  pushWindowPixelProjection(viewport);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texture_->glName());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // The picture's top row is the top of the window: a repeating texture would blend the
  // picture's bottom row into it.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  drawWindowQuad(0.0f, 0.0f, width, height, BackgroundDepth, true, bottom);

  popWindowPixelProjection();
  glEnable(GL_LIGHTING);
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
}
