/*
 * Creates and releases the holders' GL resources as one set, in step with the life of the GL
 * context. When the main loop makes the window again, it calls releaseGraphics before the old
 * context goes and initGraphics once the new one is current. The holders are looked up through the
 * borrowed struct on each call, so one filled in after construction is still covered. The loaded
 * puzzle goes through the same per-puzzle methods that the puzzle flow's interface offers.
 */
#include "app/GameGraphics.h"

#include "app/GlState.h"
#include "assets/AssetLibrary.h"
#include "assets/ParticleManager.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/ProcessObjects.h"
#include "game/Interface3D.h"
#include "game/PuzzleFlow.h"
#include "puzzle/Puzzle.h"

GameGraphics::GameGraphics(const platform::Window& window, const DrawSettings& settings,
                           const GraphicsHolders& holders)
    : window_(window), settings_(settings), holders_(holders) {
  const Preferences* preferences = processObjects().preferences;
  if (preferences == nullptr) {
    return;
  }
  // Read into a local and kept only on success, so signFont_ is either a font that loaded or null.
  auto font = std::make_unique<CustomFont>();
  if (font->set(preferences->localPath(Font18Files.image),
                preferences->localPath(Font18Files.characterMap), Font18Files.localized)) {
    signFont_ = std::move(font);
  }
}

void GameGraphics::initGraphics() {
  if (holders_.assets != nullptr) {
    logInfo("Initializing asset library.\n");
    holders_.assets->initGL();
  }
  if (holders_.particles != nullptr) {
    logInfo("Initializing particle manager.\n");
    holders_.particles->loadTextures();
  }
  // The light is fixed in the eye space of the view loaded now: the interface's camera, or
  // the same view when there is no interface (the frame benchmark draws a puzzle alone).
  if (holders_.interface3D != nullptr) {
    holders_.interface3D->initGraphics(window_.viewport());
  } else {
    loadSceneView();
  }
  setupLight();
  if (Puzzle* puzzle = loadedPuzzle()) {
    createGraphics(*puzzle);
  }
}

void GameGraphics::releaseGraphics() {
  if (Puzzle* puzzle = loadedPuzzle()) {
    releaseGraphics(*puzzle);
  }
  if (holders_.particles != nullptr) {
    holders_.particles->releaseTextures();
  }
  // Released separately because the picture is held by this class, and releasing a puzzle's own
  // resources does not touch it.
  background_.releaseBackground();
  if (holders_.interface3D != nullptr) {
    holders_.interface3D->releaseGraphics();
  }
  if (holders_.assets != nullptr) {
    holders_.assets->releaseGL();
  }
}

// Asked again at each use, as the flow's puzzle can change between calls.
Puzzle* GameGraphics::loadedPuzzle() const {
  return holders_.puzzles != nullptr ? holders_.puzzles->puzzle() : nullptr;
}

void GameGraphics::createGraphics(Puzzle& puzzle) {
  puzzle.createGraphics(signFont_.get());
  if (const auto& picture = puzzle.background()) {
    background_.setBackground(*picture);
  } else {
    background_.releaseBackground();
  }
}

// Takes the viewport as it is at the call, so a resized window counts from the next call on.
void GameGraphics::computeCamera(Puzzle& puzzle) {
  puzzle.computeCamera(window_.viewport(), settings_.shaderEffects);
}

// The background picture stays until the next createGraphics replaces or releases it, or the whole
// set is released.
void GameGraphics::releaseGraphics(Puzzle& puzzle) {
  puzzle.releaseGraphics();
}
