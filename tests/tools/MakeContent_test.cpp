#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "assets/Mesh.h"
#include "tools/ToolRun.h"

namespace {

std::vector<char> fileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Every regular file under the folder, by its path from it.
std::vector<std::string> filesUnder(const std::filesystem::path& folder) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      files.push_back(std::filesystem::relative(entry.path(), folder).generic_string());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

class MakeContentTest : public ToolTest {
 protected:
  ToolOutput make(const std::filesystem::path& folder, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--library-source", librarySource()});
    arguments.push_back(folder.string());
    return run(TARN_MAKE_CONTENT_PROGRAM, arguments);
  }
  static std::string librarySource() { return std::string(TARN_SOURCE_DIR) + "/data/library"; }
};

// One piece of every kind the generator writes: a .strip mesh in each vertex format, DDS in
// DXT1 and DXT5 (and one without mipmaps), a 32-bit TGA, a WAV, an Ogg and the library text.
const std::vector<std::string> Pieces = {"data/meshes/gears/gear1to1t12.strip",
                                         "data/meshes/balloons/balloonRed.strip",
                                         "data/textures/wood/walnut.dds",
                                         "data/textures/fabric/parchment.dds",
                                         "data/textures/wood/boardSquare.dds",
                                         "data/textures/steam.tga",
                                         "data/sounds/chimes/chime1.wav",
                                         "data/sounds/timeMode.ogg",
                                         "data/assetLibrary.txt"};

TEST_F(MakeContentTest, MakingPiecesTwiceGivesTheSameBytes) {
  std::vector<std::string> only;
  for (const std::string& piece : Pieces) {
    only.insert(only.end(), {"--only", piece});
  }
  const std::filesystem::path first = tempFolder() / "first";
  const std::filesystem::path second = tempFolder() / "second";
  ASSERT_EQ(make(first, only).status, 0);
  // One worker the second time: the order the pieces are made in changes nothing.
  only.insert(only.end(), {"--jobs", "1"});
  ASSERT_EQ(make(second, only).status, 0);

  std::vector<std::string> expected = Pieces;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(filesUnder(first), expected);
  for (const std::string& piece : Pieces) {
    const std::vector<char> bytes = fileBytes(first / piece);
    EXPECT_FALSE(bytes.empty()) << piece;
    EXPECT_EQ(bytes, fileBytes(second / piece)) << piece;
  }
}

TEST_F(MakeContentTest, TheManifestTakesAwayWhatIsNoLongerMade) {
  const std::filesystem::path folder = tempFolder() / "game";
  const std::filesystem::path manifest = tempFolder() / "manifest.txt";
  // A file an earlier run made, which this catalogue no longer holds, and one it never made.
  writeTempFile("game/data/meshes/gears/retired.strip", "old");
  writeTempFile("game/data/puzzles/kept.puzzle", "hand-written");
  writeTempFile("manifest.txt", "data/meshes/gears/retired.strip\n");
  ASSERT_EQ(make(folder, {"--manifest", manifest.string()}).status, 0);

  EXPECT_FALSE(std::filesystem::exists(folder / "data/meshes/gears/retired.strip"));
  EXPECT_TRUE(std::filesystem::exists(folder / "data/puzzles/kept.puzzle"));
  std::ifstream listed(manifest);
  std::vector<std::string> lines;
  for (std::string line; std::getline(listed, line);) {
    lines.push_back(line);
  }
  EXPECT_NE(std::find(lines.begin(), lines.end(), "data/assetLibrary.txt"), lines.end());
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "data/meshes/gears/retired.strip"), lines.end());
  for (const std::string& line : lines) {
    EXPECT_TRUE(std::filesystem::exists(folder / line)) << line;
  }
}

