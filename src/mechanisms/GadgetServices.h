#pragma once

class AssetLibrary;
class ParticleManager;
class StringLibrary;
struct SteamSymbols;

// What a puzzle's gadgets take from the game as they are read, all borrowed: the asset library
// LIBMESH and LIBMATERIAL name meshes and materials in, the string library LIBSTRING names a
// scroller's text in, and the particle manager pipes and gauges vent through. Each may be null:
// nothing is then found there (with the library's warning) or vented. The steam symbols are
// the plates pipes and gauges show their colours' marks on; without them none is shown.
struct GadgetServices {
  AssetLibrary* assets = nullptr;
  const StringLibrary* strings = nullptr;
  ParticleManager* particles = nullptr;
  const SteamSymbols* steamSymbols = nullptr;
};
