/*
 * Checks meshes loaded from binary .strip files and from OBJ text: their vertices, groups, bounds,
 * triangle lists, ray hits and texture coordinate transforms. Strip files are mostly encoded in
 * memory from a few vertices and groups, written to the test's folder and loaded back, so a test
 * can damage chosen bytes. The folder in a file's name matters, because strips under pipes/ keep
 * their normals while those under gears/ have them bent. Failed loads are examined as closely as
 * good ones, since a mesh may keep part of its data and must stay consistent for drawing and
 * picking.
 */
#include "assets/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>

#include "AssetTestFiles.h"
#include "assets/StripWriter.h"

namespace {

class MeshTest : public LogPieces<> {
 protected:
  // Writes a .strip file under the test's folder and returns its path.
  std::string writeStrip(const std::string& name, const std::vector<uint8_t>& bytes) {
    // The name may include a folder such as pipes/ or gears/, which decides whether loading bends
    // the normals.
    const auto path = tempFolder() / name;
    writeBytes(path, bytes);
    return path.string();
  }
};

StripVertex vertex(float x, float y, float z, float u = 0.0f, float v = 0.0f) {
  StripVertex result;
  result.position = {x, y, z};
  // Vertices face +z unless a test changes the normal, so any x or y in a loaded normal comes from
  // bending.
  result.normal = {0.0f, 0.0f, 1.0f};
  result.texCoord = {u, v};
  return result;
}

// A square of four vertices in the z = 0 plane facing +z, as one strip.
std::vector<StripVertex> square() {
  // As a strip these give the triangles 0 1 2 and 2 1 3, both anticlockwise when seen from +z, so
  // both are front faces to a ray coming down.
  return {vertex(0, 0, 0, 0, 0), vertex(1, 0, 0, 1, 0), vertex(0, 1, 0, 0, 1),
          vertex(1, 1, 0, 1, 1)};
}

TEST_F(MeshTest, StripFilesReadInEveryVertexFormat) {
  // Format 1 holds position, normal and texture coordinate as eight floats, 32 bytes; format 2
  // adds four bytes of colour, making 36. The last row has no header and must load as format 0.
  struct Case {
    int32_t format;
    bool header;
    int32_t stride;
  } cases[] = {{0, true, 56}, {1, true, 32}, {2, true, 36}, {0, false, 56}};
  for (const auto& c : cases) {
    auto vertices = square();
    // Four different values, so that a misplaced colour byte shows up in the format 2 check.
    vertices[3].colour = {10, 20, 30, 40};
    const auto path = writeStrip(
        "pipes/square.strip",
        encodeStripFile(c.format, c.header, vertices, {{1, {0, 1, 2, 3}}, {0, {0, 1, 2}}}));
    Mesh mesh;
    ASSERT_TRUE(mesh.loadStrips(path)) << c.format;
    EXPECT_EQ(mesh.vertexFormat(), c.format);
    EXPECT_EQ(mesh.stride(), c.stride);
    EXPECT_EQ(mesh.stripVertexCount(), 4);
    EXPECT_EQ(mesh.vertexData().size(), static_cast<std::size_t>(4 * c.stride));
    EXPECT_EQ(mesh.stripPosition(3), (Vector3{1, 1, 0}));
    EXPECT_EQ(mesh.stripTexCoord(2), (TexCoord{0, 1}));
    EXPECT_EQ(mesh.boundsMin(), (Vector3{0, 0, 0}));
    EXPECT_EQ(mesh.boundsMax(), (Vector3{1, 1, 0}));
    ASSERT_EQ(mesh.groups().size(), 2u);
    EXPECT_EQ(mesh.groups()[0].indices, (std::vector<uint16_t>{0, 1, 2, 3}));
    // Vertex 3 starts at byte 3 x 36 = 108; the last of its four colour bytes must be the 40 set
    // above.
    if (c.format == 2) {
      EXPECT_EQ(mesh.vertexData()[3 * 36 + Mesh::ColourOffset + 3], 40);
    }
  }
  EXPECT_EQ(newLogText(), "");
}

TEST_F(MeshTest, GroupTypeCodesGiveTheirPrimitives) {
  // Codes 0, 1 and 2 have primitives of their own; an unknown code such as 7 is read as a triangle
  // strip.
  const auto path =
      writeStrip("types.strip",
                 encodeStripFile(1, true, square(),
                                 {{0, {0, 1, 2}}, {1, {0, 1, 2}}, {2, {0, 1, 2}}, {7, {0, 1, 2}}}));
  Mesh mesh;
  ASSERT_TRUE(mesh.loadStrips(path));
  ASSERT_EQ(mesh.groups().size(), 4u);
  EXPECT_EQ(mesh.groups()[0].kind, PrimitiveKind::Triangles);
  EXPECT_EQ(mesh.groups()[1].kind, PrimitiveKind::TriangleStrip);
  EXPECT_EQ(mesh.groups()[2].kind, PrimitiveKind::TriangleFan);
  EXPECT_EQ(mesh.groups()[3].kind, PrimitiveKind::TriangleStrip);
}

TEST_F(MeshTest, GroupsAreDrawnAsOneTriangleListFacingAsTheirPrimitives) {
  // All six vertices share one position, so the list has to be built from the indices alone:
  // corners count as repeated when their indices match, not their positions.
  const std::vector<StripVertex> vertices(6, vertex(0, 0, 0));
  // The strip 0 1 2 3 4 has its second triangle, 1 2 3, stored as 2 1 3 to keep the facing. In 0 1
  // 1 2 3 the first two triangles repeat a corner and are dropped; the third keeps its place in
  // the count, so it is not turned. A strip of two indices adds nothing.
  struct Case {
    const char* what;
    std::vector<StripGroup> groups;
    std::vector<uint16_t> triangles;
  } cases[] = {
      {"triangles, a trailing pair ignored", {{0, {0, 1, 2, 3, 4, 5, 0, 1}}}, {0, 1, 2, 3, 4, 5}},
      {"strip, odd triangles turned", {{1, {0, 1, 2, 3, 4}}}, {0, 1, 2, 2, 1, 3, 2, 3, 4}},
      {"fan about its first", {{2, {0, 1, 2, 3}}}, {0, 1, 2, 0, 2, 3}},
      {"repeated corners left out", {{1, {0, 1, 1, 2, 3}}}, {1, 2, 3}},
      {"groups in file order", {{2, {5, 4, 3}}, {0, {0, 1, 2}}, {1, {1, 2}}}, {5, 4, 3, 0, 1, 2}},
  };
  for (const auto& c : cases) {
    Mesh mesh;
    ASSERT_TRUE(
        mesh.loadStrips(writeStrip("list.strip", encodeStripFile(1, true, vertices, c.groups))))
        << c.what;
    EXPECT_EQ(mesh.triangleIndices(), c.triangles) << c.what;
  }
}

TEST_F(MeshTest, NormalsBendOutwardExceptOnPipesAndWithShaderEffects) {
  // Three vertices whose box centre is (0, 0, 0): one at the centre, two on the x axis.
  std::vector<StripVertex> vertices = {vertex(-2, 0, 0), vertex(0, 0, 0), vertex(2, 0, 0)};
  const auto bytes = encodeStripFile(1, true, vertices, {{0, {0, 1, 2}}});
  // Bending adds a quarter of the unit vector from the box centre to the normal and rescales it to
  // length 1. For the vertex at x = 2 that is (0.25, 0, 1) divided by its length, the square root
  // of 1 + 1/16.
  const float bent = 1.0f / std::sqrt(1.0f + 1.0f / 16.0f);

  Mesh gear;
  ASSERT_TRUE(gear.loadStrips(writeStrip("gears/gear.strip", bytes)));
  EXPECT_NEAR(gear.stripNormal(2).x, 0.25f * bent, 1e-6f);
  EXPECT_NEAR(gear.stripNormal(2).z, bent, 1e-6f);
  EXPECT_NEAR(gear.stripNormal(0).x, -0.25f * bent, 1e-6f);
  // The vertex at the centre has no outward direction, so its normal must come through unchanged
  // rather than divided by a zero distance.
  EXPECT_EQ(gear.stripNormal(1), (Vector3{0, 0, 1}));

  Mesh pipe;
  ASSERT_TRUE(pipe.loadStrips(writeStrip("pipes/elbow.strip", bytes)));
  EXPECT_EQ(pipe.stripNormal(2), (Vector3{0, 0, 1}));

  Mesh shaded;
  // The second argument turns shader effects on, which leaves the normals as stored even outside
  // pipes/.
  ASSERT_TRUE(shaded.loadStrips(writeStrip("gears/shaded.strip", bytes), true));
  EXPECT_EQ(shaded.stripNormal(2), (Vector3{0, 0, 1}));
}

// Normals are bent four vertices at a time where the processor can; every vertex, those of a
// whole group of four and those left over, gets its own bend.
TEST_F(MeshTest, EveryNormalOfALargerMeshBendsTowardItsOwnVertex) {
  std::vector<StripVertex> vertices;
  // Eleven vertices make two whole groups of four and three left over, so both ways of bending are
  // run.
  for (int index = 0; index < 11; ++index) {
    const auto step = static_cast<float>(index);
    // The positions are spread evenly about the origin, which keeps the box centre at (0, 0, 0)
    // and lets the expected bend use the position itself as the direction.
    StripVertex made = vertex(step - 5.0f, 0.5f * step - 2.5f, index % 3 == 0 ? 1.0f : -1.0f);
    // Signs alternate between neighbours, so a normal mixed up with the next vertex's would be
    // noticed. The length is not 1 either, which shows that the bend is added before rescaling.
    made.normal = {0.0f, index % 2 == 0 ? 1.0f : -1.0f, 0.5f};
    vertices.push_back(made);
  }
  // At the box centre (0, 0, 0) the normal is left as it is.
  vertices[5].position = {0.0f, 0.0f, 0.0f};
  // The formats place vertices at different strides, and the normals have to be found and written
  // back correctly in all three.
  for (int32_t format : {0, 1, 2}) {
    Mesh mesh;
    ASSERT_TRUE(mesh.loadStrips(
        writeStrip("gears/many.strip", encodeStripFile(format, true, vertices, {{0, {0, 1, 2}}}))));
    for (int index = 0; index < 11; ++index) {
      const Vector3 position = vertices[static_cast<std::size_t>(index)].position;
      const Vector3 stored = vertices[static_cast<std::size_t>(index)].normal;
      const float distance =
          std::sqrt(position.x * position.x + position.y * position.y + position.z * position.z);
      Vector3 expected = stored;
      if (distance > 0.0f) {
        // The expected value is worked out one vertex at a time from the file's own normal. At the
        // centre the distance is 0, so this step is skipped and the normal keeps its stored
        // length.
        expected = stored + position * (0.25f / distance);
        normalize(expected);
      }
      const Vector3 normal = mesh.stripNormal(index);
      EXPECT_NEAR(normal.x, expected.x, 1e-6f) << "format " << format << " vertex " << index;
      EXPECT_NEAR(normal.y, expected.y, 1e-6f) << "format " << format << " vertex " << index;
      EXPECT_NEAR(normal.z, expected.z, 1e-6f) << "format " << format << " vertex " << index;
    }
  }
}

TEST_F(MeshTest, BrokenStripFilesFailWithoutReadingPastThem) {
  const auto good = encodeStripFile(1, true, square(), {{1, {0, 1, 2, 3}}, {0, {1, 2, 3}}});
  // Overwrites four bytes of a copy in little-endian order, so 5 becomes 05 00 00 00; the good
  // bytes stay intact for the next case.
  auto withUnsigned = [&](std::size_t offset, uint32_t value) {
    auto bytes = good;
    for (std::size_t shift = 0; shift < 4; ++shift) {
      bytes[offset + shift] = static_cast<uint8_t>(value >> (8 * shift));
    }
    return bytes;
  };
  // The header takes 12 bytes, with the vertex count at 4 and the group count at 8, and four
  // vertices of 32 bytes follow, so the first group starts at byte 140. Within a group the index
  // count is at 4 and the two-byte indices start at 8.
  const std::size_t firstGroup = 12 + 4 * 32;
  auto badIndex = good;
  badIndex[firstGroup + 8 + 2 * 2] = 4;  // third index of the first group: vertex 4 of 4
  const std::string path = (tempFolder() / "broken.strip").string();
  const std::string truncated = "Error: .strip file " + path + " is shorter than its counts say\n";
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::string messages;
    // Groups read whole before the damage are kept: losing the file's last byte spoils only the
    // second group, so one remains. A group with an index out of range is not kept.
    std::size_t groupsKept;
  } cases[] = {
      {"format 3",
       [&] {
         auto b = good;
         b[3] = 3;
         return b;
       }(),
       "Unsupported vertex format in Mesh::loadStrips\n", 0},
      {"huge vertex count", withUnsigned(4, 0xFFFFFFFFu), truncated, 0},
      {"one vertex too many", withUnsigned(4, 5), truncated, 0},
      {"huge group count", withUnsigned(8, 0x40000000u), truncated, 0},
      {"huge index count", withUnsigned(firstGroup + 4, 0x7FFFFFFFu), truncated, 0},
      {"second group cut short", std::vector<uint8_t>(good.begin(), good.end() - 1), truncated, 1},
      {"index beyond the vertices", badIndex,
       "Error: .strip file " + path + " indexes vertex 4 of 4\n", 0},
      {"empty", {}, truncated, 0},
  };
  for (const auto& c : cases) {
    // All cases reuse one path, because the expected messages were built with it.
    writeBytes(path, c.bytes);
    Mesh mesh;
    EXPECT_FALSE(mesh.loadStrips(path)) << c.what;
    EXPECT_EQ(newLogText(), c.messages) << c.what;
    EXPECT_EQ(mesh.groups().size(), c.groupsKept) << c.what;
    // The triangle list has to match the groups that were kept, even though the load reported
    // failure.
    EXPECT_EQ(mesh.triangleIndices().empty(), c.groupsKept == 0) << c.what;
  }
  Mesh missing;
  EXPECT_FALSE(missing.loadStrips("nowhere.strip"));
  EXPECT_EQ(newLogText(), "Error opening \"nowhere.strip\"\n");
}

