#pragma once

#include <string_view>
#include <vector>

#include "assets/Animation.h"
#include "assets/Material.h"
#include "assets/Mesh.h"
#include "assets/NameIndex.h"
#include "assets/Texture.h"

// The program-wide store of named meshes, textures, materials and keyframe animations, read once
// from the asset library file. Every pointer a lookup hands out is borrowed and stays valid for
// as long as the library lives.
class AssetLibrary {
 public:
  // Reads the library file: MODEL, TEXTURE and MATERIAL sections and an optional ANIMATION
  // section, then resolves the materials' textures. False, with one log line, on a missing file
  // or a malformed section; what was read before the fault stays. With the shader effects on
  // the meshes keep their normals and the materials find their cube maps.
  bool load(std::string_view path, bool shaderEffects = false);

  // The first texture, material, mesh or animation in file order with exactly that name, or
  // null after a warning line. The names are indexed once the file is read, so a look-up costs
  // the same in a library of any size.
  Texture* findTexture(std::string_view name);
  Material* findMaterial(std::string_view name);
  Mesh* findMesh(std::string_view name);
  Animation* findAnimation(std::string_view name);

  // Loads every texture's image and makes its GL texture; a texture that fails is logged by
  // itself and the others still load. Always true. Needs a current GL context.
  bool initGL();

  // Deletes every texture's GL texture, before the GL context goes.
  void releaseGL();

  const std::vector<Texture>& textures() const { return textures_; }
  const std::vector<Material>& materials() const { return materials_; }
  const std::vector<Mesh>& meshes() const { return meshes_; }
  const std::vector<Animation>& animations() const { return animations_; }

 private:
  // The sections of the file; false, with one log line, where load fails.
  bool readFile(std::string_view path, bool shaderEffects);

  // Indexes the names of every list, as they stand after a read.
  void indexNames();

  std::vector<Texture> textures_;
  std::vector<Material> materials_;
  std::vector<Mesh> meshes_;
  std::vector<Animation> animations_;
  NameIndex textureNames_;
  NameIndex materialNames_;
  NameIndex meshNames_;
  NameIndex animationNames_;
};
