/*
 * Reads the library file into four lists and finds their entries by exact name. load runs
 * readFile, then indexNames, then lets the materials resolve their textures, and each step relies
 * on the one before it. A look-up passes the list together with the index built from it, so the
 * lists must not change between indexNames and a look-up.
 */
#include "assets/AssetLibrary.h"

#include <string>

#include "assets/AssetSections.h"
#include "core/FileHandle.h"
#include "core/Log.h"
#include "core/SectionCount.h"
#include "core/TokenReader.h"

bool AssetLibrary::load(std::string_view path, bool shaderEffects) {
  const bool read = readFile(path, shaderEffects);
  // What was read before a fault stays, and is found by name as the rest would be.
  indexNames();
  if (!read) {
    return false;
  }
  // Textures are resolved last because the materials are given this library, whose look-ups go
  // through the name indexes. A failed read returns above, so its materials stay unresolved.
  for (Material& material : materials_) {
    material.resolveTextures(textures_, this, shaderEffects);
  }
  return true;
}

void AssetLibrary::indexNames() {
  textureNames_.rebuild(textures_);
  materialNames_.rebuild(materials_);
  meshNames_.rebuild(meshes_);
  animationNames_.rebuild(animations_);
}

bool AssetLibrary::readFile(std::string_view path, bool shaderEffects) {
  const std::string fileName(path);
  FileHandle file;
  if (!file.openRead(path, FileLocation::GameFolder, false)) {
    logError("Error opening file %s\n", fileName.c_str());
    return false;
  }
  TokenReader reader(file);

  if (!readAssetSections(reader, ModelBlockDialect::Library, shaderEffects,
                         {meshes_, textures_, materials_})) {
    return false;
  }

  // The animation section is optional: when the file ends here or goes on with some other word,
  // the read still succeeds.
  auto keyword = reader.readWordView();
  if (keyword && *keyword == "ANIMATIONCOUNT") {
    auto animationCount = reader.readInt();
    if (!animationCount) {
      logError("Error loading asset library while reading 'ANIMATIONCOUNT'\n");
      return false;
    }
    reserveForSection(animations_, *animationCount);
    for (int32_t index = 0; index < *animationCount; ++index) {
      auto word = reader.readWordView();
      if (!word || *word != "ANIMATION") {
        logError("Error loading asset library while reading ANIMATION\n");
        return false;
      }
      // The animation is added before it is loaded, so one that fails halfway stays as the last
      // entry and is indexed with the rest.
      animations_.emplace_back();
      if (!animations_.back().load(reader)) {
        logError("Error loading asset library while reading ANIMATION\n");
        return false;
      }
    }
    reader.readWordView();
  }
  return true;
}

Texture* AssetLibrary::findTexture(std::string_view name) {
  Texture* found = textureNames_.find(textures_, name);
  if (found == nullptr) {
    // A string view need not end in a null byte, so the name is copied into a string for the %s.
    logError("Warning: Couldn't find textures %s in asset library\n", std::string(name).c_str());
  }
  return found;
}

Material* AssetLibrary::findMaterial(std::string_view name) {
  Material* found = materialNames_.find(materials_, name);
  if (found == nullptr) {
    logError("Warning: Couldn't find material %s in asset library\n", std::string(name).c_str());
  }
  return found;
}

Mesh* AssetLibrary::findMesh(std::string_view name) {
  Mesh* found = meshNames_.find(meshes_, name);
  if (found == nullptr) {
    logError("Warning: Couldn't find mesh %s in asset library\n", std::string(name).c_str());
  }
  return found;
}

Animation* AssetLibrary::findAnimation(std::string_view name) {
  Animation* found = animationNames_.find(animations_, name);
  if (found == nullptr) {
    logError("Warning: Couldn't find animation %s in asset library\n", std::string(name).c_str());
  }
  return found;
}
