/*
 * Reads MODEL blocks from temporary text files and checks the mesh and the log in both dialects.
 * The mesh folder holds a cube.obj and a cube.strip, so the kind of geometry found afterwards
 * tells which file was loaded: faces for the .obj, groups for the .strip. The library dialect
 * loads the file named after MESH, while the puzzle dialect swaps an .obj name for its .strip
 * counterpart.
 */
#include "assets/ModelBlock.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "AssetTestFiles.h"
#include "assets/StripWriter.h"

namespace {

class ModelBlockTest : public LogPieces<> {
 protected:
  void SetUp() override {
    LogPieces<>::SetUp();
    // A mesh folder with the .obj cube and a .strip triangle of the same base name.
    meshes_ = tempFolder() / "meshes";
    std::filesystem::create_directories(meshes_);
    std::filesystem::copy_file(fixturePath("assets/cube.obj"), meshes_ / "cube.obj");
    StripVertex corner;
    // Three identical corners are enough, since the tests look just at the number of groups.
    writeBytes(meshes_ / "cube.strip",
               encodeStripFile(1, true, {corner, corner, corner}, {{0, {0, 1, 2}}}));
  }

  // Each call opens a newly written file, so reading starts at the first word of the block.
  bool read(const std::string& body, Mesh& mesh, ModelBlockDialect dialect) {
    OpenTextFile source(writeTempFile("model.txt", body));
    return readModelBlock(source.reader, mesh, dialect);
  }

  std::string meshPath(const char* name) const { return (meshes_ / name).string(); }

  std::filesystem::path meshes_;
};

// The later transform turns coordinate (1, 1) into 2 * 1 + 0.5 = 2.5 and 1 * 1 + 0 = 1. The one
// with the nines comes before there is a mesh to change and leaves no trace.
TEST_F(ModelBlockTest, LibraryBlocksLoadTheFileTheyName) {
  Mesh mesh;
  ASSERT_TRUE(read("MODEL {\n  TXTRANSFORM 9 9 9 9\n  MESH " + meshPath("cube.obj") +
                       "\n  NAME meshCube STATIC true LOD 2\n  TXTRANSFORM 2 0.5 1 0\n}\n",
                   mesh, ModelBlockDialect::Library));
  EXPECT_EQ(newLogText(), "");
  EXPECT_TRUE(mesh.isNamed("meshCube"));
  EXPECT_EQ(mesh.objFaces().size(), 12u);
  EXPECT_TRUE(mesh.groups().empty());
  // Only the transform after MESH changes the coordinates.
  EXPECT_EQ(mesh.objTexCoords()[2], (TexCoord{2.5f, 1.0f}));
}

TEST_F(ModelBlockTest, PuzzleBlocksLoadTheStripVersionAndReportStrayWords) {
  Mesh mesh;
  ASSERT_TRUE(read("MODEL { MESH " + meshPath("cube.obj") + " STATIC true NAME meshCube }", mesh,
                   ModelBlockDialect::Puzzle));
  EXPECT_EQ(newLogText(),
            "Unrecognized string 'STATIC' while loading Model\n"
            "Unrecognized string 'true' while loading Model\n");
  EXPECT_EQ(mesh.groups().size(), 1u);
  EXPECT_TRUE(mesh.objFaces().empty());
  EXPECT_TRUE(mesh.isNamed("meshCube"));

  // A block that ends right after NAME is accepted without a word in the puzzle dialect; the
  // library dialect rejects the same text in the next test.
  Mesh unnamed;
  EXPECT_TRUE(read("MODEL { NAME", unnamed, ModelBlockDialect::Puzzle));
  EXPECT_EQ(newLogText(), "");
}

TEST_F(ModelBlockTest, BadBlocksFailInTheirDialectsWords) {
  struct Case {
    std::string body;
    ModelBlockDialect dialect;
    // False stands for a block that could not be parsed. A mesh file that is missing or of an
    // unexpected type is logged, yet the block still reads as true, so a true result does not mean
    // that the mesh has geometry.
    bool result;
    // Compared as a whole, line ends included: the two messages about a missing filename have
    // none.
    std::string messages;
  } cases[] = {
      {"MODEL MESH a.strip }", ModelBlockDialect::Library, false,
       "Error loading asset library.  Expected 'MODEL {'\n"},
      {"MODELS {", ModelBlockDialect::Puzzle, false,
       "Error loading puzzle file.  Expected 'MODEL {'\n"},
      {"MODEL { MESH", ModelBlockDialect::Library, false,
       "Error loading asset library.  Expected mesh filename"},
      {"MODEL { MESH", ModelBlockDialect::Puzzle, false,
       "Error loading puzzle.  Expected mesh filename"},
      {"MODEL { TXTRANSFORM 1 2 x }", ModelBlockDialect::Library, false,
       "Error reading TXTRANSFORM attribute.\n"},
      {"MODEL { TXTRANSFORM 1 2 x }", ModelBlockDialect::Puzzle, false,
       "Error reading TXTRANSFORM attribute.\n"},
      {"MODEL { STATIC maybe }", ModelBlockDialect::Library, false,
       "Error reading STATUS attribute\n"},
      {"MODEL { NAME", ModelBlockDialect::Library, false, "Error reading NAME attribute.\n"},
      {"MODEL { MESH gear.3ds NAME meshGear }", ModelBlockDialect::Library, true,
       "Unexpected mesh file type, gear.3ds\n"},
      {"MODEL { MESH .strip }", ModelBlockDialect::Library, true,
       "Unexpected mesh file type, .strip\n"},
      {"MODEL { MESH missing.obj }", ModelBlockDialect::Library, true,
       "Error opening mesh file missing.obj\nError loading .obj file missing.obj\n"},
      {"MODEL { MESH missing.obj }", ModelBlockDialect::Puzzle, true,
       "Error opening \"missing.strip\"\nError loading .strip file missing.strip\n"},
  };
  for (const auto& c : cases) {
    Mesh mesh;
    EXPECT_EQ(read(c.body, mesh, c.dialect), c.result) << c.body;
    EXPECT_EQ(newLogText(), c.messages) << c.body;
  }
}

}  // namespace