// Whatever the damage, what a reader keeps is consistent: every index points at a vertex, so
// drawing and picking stay inside the arrays (the sanitizers watch the reading itself).
TEST_F(MeshTest, DamagedFilesNeverLeaveIndicesOutsideTheMesh) {
  const auto strip = encodeStripFile(2, true, square(), {{1, {0, 1, 2, 3}}, {0, {3, 2, 1}}});
  const auto path = tempFolder() / "damaged.strip";
  for (const auto& bytes : damagedCopies(strip)) {
    writeBytes(path, bytes);
    Mesh mesh;
    // The result is ignored on purpose: some damaged copies may still be valid files, and the
    // checks below must hold whether or not the load succeeds.
    mesh.loadStrips(path.string());
    // Vertex count and stride must describe the bytes actually held, also after a failed load,
    // because an index check against the count means nothing otherwise.
    ASSERT_EQ(mesh.vertexData().size(), static_cast<std::size_t>(mesh.stripVertexCount()) *
                                            static_cast<std::size_t>(mesh.stride()));
    for (const PrimitiveGroup& group : mesh.groups()) {
      for (uint16_t index : group.indices) {
        ASSERT_LT(index, mesh.stripVertexCount());
      }
    }
    for (uint16_t index : mesh.triangleIndices()) {
      ASSERT_LT(index, mesh.stripVertexCount());
    }
    // Aimed down at the middle of the square so that picking reads the surviving triangles; the
    // distance itself does not matter here.
    mesh.intersectRay({0.5f, 0.5f, 2.0f}, {0, 0, -1});
  }
  const auto objPath = tempFolder() / "damaged.obj";
  for (const auto& bytes : damagedCopies(readBytes(fixturePath("assets/cube.obj")), 0)) {
    writeBytes(objPath, bytes);
    Mesh mesh;
    mesh.loadObj(objPath.string());
    for (const ObjFace& face : mesh.objFaces()) {
      for (uint16_t index : face.positions) {
        ASSERT_LT(index, mesh.objPositions().size());
      }
    }
    TexCoord hit{};
    // Passing a place for the hit coordinate lets picking use the faces' texture coordinate
    // indices as well as their positions.
    mesh.intersectRay({0.5f, -0.5f, 5.0f}, {0, 0, -1}, &hit);
  }
}

