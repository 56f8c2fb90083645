#include "app/GlState.h"

#include <GL/glew.h>

#include "core/Log.h"
#include "math/Matrix4.h"

void setupProjection(const platform::Viewport& viewport) {
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  if (viewport.height != 0) {
    Matrix4 projection = identity();
    perspective(45.0f, static_cast<float>(viewport.width) / static_cast<float>(viewport.height),
                0.1f, 100.0f, projection);
    glMultMatrixf(projection.data());
  }
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

bool initGLState() {
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glShadeModel(GL_SMOOTH);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClearDepth(1.0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  return true;
}
