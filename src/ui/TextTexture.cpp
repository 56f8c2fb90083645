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

int64_t TextTexture::squareSizeFor(int32_t width, int32_t height) {
  const int64_t larger = std::max<int64_t>({width, height, 0});
  if (larger < 17) {
    return 16;
  }
  int64_t size = 32;
  while (size < larger) {
    size *= 2;
  }
  return size;
}

bool TextTexture::setSize(int32_t width, int32_t height) {
  release();
  size_ = 0;
  drawingWidth_ = 0;
  drawingHeight_ = 0;
  if (width < 0 || height < 0 || width > LargestSide || height > LargestSide) {
    logError("ERROR: a text texture cannot be %dx%d.\n", width, height);
    return false;
  }
  size_ = static_cast<int32_t>(squareSizeFor(width, height));
  drawingWidth_ = width;
  drawingHeight_ = height;
  return true;
}
