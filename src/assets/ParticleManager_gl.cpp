// ParticleManager: making and deleting the steam and fire textures.
#include "assets/ParticleManager.h"
#include "core/Log.h"

namespace {

// A texture read from a fixed path, or null when it cannot be loaded.
std::unique_ptr<Texture> loadParticleTexture(const char* path) {
  auto texture = std::make_unique<Texture>();
  texture->setFile(path);
  if (!texture->load()) {
    return nullptr;
  }
  return texture;
}

}  // namespace

bool ParticleManager::loadTextures() {
  bool loaded = true;
  steamTexture_ = loadParticleTexture(SteamTexturePath);
  if (!steamTexture_) {
    logError("Error loading steam particle texture.\n");
    loaded = false;
  }
  fireTexture_ = loadParticleTexture(FireTexturePath);
  if (!fireTexture_) {
    logError("Error loading fire particle texture.\n");
    loaded = false;
  }
  return loaded;
}

void ParticleManager::releaseTextures() {
  steamTexture_.reset();
  fireTexture_.reset();
}