TEST_F(MakeContentTest, AHandWrittenPartThatIsNotWholeBlocksStopsTheRun) {
  writeTempFile("library/materials.txt", "MATERIAL { NAME matHalf BASEID txWalnut\n");
  const ToolOutput output = run(TARN_MAKE_CONTENT_PROGRAM,
                                {"--library-source", (tempFolder() / "library").string(), "--only",
                                 "data/assetLibrary.txt", (tempFolder() / "game").string()});
  EXPECT_EQ(output.status, 1);
  EXPECT_FALSE(std::filesystem::exists(tempFolder() / "game/data/assetLibrary.txt"));
}

// Pipes meet their neighbours flange to flange: a pipe reaches the side of its tile on every
// side it opens to, and stays clear of the others. Read with the game's own mesh reader.
TEST_F(MakeContentTest, PipesReachTheSidesTheyOpenToAndNoOthers) {
  const std::filesystem::path folder = tempFolder() / "game";
  ASSERT_EQ(make(folder, {"--only", "data/meshes/pipes/"}).status, 0);
  for (const std::string kind : {"pipe", "gauge"}) {
    for (int set = 1; set < 16; ++set) {
      std::string sides;
      for (int bit = 0; bit < 4; ++bit) {
        if (set & (1 << bit)) {
          sides += "RULD"[bit];
        }
      }
      Mesh mesh;
      ASSERT_TRUE(
          mesh.loadStrips((folder / ("data/meshes/pipes/" + kind + sides + ".strip")).string()))
          << kind << sides;
      const Vector3 low = mesh.boundsMin();
      const Vector3 high = mesh.boundsMax();
      const std::array<float, 4> reach = {high.x, high.y, -low.x, -low.y};
      for (int side = 0; side < 4; ++side) {
        if (set & (1 << side)) {
          EXPECT_NEAR(reach[static_cast<std::size_t>(side)], 0.495f, 0.002f)
              << kind << sides << side;
        } else {
          EXPECT_LT(reach[static_cast<std::size_t>(side)], 0.42f) << kind << sides << side;
        }
      }
    }
  }
}

// A ray the game's picking shoots at a mesh in its own frame, and what it must meet: the
// distance to the nearest front face (-1 for none) and, where it matters, the texture
// coordinates there.
struct RayCase {
  const char* mesh;
  Vector3 origin;
  Vector3 direction;
  float distance;
  std::optional<TexCoord> texCoord;
};

