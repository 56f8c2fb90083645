// Mesh: drawing the strip geometry with client-side vertex arrays.
#include <GL/glew.h>

#include "assets/GlErrorCheck.h"
#include "assets/Mesh.h"
#include "core/Log.h"

void Mesh::draw() const {
  if (groups_.empty()) {
    logError("Drawing %s as .obj file in Mesh::draw.  Strip files preferred\n", name().c_str());
    return;
  }
  const bool coloured = vertexFormat_ == 2;
  const uint8_t* vertices = vertexData_.data();
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_NORMAL_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  if (coloured) {
    // The vertex colour tints the texture and the vertex alpha alone gives the opacity.
    glEnable(GL_BLEND);
    glEnable(GL_COLOR_MATERIAL);
    glDisable(GL_ALPHA_TEST);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
    glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_MODULATE);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB, GL_PREVIOUS);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_RGB, GL_TEXTURE);
    glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GL_REPLACE);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_ALPHA, GL_PREVIOUS);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_ALPHA, GL_TEXTURE);
    glEnableClientState(GL_COLOR_ARRAY);
    glColorPointer(4, GL_UNSIGNED_BYTE, stride_, vertices + ColourOffset);
  }
  glVertexPointer(3, GL_FLOAT, stride_, vertices + PositionOffset);
  glNormalPointer(GL_FLOAT, stride_, vertices + NormalOffset);
  if (transformedTexCoords_.empty()) {
    glTexCoordPointer(2, GL_FLOAT, stride_, vertices + TexCoordOffset);
  } else {
    glTexCoordPointer(2, GL_FLOAT, 0, transformedTexCoords_.data());
  }
  // Each draw call costs the software renderer far more than its few triangles do, so the
  // groups go as one list.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(triangleIndices_.size()), GL_UNSIGNED_SHORT,
                 triangleIndices_.data());
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisableClientState(GL_NORMAL_ARRAY);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  if (coloured) {
    glDisable(GL_BLEND);
    glDisable(GL_COLOR_MATERIAL);
    glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GL_MODULATE);
    glDisableClientState(GL_COLOR_ARRAY);
  }
  checkGLError();
}