TEST_F(MeshTest, AStripFileReadIntoAMeshAgainReplacesItsStrips) {
  // A MODEL block with two MESH lines reads both files into one mesh; GL must never be handed
  // the first file's groups or texture coordinates over the second file's vertices.
  std::vector<StripVertex> eight(8);
  // Indices run up to 7, so any group left over from this file would point past the four vertices
  // of the next one.
  const std::string larger =
      writeStrip("larger.strip", encodeStripFile(1, true, eight, {{1, {0, 1, 2, 3, 4, 5, 6, 7}}}));
  struct Case {
    const char* what;
    std::string second;
    bool loads;
    int32_t vertexCount;
    std::size_t groupCount;
  } cases[] = {
      {"a smaller mesh",
       writeStrip("square.strip", encodeStripFile(0, false, square(), {{1, {0, 1, 2, 3}}})), true,
       4, 1},
      {"a file cut after its vertex count", fixturePath("fuzz/strip-cut-after-vertex-count.strip"),
       false, 0, 0},
  };
  for (const Case& c : cases) {
    Mesh mesh;
    ASSERT_TRUE(mesh.loadStrips(larger));
    // Fills the transformed coordinates for eight vertices, so the check at the end of the loop
    // can see that loading again throws them away.
    mesh.transformTexCoords(2.0f, 0.0f, 2.0f, 0.0f);
    EXPECT_EQ(mesh.loadStrips(c.second), c.loads) << c.what;
    EXPECT_EQ(mesh.stripVertexCount(), c.vertexCount) << c.what;
    ASSERT_EQ(mesh.groups().size(), c.groupCount) << c.what;
    // A lower bound is enough: drawing needs bytes for the vertices counted, and with a count of 0
    // any size will do.
    EXPECT_GE(mesh.vertexData().size(), static_cast<std::size_t>(c.vertexCount * mesh.stride()))
        << c.what;
    for (const PrimitiveGroup& group : mesh.groups()) {
      for (uint16_t index : group.indices) {
        EXPECT_LT(index, c.vertexCount) << c.what;
      }
    }
    EXPECT_TRUE(mesh.transformedTexCoords().empty()) << c.what;
  }
  // The cut file may log an error, which is dropped here because other tests compare such
  // messages.
  newLogText();
}

