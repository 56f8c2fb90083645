// GadgetScroller: the text texture and drawing the sign.
#include <GL/glew.h>

#include <algorithm>
#include <vector>

#include "assets/CustomFont.h"
#include "assets/Material.h"
#include "assets/Mesh.h"
#include "assets/RenderHook.h"
#include "assets/StringMultiLine.h"
#include "mechanisms/GadgetScroller.h"

namespace {

// The rows above the first line of the text, and the last texture row a line may start on.
constexpr int32_t TopMargin = 16;
// A line starting on row 490 takes 22 rows and so ends exactly at the texture's 512.
constexpr int32_t LastLineRow = 490;
// How far in front of the sign's body the text is drawn.
constexpr float TextLift = -0.01f;

// Doubles from 16 until the extent fits: 300 gives 512, and 512 stays 512 because the test is
// strict.
constexpr int32_t textureSizeFor(int32_t extent) {
  int32_t size = 16;
  while (size < extent) {
    size *= 2;
  }
  return size;
}

// The texture is square, the smallest power of two of at least 16 that holds the text area.
constexpr int32_t TextureSize = textureSizeFor(
    GadgetScroller::TextWidth > GadgetScroller::TextHeight ? GadgetScroller::TextWidth
                                                           : GadgetScroller::TextHeight);
constexpr float TextureTexels = static_cast<float>(TextureSize);

}  // namespace

void GadgetScroller::createTexture() {
  if (texture_ != 0) {
    return;
  }
  textureWidth_ = TextureSize;
  textureHeight_ = TextureSize;
  GLuint name = 0;
  glGenTextures(1, &name);
  texture_ = name;
  redrawText_ = &GadgetScroller::redrawText;
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  // The null pointer reserves storage with undefined contents, so the texture shows nothing
  // meaningful until redrawText has run.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, TextureSize, TextureSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               nullptr);
  // A texture made again after deleteTexture may find the flag already cleared by an earlier
  // redraw.
  needsRedraw_ = true;
}

// Clearing both members stops update from redrawing and lets createTexture make a new texture.
void GadgetScroller::deleteTexture() {
  if (texture_ == 0) {
    return;
  }
  const GLuint name = texture_;
  glDeleteTextures(1, &name);
  texture_ = 0;
  redrawText_ = nullptr;
}

// Reads font_ and text_ without a test: update calls it only when both are set.
void GadgetScroller::redrawText() {
  glBindTexture(GL_TEXTURE_2D, texture_);
  // The array below is tightly packed; a row length left from another upload would make GL read it
  // with the wrong stride.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  const std::vector<uint8_t> transparent(static_cast<std::size_t>(TextWidth) * TextHeight * 4, 0);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, TextWidth, TextHeight, GL_RGBA, GL_UNSIGNED_BYTE,
                  transparent.data());
  const TextTarget target{textureWidth_, textureHeight_};
  const std::vector<std::string>& lines = text_->lines();
  for (auto line = static_cast<std::size_t>(std::max(0, (origin_ - TopMargin) / LineHeight));
       line < lines.size(); ++line) {
    const int32_t row = static_cast<int32_t>(line) * LineHeight - origin_ + TopMargin;
    if (row > LastLineRow) {
      break;
    }
    const float scale = font_->fitScale(lines[line], LineWidth);
    const auto width =
        static_cast<int32_t>(static_cast<float>(font_->stringWidth(lines[line])) * scale);
    // Centres the scaled line: a width of 200 starts at column 150 - 100 = 50.
    font_->drawString(TextWidth / 2 - width / 2, row, lines[line], scale, target);
  }
  // The font leaves its own row length set.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void GadgetScroller::draw(bool mainPass, const Matrix4& matrix, bool highlight,
                          const GadgetView& view) {
  if (mesh() == nullptr || material() == nullptr) {
    return;
  }
  const bool shaderEffects = view.shaderEffects;
  // position_ counts visible windows, so 0.5 is 150 rows and shifts the body by 150 / 512 of its
  // texture.
  const float rollRows = VisibleHeight * position_;
  // The roll: the window's share of the texture, moved down by the position.
  const float bodyTransform[4] = {1.0f, 0.0f, VisibleHeight / TextureTexels,
                                  rollRows / TextureTexels};
  if (shaderEffects) {
    material()->setTextureTransform(bodyTransform[0], bodyTransform[1], bodyTransform[2],
                                    bodyTransform[3]);
  } else {
    mesh()->transformTexCoords(bodyTransform[0], bodyTransform[1], bodyTransform[2],
                               bodyTransform[3]);
  }
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GREATER, 0.5f);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  drawMesh(matrix, highlight, view);
  // Ends the body's 0.5 cutoff before the text, whose fainter edge pixels would otherwise be
  // dropped instead of blended.
  glDisable(GL_ALPHA_TEST);

  if (mainPass) {
    const Matrix4 lifted = product(view.view, product(matrix, translation(0.0f, 0.0f, TextLift)));
    // The text texture holds the band from origin on; the window starts rollRows into the text.
    const float textTransform[4] = {TextWidth / TextureTexels, 0.0f, VisibleHeight / TextureTexels,
                                    (rollRows - static_cast<float>(origin_)) / TextureTexels};
    // At position 1 with origin_ 194, the offset is (300 - 194) / 512: the 106 rows the band holds
    // above the window are skipped.
    if (shaderEffects) {
      material()->setTextureTransform(textTransform[0], textTransform[1], textTransform[2],
                                      textTransform[3]);
      RenderHookState state;
      // The state only points to the local matrix, which has to live until renderHook returns.
      state.transform = &lifted;
      state.material = material();
      state.textureTransform = {textTransform[0], textTransform[1], textTransform[2],
                                textTransform[3]};
      renderHook(state);
    } else {
      glMatrixMode(GL_MODELVIEW);
      glLoadMatrixf(lifted.data());
      mesh()->transformTexCoords(textTransform[0], textTransform[1], textTransform[2],
                                 textTransform[3]);
    }
    glEnable(GL_TEXTURE_2D);
    // Bound after the body and the hook, so that the mesh is drawn again with the text instead of
    // the sign's own texture.
    glBindTexture(GL_TEXTURE_2D, texture_);
    glDisable(GL_LIGHTING);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    // The text is still tested against the depth buffer but leaves the body's depth values as they
    // are. The mask is global GL state, so it must be restored for later drawing and depth clears.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    mesh()->draw();
    glDepthMask(GL_TRUE);
    glEnable(GL_LIGHTING);
  }
  glDisable(GL_BLEND);
}
