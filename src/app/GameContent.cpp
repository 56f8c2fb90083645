/*
 * Loads the game's content in order of dependence and publishes each holder in the process-wide
 * objects once it is ready. GameContent owns the holders, while the process-wide objects and the
 * interface's services are given plain pointers to them. The asset library and the game flow stay
 * the caller's.
 */
#include "app/GameContent.h"

#include "app/ExpansionPacks.h"
#include "assets/AssetLibrary.h"
#include "assets/ParticleManager.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/ProcessObjects.h"
#include "game/GameFlow.h"
#include "game/Interface3D.h"
#include "game/LevelList.h"
#include "game/PlayerProgress.h"

// Defined here because the header only declares the holders' types, and unique_ptr needs the
// complete type to delete one.
GameContent::GameContent() = default;

// The interface goes first: it reads the progress and the level list as it goes.
GameContent::~GameContent() {
  interface3D.reset();
  playerProgress.reset();
  levelList.reset();
  particleManager.reset();
}

void loadGameContent(GameContent& content, AssetLibrary& assets, GameFlow& gameFlow,
                     const Preferences& preferences) {
  ProcessObjects& objects = processObjects();
  logInfo("Loading asset library.\n");
  assets.load("data/assetLibrary.txt");

  content.particleManager = std::make_unique<ParticleManager>();
  objects.particleManager = content.particleManager.get();

  logInfo("Loading level info.\n");
  content.levelList = std::make_unique<LevelList>();
  // The list is published only after it loads, so a failed one can be dropped without leaving a
  // pointer to it behind.
  if (content.levelList->load(preferences.localPath("data/loc/%s/levelInfo.txt"), 0, 1000)) {
    objects.levelList = content.levelList.get();
  } else {
    logError("Error loading levelInfo\n");
    content.levelList.reset();
  }
  loadExpansionPacks();
  objects.gameFlow = &gameFlow;

  content.playerProgress = std::make_unique<PlayerProgress>();
  content.playerProgress->load(PlayerProgress::FileName);
  // The awards need the saved progress and the outcome of the level list load, so this follows
  // both; the list may be null here.
  content.playerProgress->recomputeAwards(objects.levelList);
  objects.playerProgress = content.playerProgress.get();

  logInfo("Initializing Interface3D\n");
  // Filled in last, since it gathers pointers settled by the steps above; levels is null when the
  // list could not be read.
  InterfaceServices services;
  services.levels = objects.levelList;
  services.progress = content.playerProgress.get();
  services.gameFlow = &gameFlow;
  services.sounds = objects.soundManager;
  services.assets = &assets;
  services.strings = objects.stringLibrary;
  services.preferences = objects.preferences;
  services.typedCommands = objects.typedCommands;
  content.interface3D = std::make_unique<Interface3D>(services);
  objects.interface3D = content.interface3D.get();
}
