/*
 * Walks the process-wide holders that exist, the asset library before the particles, and releases
 * them in the opposite order; a null holder is skipped, and both functions need the context to be
 * current.
 */
#include "app/Graphics.h"

#include "assets/AssetLibrary.h"
#include "assets/ParticleManager.h"
#include "core/Log.h"
#include "core/ProcessObjects.h"

void initGraphics() {
  const ProcessObjects& objects = processObjects();
  if (objects.assetLibrary != nullptr) {
    logInfo("Initializing asset library.\n");
    objects.assetLibrary->initGL();
  }
  if (objects.particleManager != nullptr) {
    logInfo("Initializing particle manager.\n");
    objects.particleManager->loadTextures();
  }
}

void releaseGraphics() {
  const ProcessObjects& objects = processObjects();
  if (objects.particleManager != nullptr) {
    objects.particleManager->releaseTextures();
  }
  if (objects.assetLibrary != nullptr) {
    objects.assetLibrary->releaseGL();
  }
}
