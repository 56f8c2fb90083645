/*
 * Fetches the numbered plate meshes by name and keeps the pointers, so that asking for a colour's
 * plate is an array read rather than a search.
 */
#include "mechanisms/SteamSymbols.h"

#include <string>

#include "assets/AssetLibrary.h"

const Mesh* SteamSymbols::plate(uint8_t colour, bool small) const {
  if (colour < 1 || colour > plates.size()) {
    return nullptr;
  }
  // Colours count from 1 and slots from 0, so colour 8 reads slot 7.
  return small ? smallPlates[colour - 1] : plates[colour - 1];
}

SteamSymbols findSteamSymbols(AssetLibrary& assets) {
  SteamSymbols symbols;
  symbols.material = assets.findMaterial("matSteamSymbol");
  for (std::size_t index = 0; index < symbols.plates.size(); ++index) {
    const std::string number = std::to_string(index + 1);
    symbols.plates[index] = assets.findMesh("meshSteamSymbol" + number);
    symbols.smallPlates[index] = assets.findMesh("meshSteamSymbolSmall" + number);
  }
  return symbols;
}