TEST_F(MeshTest, ObjCubeReadsWithGroupsCommentsAndNegativeIndices) {
  Mesh mesh;
  ASSERT_TRUE(mesh.loadObj(fixturePath("assets/cube.obj")));
  EXPECT_EQ(newLogText(), "");
  EXPECT_EQ(mesh.objPositions().size(), 8u);
  EXPECT_EQ(mesh.objTexCoords().size(), 4u);
  EXPECT_EQ(mesh.objNormals().size(), 6u);
  ASSERT_EQ(mesh.objFaces().size(), 12u);
  EXPECT_TRUE(mesh.objHasTexCoords());
  EXPECT_TRUE(mesh.objHasNormals());
  EXPECT_EQ(mesh.boundsMin(), (Vector3{-1, -1, -1}));
  EXPECT_EQ(mesh.boundsMax(), (Vector3{1, 1, 1}));
  const ObjFace& first = mesh.objFaces()[0];
  // Stored indices count from 0 while OBJ counts from 1, so 4, 5, 6 stand for the file's vertices
  // 5, 6 and 7.
  EXPECT_EQ(first.positions, (std::array<uint16_t, 3>{4, 5, 6}));
  EXPECT_EQ(first.texCoords, (std::array<uint16_t, 3>{0, 1, 2}));
  EXPECT_EQ(first.normals, (std::array<uint16_t, 3>{0, 0, 0}));
  // "f -8/-4/-1 -3/-2/-1 -4/-1/-1" counts back from the last vertex, coordinate and normal.
  const ObjFace& last = mesh.objFaces()[11];
  // With eight vertices, -8 is index 0, -3 is 5 and -4 is 4. The four texture coordinates and six
  // normals are counted back in the same way, each from its own list.
  EXPECT_EQ(last.positions, (std::array<uint16_t, 3>{0, 5, 4}));
  EXPECT_EQ(last.texCoords, (std::array<uint16_t, 3>{0, 2, 3}));
  EXPECT_EQ(last.normals, (std::array<uint16_t, 3>{5, 5, 5}));
}

