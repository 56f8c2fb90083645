#include "ui/TextTexture.h"

#include <algorithm>

#include "core/Log.h"

TextTexture::~TextTexture() {
  release();
}

// Through the deleter the GL code left with the texture, so that headless code may drop a
// texture it never made.
void TextTexture::release() {
  if (glName_ != NoTexture && deleteGlTexture_ != nullptr) {
    deleteGlTexture_(glName_);
  }
  glName_ = NoTexture;
  deleteGlTexture_ = nullptr;
}

int64_t TextTexture::sideFor(int32_t areaSide) {
  if (areaSide < 17) {
    return 16;
  }
  int64_t side = 32;
  while (side < areaSide) {
    side *= 2;
  }
  return side;
}

bool TextTexture::setSize(int32_t width, int32_t height) {
  release();
  width_ = 0;
  height_ = 0;
  drawingWidth_ = 0;
  drawingHeight_ = 0;
  if (width < 0 || height < 0 || width > LargestSide || height > LargestSide) {
    logError("ERROR: a text texture cannot be %dx%d.\n", width, height);
    return false;
  }
  width_ = static_cast<int32_t>(sideFor(width));
  height_ = static_cast<int32_t>(sideFor(height));
  drawingWidth_ = width;
  drawingHeight_ = height;
  return true;
}
