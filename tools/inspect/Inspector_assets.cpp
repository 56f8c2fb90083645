// The asset formats: the asset library, meshes, textures, fonts and the string library.
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "assets/AssetLibrary.h"
#include "assets/CustomFont.h"
#include "assets/DdsTexture.h"
#include "assets/Mesh.h"
#include "assets/StringLibrary.h"
#include "assets/TgaImage.h"
#include "core/Log.h"
#include "core/Text.h"
#include "inspect/Inspector.h"

namespace {

// Reads asset libraries, meshes, textures, fonts and string libraries with the game's own classes
// and adds what they hold to the JSON object the caller has open. readTextureImage serves two
// callers: describeTexture passes the JSON object to get the details, and describeAssetLibrary
// passes null to learn only whether each image can be read. The return value says whether loading
// worked, while further problems are written to the log or listed as members. Because the final
// verdict also looks at the log, a file can load and still not pass.
void writeVector(JsonWriter& json, std::string_view name, const Vector3& vector) {
  json.key(name).beginArray().number(vector.x).number(vector.y).number(vector.z).endArray();
}

const char* ddsFormatName(DxtCompression compression) {
  switch (compression) {
    case DxtCompression::Dxt1:
      return "DXT1";
    case DxtCompression::Dxt3:
      return "DXT3";
    case DxtCompression::Dxt5:
      return "DXT5";
  }
  return "DXT";
}

// The language folder a path fills into a localized pattern's "%s", when the path matches it.
std::optional<std::string> languageOf(std::string_view pattern, std::string_view path) {
  // For the pattern "fonts/%s/a.txt" the prefix is "fonts/" and the suffix "/a.txt", so the path
  // "fonts/en/a.txt" gives "en".
  const std::size_t marker = pattern.find("%s");
  if (marker == std::string_view::npos) {
    // Without a marker the path must equal the pattern. The empty string then means a match with
    // no language, which differs from nullopt, no match.
    return pattern == path ? std::optional<std::string>(std::string()) : std::nullopt;
  }
  const std::string_view prefix = pattern.substr(0, marker);
  const std::string_view suffix = pattern.substr(marker + 2);
  // The strict length test demands at least one character for the language and stops the prefix
  // and suffix from sharing characters. With prefix "a/" and suffix "/b", the path "a/b" starts
  // and ends correctly but has 3 characters against 4, and the subtraction below would wrap
  // around.
  if (path.size() <= prefix.size() + suffix.size() || !path.starts_with(prefix) ||
      !path.ends_with(suffix)) {
    return std::nullopt;
  }
  const std::string_view language =
      path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
  // The marker stands for a single folder, so a deeper path such as "fonts/en/old/a.txt" is no
  // match.
  if (language.find('/') != std::string_view::npos) {
    return std::nullopt;
  }
  return std::string(language);
}

// True when a reference names one of the textures, by its index or by its name.
bool findsTexture(std::span<const Texture> textures, const std::string& reference) {
  // At most nine digits, so the value fits an unsigned long and stoul cannot throw, neither for
  // its size nor for a stray character.
  const bool digits = !reference.empty() && reference.size() < 10 &&
                      reference.find_first_not_of("0123456789") == std::string::npos;
  // A number past the last index is not a failure yet; it is still tried as a name below.
  if (digits && std::stoul(reference) < textures.size()) {
    return true;
  }
  for (const Texture& texture : textures) {
    if (texture.isNamed(reference)) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool readTextureImage(const std::string& path, JsonWriter* json) {
  // Normal and bump maps belong to the shader effects, which never upload them.
  if (path.find("-normal.dds") != std::string::npos ||
      path.find("-bump.bmp") != std::string::npos) {
    if (json) {
      json->member("format", "shader effects only");
    }
    return true;
  }
  // The length test asks for something in front of the extension, so a bare ".dds" ends up with
  // the unsupported formats.
  if (path.size() > 4 && path.ends_with(".dds")) {
    const std::unique_ptr<DdsTextureData> image = loadDDSTextureFile(path);
    if (!image) {
      logError("Error loading texture %s\n", path.c_str());
      return false;
    }
    if (json) {
      // A mipmapCount of 0 is shown as 1 level, since the base image is a level itself.
      json->member("width", image->width)
          .member("height", image->height)
          .member("format", ddsFormatName(image->compression))
          .member("mipLevels", std::max(image->mipmapCount, 1))
          .member("completeLevels", image->completeLevels)
          .member("cubeMap", image->cubeMap);
    }
    return true;
  }
  if (path.size() > 4 && path.ends_with(".tga")) {
    const std::optional<TgaImage> image = readTgaImage(path);
    if (!image) {
      logError("Error loading targa file %s\n.", path.c_str());
      return false;
    }
    if (json) {
      // Every depth other than 32 is labelled RGB8, and the depth itself is printed next to it.
      json->member("width", image->header.width)
          .member("height", image->header.height)
          .member("format", image->header.bitsPerPixel == 32 ? "RGBA8" : "RGB8")
          .member("bitsPerPixel", image->header.bitsPerPixel)
          .member("mipLevels", 1);
    }
    return true;
  }
  logError("Warning: Unsupported texture format for %s\n", path.c_str());
  logError("Error loading texture %s\n", path.c_str());
  return false;
}

// A failed load does not end the description: the counts and both lists are still written for
// whatever the library holds, and the load result is returned at the end.
bool Inspector::describeAssetLibrary(const std::string& path, JsonWriter& json) {
  AssetLibrary library;
  const bool loaded = library.load(path);
  json.member("meshes", static_cast<int64_t>(library.meshes().size()))
      .member("textures", static_cast<int64_t>(library.textures().size()))
      .member("materials", static_cast<int64_t>(library.materials().size()))
      .member("animations", static_cast<int64_t>(library.animations().size()));

  // Every texture reference of a library material is looked up among the library's textures.
  // The cube map is looked up only with the shader effects on, so it is checked here.
  json.key("missingNames").beginArray();
  for (const Material& material : library.materials()) {
    // A material that names a base texture but has none attached is one whose reference was not
    // resolved by the load.
    if (material.baseReference() && !material.baseTexture()) {
      json.string(*material.baseReference());
    }
    const std::optional<std::string>& cubeMap = material.cubeMapReference();
    // Unlike the base reference, this one is also logged here, and the line makes finish fail the
    // library even though loaded stays true.
    if (cubeMap && !findsTexture(library.textures(), *cubeMap)) {
      logError("Warning: Couldn't find textures %s in asset library\n", cubeMap->c_str());
      json.string(*cubeMap);
    }
  }
  json.endArray();

  json.key("unreadableTextures").beginArray();
  for (const Texture& texture : library.textures()) {
    // The null pointer asks for the check alone. loaded is not changed by an unreadable image, but
    // readTextureImage logs the failure and that line counts against the library. Textures without
    // a file are passed over.
    if (texture.file() && !readTextureImage(*texture.file(), nullptr)) {
      json.string(*texture.file());
    }
  }
  json.endArray();
  return loaded;
}

// The path's ending picks the reader and the set of members: ".obj" goes to loadObj, everything
// else to loadStrips.
bool Inspector::describeMesh(const std::string& path, JsonWriter& json) {
  Mesh mesh;
  const bool obj = path.ends_with(".obj");
  const bool loaded = obj ? mesh.loadObj(path) : mesh.loadStrips(path);
  if (obj) {
    json.member("format", "obj")
        .member("vertices", static_cast<int64_t>(mesh.objPositions().size()))
        .member("faces", static_cast<int64_t>(mesh.objFaces().size()))
        .member("texCoords", static_cast<int64_t>(mesh.objTexCoords().size()))
        .member("normals", static_cast<int64_t>(mesh.objNormals().size()));
  } else {
    // Each group has its own index list, so the total is summed over the groups.
    int64_t indices = 0;
    for (const PrimitiveGroup& group : mesh.groups()) {
      indices += static_cast<int64_t>(group.indices.size());
    }
    json.member("format", "strip")
        .member("vertexFormat", mesh.vertexFormat())
        .member("vertices", mesh.stripVertexCount())
        .member("groups", static_cast<int64_t>(mesh.groups().size()))
        .member("indices", indices);
  }
  // A minimum above the maximum on x marks bounds that enclose nothing, and these are written as
  // null instead of as meaningless numbers.
  if (mesh.boundsMin().x <= mesh.boundsMax().x) {
    json.key("bounds").beginObject();
    writeVector(json, "min", mesh.boundsMin());
    writeVector(json, "max", mesh.boundsMax());
    json.endObject();
  } else {
    json.key("bounds").null();
  }
  return loaded;
}

bool Inspector::describeTexture(const std::string& path, JsonWriter& json) {
  return readTextureImage(path, &json);
}

bool Inspector::describeFontMap(const std::string& path, JsonWriter& json) {
  // The interface's fonts pair a map with a known image (two images share one map); another
  // map goes with the TGA image of the same name.
  std::vector<std::pair<std::string, bool>> images;
  // The search does not stop at the first match, because a map shared by two images has to be
  // checked with both.
  for (const FontFiles& files : {Font18Files, Font18SelectedFiles, Font28Files, FontSymbolFiles}) {
    if (const std::optional<std::string> language = languageOf(files.characterMap, path)) {
      std::string image = files.image;
      if (files.localized) {
        // The language found in the map's path is put into the image's pattern, so both come from
        // the same language folder.
        image = replacePlaceholder(image, *language);
      }
      images.emplace_back(image, files.localized);
    }
  }
  // A map the interface does not use is paired by name: "fonts/x.txt" goes with "fonts/x.tga".
  if (images.empty()) {
    images.emplace_back(std::filesystem::path(path).replace_extension(".tga").string(), false);
  }
  bool loaded = true;
  json.key("fonts").beginArray();
  for (const auto& [image, localized] : images) {
    CustomFont font;
    const bool mapRead = font.set(image, path, localized);
    // One bad pair makes the whole map fail, but the loop goes on so that every image is
    // described.
    loaded = loaded && mapRead && font.hasImage();
    json.beginObject()
        .member("image", image)
        .member("glyphs", font.glyphCount())
        .member("imageLoaded", font.hasImage())
        .member("imageWidth", font.imageWidth())
        .member("imageHeight", font.imageHeight())
        .endObject();
  }
  json.endArray();
  return loaded;
}

bool Inspector::describeStringLibrary(const std::string& path, JsonWriter& json) {
  StringLibrary strings;
  const bool loaded = strings.load(path);
  json.member("strings", static_cast<int64_t>(strings.strings().size()));
  // Each entry is compared with those before it, and the break lists it once however many earlier
  // ones match: the keys A, B, A, A put A in the list twice. The list does not alter the result.
  json.key("duplicateKeys").beginArray();
  const auto& entries = strings.strings();
  for (std::size_t index = 0; index < entries.size(); ++index) {
    for (std::size_t earlier = 0; earlier < index; ++earlier) {
      if (entries[earlier].name() == entries[index].name()) {
        json.string(entries[index].name());
        break;
      }
    }
  }
  json.endArray();
  return loaded;
}
