// Texture: reading the image file and creating, uploading and deleting the GL texture.
#include <GL/glew.h>

#include "assets/DdsTexture.h"
#include "assets/GlErrorCheck.h"
#include "assets/Texture.h"
#include "assets/TgaImage.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/ProcessObjects.h"

namespace {

// The size test comes first because the unsigned subtraction would wrap for a text shorter than
// the ending.
bool endsWith(std::string_view text, std::string_view ending) {
  return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

GLenum glCompressedFormat(DxtCompression compression) {
  switch (compression) {
    case DxtCompression::Dxt1:
      return GL_COMPRESSED_RGBA_S3TC_DXT1_EXT;
    case DxtCompression::Dxt3:
      return GL_COMPRESSED_RGBA_S3TC_DXT3_EXT;
    case DxtCompression::Dxt5:
      return GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
  }
  // Reached only by a value outside the three enumerators.
  return GL_COMPRESSED_RGBA_S3TC_DXT1_EXT;
}

// Trilinear filtering blends the two nearest mipmap levels; bilinear takes the nearest level
// alone, which is cheaper on slow machines and shows a seam where the level changes. A texture
// without mipmaps has one level, so both are plain linear filtering for it.
GLint minificationFilter(bool hasMipmaps) {
  if (!hasMipmaps) {
    return GL_LINEAR;
  }
  const Preferences* preferences = processObjects().preferences;
  const bool trilinear = preferences == nullptr || preferences->filters;
  return trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

// Matches the deleter type the texture stores, so release can call it without linking GL; a GL
// context must be current at that moment.
void deleteGlTexture(uint32_t name) {
  const GLuint glName = name;
  glDeleteTextures(1, &glName);
}

}  // namespace

// Picks the upload by the path's ending, which is case-sensitive. The upload functions record
// success in glName_, and that member decides the result here.
bool Texture::load() {
  if (!file_) {
    return false;
  }
  const std::string& path = *file_;
  // Normal and bump maps belong to the shader effects and are never uploaded.
  if (path.find("-normal.dds") != std::string::npos ||
      path.find("-bump.bmp") != std::string::npos) {
    return true;
  }
  // A second load replaces the texture instead of leaving the first one behind in GL.
  release();
  // The length test asks for at least one character before the extension, so a path of just ".dds"
  // counts as unsupported.
  if (path.size() > 4 && endsWith(path, ".dds")) {
    uploadDds();
  } else if (path.size() > 4 && endsWith(path, ".tga")) {
    if (!uploadTga()) {
      logError("Error loading targa file %s\n.", path.c_str());
      return false;
    }
  } else {
    logError("Warning: Unsupported texture format for %s\n", path.c_str());
  }
  // Since release cleared the name, this catches both an unsupported ending and a DDS upload that
  // gave up early.
  if (glName_ == NoGlTexture) {
    logError("Error loading texture %s\n", path.c_str());
    return false;
  }
  logInfo("Successfully loaded texture %s\n", path.c_str());
  // Applies to the texture the upload left bound, so nothing may bind another one in between; it
  // is still bound on return.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return true;
}

bool Texture::uploadTga() {
  auto image = readTgaImage(*file_);
  if (!image) {
    return false;
  }
  width_ = image->header.width;
  height_ = image->header.height;
  GLuint name = 0;
  glGenTextures(1, &name);
  glName_ = name;
  deleteGlTexture_ = deleteGlTexture;
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minificationFilter(false));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const GLenum format = image->header.bitsPerPixel == 24 ? GL_RGB : GL_RGBA;
  // Rows of a 24-bit image are packed without padding; GL's default row alignment of 4 would
  // read past the end of the pixels.
  GLint alignment = 4;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width_, height_, 0, format,
               GL_UNSIGNED_BYTE, image->pixels.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
  return true;
}

void Texture::uploadDds() {
  auto dds = loadDDSTextureFile(*file_);
  if (!dds) {
    checkGLError();
    return;
  }
  if (glCompressedTexImage2D == nullptr || !GLEW_EXT_texture_compression_s3tc) {
    logError("Warning: DXT compressed textures are not supported here; %s not loaded\n",
             file_->c_str());
    return;
  }
  GLuint name = 0;
  glGenTextures(1, &name);
  glName_ = name;
  deleteGlTexture_ = deleteGlTexture;
  glBindTexture(GL_TEXTURE_2D, name);
  width_ = dds->width;
  height_ = dds->height;
  const int32_t levels = dds->mipmapCount == 0 ? 1 : dds->mipmapCount;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minificationFilter(levels > 1));
  int32_t levelWidth = dds->width;
  int32_t levelHeight = dds->height;
  std::size_t offset = 0;
  for (int32_t level = 0; level < dds->completeLevels; ++level) {
    levelWidth = levelWidth < 1 ? 1 : levelWidth;
    levelHeight = levelHeight < 1 ? 1 : levelHeight;
    const auto size =
        static_cast<std::size_t>(ddsLevelBytes(levelWidth, levelHeight, dds->blockBytes));
    glCompressedTexImage2D(GL_TEXTURE_2D, level, glCompressedFormat(dds->compression), levelWidth,
                           levelHeight, 0, static_cast<GLsizei>(size), dds->data.data() + offset);
    offset += size;
    levelWidth /= 2;
    levelHeight /= 2;
  }
  if (levels > 1) {
    // A chain that stops before 1 by 1 is still complete for GL up to its last level.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, dds->completeLevels - 1);
  }
  checkGLError();
}
