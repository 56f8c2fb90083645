#include <GL/glew.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "assets/Material.h"
#include "assets/Mesh.h"
#include "mechanisms/GadgetBalloon.h"
#include "mechanisms/GadgetChime.h"
#include "mechanisms/GadgetGeometry.h"
#include "mechanisms/GadgetScroller.h"
#include "mechanisms/MeshFixture.h"
#include "support/GlContext.h"

namespace {

class GadgetGlTest : public GlContextTest {};

// A tile draws every gadget through the base class, which must hand each kind to its own
// drawing.
TEST_F(GadgetGlTest, DrawingThroughTheBaseReachesEachKindsOwnDrawing) {
  Mesh box;
  ASSERT_TRUE(loadBoxMesh(tempFolder() / "box.strip", 0.5f, box)) << loggedText();
  Material brass;
  const GadgetView view{identity(), {}};

  GadgetBalloon balloon;
  balloon.setMesh(&box);
  balloon.setMaterial(&brass);
  static_cast<Gadget&>(balloon).draw(true, identity(), false, view);
  std::array<float, 16> drawn{};
  glGetFloatv(GL_MODELVIEW_MATRIX, drawn.data());
  EXPECT_NEAR(drawn[0], GadgetBalloon::EmptySize, 1e-6f);

  // Without a material a chime says so in its own words and a scroller draws nothing, where
  // the plain kinds give the base's warning.
  GadgetChime chime;
  GadgetScroller scroller;
  GadgetGeometry geometry;
  for (Gadget* gadget : std::array<Gadget*, 3>{&chime, &scroller, &geometry}) {
    gadget->setMesh(&box);
    gadget->draw(true, identity(), false, view);
  }
  EXPECT_EQ(loggedMessages(), (std::vector<std::string>{
                                  "ERROR: NULL material for GadgetChime\n",
                                  "WARNING: Call to Gadget::draw with null mesh or material\n"}));
  EXPECT_TRUE(noGlError());
}

}  // namespace
