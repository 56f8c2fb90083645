#pragma once

#include <vector>

#include "assets/Material.h"
#include "assets/Mesh.h"
#include "assets/ModelBlock.h"
#include "assets/Texture.h"
#include "core/TokenReader.h"

// The lists a file's MODELCOUNT, TEXTURECOUNT and MATERIALCOUNT sections are read into.
struct AssetSections {
  std::vector<Mesh>& meshes;
  std::vector<Texture>& textures;
  std::vector<Material>& materials;
};

// Reads the three counted sections in their fixed order, the MODEL blocks in the dialect (with
// the shader effects on, the meshes keep their normals). False at the first section that fails,
// after "Error loading asset library file.  Expected 'MODELCOUNT'\n" (or "puzzle file", and
// the section's keyword) for a missing count, or the block's own message; a puzzle file also
// refuses a negative count, where the asset library reads no blocks. What was read stays.
bool readAssetSections(TokenReader& reader, ModelBlockDialect dialect, bool shaderEffects,
                       const AssetSections& sections);
