// Puzzle: the level's name on the brass nameplate under the board, written with the sign font
// into a texture of its own and laid on the plate's face.
#include <GL/glew.h>

#include <vector>

#include "assets/AssetLibrary.h"
#include "assets/CustomFont.h"
#include "mechanisms/Gadget.h"
#include "puzzle/Puzzle.h"

namespace {

// The name's texture, texels, which holds the lettering area at its top left. The area and
// the face share one shape, so that the glyphs keep theirs.
constexpr int32_t NameTextureWidth = 256;
constexpr int32_t NameTextureHeight = 64;
constexpr int32_t NameAreaWidth = Puzzle::NameplateAreaWidth;
constexpr int32_t NameAreaHeight = Puzzle::NameplateAreaHeight;
// The part of the plate's face (1.7 by 0.34, its front 0.025 before the plate's origin) inside
// its bevel that the area covers, and how far before the face it lies, board units.
constexpr float NameFaceWidth = 1.56f;
constexpr float NameFaceHeight = NameFaceWidth * NameAreaHeight / NameAreaWidth;
constexpr float NameFaceDepth = -0.028f;

}  // namespace

void Puzzle::createNameplateTexture(const CustomFont* font) {
  if (nameplateTexture_ != 0 || font == nullptr || !font->hasImage() || rules_.levelName.empty() ||
      gadgetServices_.assets == nullptr) {
    return;
  }
  nameplateMesh_ = gadgetServices_.assets->findMesh("meshNameplate");
  if (nameplateMesh_ == nullptr) {
    return;
  }
  GLuint name = 0;
  glGenTextures(1, &name);
  nameplateTexture_ = name;
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  const std::vector<uint8_t> transparent(
      static_cast<std::size_t>(NameTextureWidth) * NameTextureHeight * 4, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, NameTextureWidth, NameTextureHeight, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, transparent.data());
  const NameplateLettering lettering = nameplateLettering(*font, rules_.levelName);
  font->drawString(lettering.x, lettering.y, rules_.levelName, lettering.scale,
                   TextTarget{NameTextureWidth, NameTextureHeight});
  // The font leaves its own row length set.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void Puzzle::releaseNameplateTexture() {
  if (nameplateTexture_ == 0) {
    return;
  }
  const GLuint name = nameplateTexture_;
  glDeleteTextures(1, &name);
  nameplateTexture_ = 0;
}

// The name rides with the plate: a plate that hops with the machine carries it along.
void Puzzle::drawNameplate(const Matrix4& parent, const GadgetView& view) const {
  if (nameplateTexture_ == 0 || nameplateMesh_ == nullptr) {
    return;
  }
  constexpr float Right = NameFaceWidth / 2.0f;
  constexpr float Top = NameFaceHeight / 2.0f;
  constexpr float AreaRight = static_cast<float>(NameAreaWidth) / NameTextureWidth;
  constexpr float AreaBottom = static_cast<float>(NameAreaHeight) / NameTextureHeight;
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, nameplateTexture_);
  glDisable(GL_LIGHTING);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glMatrixMode(GL_MODELVIEW);
  for (const std::unique_ptr<Tile>& tile : tiles_) {
    const Matrix4 tileMatrix = product(
        parent, product(translation(tile->location().x, tile->location().y, tile->location().z),
                        rotationMatrix(tile->orientation())));
    for (const std::unique_ptr<Gadget>& gadget : tile->gadgets()) {
      if (!gadget || gadget->mesh() != nameplateMesh_ || gadget->isHidden()) {
        continue;
      }
      glLoadMatrixf(product(view.view, product(tileMatrix, tile->gadgetMatrix(*gadget))).data());
      // Clockwise as the viewer sees it, the game's front face.
      glBegin(GL_QUADS);
      glTexCoord2f(0.0f, AreaBottom);
      glVertex3f(-Right, -Top, NameFaceDepth);
      glTexCoord2f(0.0f, 0.0f);
      glVertex3f(-Right, Top, NameFaceDepth);
      glTexCoord2f(AreaRight, 0.0f);
      glVertex3f(Right, Top, NameFaceDepth);
      glTexCoord2f(AreaRight, AreaBottom);
      glVertex3f(Right, -Top, NameFaceDepth);
      glEnd();
    }
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_LIGHTING);
}
