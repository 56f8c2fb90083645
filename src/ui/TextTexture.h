#pragma once

#include <cstdint>

#include "assets/CustomFont.h"

// A GL texture that text is written into: each side the smallest power of two of at least 16
// texels that holds the drawing area, which from texel (0, 0) is cleared and written. Canvases and
// scrollers each own one; it is made with each GL context and released before the context goes.
class TextTexture {
 public:
  // The GL name of no texture (glGenTextures never gives 0).
  static constexpr uint32_t NoTexture = 0;

  TextTexture() = default;
  TextTexture(const TextTexture&) = delete;
  TextTexture& operator=(const TextTexture&) = delete;
  // Deletes a GL texture still held, through the deleter the GL code left with it.
  ~TextTexture();

  // The texture's side for a side of the drawing area: 16 when the area's is below 17, else
  // the smallest power of two at least as large. Sides below 0 count as 0.
  static int64_t sideFor(int32_t areaSide);
  // The largest side sideFor is asked about: beyond it no GL makes a texture.
  static constexpr int32_t LargestSide = 1 << 30;

  // Sizes the texture for a drawing area of width x height texels (sideFor each side) and
  // drops a GL texture held; false, with "ERROR: a text texture cannot be %dx%d.\n", for a side
  // below 0, which leaves no size.
  bool setSize(int32_t width, int32_t height);
  // Makes the GL texture of the size set, replacing one held: linear filtering, repeating,
  // level 0 of RGBA bytes left undefined. False, with "ERROR: a text texture of %dx%d needs
  // %d texels a side, more than the largest of %d.\n", when GL cannot make one that large (or
  // no size is set); no size is then left either. Needs a current GL context.
  bool create();
  // Deletes the GL texture if there is one; the size stays for the next create. Needs the
  // context it was made in.
  void release();
  // Binds the texture to GL_TEXTURE_2D (nothing without one) and gives the text target the
  // fonts write into: the texture's size.
  TextTarget bind() const;
  // Makes the drawing area of the texture transparent black; nothing without a texture.
  void clear() const;

  bool exists() const { return glName_ != NoTexture; }
  uint32_t glName() const { return glName_; }
  // Texels a side, 0 without a size.
  int32_t textureWidth() const { return width_; }
  int32_t textureHeight() const { return height_; }
  // The area in use, texels, 0 without a size.
  int32_t drawingWidth() const { return drawingWidth_; }
  int32_t drawingHeight() const { return drawingHeight_; }

 private:
  using GlTextureDeleter = void (*)(uint32_t name);

  uint32_t glName_ = NoTexture;
  GlTextureDeleter deleteGlTexture_ = nullptr;
  int32_t width_ = 0;
  int32_t height_ = 0;
  int32_t drawingWidth_ = 0;
  int32_t drawingHeight_ = 0;
};
