/*
 * Holds a picture as one array of float colours, row after row, along with the small colour sums
 * used to paint it. Painting goes through set or blend, reading through at or wrapped, and
 * rgbaBytes turns the result into bytes at the end. Channels may go above 1 along the way, as
 * shade doesn't clamp; rgbaBytes does.
 */
#include "Image.h"

#include <algorithm>
#include <cmath>

Colour mix(Colour a, Colour b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Colour shade(Colour colour, float factor) {
  return {colour.r * factor, colour.g * factor, colour.b * factor, colour.a};
}

Colour rgb(int red, int green, int blue) {
  return {static_cast<float>(red) / 255.0f, static_cast<float>(green) / 255.0f,
          static_cast<float>(blue) / 255.0f, 1.0f};
}

Image::Image(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

Colour Image::at(int x, int y) const {
  return pixels_[static_cast<std::size_t>(y * width_ + x)];
}

Colour Image::wrapped(int x, int y) const {
  // The remainder of a negative number is negative in C++, so the width is added and the remainder
  // taken again: at width 8, x = -1 gives 7.
  const int wx = ((x % width_) + width_) % width_;
  const int wy = ((y % height_) + height_) % height_;
  return at(wx, wy);
}

void Image::set(int x, int y, Colour colour) {
  pixels_[static_cast<std::size_t>(y * width_ + x)] = colour;
}

// Positions outside the picture are ignored, so shapes may overhang its edges.
void Image::blend(int x, int y, Colour colour, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    return;
  }
  const float t = saturate(coverage * colour.a);
  Colour& pixel = pixels_[static_cast<std::size_t>(y * width_ + x)];
  pixel.r += (colour.r - pixel.r) * t;
  pixel.g += (colour.g - pixel.g) * t;
  pixel.b += (colour.b - pixel.b) * t;
  // Alpha moves toward 1, so an opaque pixel stays opaque; 0.5 blended at 0.5 gives 0.75.
  pixel.a = pixel.a + (1.0f - pixel.a) * t;
}

std::vector<uint8_t> Image::rgbaBytes() const {
  std::vector<uint8_t> bytes;
  bytes.reserve(pixels_.size() * 4);
  auto byte = [](float value) {
    return static_cast<uint8_t>(std::lround(saturate(value) * 255.0f));
  };
  for (const Colour& pixel : pixels_) {
    bytes.push_back(byte(pixel.r));
    bytes.push_back(byte(pixel.g));
    bytes.push_back(byte(pixel.b));
    bytes.push_back(byte(pixel.a));
  }
  return bytes;
}

// A side of 1 stays 1 with a step of 1, so an 8 by 1 picture becomes 4 by 1, each pixel the mean
// of two.
Image Image::halved() const {
  const int width = std::max(1, width_ / 2);
  const int height = std::max(1, height_ / 2);
  Image result(width, height);
  const int stepX = width_ / width;
  const int stepY = height_ / height;
  const float weight = 1.0f / static_cast<float>(stepX * stepY);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Colour sum{0.0f, 0.0f, 0.0f, 0.0f};
      for (int dy = 0; dy < stepY; ++dy) {
        for (int dx = 0; dx < stepX; ++dx) {
          const Colour c = at(x * stepX + dx, y * stepY + dy);
          sum.r += c.r;
          sum.g += c.g;
          sum.b += c.b;
          sum.a += c.a;
        }
      }
      result.set(x, y, {sum.r * weight, sum.g * weight, sum.b * weight, sum.a * weight});
    }
  }
  return result;
}

// The edges must differ, or the division is by zero.
float smoothstep(float edge0, float edge1, float x) {
  const float t = saturate((x - edge0) / (edge1 - edge0));
  return t * t * (3.0f - 2.0f * t);
}

float saturate(float x) {
  return std::clamp(x, 0.0f, 1.0f);
}
