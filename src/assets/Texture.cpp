/*
 * Owns a GL texture name together with the function that deletes it, and fills in the texture's
 * properties from a text block. Moving hands both over and resets the source, so one object at a
 * time deletes the name. No GL function is called directly here; deletion goes through the stored
 * pointer.
 */
#include "assets/Texture.h"

#include <utility>

#include "core/Log.h"
#include "core/Preferences.h"
#include "core/ProcessObjects.h"
#include "core/Text.h"

// The base move takes only the Asset part, so the other members can still be read from the source
// afterwards.
Texture::Texture(Texture&& other) noexcept
    : Asset(std::move(other)),
      localized_(other.localized_),
      glName_(std::exchange(other.glName_, NoGlTexture)),
      deleteGlTexture_(std::exchange(other.deleteGlTexture_, nullptr)),
      cubeMap_(other.cubeMap_),
      volume_(other.volume_),
      width_(other.width_),
      height_(other.height_),
      file_(std::move(other.file_)) {}

Texture& Texture::operator=(Texture&& other) noexcept {
  if (this != &other) {
    // The texture held so far must go before its name is overwritten, or nothing could delete it
    // any more.
    release();
    localized_ = other.localized_;
    glName_ = std::exchange(other.glName_, NoGlTexture);
    deleteGlTexture_ = std::exchange(other.deleteGlTexture_, nullptr);
    cubeMap_ = other.cubeMap_;
    volume_ = other.volume_;
    width_ = other.width_;
    height_ = other.height_;
    file_ = std::move(other.file_);
    Asset::operator=(std::move(other));
  }
  return *this;
}

Texture::~Texture() {
  release();
}

void Texture::release() {
  if (glName_ != NoGlTexture && deleteGlTexture_ != nullptr) {
    deleteGlTexture_(glName_);
  }
  // Resetting both makes a second call harmless; the path stays, so the texture can be loaded
  // again.
  glName_ = NoGlTexture;
  deleteGlTexture_ = nullptr;
}

bool Texture::readBlock(TokenReader& reader) {
  auto keyword = reader.readWordView();
  auto brace = reader.readWordView();
  if (!keyword || !brace || *keyword != "TEXTURE" || *brace != "{") {
    return false;
  }
  while (auto token = reader.readWordView()) {
    if (*token == "}") {
      break;
    }
    if (token->front() == '#') {
      reader.skipLine();
    } else if (*token == "TXFILE") {
      if (auto path = reader.readWordView()) {
        setFile(*path);
      }
    } else if (*token == "CUBEMAP") {
      cubeMap_ = true;
    } else if (*token == "VOLUME") {
      volume_ = true;
    } else if (*token == "NAME") {
      if (auto name = reader.readWordView()) {
        setName(*name);
      }
    } else if (*token == "LOCALIZED") {
      localized_ = true;
    } else {
      // Properties read before the unknown word stay set.
      logError("Unrecognized texture property, %s", std::string(*token).c_str());
      return false;
    }
  }
  // The language goes into the path as plain text: a path from a file is never a format.
  if (localized_ && file_) {
    // Done after the loop because LOCALIZED may come before or after TXFILE. Without preferences,
    // "a/%s/b.tga" becomes "a/english/b.tga".
    file_ = replacePlaceholder(*file_, currentLanguage());
  }
  return true;
}

std::string currentLanguage() {
  const Preferences* preferences = processObjects().preferences;
  return preferences == nullptr ? std::string("english") : preferences->language();
}
