/*
 * Draws meshes in a live GL context and checks the log text and the GL error state afterwards.
 * Strip meshes are written to temporary files, loaded and drawn in three vertex formats. An .obj
 * mesh logs one line for each draw instead.
 */
#include <GL/glew.h>
#include <gtest/gtest.h>

#include "AssetTestFiles.h"
#include "assets/Mesh.h"
#include "assets/StripWriter.h"
#include "support/GlContext.h"

namespace {

class MeshGlTest : public LogPieces<GlContextTest> {};

TEST_F(MeshGlTest, StripMeshesDrawInEveryFormat) {
  StripVertex corner;
  corner.normal = {0, 0, 1};
  std::vector<StripVertex> vertices(4, corner);
  vertices[1].position = {1, 0, 0};
  vertices[2].position = {0, 1, 0};
  vertices[3].position = {1, 1, 0};
  for (int32_t format : {0, 1, 2}) {
    const auto path = tempFolder() / ("square" + std::to_string(format) + ".strip");
    writeBytes(path, encodeStripFile(format, true, vertices,
                                     {{1, {0, 1, 2, 3}}, {0, {0, 1, 2}}, {2, {0, 1, 3}}}));
    Mesh mesh;
    mesh.setName("meshSquare");
    ASSERT_TRUE(mesh.loadStrips(path.string()));
    mesh.draw();
    // With scales of 2 and offsets of 0, the second draw runs with transformed coordinates in
    // place.
    mesh.transformTexCoords(2, 0, 2, 0);
    mesh.draw();
    EXPECT_EQ(newLogText(), "") << format;
    EXPECT_TRUE(noGlError()) << format;
    // Starts true, so a query that wrote nothing would fail the check.
    GLboolean blending = GL_TRUE;
    glGetBooleanv(GL_BLEND, &blending);
    EXPECT_EQ(blending, GL_FALSE) << format;
  }
}

TEST_F(MeshGlTest, ObjMeshesAreOnlyReported) {
  Mesh cube;
  cube.setName("meshCube");
  ASSERT_TRUE(cube.loadObj(fixturePath("assets/cube.obj")));
  cube.draw();
  cube.draw();
  EXPECT_EQ(newLogText(),
            "Drawing meshCube as .obj file in Mesh::draw.  Strip files preferred\n"
            "Drawing meshCube as .obj file in Mesh::draw.  Strip files preferred\n");
  EXPECT_TRUE(noGlError());
}

}  // namespace
