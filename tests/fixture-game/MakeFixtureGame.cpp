// Writes a small game folder for trying the game out and for the tests and the frame benchmark
// that need puzzles a person can see: the hand-written puzzles of this folder and the meshes,
// textures and particle pictures they use, made here from code. Run as
//   tarn-fixture-game SOURCE_FOLDER GAME_FOLDER
// it fills GAME_FOLDER/data/ (the build copies the game's English strings and fonts beside
// them, which the game cannot start without) and exits with 1 after a line on standard error when a
// file cannot be written.
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

#include "assets/StripWriter.h"
#include "content/TextureFiles.h"

namespace {

namespace fs = std::filesystem;

bool writeBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  if (!file) {
    std::cerr << "tarn-fixture-game: cannot write " << path << "\n";
    return false;
  }
  return true;
}

// Collects triangles; each is given counter-clockwise as seen from outside, which the game's
// mirrored camera shows as its clockwise front faces.
struct MeshBuilder {
  std::vector<StripVertex> vertices;
  std::vector<uint16_t> indices;

  void quad(const std::array<Vector3, 4>& corners, Vector3 normal) {
    const auto base = static_cast<uint16_t>(vertices.size());
    const std::array<std::array<float, 2>, 4> texCoords = {
        {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}};
    for (std::size_t corner = 0; corner < 4; ++corner) {
      StripVertex vertex;
      vertex.position = corners[corner];
      vertex.normal = normal;
      vertex.texCoord = texCoords[corner];
      vertices.push_back(vertex);
    }
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
      indices.push_back(static_cast<uint16_t>(base + corner));
    }
  }

  // A box from the lower to the upper corner, each face with its own outward normal.
  void box(Vector3 low, Vector3 high) {
    const auto at = [&](int x, int y, int z) {
      return Vector3{x != 0 ? high.x : low.x, y != 0 ? high.y : low.y, z != 0 ? high.z : low.z};
    };
    quad({at(0, 0, 0), at(0, 1, 0), at(1, 1, 0), at(1, 0, 0)}, {0, 0, -1});
    quad({at(1, 0, 1), at(1, 1, 1), at(0, 1, 1), at(0, 0, 1)}, {0, 0, 1});
    quad({at(0, 0, 1), at(0, 1, 1), at(0, 1, 0), at(0, 0, 0)}, {-1, 0, 0});
    quad({at(1, 0, 0), at(1, 1, 0), at(1, 1, 1), at(1, 0, 1)}, {1, 0, 0});
    quad({at(0, 1, 0), at(0, 1, 1), at(1, 1, 1), at(1, 1, 0)}, {0, 1, 0});
    quad({at(0, 0, 1), at(0, 0, 0), at(1, 0, 0), at(1, 0, 1)}, {0, -1, 0});
  }

  // A gear turning about Y: a disc between y = -half and +half with the given number of teeth,
  // each tooth a box standing out of the rim.
  void gear(int teeth, float radius, float half) {
    constexpr int Segments = 32;
    for (int segment = 0; segment < Segments; ++segment) {
      const float a0 = 2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) / Segments;
      const float a1 =
          2.0f * std::numbers::pi_v<float> * static_cast<float>(segment + 1) / Segments;
      const Vector3 rim0{radius * std::cos(a0), 0, radius * std::sin(a0)};
      const Vector3 rim1{radius * std::cos(a1), 0, radius * std::sin(a1)};
      const Vector3 out{std::cos((a0 + a1) / 2), 0, std::sin((a0 + a1) / 2)};
      quad({Vector3{rim0.x, -half, rim0.z}, Vector3{rim0.x, half, rim0.z},
            Vector3{rim1.x, half, rim1.z}, Vector3{rim1.x, -half, rim1.z}},
           out);
      quad({Vector3{0, half, 0}, Vector3{0, half, 0}, Vector3{rim1.x, half, rim1.z},
            Vector3{rim0.x, half, rim0.z}},
           {0, 1, 0});
      quad({Vector3{0, -half, 0}, Vector3{0, -half, 0}, Vector3{rim0.x, -half, rim0.z},
            Vector3{rim1.x, -half, rim1.z}},
           {0, -1, 0});
    }
    for (int tooth = 0; tooth < teeth; ++tooth) {
      const float angle =
          2.0f * std::numbers::pi_v<float> * static_cast<float>(tooth) / static_cast<float>(teeth);
      const float c = std::cos(angle);
      const float s = std::sin(angle);
      // A tooth is a small box rotated onto the rim: its corners are turned by hand.
      const float inner = radius * 0.9f;
      const float outer = radius * 1.18f;
      const float width = radius * 0.16f;
      const auto turn = [&](float along, float across, float y) {
        return Vector3{along * c - across * s, y, along * s + across * c};
      };
      const std::array<Vector3, 8> corner = {turn(inner, -width, -half), turn(inner, -width, half),
                                             turn(inner, width, half),   turn(inner, width, -half),
                                             turn(outer, -width, -half), turn(outer, -width, half),
                                             turn(outer, width, half),   turn(outer, width, -half)};
      quad({corner[4], corner[5], corner[6], corner[7]}, turn(1, 0, 0));
      quad({corner[0], corner[1], corner[5], corner[4]}, turn(0, -1, 0));
      quad({corner[7], corner[6], corner[2], corner[3]}, turn(0, 1, 0));
      quad({corner[1], corner[2], corner[6], corner[5]}, {0, 1, 0});
      quad({corner[0], corner[4], corner[7], corner[3]}, {0, -1, 0});
    }
  }

  bool write(const fs::path& path) const {
    return writeBytes(path, encodeStripFile(0, true, vertices, {{0, indices}}));
  }
};

