#include <GL/glew.h>
#include <gtest/gtest.h>

#include "math/Matrix4.h"
#include "support/GlContext.h"

namespace {

class MatrixGlTest : public GlContextTest {};

// Our matrices are handed to OpenGL as they are, so their layout must be the one it reads.
TEST_F(MatrixGlTest, MatricesLoadInOpenGLsLayout) {
  Matrix4 projection = identity();
  perspective(45, 4.0f / 3.0f, 0.5f, 30, projection);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMultMatrixf(product(projection, translation(1, 2, 3)).data());
  float loaded[16];
  glGetFloatv(GL_PROJECTION_MATRIX, loaded);
  const Matrix4 expected = product(projection, translation(1, 2, 3));
  for (int index = 0; index < 16; ++index) {
    EXPECT_FLOAT_EQ(loaded[index], expected.m[static_cast<std::size_t>(index)]);
  }
  EXPECT_TRUE(noGlError());
}

}  // namespace
