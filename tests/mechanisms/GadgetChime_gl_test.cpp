/*
 * Draws a chime in a real GL context and reads its position back from the modelview matrix.
 * Without a material a draw only logs an error; with one, the chime is drawn displaced after a
 * strike and settles as updates pass. Time moves only through update, so a draw by itself does not
 * advance the shake.
 */
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <array>

#include "assets/Material.h"
#include "assets/Mesh.h"
#include "mechanisms/GadgetChime.h"
#include "mechanisms/MeshFixture.h"
#include "support/GlContext.h"

namespace {

class GadgetChimeGlTest : public GlContextTest {};

// The matrix is column by column, so elements 12 and 14 are the x and z translation.
std::array<float, 16> modelView() {
  std::array<float, 16> matrix{};
  glGetFloatv(GL_MODELVIEW_MATRIX, matrix.data());
  return matrix;
}

TEST_F(GadgetChimeGlTest, DrawsShakenAfterAStrikeAndNeedsAMaterial) {
  Mesh tube;
  ASSERT_TRUE(loadBoxMesh(tempFolder() / "tube.strip", 0.5f, tube)) << loggedText();
  GadgetChime chime;
  chime.setMesh(&tube);
  const GadgetView view{translation(0.0f, 0.0f, -5.0f), {}};
  chime.draw(true, identity(), false, view);
  chime.draw(true, identity(), false, view);
  // Logged at every draw, and nothing drawn.
  EXPECT_EQ(loggedMessages(), (std::vector<std::string>(2,
                                                        "ERROR: NULL material for "
                                                        "GadgetChime\n")));

  Material brass;
  chime.setMaterial(&brass);
  // The strike displaces x by the full 0.05. After 250 of the 500 ms half is left with the sign
  // flipped, -0.025, and after 500 ms nothing is left.
  struct Step {
    int32_t elapsedMs;  // -1 strikes instead
    float x;            // the drawn translation's x
  } steps[] = {{0, 0.0f}, {-1, 0.05f}, {250, -0.025f}, {250, 0.0f}};
  for (const Step& step : steps) {
    if (step.elapsedMs < 0) {
      chime.strike(true);
    } else if (step.elapsedMs > 0) {
      chime.update(step.elapsedMs, identity());
    }
    chime.draw(true, identity(), false, view);
    const std::array<float, 16> drawn = modelView();
    EXPECT_NEAR(drawn[12], step.x, 1e-6f) << chime.history(0);
    EXPECT_NEAR(drawn[14], -5.0f, 1e-6f);
  }
  EXPECT_TRUE(noGlError());
  // Still the two messages from the draws without a material.
  EXPECT_EQ(loggedMessages().size(), 2u) << loggedText();
}

}  // namespace
