// Reading the asset library with every file it names, against reading the same files' bytes
// without parsing them: the ratio of the two is what parsing costs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "assets/AssetLibrary.h"
#include "assets/DdsTexture.h"
#include "assets/StripWriter.h"
#include "assets/TgaImage.h"
#include "core/FileHandle.h"

namespace {

constexpr int MeshCount = 64;     // 48 strips, 16 .obj
constexpr int TextureCount = 32;  // 22 TGA, 10 DDS
// More materials than textures, so the base textures are handed out again from the first:
// materials 32 to 47 share with 0 to 15.
constexpr int MaterialCount = 48;
// Every third animation, 22 of them, is written as channel curves and the other 42 as position and
// rotation keys.
constexpr int AnimationCount = 64;

void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Binary as well, so a line ends in a single newline byte on every platform and the file's size is
// that of the string.
void writeText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// A gear-like ring of quads as one strip and a cap as a fan: about 1000 vertices.
std::vector<uint8_t> stripMesh(int seed, int32_t format) {
  std::vector<StripVertex> vertices;
  StripGroup ring{1, {}};
  StripGroup cap{2, {}};
  // Seeds 0 to 63 give 240 to 279 segments. With two ring vertices at each of segments + 1 steps
  // and one centre, that is 483 to 559 vertices, well inside what the 16-bit indices can reach.
  const int segments = 240 + seed % 40;
  // The step at segments comes round to the angle of step 0 again but needs vertices of its own,
  // as its texture coordinate is 1 where the first step's is 0.
  for (int segment = 0; segment <= segments; ++segment) {
    const float angle = 6.2831853f * static_cast<float>(segment) / static_cast<float>(segments);
    // Two steps out at radius 1 and two in at 0.85 make one tooth, so 240 segments make 60 teeth.
    const float tooth = segment % 4 < 2 ? 1.0f : 0.85f;
    // The lower vertex goes in before the upper one, which puts step n at indices 2n and 2n + 1.
    // The cap relies on this order.
    for (float height : {-0.1f, 0.1f}) {
      StripVertex vertex;
      vertex.position = {std::cos(angle) * tooth, height, std::sin(angle) * tooth};
      vertex.normal = {std::cos(angle), 0.0f, std::sin(angle)};
      vertex.texCoord = {static_cast<float>(segment) / static_cast<float>(segments),
                         height > 0 ? 1.0f : 0.0f};
      vertex.colour = {200, 160, 90, 255};
      ring.indices.push_back(static_cast<uint16_t>(vertices.size()));
      vertices.push_back(vertex);
    }
  }
  // A fan turns about its first index, so the centre is listed before the rim.
  cap.indices.push_back(static_cast<uint16_t>(vertices.size()));
  StripVertex centre;
  centre.position = {0, 0.1f, 0};
  centre.normal = {0, 1, 0};
  vertices.push_back(centre);
  for (int segment = 0; segment <= segments; ++segment) {
    // Odd indices are the ring's upper vertices: step 3 gives 7. The cap shares them and so takes
    // their sideways normals too.
    cap.indices.push_back(static_cast<uint16_t>(segment * 2 + 1));
  }
  return encodeStripFile(format, true, vertices, {ring, cap});
}

// A bent sheet of 16 by 16 quads as triangles, in the layout of a common exporter.
std::string objMesh(int seed) {
  std::string text = "# sheet " + std::to_string(seed) + "\nmtllib sheet.mtl\ng Sheet\n";
  const int size = 17;
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      const float x = static_cast<float>(column) / 16.0f;
      const float z = static_cast<float>(row) / 16.0f;
      text += "v " + std::to_string(x) + " " +
              std::to_string(0.1f * std::sin(x * 3.0f + static_cast<float>(seed))) + " " +
              std::to_string(z) + "\n";
    }
  }
  // Written in the same row and column order as the positions, so that one index serves for both
  // in a face.
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      text += "vt " + std::to_string(static_cast<float>(column) / 16.0f) + " " +
              std::to_string(static_cast<float>(row) / 16.0f) + "\n";
    }
  }
  text += "vn 0.0000 1.0000 0.0000\nusemtl Brass\ns 1\n";
  for (int row = 0; row + 1 < size; ++row) {
    for (int column = 0; column + 1 < size; ++column) {
      // OBJ indices count from 1: the first quad has a = 1, b = 2, c = 18 and d = 19.
      const int a = row * size + column + 1;
      const int b = a + 1;
      const int c = a + size;
      const int d = c + 1;
      // The normal is 1 throughout because the file has a single vn line.
      auto corner = [](int index) {
        return std::to_string(index) + "/" + std::to_string(index) + "/1";
      };
      // Both triangles of a quad share the edge from b to c and turn the same way, so that on a
      // flat sheet they face up the y axis like the normal.
      text += "f " + corner(a) + " " + corner(c) + " " + corner(b) + "\n";
      text += "f " + corner(b) + " " + corner(c) + " " + corner(d) + "\n";
    }
  }
  return text;
}

