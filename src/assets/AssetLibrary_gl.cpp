// AssetLibrary: making and deleting the GL textures of every texture it holds.
#include "assets/AssetLibrary.h"

bool AssetLibrary::initGL() {
  for (Texture& texture : textures_) {
    texture.load();
  }
  return true;
}

void AssetLibrary::releaseGL() {
  for (Texture& texture : textures_) {
    texture.release();
  }
}
