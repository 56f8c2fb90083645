#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "assets/Asset.h"
#include "assets/Texture.h"
#include "core/TokenReader.h"

class AssetLibrary;

// How a mesh's surface is lit and textured: fixed-function lighting colours, a shininess, a base
// texture and an effect number. Applied before each draw of the meshes that use it.
class Material : public Asset {
 public:
  // The EFFECT words, numbered as the files use them.
  enum Effect : int32_t {
    Textured = 0,
    Reflect = 1,
    BumpReflect = 2,
    ShadowTest = 3,
    BumpShadow = 4,
    BumpReflectShadow = 5,
    AlphaBumpReflectShadow = 6,
  };

  // A red, green, blue, alpha colour.
  using Colour = std::array<float, 4>;

  // Reads one MATERIAL block ("MATERIAL {" ... "}"); false, without a message, only when the
  // block does not start with those two tokens. Unknown words are logged and skipped.
  bool readBlock(TokenReader& reader);

  // Turns the base (and, with the shader effects on, cube-map) references into textures: a LIB
  // reference through the library's findTexture, any other one in the given textures, by index
  // when it is all digits and in range, else by name. A reference that is not found is logged
  // and leaves that texture absent. A null library finds nothing for LIB references.
  void resolveTextures(std::span<const Texture> textures, AssetLibrary* library,
                       bool shaderEffects);

  // Sets the blending and texture state of GL for the next draws, and the lighting material,
  // or with the shader effects on hands the material to the render hook instead.
  void apply(bool shaderEffects) const;

  // Marks the material to be drawn brightened by its highlight until clearHighlight.
  void setHighlight() { highlighted_ = true; }
  // Ends the highlight: the same material may be shared by many objects.
  void clearHighlight() { highlighted_ = false; }
  bool highlighted() const { return highlighted_; }

  // Stores a texture-coordinate transform for the shader effects and sets its flag.
  void setTextureTransform(float scaleU, float offsetU, float scaleV, float offsetV);

  // The block's values as read; the references are texture indices or names.
  int32_t effect() const { return effect_; }
  const std::optional<std::string>& baseReference() const { return baseReference_; }
  const std::optional<std::string>& bumpReference() const { return bumpReference_; }
  const std::optional<std::string>& cubeMapReference() const { return cubeMapReference_; }
  const std::optional<std::string>& sphereMapReference() const { return sphereMapReference_; }
  bool baseFromLibrary() const { return baseFromLibrary_; }
  bool bumpFromLibrary() const { return bumpFromLibrary_; }
  bool cubeMapFromLibrary() const { return cubeMapFromLibrary_; }
  // The resolved textures (borrowed), null when absent or not found.
  const Texture* baseTexture() const { return baseTexture_; }
  const Texture* cubeMapTexture() const { return cubeMapTexture_; }
  const Colour& diffuse() const { return diffuse_; }
  const Colour& ambient() const { return ambient_; }
  const Colour& specular() const { return specular_; }
  // 0 to 128.
  float shininess() const { return shininess_; }
  const std::array<float, 3>& highlight() const { return highlight_; }
  float bumpiness() const { return bumpiness_; }
  float reflectance() const { return reflectance_; }
  float reflectionClarity() const { return reflectionClarity_; }
  bool hasTextureTransform() const { return hasTextureTransform_; }
  // su, ou, sv, ov.
  const std::array<float, 4>& textureTransform() const { return textureTransform_; }

  // The diffuse and ambient colours as apply hands them to GL: multiplied by the highlight
  // while highlighted, alpha unchanged.
  Colour appliedDiffuse() const;
  Colour appliedAmbient() const;

 private:
  void readSpecular(TokenReader& reader);
  const Texture* resolveReference(const std::optional<std::string>& reference, bool fromLibrary,
                                  std::span<const Texture> textures, AssetLibrary* library) const;

  bool hasTextureTransform_ = false;
  int32_t effect_ = Textured;
  std::optional<std::string> baseReference_;
  std::optional<std::string> bumpReference_;
  std::optional<std::string> cubeMapReference_;
  std::optional<std::string> sphereMapReference_;
  bool baseFromLibrary_ = false;
  bool bumpFromLibrary_ = false;
  bool cubeMapFromLibrary_ = false;
  const Texture* baseTexture_ = nullptr;
  const Texture* cubeMapTexture_ = nullptr;
  // A block that leaves the colours out draws black and dull rather than with arbitrary values.
  Colour diffuse_ = {0.0f, 0.0f, 0.0f, 0.0f};
  Colour ambient_ = {0.0f, 0.0f, 0.0f, 0.0f};
  Colour specular_ = {0.0f, 0.0f, 0.0f, 0.0f};
  float shininess_ = 0.0f;
  std::array<float, 3> highlight_ = {1.25f, 1.25f, 1.25f};
  float bumpiness_ = 0.5f;
  float reflectance_ = 0.5f;
  float reflectionClarity_ = 3.0f;
  std::array<float, 4> textureTransform_ = {1.0f, 0.0f, 1.0f, 0.0f};
  bool highlighted_ = false;
};
