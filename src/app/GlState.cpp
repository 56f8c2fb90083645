/*
 * Sets the fixed-function GL state for the projection, the scene's view, the light and the frame
 * clear. All of it acts on the current context, so a new context needs it set again.
 */
#include "app/GlState.h"

#include <GL/glew.h>

#include <array>

#include "core/Log.h"
#include "math/Matrix4.h"

void setupProjection(const platform::Viewport& viewport) {
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // A height of 0 would divide by zero in the aspect, so the projection then stays the identity.
  // At 800 by 600 the aspect is about 1.33.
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
  // The farthest depth, so that after a clear the first fragment at each pixel passes the LEQUAL
  // test.
  glClearDepth(1.0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  return true;
}

void loadSceneView() {
  // Mirroring one axis reverses the winding of triangles on screen, so the scale's sign and the
  // front-face setting have to change together.
  const Matrix4 view = product(lookAt({0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}),
                               scaling(-1.0f, 1.0f, 1.0f));
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(view.data());
}

void setupLight() {
  // The last component of 1 makes this a point light at a place; 0 would make it a direction.
  const std::array<float, 4> position = {-4.0f, 5.0f, -12.0f, 1.0f};
  const std::array<float, 4> white = {1.0f, 1.0f, 1.0f, 1.0f};
  const std::array<float, 4> warm = {1.0f, 0.8f, 0.5f, 1.0f};
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glLightfv(GL_LIGHT0, GL_POSITION, position.data());
  glLightfv(GL_LIGHT0, GL_AMBIENT, white.data());
  glLightfv(GL_LIGHT0, GL_DIFFUSE, white.data());
  glLightfv(GL_LIGHT0, GL_SPECULAR, warm.data());
}

void clearFrame() {
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}
