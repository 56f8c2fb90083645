/*
 * Parses MATERIAL blocks into lighting values and texture references, then turns those references
 * into borrowed texture pointers. readBlock has to run before resolveTextures, because parsing
 * stores only the reference text and a flag that tells library references from local ones.
 * resolveTextures uses that flag to choose where to search. The applied colours are computed on
 * demand from the stored colours and the highlight flag, so highlighting never alters what was
 * read.
 */
#include "assets/Material.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "assets/AssetLibrary.h"
#include "core/Log.h"

namespace {

// The position of a word is its effect number, so the order must match Material::Effect:
// "bumpShadow" stands at index 4, which is BumpShadow.
constexpr std::array<std::string_view, 7> EffectWords = {
    "textured",
    "reflect",
    "bumpReflect",
    "shadowTest",
    "bumpShadow",
    "bumpReflectShadow",
    "alphaBumpReflectShadow",
};

bool allDigits(std::string_view text) {
  // all_of is true for an empty range, so empty text is ruled out first; std::stoul would throw on
  // it.
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Reads up to count floats into the values; how many were read.
int readFloats(TokenReader& reader, float* values, int count) {
  for (int index = 0; index < count; ++index) {
    auto value = reader.readFloat();
    if (!value) {
      // Stops at the first failed read, so the values from this index on keep what the caller put
      // there.
      return index;
    }
    values[index] = *value;
  }
  return count;
}

}  // namespace

bool Material::readBlock(TokenReader& reader) {
  auto keyword = reader.readWordView();
  auto brace = reader.readWordView();
  // Both words have been read by now, so a false result does not put them back.
  if (!keyword || !brace || *keyword != "MATERIAL" || *brace != "{") {
    return false;
  }
  auto readReference = [&reader](std::optional<std::string>& reference) {
    // With no word left to read, the earlier reference stays.
    if (auto word = reader.readWord()) {
      reference = std::move(*word);
    }
  };
  while (auto token = reader.readWordView()) {
    const std::string_view word = *token;
    if (word == "}") {
      break;
    }
    if (word.front() == '#') {
      reader.skipLine();
    } else if (word == "EFFECT") {
      if (auto name = reader.readWordView()) {
        const auto found = std::find(EffectWords.begin(), EffectWords.end(), *name);
        // An unknown effect word is consumed and logged, and the effect number keeps its earlier
        // value.
        if (found == EffectWords.end()) {
          logError("Unrecognized material effect, %s\n", std::string(*name).c_str());
        } else {
          effect_ = static_cast<int32_t>(found - EffectWords.begin());
        }
      }
    } else if (word == "BASEID") {
      readReference(baseReference_);
    } else if (word == "BUMPID") {
      readReference(bumpReference_);
    } else if (word == "CUBEMAPID") {
      readReference(cubeMapReference_);
    } else if (word == "SPHEREMAPID") {
      readReference(sphereMapReference_);
    } else if (word == "LIBBASEID") {
      readReference(baseReference_);
      baseFromLibrary_ = true;
    } else if (word == "LIBBUMPID") {
      readReference(bumpReference_);
      bumpFromLibrary_ = true;
    } else if (word == "LIBCUBEMAPID") {
      readReference(cubeMapReference_);
      cubeMapFromLibrary_ = true;
    } else if (word == "AMBIENT") {
      readFloats(reader, ambient_.data(), 4);
    } else if (word == "DIFFUSE") {
      readFloats(reader, diffuse_.data(), 4);
    } else if (word == "SPECULAR") {
      readSpecular(reader);
    } else if (word == "HIGHLIGHT") {
      readFloats(reader, highlight_.data(), 3);
    } else if (word == "BUMPINESS") {
      readFloats(reader, &bumpiness_, 1);
    } else if (word == "REFLECTANCE") {
      readFloats(reader, &reflectance_, 1);
    } else if (word == "REFLECTION_CLARITY") {
      readFloats(reader, &reflectionClarity_, 1);
    } else if (word == "NAME") {
      if (auto name = reader.readWordView()) {
        setName(*name);
      }
    } else if (word == "EDIT") {
      logError("Material property 'EDIT' unsupported\n");
    } else {
      logError("Unrecognized material property, %s\n", std::string(word).c_str());
    }
  }
  // Running out of tokens also ends the loop, so a block without its closing brace still succeeds.
  return true;
}

// A short SPECULAR keeps the numbers it did read; the others keep their earlier values.
void Material::readSpecular(TokenReader& reader) {
  // Seeded with the current values so that a short list can be copied back whole: after "SPECULAR
  // 0.2 0.3" only the first two change.
  std::array<float, 5> values = {specular_[0], specular_[1], specular_[2], specular_[3],
                                 shininess_};
  const int found = readFloats(reader, values.data(), 5);
  if (found < 5) {
    logError("Warning: Expected 5 params while reading SPECULAR, found %d", found);
  }
  std::copy_n(values.begin(), 4, specular_.begin());
  // Fixed-function GL rejects a shininess outside 0 to 128, so 200 is stored as 128.
  shininess_ = std::clamp(values[4], 0.0f, 128.0f);
}

void Material::setTextureTransform(float scaleU, float offsetU, float scaleV, float offsetV) {
  textureTransform_ = {scaleU, offsetU, scaleV, offsetV};
  hasTextureTransform_ = true;
}

const Texture* Material::resolveReference(const std::optional<std::string>& reference,
                                          bool fromLibrary, std::span<const Texture> textures,
                                          AssetLibrary* library) const {
  if (!reference) {
    return nullptr;
  }
  if (fromLibrary) {
    if (library == nullptr) {
      logError("Warning: Couldn't find textures %s in asset library\n", reference->c_str());
      return nullptr;
    }
    return library->findTexture(*reference);
  }
  // At most nine digits, so the largest value, 999999999, fits an unsigned long and std::stoul
  // cannot throw. Longer numbers and indices past the end are tried as names: "12" among five
  // textures is looked up by name.
  if (allDigits(*reference) && reference->size() < 10) {
    const auto index = std::stoul(*reference);
    if (index < textures.size()) {
      // Points into the caller's textures, which must stay in place for as long as this material
      // uses them.
      return &textures[index];
    }
  }
  for (const Texture& texture : textures) {
    if (texture.isNamed(*reference)) {
      return &texture;
    }
  }
  logError("The texture '%s' could not be found for this material.\n", reference->c_str());
  return nullptr;
}

void Material::resolveTextures(std::span<const Texture> textures, AssetLibrary* library,
                               bool shaderEffects) {
  baseTexture_ = resolveReference(baseReference_, baseFromLibrary_, textures, library);
  if (shaderEffects) {
    cubeMapTexture_ = resolveReference(cubeMapReference_, cubeMapFromLibrary_, textures, library);
  }
}

Material::Colour Material::appliedDiffuse() const {
  if (!highlighted_) {
    return diffuse_;
  }
  // The product is not clamped: a red of 0.8 with the default highlight of 1.25 gives 1.0, and 0.9
  // gives 1.125.
  return {diffuse_[0] * highlight_[0], diffuse_[1] * highlight_[1], diffuse_[2] * highlight_[2],
          diffuse_[3]};
}

Material::Colour Material::appliedAmbient() const {
  if (!highlighted_) {
    return ambient_;
  }
  return {ambient_[0] * highlight_[0], ambient_[1] * highlight_[1], ambient_[2] * highlight_[2],
          ambient_[3]};
}
