// Painting: balloon fabric and the paper of signs.
#include <cmath>

#include "Noise.h"
#include "Paint.h"

Image paintBalloonFabric(int size) {
  Image image(size, size);
  const float inverse = 1.0f / static_cast<float>(size);
  const Colour cloth = rgb(236, 232, 220);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float u = static_cast<float>(x) * inverse;
      const float v = static_cast<float>(y) * inverse;
      // A close weave and a soft sheen.
      const float weave = 0.5f + 0.25f * (std::sin(u * 2.0f * 3.14159265f * 96.0f) +
                                          std::sin(v * 2.0f * 3.14159265f * 96.0f));
      const float sheen = fractalNoise(u * 3.0f, v * 3.0f, 3, 61u, 3, 3);
      // Seams across the gores at every sixth of the way down.
      const float seamPhase = v * 6.0f - std::floor(v * 6.0f);
      const float seam = 1.0f - smoothstep(0.0f, 0.025f, std::min(seamPhase, 1.0f - seamPhase));
      float brightness = 0.93f + 0.05f * weave + 0.08f * (sheen - 0.5f) - 0.25f * seam;
      image.set(x, y, shade(cloth, brightness));
    }
  }
  return image;
}

Image paintParchment(int size) {
  Image image(size, size);
  const float inverse = 1.0f / static_cast<float>(size);
  const Colour paper = rgb(238, 222, 180);
  const Colour stain = rgb(196, 160, 104);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float u = static_cast<float>(x) * inverse;
      const float v = static_cast<float>(y) * inverse;
      const float fibres = valueNoise(u * 40.0f, v * 12.0f, 71u, 40, 12);
      const float blotches = fractalNoise(u * 3.0f, v * 3.0f, 5, 72u, 3, 3);
      Colour colour = mix(paper, stain, 0.5f * smoothstep(0.55f, 0.85f, blotches));
      colour = shade(colour, 0.94f + 0.08f * fibres);
      // Torn left and right edges: the paper ends a wandering few texels in; the alpha test
      // keeps only what is above one half. Top and bottom tile, as the paper rolls.
      const float edge = std::min(u, 1.0f - u);
      const float tear =
          0.018f + 0.02f * fractalNoise(v * 16.0f, u > 0.5f ? 3.0f : 7.0f, 3, 73u, 16, 0);
      // The paper browns toward the torn edge.
      colour = shade(colour, 0.8f + 0.2f * smoothstep(tear, tear + 0.08f, edge));
      colour.a = smoothstep(tear - 0.006f, tear + 0.006f, edge);
      image.set(x, y, colour);
    }
  }
  return image;
}
