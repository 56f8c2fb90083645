#include <GL/glew.h>
#include <gtest/gtest.h>

#include "assets/WindowQuad.h"
#include "math/Matrix4.h"
#include "support/GlContext.h"

namespace {

Matrix4 currentMatrix(GLenum which) {
  Matrix4 matrix;
  glGetFloatv(which, matrix.m.data());
  return matrix;
}

GLint currentInteger(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

// The window's pixels map to the whole viewport wherever it lies in the window, and the 3D
// matrices come back afterwards with the model-view matrix current, as the frame's drawing
// expects.
TEST_F(GlContextTest, TheWindowPixelProjectionMapsTheViewportsPixelsAndGivesThe3DMatricesBack) {
  struct Case {
    const char* name;
    platform::Viewport viewport;
  };
  const Case cases[] = {
      {"a 640 x 480 window", {0, 0, 640, 480}},
      {"fullscreen on a wide screen", {240, 0, 1440, 1080}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Matrix4 projection;
    perspective(45.0f, 4.0f / 3.0f, 0.1f, 100.0f, projection);
    const Matrix4 view = lookAt({0, 0, -10}, {0, 0, 0}, {0, 1, 0});
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(projection.data());
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(view.data());
    const GLint projectionDepth = currentInteger(GL_PROJECTION_STACK_DEPTH);
    const GLint modelViewDepth = currentInteger(GL_MODELVIEW_STACK_DEPTH);

    pushWindowPixelProjection(test.viewport);
    EXPECT_EQ(currentInteger(GL_MATRIX_MODE), GL_MODELVIEW);
    EXPECT_EQ(currentMatrix(GL_MODELVIEW_MATRIX), identity());
    const Matrix4 pixels = currentMatrix(GL_PROJECTION_MATRIX);
    const auto width = static_cast<float>(test.viewport.width);
    const auto height = static_cast<float>(test.viewport.height);
    const Vector3 bottomLeft = transformPoint(pixels, {0.0f, 0.0f, 0.0f});
    const Vector3 topRight = transformPoint(pixels, {width, height, 0.0f});
    EXPECT_FLOAT_EQ(bottomLeft.x, -1.0f);
    EXPECT_FLOAT_EQ(bottomLeft.y, -1.0f);
    EXPECT_FLOAT_EQ(topRight.x, 1.0f);
    EXPECT_FLOAT_EQ(topRight.y, 1.0f);
    // The quads' depth, just in front of the far end, stays inside the depth range.
    EXPECT_NEAR(transformPoint(pixels, {0.0f, 0.0f, -0.99f}).z, 0.99f, 1e-6f);

    popWindowPixelProjection();
    EXPECT_EQ(currentInteger(GL_MATRIX_MODE), GL_MODELVIEW);
    EXPECT_EQ(currentMatrix(GL_PROJECTION_MATRIX), projection);
    EXPECT_EQ(currentMatrix(GL_MODELVIEW_MATRIX), view);
    EXPECT_EQ(currentInteger(GL_PROJECTION_STACK_DEPTH), projectionDepth);
    EXPECT_EQ(currentInteger(GL_MODELVIEW_STACK_DEPTH), modelViewDepth);
  }
  EXPECT_TRUE(noGlError());
}

}  // namespace
