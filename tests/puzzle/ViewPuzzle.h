#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/StripWriter.h"
#include "math/Matrix4.h"
#include "math/Vector3.h"
#include "platform/WindowGeometry.h"
#include "puzzle/Puzzle.h"
#include "puzzle/PuzzleRuntimeFixture.h"
#include "support/ProcessObjectsFixture.h"

// What the camera tests share around tests/fixtures/view/row.puzzle: the files it names, the
// places of its tiles and where a point of the board appears in the window.
namespace view_puzzle {

// The fixture puzzle, under tests/fixtures.
inline constexpr const char* Fixture = "view/row.puzzle";
// Half the size of the cube every tile is.
inline constexpr float CubeHalf = 0.4f;
// Where each tile's cube is centred before any move: three on the row, the fixed tile above
// it, and the tile that stands on no space below the origin.
inline const std::array<Vector3, 5> TileCentres = {{{-1.5f, 0.0f, 0.0f},
                                                    {-0.5f, 0.0f, 0.0f},
                                                    {0.5f, 0.0f, 0.0f},
                                                    {-0.5f, 1.2f, 0.0f},
                                                    {0.0f, -1.5f, 0.0f}}};
inline constexpr int32_t FixedTile = 3;
inline constexpr int32_t OffBoardTile = 4;
// A point in the gap between tiles 0 and 1, where the window shows the background while the
// camera looks straight at the board.
inline constexpr Vector3 Between = {-1.0f, 0.0f, 0.0f};
// A point well away from every tile, where the background shows at any camera angle.
inline constexpr Vector3 Background = {2.5f, 1.6f, 0.0f};

// Writes the cube from -half to +half as a .strip file: two triangles a face, counter-clockwise
// as seen from outside, each face with its own outward normal.
inline void writeCubeStrip(const std::filesystem::path& path, float half) {
  std::vector<StripVertex> vertices;
  std::vector<uint16_t> indices;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0f, 1.0f}) {
      // u x v points out of the face, so the corners below go round it counter-clockwise.
      std::array<float, 3> normal{};
      std::array<float, 3> u{};
      std::array<float, 3> v{};
      normal[static_cast<std::size_t>(axis)] = side;
      u[static_cast<std::size_t>((axis + 1) % 3)] = side;
      v[static_cast<std::size_t>((axis + 2) % 3)] = 1.0f;
      const auto base = static_cast<uint16_t>(vertices.size());
      for (const auto& [du, dv] :
           {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
        StripVertex vertex;
        vertex.position = {half * (normal[0] + du * u[0] + dv * v[0]),
                           half * (normal[1] + du * u[1] + dv * v[1]),
                           half * (normal[2] + du * u[2] + dv * v[2])};
        vertex.normal = {normal[0], normal[1], normal[2]};
        vertex.texCoord = {0.5f, 0.5f};
        vertices.push_back(vertex);
      }
      for (const int corner : {0, 1, 2, 0, 2, 3}) {
        indices.push_back(static_cast<uint16_t>(base + corner));
      }
    }
  }
  const std::vector<uint8_t> bytes = encodeStripFile(0, true, vertices, {{0, indices}});
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// Writes an uncompressed 24-bit TGA of 2 x 2 pixels all of one colour.
inline void writeSolidTga(const std::filesystem::path& path, std::array<uint8_t, 3> rgb) {
  std::vector<uint8_t> bytes = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 24, 0};
  for (int pixel = 0; pixel < 4; ++pixel) {
    bytes.insert(bytes.end(), {rgb[2], rgb[1], rgb[0]});
  }
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// The fixture's text with each piece replaced, in order; a piece not found fails the test.
inline std::string editedFixture(const std::vector<std::pair<std::string, std::string>>& edits) {
  std::string text = readFileBytes(fixturePath(Fixture));
  for (const auto& [from, to] : edits) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) {
      text.replace(at, from.size(), to);
    }
  }
  return text;
}

// The window pixel (x right, y down from the viewport's top left) where the board point
// appears, worked out the way GL draws it: projection x view x camera rotation, the divide by
// w, then the viewport.
inline std::array<int32_t, 2> pixelOf(const Puzzle& puzzle, Vector3 point,
                                      const platform::Viewport& viewport) {
  const Matrix4 toEye = product(puzzle.view(), puzzle.cameraRotation());
  const Vector3 eye = transformPoint(toEye, point);
  const Matrix4& projection = puzzle.projection();
  const float w = -eye.z;
  const float ndcX = (projection.at(0, 0) * eye.x + projection.at(0, 2) * eye.z) / w;
  const float ndcY = (projection.at(1, 1) * eye.y + projection.at(1, 2) * eye.z) / w;
  return {
      static_cast<int32_t>(std::floor((ndcX + 1.0f) * 0.5f * static_cast<float>(viewport.width))),
      static_cast<int32_t>(std::floor((1.0f - ndcY) * 0.5f * static_cast<float>(viewport.height)))};
}

// The test's temporary folder as the working folder, where the puzzle finds cube.strip and
// wood.tga; the folder the test started in comes back at the end.
class WorkingFolder {
 public:
  explicit WorkingFolder(const std::filesystem::path& folder)
      : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
    writeCubeStrip("cube.strip", CubeHalf);
    writeSolidTga("wood.tga", {128, 255, 255});
  }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;
  ~WorkingFolder() { std::filesystem::current_path(previous_); }

 private:
  std::filesystem::path previous_;
};

// A runtime test run in its temporary folder as the working folder, with the art the view
// puzzles name; the puzzle goes before the folder does.
class ViewPuzzleTest : public PuzzleRuntimeTest {
 protected:
  void SetUp() override {
    PuzzleRuntimeTest::SetUp();
    folder_.emplace(tempFolder());
  }

  void TearDown() override {
    puzzle.reset();
    folder_.reset();
    PuzzleRuntimeTest::TearDown();
  }

 private:
  std::optional<WorkingFolder> folder_;
};

}  // namespace view_puzzle
