/*
 * Fetches and clears one GL error flag per call, so several pending errors take several calls.
 */
#include <GL/glew.h>

#include "assets/GlErrorCheck.h"
#include "core/Log.h"

bool checkGLError() {
  const GLenum error = glGetError();
  if (error == GL_NO_ERROR) {
    return false;
  }
  logError("OpenGL error 0x%04X\n", static_cast<unsigned int>(error));
  return true;
}
