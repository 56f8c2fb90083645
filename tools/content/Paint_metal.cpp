// Painting: brass, iron, copper, the pipes' paint and the machine picture.
#include <cmath>

#include "ImageDraw.h"
#include "Noise.h"
#include "Paint.h"

namespace {

// Brushed metal: a base colour with long streaks along u and a slow mottle, tiling.
Image brushed(int size, Colour base, float streakStrength, float mottleStrength, uint32_t seed) {
  Image image(size, size);
  const float inverse = 1.0f / static_cast<float>(size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float u = static_cast<float>(x) * inverse;
      const float v = static_cast<float>(y) * inverse;
      const float streak = valueNoise(u * 4.0f, v * 160.0f, seed, 4, 160) - 0.5f;
      const float mottle = fractalNoise(u * 4.0f, v * 4.0f, 4, seed + 3u, 4, 4) - 0.5f;
      image.set(x, y, shade(base, 1.0f + streakStrength * streak + mottleStrength * mottle));
    }
  }
  return image;
}

// Fine scratches: short light strokes at random places and angles, wrapped around the edges.
void scratch(Image& image, int count, Colour colour, uint32_t seed) {
  NoiseSequence random(seed);
  const float s = static_cast<float>(image.width());
  for (int index = 0; index < count; ++index) {
    const float x = random.next() * s;
    const float y = random.next() * s;
    const float angle = random.between(-0.4f, 0.4f);
    const float length = random.between(0.02f, 0.09f) * s;
    Colour faint = colour;
    faint.a = random.between(0.08f, 0.22f);
    for (float dx : {-s, 0.0f, s}) {
      strokeLine(image, x + dx, y, x + dx + length * std::cos(angle), y + length * std::sin(angle),
                 1.0f, faint);
    }
  }
}

// Blotches of another colour where the noise rises above the threshold (patina, rust).
void blotch(Image& image, Colour colour, float threshold, float strength, float frequency,
            uint32_t seed) {
  const float inverse = 1.0f / static_cast<float>(image.width());
  const auto period = static_cast<int32_t>(frequency);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const float n =
          fractalNoise(static_cast<float>(x) * inverse * frequency,
                       static_cast<float>(y) * inverse * frequency, 4, seed, period, period);
      const float amount = smoothstep(threshold, threshold + 0.12f, n) * strength;
      if (amount > 0.0f) {
        image.set(x, y, mix(image.at(x, y), colour, amount));
      }
    }
  }
}

// Copies the picture, scaled down by whole pixels, into the quarter with its top left corner at
// (left, top).
void placeQuarter(Image& target, const Image& source, int left, int top) {
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      target.set(left + x, top + y, source.at(x, y));
    }
  }
}

}  // namespace

Image paintBrass(int size, bool worn) {
  if (!worn) {
    Image image = brushed(size, rgb(204, 160, 78), 0.12f, 0.14f, 31);
    scratch(image, size / 4, rgb(255, 236, 170), 32);
    return image;
  }
  Image image = brushed(size, rgb(160, 120, 56), 0.1f, 0.3f, 33);
  blotch(image, rgb(84, 70, 40), 0.55f, 0.7f, 6.0f, 34);
  blotch(image, rgb(88, 104, 78), 0.66f, 0.45f, 10.0f, 35);
  scratch(image, size / 2, rgb(240, 206, 130), 36);
  return image;
}

Image paintSilver(int size) {
  Image image = brushed(size, rgb(196, 198, 204), 0.1f, 0.12f, 45);
  scratch(image, size / 4, rgb(250, 250, 255), 46);
  return image;
}

Image paintIron(int size) {
  Image image = brushed(size, rgb(50, 52, 58), 0.06f, 0.5f, 37);
  blotch(image, rgb(92, 56, 36), 0.68f, 0.5f, 12.0f, 38);
  scratch(image, size / 3, rgb(150, 150, 160), 39);
  return image;
}

Image paintCopper(int size) {
  Image image = brushed(size, rgb(184, 104, 62), 0.1f, 0.24f, 40);
  blotch(image, rgb(110, 56, 36), 0.58f, 0.55f, 7.0f, 41);
  scratch(image, size / 4, rgb(250, 190, 150), 42);
  return image;
}

Image paintPipeMetal(int size) {
  // Pale paint that the pipe materials tint: worn through to dark metal here and there.
  Image image = brushed(size, rgb(224, 222, 216), 0.04f, 0.12f, 43);
  blotch(image, rgb(120, 116, 110), 0.7f, 0.6f, 9.0f, 44);
  return image;
}

Image paintMachineAtlas(int size) {
  const int half = size / 2;
  Image image(size, size);
  placeQuarter(image, paintBrass(half, false), 0, 0);
  placeQuarter(image, paintIron(half), half, 0);
  placeQuarter(image, paintWood(walnutWood(), half), 0, half);
  placeQuarter(image, paintCopper(half), half, half);
  return image;
}