TEST_F(MeshTest, ObjFacesFollowThePatternOfTheFlagsSoFar) {
  const auto path = writeTempFile("faces.obj",
                                  "v 0 0 0\nv 1 0 0\nv 0 1 0\n"
                                  "f 1 2 3\n"
                                  "vt 0 0\nvt 1 0\nvt 0 1\n"
                                  "f 3/1 2/2 1/3\n");
  Mesh mesh;
  ASSERT_TRUE(mesh.loadObj(path.string()));
  ASSERT_EQ(mesh.objFaces().size(), 2u);
  EXPECT_EQ(mesh.objFaces()[0].positions, (std::array<uint16_t, 3>{0, 1, 2}));
  // The first face comes before any vt line, so it is read as plain vertex numbers and its texture
  // indices stay 0. Once vt has been seen, faces are expected as vertex/texture pairs.
  EXPECT_EQ(mesh.objFaces()[0].texCoords, (std::array<uint16_t, 3>{0, 0, 0}));
  EXPECT_EQ(mesh.objFaces()[1].positions, (std::array<uint16_t, 3>{2, 1, 0}));
  EXPECT_EQ(mesh.objFaces()[1].texCoords, (std::array<uint16_t, 3>{0, 1, 2}));
  EXPECT_FALSE(mesh.objHasNormals());

  // With normals but no texture coordinates the expected form is 1//1. The ls line is skipped
  // without failing the load or logging anything.
  const auto normalsOnly = writeTempFile("normals.obj",
                                         "v 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 0 1\n"
                                         "f 1//1 2//1 3//1\nls 4 5\n");
  Mesh lit;
  ASSERT_TRUE(lit.loadObj(normalsOnly.string()));
  ASSERT_EQ(lit.objFaces().size(), 1u);
  EXPECT_EQ(lit.objFaces()[0].normals, (std::array<uint16_t, 3>{0, 0, 0}));
  EXPECT_EQ(newLogText(), "");
}

