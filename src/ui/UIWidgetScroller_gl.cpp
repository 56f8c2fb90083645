// UIWidgetScroller: its texture, writing the band of rows into it and drawing the list.
#include <GL/glew.h>

#include <array>

#include "assets/Material.h"
#include "assets/Mesh.h"
#include "assets/RenderHook.h"
#include "core/Log.h"
#include "ui/UIWidgetScroller.h"

namespace {

// How far in front of the parchment the text is drawn.
constexpr float TextLift = -0.01f;

}  // namespace

bool UIWidgetScroller::createTexture(int32_t width, int32_t height, int32_t visibleHeight) {
  // Cleared first, so that after a failure update does not reach GL through an earlier setting.
  redrawTexture_ = nullptr;
  if (!setListSize(width, height, visibleHeight) || !texture_.create()) {
    return false;
  }
  redrawTexture_ = &UIWidgetScroller::redrawTexture;
  return true;
}

void UIWidgetScroller::releaseTexture() {
  // The redraw pointer goes with the texture; later changes then only leave redraw_ raised.
  texture_.release();
  redrawTexture_ = nullptr;
}

void UIWidgetScroller::redrawTexture() {
  const TextTarget target = texture_.bind();
  texture_.clear();
  drawRows(target);
}

void UIWidgetScroller::drawRows(const TextTarget& target) const {
  for (const RowText& line : bandTexts()) {
    // bandTexts lists rows even when no font has been set, and those lines are passed over here.
    if (line.font != nullptr) {
      line.font->drawString(line.x, line.y, line.text, line.scale, target);
    }
  }
  // The fonts leave their own row length set.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void UIWidgetScroller::draw(int32_t pass, const Matrix4& parent, const WidgetCamera& camera,
                            const DrawSettings& settings) {
  Mesh* mesh = ownMesh();
  if (hidden() || mesh == nullptr || material() == nullptr) {
    return;
  }
  const bool shaderEffects = settings.shaderEffects;
  const Matrix4 world = product(parent, transform().matrix());
  const auto visible = static_cast<float>(visibleHeight_);
  const auto textureHeight = static_cast<float>(texture_.textureHeight());

  // The parchment's texture scrolls with the list; without a texture the list has no height
  // to scroll it by.
  const std::array<float, 4> parchment = {
      1.0f, 0.0f, textureHeight > 0.0f ? visible / textureHeight : 1.0f,
      textureHeight > 0.0f ? position_ * visible / textureHeight : 0.0f};
  // With a visible height of 240 and a texture height of 512, v is scaled by about 0.47, and
  // position 1 shifts it by the same amount, one window's height. Without shader effects the
  // mesh's own texture coordinates carry this instead of the material.
  if (shaderEffects) {
    material()->setTextureTransform(parchment[0], parchment[1], parchment[2], parchment[3]);
  } else {
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(product(camera.view, world).data());
    mesh->transformTexCoords(parchment[0], parchment[1], parchment[2], parchment[3]);
  }
  // Parchment texels with an alpha of 0.5 or less are cut away, and the rest are blended.
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GREATER, 0.5f);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  drawMesh(world, camera, settings, mesh, material());
  glDisable(GL_ALPHA_TEST);

  // The text needs a texture to exist and at least one row; the parchment alone is drawn
  // otherwise.
  if (pass != 0 && texture_.exists() && rowCount() > 0) {
    const Matrix4 lifted = product(camera.view, product(world, translation(0.0f, 0.0f, TextLift)));
    const auto drawingWidth = static_cast<float>(texture_.drawingWidth());
    const auto drawingHeight = static_cast<float>(texture_.drawingHeight());
    const auto textureWidth = static_cast<float>(texture_.textureWidth());
    // The last value places the window within the band: at position 1 with a visible height of 240
    // and an offset of 104, its top lies 136 pixels down the texture, 136 / 512 or about 0.27.
    const std::array<float, 4> band = {
        drawingWidth / textureWidth, 0.0f,
        visible * drawingHeight / (textureHeight * textureHeight),
        (position_ * visible - static_cast<float>(bandOffset_)) / textureHeight};
    if (shaderEffects) {
      RenderHookState state;
      state.transform = &lifted;
      state.textureTransform = band;
      renderHook(state);
    } else {
      glMatrixMode(GL_MODELVIEW);
      glLoadMatrixf(lifted.data());
      // Both layers use the same mesh, so its coordinates may change only after the parchment has
      // been drawn.
      mesh->transformTexCoords(band[0], band[1], band[2], band[3]);
    }
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture_.glName());
    // Unlit, so the letters keep the colours of the font.
    glDisable(GL_LIGHTING);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glDisable(GL_ALPHA_TEST);
    // The text is tested against depth but writes none, so this layer does not hide what is drawn
    // later. Depth writes must come back on afterwards, or later depth clears would have no effect
    // either.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    mesh->draw();
    glDepthMask(GL_TRUE);
    glEnable(GL_LIGHTING);
  }
  // Blending was switched on for the parchment, so it is switched off here whether or not text was
  // drawn.
  glDisable(GL_BLEND);
}
