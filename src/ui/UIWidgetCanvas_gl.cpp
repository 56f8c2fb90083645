// UIWidgetCanvas: its texture, writing text into it and drawing it.
#include <GL/glew.h>

#include <array>

#include "assets/Mesh.h"
#include "assets/RenderHook.h"
#include "core/Log.h"
#include "ui/UIWidgetCanvas.h"

bool UIWidgetCanvas::createTexture(int32_t width, int32_t height) {
  logInfo("Initializing off-screen canvas texture with dimensions %dx%d.\n", width, height);
  // A refused size stops here, before any GL call.
  return requestTexture(width, height) && makeTexture();
}

bool UIWidgetCanvas::makeTexture() {
  if (!texture_.create()) {
    // The failed create also dropped the size. Withdrawing the request keeps writeLines from
    // trying, and logging, again at each call.
    textureRequested_ = false;
    return false;
  }
  // A new texture's texels are undefined, so the lines must be written even if the text is the
  // same as before.
  linesChanged_ = true;
  return true;
}

void UIWidgetCanvas::writeLines() {
  if (!texture_.exists()) {
    if (!textureRequested_) {
      return;
    }
    logInfo("Initializing off-screen canvas texture with dimensions %dx%d.\n",
            texture_.drawingWidth(), texture_.drawingHeight());
    if (!makeTexture()) {
      return;
    }
  }
  if (!linesChanged_) {
    return;
  }
  // The fonts write into the bound texture, so it is bound before the first line is drawn. The
  // target carries the texture's full size, which may exceed the drawing area.
  const TextTarget target = texture_.bind();
  texture_.clear();
  for (const Line& line : lines_) {
    if (line.font != nullptr) {
      drawAlignedText(*line.font, target, line.x, line.y, line.text, line.alignment, line.scale);
    }
  }
  // The fonts leave their own row length set.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  linesChanged_ = false;
}

void drawAlignedText(const CustomFont& font, const TextTarget& target, int32_t x, int32_t y,
                     std::string_view text, int32_t alignment, float scale) {
  // An unknown alignment gives no pen position, and the line is skipped.
  if (const auto penX = alignedPenX(font, x, text, alignment, scale)) {
    font.drawString(*penX, y, text, scale, target);
  }
}

void UIWidgetCanvas::draw(int32_t pass, const Matrix4& parent, const WidgetCamera& camera,
                          const DrawSettings& settings) {
  Mesh* mesh = ownMesh();
  if (hidden() || mesh == nullptr || pass == 0) {
    return;
  }
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Blended panels normally leave the depth buffer alone, so their transparent parts hide nothing
  // drawn later.
  glDepthMask(writesLetterDepth_ ? GL_TRUE : GL_FALSE);
  const Matrix4 world = product(parent, transform().matrix());
  const Matrix4 modelView = product(camera.view, world);
  // The mesh's texture coordinates 0 to 1 cover exactly the drawing area.
  const bool textured = texture_.exists();
  // Scale and offset for each direction: a 100 x 20 area in a 128 x 32 texture gives 0.78125, 0,
  // 0.625, 0. An existing texture has sides of at least 16, so neither division is by zero.
  const std::array<float, 4> area = {textured ? static_cast<float>(texture_.drawingWidth()) /
                                                    static_cast<float>(texture_.textureWidth())
                                              : 1.0f,
                                     0.0f,
                                     textured ? static_cast<float>(texture_.drawingHeight()) /
                                                    static_cast<float>(texture_.textureHeight())
                                              : 1.0f,
                                     0.0f};
  // The shader path receives the matrix and the texture scale through the hook's state; the fixed
  // pipeline needs the mesh's coordinates scaled here and the matrix loaded before the draw.
  if (settings.shaderEffects) {
    RenderHookState state;
    state.transform = &modelView;
    state.textureTransform = area;
    renderHook(state);
  } else {
    const std::array<float, 4> white = {1.0f, 1.0f, 1.0f, 1.0f};
    const std::array<float, 4> specular = {0.3f, 0.3f, 0.3f, 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, white.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, white.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular.data());
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 100.0f);
    mesh->transformTexCoords(area[0], area[1], area[2], area[3]);
  }
  if (writesLetterDepth_) {
    // Only the letters' own pixels stand in front of what is drawn after them.
    glEnable(GL_ALPHA_TEST);
    // Cleared texels have alpha 0 and fail this test, so they write neither colour nor depth.
    glAlphaFunc(GL_GREATER, 0.0f);
  } else {
    glDisable(GL_ALPHA_TEST);
  }
  glDisable(GL_LIGHTING);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  if (textured) {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture_.glName());
  } else {
    glDisable(GL_TEXTURE_2D);
  }
  if (!settings.shaderEffects) {
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(modelView.data());
  }
  mesh->draw();
  // Puts back lighting, opaque drawing and depth writes for whatever is drawn next. A depth mask
  // left off would also stop glClear from clearing the depth buffer.
  glDisable(GL_ALPHA_TEST);
  glEnable(GL_LIGHTING);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}
