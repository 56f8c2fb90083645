// TextTexture: making, binding and clearing the GL texture.
#include <GL/glew.h>

#include <algorithm>
#include <vector>

#include "core/Log.h"
#include "ui/TextTexture.h"

namespace {

void deleteGlTexture(uint32_t name) {
  const GLuint glName = name;
  glDeleteTextures(1, &glName);
}

}  // namespace

bool TextTexture::create() {
  release();
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  // Checking the longer side covers both. It is 0 only when no size is set, because sideFor turns
  // even an empty area into a 16 texel side.
  const int32_t longer = std::max(width_, height_);
  if (longer == 0 || longer > largest) {
    logError(
        "ERROR: a text texture of %dx%d needs %d texels a side, more than the largest of %d.\n",
        drawingWidth_, drawingHeight_, longer, largest);
    // With the size gone, bind() gives a 0 x 0 target and another create() fails until setSize()
    // is called again.
    width_ = 0;
    height_ = 0;
    drawingWidth_ = 0;
    drawingHeight_ = 0;
    return false;
  }
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // Level 0 is the one level made, so the minifying filter must not use mipmaps; GL's default one
  // does, and would leave the texture incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glName_ = name;
  deleteGlTexture_ = deleteGlTexture;
  return true;
}

TextTarget TextTexture::bind() const {
  if (glName_ != NoTexture) {
    glBindTexture(GL_TEXTURE_2D, glName_);
  }
  return {width_, height_};
}

// The zeros are made for the area being cleared, so an area of any size the texture holds is
// cleared from a buffer exactly its size.
void TextTexture::clear() const {
  if (glName_ == NoTexture || drawingWidth_ == 0 || drawingHeight_ == 0) {
    return;
  }
  // Four bytes a texel: an area of 100 x 20 takes 8000 bytes. Widening before multiplying keeps
  // large areas from overflowing int32_t.
  const std::vector<uint8_t> transparent(
      static_cast<std::size_t>(drawingWidth_) * static_cast<std::size_t>(drawingHeight_) * 4, 0);
  glBindTexture(GL_TEXTURE_2D, glName_);
  // Rows in the buffer are exactly as wide as the area, whatever row length was set before.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, drawingWidth_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, drawingWidth_, drawingHeight_, GL_RGBA, GL_UNSIGNED_BYTE,
                  transparent.data());
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}