TEST_F(MeshTest, UnexpectedObjDataFailsButKeepsTheGeometry) {
  struct Case {
    const char* what;
    std::string text;
    // Reading continues past a bad line: after a face with index 0 the next face is still kept. A
    // quad gives one face, and an index outside its list gives none, such as -4 with three
    // vertices. Plain numbers after a vt line do not fit the expected form, so that face is
    // dropped.
    std::size_t faces;
  } cases[] = {
      {"object line", "o Cube\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n", 1},
      {"quad", "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 1 1 0\nf 1 2 4 3\n", 1},
      {"index 0", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 1 2\nf 1 2 3\n", 1},
      {"index beyond", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 4\n", 0},
      {"negative beyond", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf -1 -2 -4\n", 0},
      {"texture index beyond", "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nf 1/1 2/2 3/1\n", 0},
      {"wrong pattern", "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nf 1 2 3\n", 0},
      {"short vertex", "v 0 0\n", 0},
  };
  for (const auto& c : cases) {
    const auto path = writeTempFile("odd.obj", c.text);
    Mesh mesh;
    EXPECT_FALSE(mesh.loadObj(path.string())) << c.what;
    EXPECT_EQ(newLogText(), "Unexpected data encountered while opeing file " + path.string() + "\n")
        << c.what;
    EXPECT_EQ(mesh.objFaces().size(), c.faces) << c.what;
    // Holds even for the vertex with only two numbers, which fails the load but still leaves a
    // position behind.
    EXPECT_FALSE(mesh.objPositions().empty()) << c.what;
  }
  Mesh missing;
  EXPECT_FALSE(missing.loadObj("nowhere.obj"));
  EXPECT_EQ(newLogText(), "Error opening mesh file nowhere.obj\n");
}

TEST_F(MeshTest, RaysHitTheNearestFrontFaceOfAnObjMesh) {
  Mesh cube;
  ASSERT_TRUE(cube.loadObj(fixturePath("assets/cube.obj")));
  TexCoord hit{};
  // From z = 5 down to the face at z = 1 is 4. The face maps -1 to 1 onto 0 to 1, so x = 0.5 gives
  // u = 0.75 and y = -0.5 gives v = 0.25.
  EXPECT_FLOAT_EQ(cube.intersectRay({0.5f, -0.5f, 5.0f}, {0, 0, -1}, &hit), 4.0f);
  EXPECT_NEAR(hit[0], 0.75f, 1e-6f);
  EXPECT_NEAR(hit[1], 0.25f, 1e-6f);
  // The result counts lengths of the direction vector, not units of space: the face at x = 1 is 4
  // away, which is 2 steps of length 2.
  EXPECT_FLOAT_EQ(cube.intersectRay({5.0f, 0.2f, 0.3f}, {-2, 0, 0}), 2.0f);
  // Outside the box: a miss without any triangle; from inside only back faces are in the way.
  EXPECT_FLOAT_EQ(cube.intersectRay({3.0f, 3.0f, 5.0f}, {0, 0, -1}, &hit), -1.0f);
  EXPECT_FLOAT_EQ(cube.intersectRay({0, 0, 5.0f}, {0, 0, 1}), -1.0f);
  EXPECT_FLOAT_EQ(cube.intersectRay({0, 0, 0}, {0, 0, 1}), -1.0f);

  // Scaling has to move the triangles and the bounds together, since a ray is tested against both.
  // The face is now at x = 2, so from x = 5 the hit is at 3.
  cube.scale(2.0f, 1.0f, 1.0f);
  EXPECT_EQ(cube.boundsMax(), (Vector3{2, 1, 1}));
  EXPECT_FLOAT_EQ(cube.intersectRay({5.0f, 0.2f, 0.3f}, {-1, 0, 0}), 3.0f);
}

TEST_F(MeshTest, EveryTriangleOfAStripListAndFanIsHit) {
  // A row of five vertices zig-zagging along x: three strip triangles that all face +z.
  std::vector<StripVertex> row = {vertex(0, 0, 0, 0, 0), vertex(0, 1, 0, 0, 1),
                                  vertex(1, 0, 0, 0.5f, 0), vertex(1, 1, 0, 0.5f, 1),
                                  vertex(2, 0, 0, 1, 0)};
  struct Case {
    uint32_t typeCode;
    std::vector<uint16_t> indices;
    // One target lies inside each triangle. For the strip 1 0 3 2 4, the second target is in the
    // turned triangle, which would be a back face and be missed if it were not turned.
    std::vector<Vector3> targets;
  } cases[] = {
      {1, {1, 0, 3, 2, 4}, {{0.3f, 0.6f, 0}, {0.7f, 0.4f, 0}, {1.3f, 0.3f, 0}}},
      {0, {0, 2, 1, 2, 3, 1}, {{0.3f, 0.3f, 0}, {0.7f, 0.7f, 0}}},
      {2, {0, 2, 3, 1}, {{0.6f, 0.2f, 0}, {0.3f, 0.6f, 0}}},
  };
  for (const auto& c : cases) {
    Mesh mesh;
    ASSERT_TRUE(mesh.loadStrips(
        writeStrip("pipes/row.strip", encodeStripFile(1, true, row, {{c.typeCode, c.indices}}))));
    for (const Vector3& target : c.targets) {
      TexCoord hit{};
      EXPECT_FLOAT_EQ(mesh.intersectRay({target.x, target.y, 2.0f}, {0, 0, -1}, &hit), 2.0f)
          << c.typeCode << " at " << target.x << ", " << target.y;
      // The row was given u = x / 2 and v = y, so the expected coordinate follows directly from
      // the target, whichever triangle is hit.
      EXPECT_NEAR(hit[0], target.x * 0.5f, 1e-5f);
      EXPECT_NEAR(hit[1], target.y, 1e-5f);
      // Seen from behind, every triangle is a back face.
      EXPECT_FLOAT_EQ(mesh.intersectRay({target.x, target.y, -2.0f}, {0, 0, 1}), -1.0f);
    }
  }
}

TEST_F(MeshTest, ARayFromInsideTheBoxIsTestedAgainstTheTriangles) {
  // Two squares facing +z, at z = 0 and z = 1: the box runs from z = 0 to z = 1.
  std::vector<StripVertex> vertices = square();
  // The copies become vertices 4 to 7, indexed by a second group, so the two squares share one box
  // but stay separate strips.
  for (StripVertex lifted : square()) {
    lifted.position.z = 1.0f;
    vertices.push_back(lifted);
  }
  // For a ray going down from z = 0.5 the lower square is 0.5 ahead and the upper one 0.5 behind,
  // at a negative distance. Taking simply the smallest distance would pick the wrong square.
  Mesh mesh;
  ASSERT_TRUE(mesh.loadStrips(
      writeStrip("pipes/layers.strip",
                 encodeStripFile(1, true, vertices, {{1, {0, 1, 2, 3}}, {1, {4, 5, 6, 7}}}))));
  // The upper square lies behind the origin: it does not replace the hit in front.
  EXPECT_FLOAT_EQ(mesh.intersectRay({0.25f, 0.5f, 0.5f}, {0, 0, -1}), 0.5f);
  // From outside the nearer square wins.
  EXPECT_FLOAT_EQ(mesh.intersectRay({0.25f, 0.5f, 3.0f}, {0, 0, -1}), 2.0f);
}

TEST_F(MeshTest, TextureCoordinateTransformsStartFromTheFile) {
  Mesh mesh;
  ASSERT_TRUE(mesh.loadStrips(
      writeStrip("pipes/square.strip", encodeStripFile(1, true, square(), {{1, {0, 1, 2, 3}}}))));
  // The arguments are scale and offset for u, then for v. Calling twice must give the same as
  // once: u = 1 becomes 2 x 1 + 0.5 = 2.5, not the 5.5 that transforming the result again would
  // give.
  mesh.transformTexCoords(2.0f, 0.5f, 2.0f, 0.0f);
  mesh.transformTexCoords(2.0f, 0.5f, 2.0f, 0.0f);
  EXPECT_EQ(mesh.transformedTexCoords(),
            (std::vector<float>{0.5f, 0.0f, 2.5f, 0.0f, 0.5f, 2.0f, 2.5f, 2.0f}));
  // The file's coordinates stay untouched, which is what lets a later transform start from them.
  EXPECT_EQ(mesh.stripTexCoord(3), (TexCoord{1, 1}));

  Mesh cube;
  ASSERT_TRUE(cube.loadObj(fixturePath("assets/cube.obj")));
  cube.transformTexCoords(2.0f, 0.0f, 2.0f, 0.0f);
  EXPECT_EQ(newLogText(), "Error: Mesh::transformTexCoords() only supported for strip meshes\n");
  EXPECT_TRUE(cube.transformedTexCoords().empty());
  // The OBJ form changes the mesh's own coordinates instead of filling a separate list: (1, 1)
  // becomes (2 x 1 + 1, -1 x 1 + 1) = (3, 0).
  cube.transformObjTexCoords(2.0f, 1.0f, -1.0f, 1.0f);
  EXPECT_EQ(cube.objTexCoords()[2], (TexCoord{3, 0}));
}

}  // namespace
