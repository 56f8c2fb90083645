/*
 * Loads the meshes, textures, materials and animations of one text file and hands them out by
 * name. The sections are read in a fixed order, then the name indexes are built, and only after a
 * complete read are the materials linked to their textures. The find methods depend on those
 * indexes, so a change to the lists calls for a new indexing pass.
 */
#include "assets/AssetLibrary.h"

#include <string>

#include "assets/ModelBlock.h"
#include "core/FileHandle.h"
#include "core/Log.h"
#include "core/SectionCount.h"
#include "core/TokenReader.h"

bool AssetLibrary::load(std::string_view path) {
  const bool read = readFile(path);
  // What was read before a fault stays, and is found by name as the rest would be.
  indexNames();
  if (!read) {
    return false;
  }
  // Materials come after textures in the file, but linking waits until the whole read has
  // succeeded; after a failed load they stay unlinked.
  for (Material& material : materials_) {
    material.resolveTextures(textures_, this);
  }
  return true;
}

void AssetLibrary::indexNames() {
  textureNames_.rebuild(textures_);
  materialNames_.rebuild(materials_);
  meshNames_.rebuild(meshes_);
  animationNames_.rebuild(animations_);
}

// Stops at the first section that is missing or broken and returns false, leaving the earlier
// sections filled for load to index.
bool AssetLibrary::readFile(std::string_view path) {
  const std::string fileName(path);
  FileHandle file;
  if (!file.openRead(path, FileLocation::GameFolder, false)) {
    logError("Error opening file %s\n", fileName.c_str());
    return false;
  }
  TokenReader reader(file);

  auto meshCount = readSectionCount(reader, "MODELCOUNT");
  if (!meshCount) {
    logError("Error loading asset library file.  Expected 'MODELCOUNT'\n");
    return false;
  }
  if (!readSectionBlocks(meshes_, *meshCount, [&reader](Mesh& mesh) {
        return readModelBlock(reader, mesh, ModelBlockDialect::Library);
      })) {
    return false;
  }

  auto textureCount = readSectionCount(reader, "TEXTURECOUNT");
  if (!textureCount) {
    logError("Error loading asset library file.  Expected 'TEXTURECOUNT'\n");
    return false;
  }
  if (!readSectionBlocks(
          textures_, *textureCount,
          [&reader](Texture& texture) { return texture.readBlock(reader); },
          "Error reading texture.\n")) {
    return false;
  }

  auto materialCount = readSectionCount(reader, "MATERIALCOUNT");
  if (!materialCount) {
    logError("Error loading asset library file.  Expected 'MATERIALCOUNT'\n");
    return false;
  }
  if (!readSectionBlocks(
          materials_, *materialCount,
          [&reader](Material& material) { return material.readBlock(reader); },
          "Error reading material.\n")) {
    return false;
  }

  // The animation section is optional: a file that ends here, or goes on with another word, still
  // counts as read.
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
      // The animation is added before it is read, so one that fails partway stays in the list with
      // the keys it got.
      animations_.emplace_back();
      if (!animations_.back().load(reader)) {
        logError("Error loading asset library while reading ANIMATION\n");
        return false;
      }
    }
    // One more word is consumed after the last animation, and its absence is no error.
    reader.readWordView();
  }
  return true;
}

// An unknown name gives a null pointer and a logged warning, so callers must check the result. The
// name is copied into a string for the log because a string_view need not end in a null character,
// which %s requires. The other find methods follow the same pattern.
Texture* AssetLibrary::findTexture(std::string_view name) {
  Texture* found = textureNames_.find(textures_, name);
  if (found == nullptr) {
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
