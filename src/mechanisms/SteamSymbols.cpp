#include "mechanisms/SteamSymbols.h"

#include <string>

#include "assets/AssetLibrary.h"

const Mesh* SteamSymbols::plate(uint8_t colour) const {
  if (colour < 1 || colour > plates.size()) {
    return nullptr;
  }
  return plates[colour - 1];
}

SteamSymbols findSteamSymbols(AssetLibrary& assets) {
  SteamSymbols symbols;
  symbols.material = assets.findMaterial("matSteamSymbol");
  for (std::size_t index = 0; index < symbols.plates.size(); ++index) {
    symbols.plates[index] = assets.findMesh("meshSteamSymbol" + std::to_string(index + 1));
  }
  return symbols;
}
