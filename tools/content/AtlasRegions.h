#pragma once

// The shared machine picture (txMachine) holds four materials side by side, so that a mesh of
// several materials takes one texture: brass top left, dark iron top right, walnut bottom left,
// copper bottom right. Each region keeps a margin so that mipmaps do not bleed across.
namespace atlas {

struct Region {
  float u0;
  float v0;
  float u1;
  float v1;
};

inline constexpr Region Brass = {0.03f, 0.03f, 0.47f, 0.47f};
inline constexpr Region Iron = {0.53f, 0.03f, 0.97f, 0.47f};
inline constexpr Region Walnut = {0.03f, 0.53f, 0.47f, 0.97f};
inline constexpr Region Copper = {0.53f, 0.53f, 0.97f, 0.97f};

}  // namespace atlas
