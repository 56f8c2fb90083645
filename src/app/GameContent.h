#pragma once

#include <memory>

class AssetLibrary;
class GameFlow;
class Interface3D;
class LevelList;
class ParticleManager;
class PlayerProgress;
class Preferences;

// What the game loads behind the splash, after the sound: the holders it owns, each one handed
// to the process-wide objects as it is made. Released in the reverse order of loading.
struct GameContent {
  std::unique_ptr<ParticleManager> particleManager;
  std::unique_ptr<LevelList> levelList;
  std::unique_ptr<PlayerProgress> playerProgress;
  std::unique_ptr<Interface3D> interface3D;

  GameContent();
  ~GameContent();
  GameContent(const GameContent&) = delete;
  GameContent& operator=(const GameContent&) = delete;
};

// The game's start-up up to the title, less the GL work: the asset library read into assets,
// the particle manager, the level list of the preferences' language with the expansion packs,
// the player's progress with its awards, and the interface with all its widgets. A level list
// that cannot be read is logged and left out (the process-wide one stays null); every other
// failure is logged by its holder and the rest goes on.
void loadGameContent(GameContent& content, AssetLibrary& assets, GameFlow& gameFlow,
                     const Preferences& preferences);
