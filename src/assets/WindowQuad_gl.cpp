/*
 * Draws flat rectangles with fixed-function OpenGL; the saved matrices live on GL's own stacks, so
 * each push needs one matching pop, with the drawing between them.
 */
#include <GL/glew.h>

#include <array>

#include "assets/WindowQuad.h"
#include "math/Matrix4.h"

void pushWindowPixelProjection(const platform::Viewport& viewport) {
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadMatrixf(ortho(0.0f, static_cast<float>(viewport.width), 0.0f,
                      static_cast<float>(viewport.height), -1.0f, 1.0f)
                    .data());
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
}

void popWindowPixelProjection() {
  // Each stack is selected by name before its pop, so the matrix mode left current by the drawing
  // does not matter.
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
}

void drawWindowQuad(float left, float bottom, float width, float height, float depth, bool textured,
                    float textureBottom) {
  const float right = left + width;
  const float top = bottom + height;
  const std::array<float, 12> corners = {left,  bottom, depth, left,  top, depth,
                                         right, bottom, depth, right, top, depth};
  // Pairs follow the order of corners; a textureBottom of 0.75 shows the first three quarters of
  // the texture's rows.
  const std::array<float, 8> texCoords = {0.0f, textureBottom, 0.0f, 0.0f,
                                          1.0f, textureBottom, 1.0f, 0.0f};
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(3, GL_FLOAT, 0, corners.data());
  if (textured) {
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords.data());
  }
  // GL reads both local arrays only here, so they must still be alive.
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  if (textured) {
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  }
  glDisableClientState(GL_VERTEX_ARRAY);
}