// An uncompressed TGA: an 18-byte header with the sizes low byte first, so a side of 256 is stored
// as 0 and 1, and then random pixel bytes.
std::vector<uint8_t> tgaImage(int side, int bits, std::mt19937& random) {
  std::vector<uint8_t> bytes = {0,
                                0,
                                2,
                                0,
                                0,
                                0,
                                0,
                                0,
                                0,
                                0,
                                0,
                                0,
                                static_cast<uint8_t>(side),
                                static_cast<uint8_t>(side >> 8),
                                static_cast<uint8_t>(side),
                                static_cast<uint8_t>(side >> 8),
                                static_cast<uint8_t>(bits),
                                0};
  const std::size_t pixels = static_cast<std::size_t>(side * side * bits / 8);
  for (std::size_t index = 0; index < pixels; ++index) {
    bytes.push_back(static_cast<uint8_t>(random()));
  }
  return bytes;
}

std::vector<uint8_t> ddsImage(int side, bool dxt5, std::mt19937& random) {
  std::vector<uint8_t> bytes(128, 0);
  auto put = [&bytes](std::size_t offset, uint32_t value) {
    for (std::size_t shift = 0; shift < 4; ++shift) {
      bytes[offset + shift] = static_cast<uint8_t>(value >> (8 * shift));
    }
  };
  const uint32_t block = dxt5 ? 16 : 8;
  // The chain runs down to a single pixel: a side of 256 has 9 levels, 256 to 1.
  int levels = 1;
  for (int extent = side; extent > 1; extent /= 2) {
    ++levels;
  }
  bytes[0] = 'D';
  bytes[1] = 'D';
  bytes[2] = 'S';
  bytes[3] = ' ';
  put(4, 124);
  // The 4 in each offset steps over the magic bytes, so the second number is the position within
  // the header.
  put(4 + 8, static_cast<uint32_t>(side));
  put(4 + 12, static_cast<uint32_t>(side));
  put(4 + 16, static_cast<uint32_t>((side / 4) * (side / 4)) * block);
  put(4 + 24, static_cast<uint32_t>(levels));
  bytes[4 + 80] = 'D';
  bytes[4 + 81] = 'X';
  bytes[4 + 82] = 'T';
  bytes[4 + 83] = dxt5 ? '5' : '1';
  for (int level = 0, extent = side; level < levels; ++level, extent /= 2) {
    // A level's length comes from the asset code's own function, so the last levels, smaller than
    // a block, take the size that code gives them.
    const uint64_t size = ddsLevelBytes(extent, extent, static_cast<int32_t>(block));
    for (uint64_t index = 0; index < size; ++index) {
      bytes.push_back(static_cast<uint8_t>(random()));
    }
  }
  return bytes;
}

std::string animationBlock(int index) {
  std::string text = "ANIMATION {\n  NAME animBench" + std::to_string(index) + "\n";
  if (index % 3 == 0) {
    for (const char* channel : {"TX", "TY", "TZ", "RX", "RY", "RZ"}) {
      text += std::string("  ") + channel + " 12 {\n";
      for (int key = 0; key < 12; ++key) {
        text += "    " + std::to_string(key * 3) + " " +
                std::to_string(0.5f * static_cast<float>(key)) + " 15 -15\n";
      }
      text += "  }\n";
    }
  } else {
    text += "  NUMKEYS 20 20\n";
    for (int key = 0; key < 20; ++key) {
      text += "  POSKEY " + std::to_string(key * 100) + " " +
              std::to_string(0.1f * static_cast<float>(key)) + " 0.25 -1.5\n";
    }
    for (int key = 0; key < 20; ++key) {
      // Cosine and sine of one angle with two zeros keep the four numbers at length one, as a
      // rotation needs.
      const float angle = 0.05f * static_cast<float>(key);
      text += "  ROTKEY " + std::to_string(key * 100) + " " + std::to_string(std::cos(angle)) +
              " 0 " + std::to_string(std::sin(angle)) + " 0\n";
    }
    text += "  LOOP 0 1900\n  BLOCKTIME 500\n";
  }
  return text + "}\n";
}