// An uncompressed TGA, 24 or 32 bits, rows from the top; the pixel function gives red, green,
// blue and alpha for each x and y.
template <typename PixelAt>
bool writeTga(const fs::path& path, int width, int height, bool alpha, PixelAt pixelAt) {
  std::vector<uint8_t> rgba;
  rgba.reserve(static_cast<std::size_t>(width * height) * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::array<uint8_t, 4> pixel = pixelAt(x, y);
      rgba.insert(rgba.end(), pixel.begin(), pixel.end());
    }
  }
  return writeBytes(path, encodeTga(width, height, rgba, alpha ? 32 : 24));
}

uint8_t channel(float value) {
  return static_cast<uint8_t>(std::lround(std::fmin(std::fmax(value, 0.0f), 1.0f) * 255.0f));
}

bool writeMeshes(const fs::path& meshes) {
  MeshBuilder block;
  block.box({-0.45f, -0.45f, -0.2f}, {0.45f, 0.45f, 0.2f});
  MeshBuilder pipe;
  pipe.box({-0.5f, -0.12f, -0.32f}, {0.5f, 0.12f, -0.2f});
  MeshBuilder gauge;
  gauge.box({-0.3f, -0.3f, -0.34f}, {0.3f, 0.3f, -0.2f});
  MeshBuilder gear;
  gear.gear(8, 0.38f, 0.06f);
  MeshBuilder balloon;
  balloon.box({-0.2f, -0.2f, -0.6f}, {0.2f, 0.2f, -0.34f});
  return block.write(meshes / "block.strip") && pipe.write(meshes / "pipe.strip") &&
         gauge.write(meshes / "gauge.strip") && gear.write(meshes / "gear.strip") &&
         balloon.write(meshes / "balloon.strip");
}