// The meshes face the way the game shows them: picking takes only front faces, so every ray
// from outside meets the near surface where the shape has it (a mesh wound inside out would
// show its far side or nothing). The rays also pin down what the rules depend on: a gear's
// tooth 0 on +x with a gap half a tooth round, its face on +y, a wheel open between its spokes
// and a pinion solid, a wheel larger than the engine's a little forward; pipes along their
// openings; a chime's cap where the hammer falls; the dial and the sign faces upright with u
// left to right and v top to bottom.
TEST_F(MakeContentTest, MeshesFaceTheWayTheGameShowsThem) {
  const std::filesystem::path folder = tempFolder() / "game";
  ASSERT_EQ(make(folder, {"--only", "data/meshes/"}).status, 0);
  const float gap = 15.0f * 3.14159265f / 180.0f;
  const std::vector<RayCase> cases = {
      {"tiles/tileA", {0.1f, 0.2f, -5.0f}, {0, 0, 1}, 5.0f, {}},
      {"tiles/tileA", {5.0f, 0.0f, 0.16f}, {-1, 0, 0}, 5.0f - 0.47f, {}},
      {"tiles/tileA", {0.0f, 0.0f, 5.0f}, {0, 0, -1}, 5.0f - 0.32f, {}},
      {"tiles/tileFixed", {0.1f, -0.1f, -5.0f}, {0, 0, 1}, 5.0f, {}},
      {"board/back3x2", {0.3f, 0.2f, -5.0f}, {0, 0, 1}, 5.33f, {}},
      {"gears/gear1to1t12", {0.2f, 5.0f, 0.0f}, {0, -1, 0}, 4.97f, {}},
      {"gears/gear1to1t12", {0.2f, 5.0f, 0.1f}, {0, -1, 0}, -1.0f, {}},
      {"gears/gear1to3t6", {0.1f, 5.0f, 0.1f}, {0, -1, 0}, 4.97f, {}},
      {"gears/gear3to1t18", {0.72f, 5.0f, 0.0f}, {0, -1, 0}, 4.97f - 0.0125f, {}},
      {"gears/gear1to1t12", {0.55f, 5.0f, 0.0f}, {0, -1, 0}, 4.97f, {}},
      {"gears/gear1to1t12",
       {0.55f * std::cos(gap), 5.0f, 0.55f * std::sin(gap)},
       {0, -1, 0},
       -1.0f,
       {}},
      {"gears/gear1to3t6", {0.3f, 5.0f, 0.0f}, {0, -1, 0}, 4.97f, {}},
      {"pipes/pipeRL", {0.0f, 0.0f, -5.0f}, {0, 0, 1}, 5.0f - 0.075f, {}},
      {"pipes/pipeRL", {0.0f, 0.3f, -5.0f}, {0, 0, 1}, -1.0f, {}},
      {"pipes/pipeUD", {0.0f, 0.3f, -5.0f}, {0, 0, 1}, 5.0f - 0.075f, {}},
      {"pipes/gaugeRL", {-0.1f, -0.1f, -5.0f}, {0, 0, 1}, 4.94f, TexCoord{0.3214f, 0.6786f}},
      {"chimes/chime1", {0.0f, 5.0f, 0.0f}, {0, -1, 0}, 5.0f, {}},
      {"chimes/hammerGearLeft", {-0.6f, 5.0f, 0.0f}, {0, -1, 0}, 5.0f - 0.0225f, {}},
      {"signs/sign", {0.3f, 0.3f, -5.0f}, {0, 0, 1}, 5.0f, TexCoord{0.875f, 0.125f}},
      {"signs/signLarge", {-1.05f, -0.7f, -5.0f}, {0, 0, 1}, 5.0f, TexCoord{0.125f, 0.75f}},
  };
  for (const RayCase& ray : cases) {
    Mesh mesh;
    const std::string path =
        (folder / ("data/meshes/" + std::string(ray.mesh) + ".strip")).string();
    ASSERT_TRUE(mesh.loadStrips(path)) << ray.mesh;
    TexCoord hit{};
    const float distance = mesh.intersectRay(ray.origin, ray.direction, &hit);
    EXPECT_NEAR(distance, ray.distance, 0.003f) << ray.mesh << " " << ray.origin.x;
    if (ray.texCoord) {
      EXPECT_NEAR(hit[0], (*ray.texCoord)[0], 0.01f) << ray.mesh;
      EXPECT_NEAR(hit[1], (*ray.texCoord)[1], 0.01f) << ray.mesh;
    }
  }
}

// Any mesh can be written as .obj for a modelling program, and the game's .obj reader takes it:
// the same triangles, with texture coordinates and normals.
TEST_F(MakeContentTest, ObjCopiesHoldTheSameTriangles) {
  const std::filesystem::path folder = tempFolder() / "game";
  const std::filesystem::path objFolder = tempFolder() / "obj";
  ASSERT_EQ(make(folder, {"--only", "data/meshes/tiles/", "--obj", objFolder.string()}).status, 0);
  Mesh strip;
  ASSERT_TRUE(strip.loadStrips((folder / "data/meshes/tiles/tileA.strip").string()));
  Mesh obj;
  ASSERT_TRUE(obj.loadObj((objFolder / "data/meshes/tiles/tileA.obj").string()));
  EXPECT_TRUE(obj.objHasTexCoords());
  EXPECT_TRUE(obj.objHasNormals());
  EXPECT_EQ(obj.objFaces().size(), 192u);
  const Vector3 origin{0.1f, 0.2f, -5.0f};
  EXPECT_NEAR(obj.intersectRay(origin, {0, 0, 1}), strip.intersectRay(origin, {0, 0, 1}), 1e-4f);
}

}  // namespace