// An asset library of the game's size written to a temporary folder, removed at exit.
struct GeneratedLibrary {
  GeneratedLibrary() {
    // The random suffix keeps two runs at the same time from writing into, or removing, each
    // other's folder.
    folder = std::filesystem::temp_directory_path() /
             ("tarn-bench-assets-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder / "meshes");
    std::filesystem::create_directories(folder / "textures");
    // A fixed seed gives the images the same bytes in every run. All textures draw from this one
    // generator, so a texture's bytes depend on those written before it.
    std::mt19937 random(20260);
    std::string library = "MODELCOUNT " + std::to_string(MeshCount) + "\n";
    for (int index = 0; index < MeshCount; ++index) {
      std::filesystem::path path;
      if (index % 4 == 3) {
        path = folder / "meshes" / ("sheet" + std::to_string(index) + ".obj");
        writeText(path, objMesh(index));
      } else {
        path = folder / "meshes" / ("gear" + std::to_string(index) + ".strip");
        // Of the 48 strips, 16 fall on a multiple of 3 and get format 2; the others get format 1.
        writeFile(path, stripMesh(index, index % 3 == 0 ? 2 : 1));
      }
      files.push_back(path.string());
      library += "MODEL {\n  MESH " + path.string() + "\n  NAME meshBench" + std::to_string(index) +
                 "\n  STATIC true\n" + (index % 4 == 3 ? "  TXTRANSFORM 2 0 2 0\n" : "") + "}\n";
    }
    library += "TEXTURECOUNT " + std::to_string(TextureCount) + "\n";
    for (int index = 0; index < TextureCount; ++index) {
      std::filesystem::path path;
      if (index % 3 == 2) {
        path = folder / "textures" / ("plate" + std::to_string(index) + ".dds");
        writeFile(path, ddsImage(256, index % 2 == 0, random));
      } else {
        path = folder / "textures" / ("wood" + std::to_string(index) + ".tga");
        writeFile(path, tgaImage(index % 2 == 0 ? 128 : 256, index % 2 == 0 ? 32 : 24, random));
      }
      files.push_back(path.string());
      textures.push_back(path.string());
      library += "TEXTURE {\n  TXFILE " + path.string() + "\n  NAME txBench" +
                 std::to_string(index) + "\n}\n";
    }
    library += "MATERIALCOUNT " + std::to_string(MaterialCount) + "\n";
    for (int index = 0; index < MaterialCount; ++index) {
      library += "MATERIAL {\n  NAME matBench" + std::to_string(index) +
                 "\n  EFFECT textured\n  BASEID txBench" + std::to_string(index % TextureCount) +
                 "\n  DIFFUSE 0.8 0.7 0.5 1.0\n  AMBIENT 0.3 0.25 0.2 1.0\n"
                 "  SPECULAR 0.9 0.9 0.8 1.0 48\n}\n";
    }
    library += "ANIMATIONCOUNT " + std::to_string(AnimationCount) + "\n";
    for (int index = 0; index < AnimationCount; ++index) {
      library += animationBlock(index);
    }
    libraryFile = (folder / "assetLibrary.txt").string();
    writeText(libraryFile, library);
    // Put in front once written, which makes 97 files in all: the library, 64 meshes and 32
    // textures.
    files.insert(files.begin(), libraryFile);
  }
  ~GeneratedLibrary() {
    // With an error code remove_all reports a failure instead of throwing, which would end the
    // program from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  std::filesystem::path folder;
  std::string libraryFile;
  std::vector<std::string> files;     // the library file and every file it names
  std::vector<std::string> textures;  // the image files, in library order
};

const GeneratedLibrary& generatedLibrary() {
  // Built by the first benchmark that asks and shared with the other, so the files are written
  // once; destroyed at exit, which removes the folder.
  static const GeneratedLibrary library;
  return library;
}

// The library read and parsed with every mesh, and every texture image decoded into memory the
// way Texture::load reads it before its upload.
void BM_loadAssetLibrary(benchmark::State& state) {
  // Fetched before the loop, so that writing the files stays out of the measured time.
  const GeneratedLibrary& generated = generatedLibrary();
  for (auto _ : state) {
    // A new library each time, so each iteration parses into an empty one.
    AssetLibrary library;
    if (!library.load(generated.libraryFile)) {
      state.SkipWithError("the generated library did not load");
      return;
    }
    std::size_t imageBytes = 0;
    for (const std::string& path : generated.textures) {
      if (path.ends_with(".dds")) {
        auto dds = loadDDSTextureFile(path);
        imageBytes += dds ? dds->data.size() : 0;
      } else {
        auto tga = readTgaImage(path);
        imageBytes += tga ? tga->pixels.size() : 0;
      }
    }
    benchmark::DoNotOptimize(library.meshes().data());
    benchmark::DoNotOptimize(imageBytes);
  }
}
BENCHMARK(BM_loadAssetLibrary)->Unit(benchmark::kMillisecond);

// The same files' bytes read into memory without parsing.
void BM_readAssetBytes(benchmark::State& state) {
  const GeneratedLibrary& generated = generatedLibrary();
  for (auto _ : state) {
    std::size_t total = 0;
    for (const std::string& path : generated.files) {
      FileHandle file;
      if (!file.openRead(path, FileLocation::GameFolder, true)) {
        state.SkipWithError("a generated file is missing");
        return;
      }
      // 64 MiB leaves ample room: the largest generated image, a 256 square TGA, is 196,626 bytes.
      auto bytes = file.readRemaining(64u << 20);
      total += bytes ? bytes->size() : 0;
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_readAssetBytes)->Unit(benchmark::kMillisecond);

}  // namespace
