#include "app/GameGraphics.h"

#include "app/GlState.h"
#include "assets/AssetLibrary.h"
#include "assets/ParticleManager.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/ProcessObjects.h"
#include "game/Interface3D.h"
#include "puzzle/Puzzle.h"

GameGraphics::GameGraphics(const platform::Window& window, const DrawSettings& settings)
    : window_(window), settings_(settings) {
  const Preferences* preferences = processObjects().preferences;
  if (preferences == nullptr) {
    return;
  }
  auto font = std::make_unique<CustomFont>();
  if (font->set(preferences->localPath(Font18Files.image),
                preferences->localPath(Font18Files.characterMap), Font18Files.localized)) {
    signFont_ = std::move(font);
  }
}

void GameGraphics::initGraphics() {
  const ProcessObjects& objects = processObjects();
  if (objects.assetLibrary != nullptr) {
    logInfo("Initializing asset library.\n");
    objects.assetLibrary->initGL();
  }
  if (objects.particleManager != nullptr) {
    logInfo("Initializing particle manager.\n");
    objects.particleManager->loadTextures();
  }
  // The light is fixed in the eye space of the view loaded now: the interface's camera, or
  // the same view when there is no interface (the frame benchmark draws a puzzle alone).
  if (objects.interface3D != nullptr) {
    objects.interface3D->initGraphics(window_.viewport());
  } else {
    loadSceneView();
  }
  setupLight();
  if (objects.puzzle != nullptr) {
    createGraphics(*objects.puzzle);
  }
}

void GameGraphics::releaseGraphics() {
  const ProcessObjects& objects = processObjects();
  if (objects.puzzle != nullptr) {
    releaseGraphics(*objects.puzzle);
  }
  if (objects.particleManager != nullptr) {
    objects.particleManager->releaseTextures();
  }
  background_.releaseBackground();
  if (objects.interface3D != nullptr) {
    objects.interface3D->releaseGraphics();
  }
  if (objects.assetLibrary != nullptr) {
    objects.assetLibrary->releaseGL();
  }
}

void GameGraphics::createGraphics(Puzzle& puzzle) {
  puzzle.createGraphics(signFont_.get());
  if (const auto& picture = puzzle.background()) {
    background_.setBackground(*picture);
  } else {
    background_.releaseBackground();
  }
}

void GameGraphics::computeCamera(Puzzle& puzzle) {
  puzzle.computeCamera(window_.viewport(), settings_.shaderEffects);
}

void GameGraphics::releaseGraphics(Puzzle& puzzle) {
  puzzle.releaseGraphics();
}
