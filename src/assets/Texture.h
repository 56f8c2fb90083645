#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "assets/Asset.h"
#include "core/TokenReader.h"

// A named image on disk that becomes one OpenGL 2D texture: an uncompressed 24- or 32-bit TGA
// or a DXT1/DXT3/DXT5 DDS. The file is read when a GL context exists, and again after every
// context re-creation.
class Texture : public Asset {
 public:
  // The GL name of a texture that has no GL texture.
  static constexpr uint32_t NoGlTexture = 0xFFFFFFFFu;

  Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  Texture(Texture&& other) noexcept;
  Texture& operator=(Texture&& other) noexcept;
  // Deletes the GL texture if there is one.
  ~Texture() override;

  // Reads one TEXTURE block ("TEXTURE {" ... "}"); false, without a message for a wrong header,
  // when the block is malformed. A localized path gets the "Language" preference in place of
  // its "%s".
  bool readBlock(TokenReader& reader);

  // Replaces the image path.
  void setFile(std::string_view path) { file_ = std::string(path); }
  // The image path, absent until TXFILE or setFile gives one.
  const std::optional<std::string>& file() const { return file_; }

  // Reads the image file and creates the GL texture; false, with a log line, when the file
  // cannot be read or its format is not supported. Minification is trilinear between mipmap
  // levels, or bilinear within the nearest level when the EnableFilters preference is false.
  // Needs a current GL context; defined with the GL code (tarn_assets_gl).
  bool load();

  // Deletes the GL texture if there is one; a later load reads the file anew.
  void release();

  // The GL texture name, or NoGlTexture.
  uint32_t glName() const { return glName_; }
  // True between a successful load and release.
  bool hasGlTexture() const { return glName_ != NoGlTexture; }

  // The LOCALIZED, CUBEMAP and VOLUME flags; loading and drawing do not depend on the last two.
  bool localized() const { return localized_; }
  bool cubeMap() const { return cubeMap_; }
  bool volume() const { return volume_; }
  // Pixels, filled when an image is read.
  int32_t width() const { return width_; }
  int32_t height() const { return height_; }

 private:
  // Deletes one GL texture name.
  using GlTextureDeleter = void (*)(uint32_t name);

  bool uploadTga();
  void uploadDds();

  bool localized_ = false;
  uint32_t glName_ = NoGlTexture;
  // Set by load together with the name it made, so that the texture can delete its GL texture
  // while only the code that uploads links GL.
  GlTextureDeleter deleteGlTexture_ = nullptr;
  bool cubeMap_ = false;
  bool volume_ = false;
  int32_t width_ = 0;
  int32_t height_ = 0;
  std::optional<std::string> file_;
};

// The language folder that localized paths use: the "Language" preference, or "english" when
// there are no preferences.
std::string currentLanguage();
