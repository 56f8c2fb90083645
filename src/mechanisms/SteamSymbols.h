#pragma once

#include <array>
#include <cstdint>

class AssetLibrary;
class Material;
class Mesh;

// The stamped plates that tell the steam colours apart by their marks rather than their colour,
// borrowed from the asset library: the plates' material and, for each steam colour 1 to 8, a
// large plate (for valves and the tags beside gauges) and a small one (for gauges' dials).
struct SteamSymbols {
  const Material* material = nullptr;
  std::array<const Mesh*, 8> plates{};
  std::array<const Mesh*, 8> smallPlates{};

  // The large or small plate of the steam colour; null for a colour without a mark (0 and above
  // 8) or a plate that was not found.
  const Mesh* plate(uint8_t colour, bool small) const;
};

// Looks the plates up in the library: "matSteamSymbol", "meshSteamSymbol1" to
// "meshSteamSymbol8" and "meshSteamSymbolSmall1" to "meshSteamSymbolSmall8". Each one missing
// is logged by the library's warning and left null.
SteamSymbols findSteamSymbols(AssetLibrary& assets);
