/*
 * Draws an empty balloon in a real GL context and reads the modelview matrix back to check its
 * size and place, and that the draw leaves no GL error, log message or normalizing state behind.
 */
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <array>

#include "assets/Material.h"
#include "assets/Mesh.h"
#include "mechanisms/GadgetBalloon.h"
#include "mechanisms/MeshFixture.h"
#include "support/GlContext.h"

namespace {

class GadgetBalloonGlTest : public GlContextTest {};

TEST_F(GadgetBalloonGlTest, DrawsAtItsSizeWithNormalsRenormalized) {
  Mesh envelope;
  ASSERT_TRUE(loadBoxMesh(tempFolder() / "envelope.strip", 0.5f, envelope)) << loggedText();
  Material silk;
  GadgetBalloon balloon;
  balloon.setMesh(&envelope);
  balloon.setMaterial(&silk);
  balloon.draw(true, translation(1.0f, 0.0f, 0.0f), false, {identity(), {}});
  std::array<float, 16> drawn{};
  glGetFloatv(GL_MODELVIEW_MATRIX, drawn.data());
  // Elements 0, 5 and 10 are the scale on the three axes. Element 12 is the x translation, which
  // stays 1 because the scale must not shrink the balloon's position.
  EXPECT_NEAR(drawn[0], GadgetBalloon::EmptySize, 1e-6f);
  EXPECT_NEAR(drawn[5], GadgetBalloon::EmptySize, 1e-6f);
  EXPECT_NEAR(drawn[10], GadgetBalloon::EmptySize, 1e-6f);
  EXPECT_NEAR(drawn[12], 1.0f, 1e-6f);
  EXPECT_FALSE(glIsEnabled(GL_NORMALIZE));
  EXPECT_TRUE(noGlError());
  EXPECT_TRUE(loggedMessages().empty()) << loggedText();
}

}  // namespace
