/*
 * Loads the parts of the game's content that the caller asks for and hands them to the interface.
 * The order matters: expansion packs extend a level list that has loaded, the awards are
 * recomputed against that list, and the interface comes last because it is built from pointers to
 * the rest. GameContent owns the parts it creates, while the services hold plain pointers to them,
 * so the interface is destroyed before them.
 */
#include "game/GameContent.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "assets/AssetLibrary.h"
#include "assets/ParticleManager.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/TypedCommands.h"
#include "game/ExpansionPacks.h"
#include "game/GameFlow.h"
#include "game/Interface3D.h"
#include "game/LevelList.h"
#include "game/PlayerProgress.h"

namespace {

// The puzzle ids the level list may use.
constexpr int32_t LowestPuzzleId = 0;
constexpr int32_t HighestPuzzleId = 1000;

bool wanted(ContentRead read, const std::string& path) {
  // The overload with an error code does not throw; a path that cannot be checked counts as
  // absent.
  std::error_code error;
  return read == ContentRead::Always ||
         (read == ContentRead::WhenPresent && std::filesystem::exists(path, error));
}

}  // namespace

GameContent::GameContent() = default;

// The interface goes first: it reads the progress and the level list as it goes.
GameContent::~GameContent() {
  interface3D.reset();
  playerProgress.reset();
  levelList.reset();
  particleManager.reset();
}

void GameContent::makeInterface() {
  // The old interface is destroyed before the new one is built; the assignment alone would have
  // both alive during construction.
  interface3D.reset();
  interface3D = std::make_unique<Interface3D>(interfaceServices);
}

void loadGameContent(GameContent& content, const ContentInputs& inputs,
                     const GameContentParts& parts) {
  if (wanted(parts.assetLibrary, AssetLibraryPath)) {
    logInfo("Loading asset library.\n");
    content.assetLibraryRead = inputs.assets.load(AssetLibraryPath);
    if (content.assetLibraryRead) {
      content.steamSymbols = findSteamSymbols(inputs.assets);
    }
  }

  if (parts.particleManager) {
    content.particleManager = std::make_unique<ParticleManager>();
    if (inputs.typedCommands != nullptr) {
      // drawSettings returns a reference, so this is the address of the settings that the typed
      // words change, not of a copy.
      content.particleManager->setDrawSettings(&inputs.typedCommands->drawSettings());
    }
  }

  const std::string levelListPath = inputs.preferences.localPath(LevelListPattern);
  if (wanted(parts.levelList, levelListPath)) {
    logInfo("Loading level info.\n");
    content.levelList = std::make_unique<LevelList>();
    // A list cut short keeps its whole levels, which are played as they are.
    if (content.levelList->load(levelListPath, LowestPuzzleId, HighestPuzzleId) ||
        content.levelList->count() > 0) {
      loadExpansionPacks(*content.levelList);
    } else {
      logError("Error loading levelInfo\n");
      // Dropping the empty list makes the services below receive a null pointer for the levels.
      content.levelList.reset();
    }
  }

  if (parts.playerProgress) {
    content.playerProgress = std::make_unique<PlayerProgress>();
    content.progressFileRead = content.playerProgress->load(PlayerProgress::FileName);
    // The awards are recomputed whether or not the progress file was read, and the level list
    // passed here may be null.
    content.playerProgress->recomputeAwards(content.levelList.get());
  }

  // Filled in even when no interface is asked for, so that makeInterface can be called later with
  // the services ready.
  InterfaceServices& services = content.interfaceServices;
  services.levels = content.levelList.get();
  services.progress = content.playerProgress.get();
  services.gameFlow = &inputs.gameFlow;
  services.sounds = inputs.sounds;
  services.assets = &inputs.assets;
  services.strings = inputs.strings;
  services.preferences = &inputs.preferences;
  services.typedCommands = inputs.typedCommands;
  if (parts.interface) {
    logInfo("Initializing Interface3D\n");
    content.makeInterface();
  }
}