bool writeTextures(const fs::path& textures) {
  // A workshop wall: dark planks with lighter seams, a warm lamp glow toward the top.
  const auto wall = [](int x, int y) {
    const float glow = 1.0f - static_cast<float>(y) / 128.0f * 0.6f;
    const bool seam = x % 32 == 0;
    const float grain = 0.04f * std::sin(static_cast<float>(y) * 0.9f + static_cast<float>(x));
    const float wood = (seam ? 0.18f : 0.34f + grain) * glow;
    return std::array<uint8_t, 4>{channel(wood * 1.3f), channel(wood * 0.85f), channel(wood * 0.5f),
                                  255};
  };
  const auto steam = [](int x, int y) {
    const float dx = (static_cast<float>(x) - 7.5f) / 8.0f;
    const float dy = (static_cast<float>(y) - 7.5f) / 8.0f;
    const float puff = std::fmax(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
    return std::array<uint8_t, 4>{255, 255, 255, channel(puff * 0.8f)};
  };
  const auto fire = [](int x, int y) {
    const float dx = (static_cast<float>(x) - 7.5f) / 8.0f;
    const float dy = (static_cast<float>(y) - 7.5f) / 8.0f;
    const float heat = std::fmax(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
    return std::array<uint8_t, 4>{255, channel(heat * 0.7f), 0, channel(heat)};
  };
  return writeTga(textures / "wall.tga", 128, 128, false, wall) &&
         writeTga(textures / "steam.tga", 16, 16, true, steam) &&
         writeTga(textures / "particle-fire.tga", 16, 16, true, fire);
}

bool writeText(const fs::path& path, const std::string& text) {
  return writeBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// The asset library the game cannot start without: the fixture puzzles name their meshes and
// textures themselves, so it holds none, and the interface shows no boards over them.
bool writeAssetLibrary(const fs::path& data) {
  return writeText(data / "assetLibrary.txt", "MODELCOUNT 0\nTEXTURECOUNT 0\nMATERIALCOUNT 0\n");
}

// The level list of the fixture puzzles, with thresholds their three-click solution meets.
bool writeLevelList(const fs::path& language) {
  return writeText(language / "levelInfo.txt",
                   "#tarn-levels v1.0\n"
                   "2\n\n"
                   "0 0  10 20 30  3 5 8\n"
                   "\"data/puzzles/gear-bench.puzzle\"\n"
                   "\"Gear Bench\"\n"
                   "\"Bring the gears into the\ntop row to turn the\nfixed gear.\"\n\n"
                   "1 0  10 20 30  3 5 8\n"
                   "\"data/puzzles/steam-bench.puzzle\"\n"
                   "\"Steam Bench\"\n"
                   "\"The same board, with\nsteam to lead to\nthe gauge.\"\n");
}

}  // namespace

int main(int argumentCount, char** arguments) {
  if (argumentCount != 3) {
    std::cerr << "usage: tarn-fixture-game SOURCE_FOLDER GAME_FOLDER\n";
    return 2;
  }
  const fs::path source = arguments[1];
  const fs::path data = fs::path(arguments[2]) / "data";
  std::error_code failure;
  for (const char* folder : {"meshes", "textures", "puzzles", "loc/english"}) {
    fs::create_directories(data / folder, failure);
    if (failure) {
      std::cerr << "tarn-fixture-game: cannot make " << data / folder << "\n";
      return 1;
    }
  }
  for (const auto& entry : fs::directory_iterator(source / "puzzles", failure)) {
    if (entry.path().extension() == ".puzzle") {
      fs::copy_file(entry.path(), data / "puzzles" / entry.path().filename(),
                    fs::copy_options::overwrite_existing, failure);
      if (failure) {
        std::cerr << "tarn-fixture-game: cannot copy " << entry.path() << "\n";
        return 1;
      }
    }
  }
  if (failure) {
    std::cerr << "tarn-fixture-game: cannot read " << source / "puzzles"
              << "\n";
    return 1;
  }
  return writeMeshes(data / "meshes") && writeTextures(data / "textures") &&
                 writeAssetLibrary(data) && writeLevelList(data / "loc" / "english")
             ? 0
             : 1;
}
