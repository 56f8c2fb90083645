#pragma once

#include <cstdint>
#include <vector>

// A colour with red, green, blue and alpha from 0 to 1.
struct Colour {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;
};

// a + (b - a) t on every channel.
Colour mix(Colour a, Colour b, float t);
// The colour's red, green and blue times the factor; alpha kept.
Colour shade(Colour colour, float factor);
// Red, green and blue from 0 to 255 (alpha 1).
Colour rgb(int red, int green, int blue);

// A picture being painted: floats per channel, row 0 at the top (the first row a texture
// file stores, v = 0).
class Image {
 public:
  // A picture of the size in pixels, every pixel the fill colour.
  Image(int width, int height, Colour fill = {});

  // The size in pixels.
  int width() const { return width_; }
  int height() const { return height_; }
  // The pixel at (x, y), which must lie inside the picture.
  Colour at(int x, int y) const;
  // The pixel at (x, y) wrapped around both edges, so tiling pictures sample seamlessly.
  Colour wrapped(int x, int y) const;
  // Replaces the pixel at (x, y), which must lie inside the picture.
  void set(int x, int y, Colour colour);
  // Lays colour over the pixel with the coverage (0 to 1) times the colour's alpha.
  void blend(int x, int y, Colour colour, float coverage);

  // The pixels as bytes, red green blue alpha, rounded and clamped.
  std::vector<uint8_t> rgbaBytes() const;
  // Half the width and height (at least 1), each pixel the mean of the ones it covers.
  Image halved() const;

 private:
  int width_;
  int height_;
  std::vector<Colour> pixels_;
};

// Smooth step from 0 at edge0 to 1 at edge1.
float smoothstep(float edge0, float edge1, float x);
// x clamped to [0, 1].
float saturate(float x);
