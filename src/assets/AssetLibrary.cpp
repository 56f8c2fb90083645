#include "assets/AssetLibrary.h"

#include <string>

#include "assets/ModelBlock.h"
#include "core/FileHandle.h"
#include "core/Log.h"
#include "core/SectionCount.h"
#include "core/TokenReader.h"

namespace {

template <typename Element>
Element* findNamed(std::vector<Element>& elements, std::string_view name) {
  for (Element& element : elements) {
    if (element.isNamed(name)) {
      return &element;
    }
  }
  return nullptr;
}

}  // namespace

bool AssetLibrary::load(std::string_view path) {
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

  auto keyword = reader.readWord();
  if (keyword && *keyword == "ANIMATIONCOUNT") {
    auto animationCount = reader.readInt();
    if (!animationCount) {
      logError("Error loading asset library while reading 'ANIMATIONCOUNT'\n");
      return false;
    }
    reserveForSection(animations_, *animationCount);
    for (int32_t index = 0; index < *animationCount; ++index) {
      auto word = reader.readWord();
      if (!word || *word != "ANIMATION") {
        logError("Error loading asset library while reading ANIMATION\n");
        return false;
      }
      animations_.emplace_back();
      if (!animations_.back().load(reader)) {
        logError("Error loading asset library while reading ANIMATION\n");
        return false;
      }
    }
    reader.readWord();
  }
  file.close();

  for (Material& material : materials_) {
    material.resolveTextures(textures_, this);
  }
  return true;
}

Texture* AssetLibrary::findTexture(std::string_view name) {
  Texture* found = findNamed(textures_, name);
  if (found == nullptr) {
    logError("Warning: Couldn't find textures %s in asset library\n", std::string(name).c_str());
  }
  return found;
}

Material* AssetLibrary::findMaterial(std::string_view name) {
  Material* found = findNamed(materials_, name);
  if (found == nullptr) {
    logError("Warning: Couldn't find material %s in asset library\n", std::string(name).c_str());
  }
  return found;
}

Mesh* AssetLibrary::findMesh(std::string_view name) {
  Mesh* found = findNamed(meshes_, name);
  if (found == nullptr) {
    logError("Warning: Couldn't find mesh %s in asset library\n", std::string(name).c_str());
  }
  return found;
}

Animation* AssetLibrary::findAnimation(std::string_view name) {
  Animation* found = findNamed(animations_, name);
  if (found == nullptr) {
    logError("Warning: Couldn't find animation %s in asset library\n", std::string(name).c_str());
  }
  return found;
}
