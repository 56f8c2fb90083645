#pragma once

#include <memory>

#include "game/InterfaceServices.h"
#include "mechanisms/SteamSymbols.h"

class AssetLibrary;
class Interface3D;
class LevelList;
class ParticleManager;
class PlayerProgress;
class Preferences;
class SoundManager;
class StringLibrary;
class TypedCommands;
struct GameFlow;

// The asset library, and the level list with a "%s" where the language folder goes.
inline constexpr const char* AssetLibraryPath = "data/assetLibrary.txt";
inline constexpr const char* LevelListPattern = "data/loc/%s/levelInfo.txt";

// What the program has made before its content and lends the start-up: the asset library to
// read into, the game flow's record and the preferences; and, each null when the program has
// none, the string library, the typed commands and the sound manager the interface runs with.
struct ContentInputs {
  AssetLibrary& assets;
  GameFlow& gameFlow;
  Preferences& preferences;
  const StringLibrary* strings = nullptr;
  const TypedCommands* typedCommands = nullptr;
  SoundManager* sounds = nullptr;
};

// When the content start-up reads one of the game's files.
enum class ContentRead {
  // As the game does: a file that is missing is logged.
  Always,
  // Only when the data folder has it: a tool run on a folder of loose puzzle files has none,
  // and its absence says nothing about the files checked.
  WhenPresent,
  // Not at all.
  Never,
};

// The parts of the content start-up a program takes; the game takes them all.
struct GameContentParts {
  // "data/assetLibrary.txt" into the asset library given.
  ContentRead assetLibrary = ContentRead::Always;
  bool particleManager = true;
  // The level list of the preferences' language, then the expansion packs.
  ContentRead levelList = ContentRead::Always;
  // The progress from the roaming user folder, its awards recomputed against the level list.
  bool playerProgress = true;
  bool interface = true;
};

// What the game loads behind the splash, after the sound: the holders it owns, handed to their
// users by whoever holds the content. Released in the reverse order of loading.
struct GameContent {
  // Whether the asset library was read without a fault.
  bool assetLibraryRead = false;
  // The plates of the steam colours' marks, found in the asset library when it was read.
  SteamSymbols steamSymbols;
  std::unique_ptr<ParticleManager> particleManager;
  std::unique_ptr<LevelList> levelList;
  std::unique_ptr<PlayerProgress> playerProgress;
  // Whether the progress was read whole from its file; false for a new player too.
  bool progressFileRead = false;
  std::unique_ptr<Interface3D> interface3D;
  // What the interface is made with: the inputs and what the start-up made, without a puzzle
  // flow. A test may change them before making the interface again.
  InterfaceServices interfaceServices;

  GameContent();
  ~GameContent();
  GameContent(const GameContent&) = delete;
  GameContent& operator=(const GameContent&) = delete;

  // Makes the interface with all its widgets from the interface services as they are now; the
  // old one goes first.
  void makeInterface();
};

// The game's start-up up to the title, less the GL work, in the parts asked for: the asset
// library read into the inputs' one, the particle manager, the level list of the preferences'
// language (puzzle ids 0 to 1000) with the expansion packs, the player's progress with its
// awards, the interface's services and the interface. A level list that gives no level is
// logged ("Error loading levelInfo\n") and left out (the content's stays null, and no pack is
// read); one cut short keeps its whole levels; every other failure is logged by its holder and
// the rest goes on.
void loadGameContent(GameContent& content, const ContentInputs& inputs,
                     const GameContentParts& parts = {});
