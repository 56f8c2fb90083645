// Painting: the steam and fire sprites.
#include <cmath>

#include "Noise.h"
#include "Paint.h"

Image paintSteamPuff(int size) {
  Image image(size, size);
  const float s = static_cast<float>(size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f) / s - 0.5f;
      const float dy = (static_cast<float>(y) + 0.5f) / s - 0.5f;
      // Doubled, the distance is about 1 at the middle of a side and 1.41 at a corner.
      const float distance = 2.0f * std::hypot(dx, dy);
      // A soft round puff, lumpy with noise, fading to nothing well inside the edge so the
      // spun quad never shows its corners.
      const float lumps =
          fractalNoise(static_cast<float>(x) / s * 5.0f, static_cast<float>(y) / s * 5.0f, 4, 81u);
      // Noise of 0.5 leaves the distance as it is; 0.7 adds 0.07, so the puff thins sooner there.
      const float falloff = 1.0f - smoothstep(0.15f, 0.95f, distance + 0.35f * (lumps - 0.5f));
      const float grey = 0.86f + 0.14f * lumps;
      // Squaring softens the skirt: a falloff of 0.5 gives an alpha of about 0.19, against 0.75 at
      // full falloff.
      image.set(x, y, {grey, grey, grey, 0.75f * falloff * falloff});
    }
  }
  return image;
}

Image paintFireFlare(int size) {
  Image image(size, size);
  const float s = static_cast<float>(size);
  const Colour core = rgb(255, 244, 200);
  const Colour flame = rgb(255, 150, 40);
  const Colour ember = rgb(200, 50, 10);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f) / s - 0.5f;
      const float dy = (static_cast<float>(y) + 0.5f) / s - 0.5f;
      const float distance = 2.0f * std::hypot(dx, dy);
      const float flicker =
          fractalNoise(static_cast<float>(x) / s * 6.0f, static_cast<float>(y) / s * 6.0f, 4, 91u);
      // One disturbed distance drives both colour and alpha, so the colour bands and the outline
      // ripple together.
      const float d = distance + 0.3f * (flicker - 0.5f);
      // Both branches give plain flame at 0.35, so no seam shows where they meet.
      Colour colour = d < 0.35f ? mix(core, flame, smoothstep(0.0f, 0.35f, d))
                                : mix(flame, ember, smoothstep(0.35f, 0.85f, d));
      colour.a = 1.0f - smoothstep(0.2f, 0.95f, d);
      // At d = 0.575 this turns 0.5 into 0.25; by 0.85, where the colour is pure ember, almost
      // nothing is left.
      colour.a *= colour.a;
      image.set(x, y, colour);
    }
  }
  return image;
}
