/*
 * Reads the model, texture and material sections from one forward-moving token reader into the
 * caller's lists. Each section is a count followed by its blocks, and a failure in one keeps the
 * later ones from being read, since the reader's place in the file would no longer match.
 */
#include "assets/AssetSections.h"

#include <optional>
#include <string_view>

#include "core/Log.h"
#include "core/SectionCount.h"

namespace {

std::optional<int32_t> readAssetSectionCount(TokenReader& reader, const char* keyword,
                                             ModelBlockDialect dialect) {
  const bool library = dialect == ModelBlockDialect::Library;
  const std::optional<int32_t> count = readSectionCount(reader, keyword);
  // A library count of -1 passes here and goes on to readSectionBlocks, while a puzzle file with
  // the same count is refused with the message for a missing one.
  if (!count || (!library && *count < 0)) {
    logError("Error loading %s file.  Expected '%s'\n", library ? "asset library" : "puzzle",
             keyword);
    return std::nullopt;
  }
  return count;
}

}  // namespace

bool readAssetSections(TokenReader& reader, ModelBlockDialect dialect, bool shaderEffects,
                       const AssetSections& sections) {
  const std::optional<int32_t> meshCount = readAssetSectionCount(reader, "MODELCOUNT", dialect);
  // The count is tested first, so it is dereferenced only when it was read. No message is passed
  // for models, unlike for textures and materials below.
  if (!meshCount || !readSectionBlocks(sections.meshes, *meshCount, [&](Mesh& mesh) {
        return readModelBlock(reader, mesh, dialect, shaderEffects);
      })) {
    return false;
  }
  const std::optional<int32_t> textureCount =
      readAssetSectionCount(reader, "TEXTURECOUNT", dialect);
  if (!textureCount || !readSectionBlocks(
                           sections.textures, *textureCount,
                           [&reader](Texture& texture) { return texture.readBlock(reader); },
                           "Error reading texture.\n")) {
    return false;
  }
  const std::optional<int32_t> materialCount =
      readAssetSectionCount(reader, "MATERIALCOUNT", dialect);
  return materialCount && readSectionBlocks(
                              sections.materials, *materialCount,
                              [&reader](Material& material) { return material.readBlock(reader); },
                              "Error reading material.\n");
}
