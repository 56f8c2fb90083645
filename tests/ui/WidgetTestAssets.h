#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "assets/Animation.h"
#include "assets/Material.h"
#include "assets/Mesh.h"
#include "assets/StripWriter.h"
#include "core/FileHandle.h"
#include "core/TokenReader.h"

// The meshes, animations and materials the widget tests build their widgets from, written into
// the test's temporary folder and read with the game's own readers.
namespace widget_test {

// A flat rectangle from (left, bottom) to (right, top) at depth z, facing the interface's eye
// (which looks along +z): drawn with the game's clockwise front faces and hit by rays from the
// eye's side. u runs 0 to 1 from left to right and v 0 to 1 from top to bottom, as the
// interface's dials and lists expect.
inline std::vector<uint8_t> rectangleStrip(float left, float bottom, float right, float top,
                                           float z) {
  std::vector<StripVertex> vertices;
  for (int corner = 0; corner < 4; ++corner) {
    const bool rightSide = (corner & 1) != 0;
    const bool topSide = (corner & 2) != 0;
    StripVertex vertex;
    vertex.position = {rightSide ? right : left, topSide ? top : bottom, z};
    vertex.normal = {0.0f, 0.0f, -1.0f};
    vertex.texCoord = {rightSide ? 1.0f : 0.0f, topSide ? 0.0f : 1.0f};
    vertices.push_back(vertex);
  }
  return encodeStripFile(1, true, vertices, {{0, {0, 3, 1, 0, 2, 3}}});
}

// Writes the bytes to the path and reads them into a new mesh of that name.
inline std::unique_ptr<Mesh> loadMesh(const std::filesystem::path& path,
                                      const std::vector<uint8_t>& bytes, const std::string& name) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  auto mesh = std::make_unique<Mesh>();
  mesh->setName(name);
  if (!mesh->loadStrips(path.string())) {
    return nullptr;
  }
  return mesh;
}

// A rectangle centred on the origin, half the width and height given, at depth z.
inline std::unique_ptr<Mesh> loadRectangle(const std::filesystem::path& folder,
                                           const std::string& name, float halfWidth,
                                           float halfHeight, float z = 0.0f) {
  return loadMesh(folder / (name + ".strip"),
                  rectangleStrip(-halfWidth, -halfHeight, halfWidth, halfHeight, z), name);
}

// Writes the text to the path and reads it with the token reader: an animation from the text
// after its ANIMATION keyword, a material from its whole block.
inline std::unique_ptr<Animation> readAnimation(const std::filesystem::path& path,
                                                const std::string& block) {
  std::ofstream(path) << block;
  FileHandle file;
  if (!file.openRead(path.string(), FileLocation::GameFolder, false)) {
    return nullptr;
  }
  TokenReader reader(file);
  auto animation = std::make_unique<Animation>();
  return animation->load(reader) ? std::move(animation) : nullptr;
}

inline std::unique_ptr<Material> readMaterial(const std::filesystem::path& path,
                                              const std::string& block) {
  std::ofstream(path) << block;
  FileHandle file;
  if (!file.openRead(path.string(), FileLocation::GameFolder, false)) {
    return nullptr;
  }
  TokenReader reader(file);
  auto material = std::make_unique<Material>();
  return material->readBlock(reader) ? std::move(material) : nullptr;
}

// An animation that moves from (0, 0, 0) to the position over the time, blocking input for the
// block time (none: until its last key).
inline std::string moveBlock(int32_t timeMs, float x, float y, float z, int32_t blockTimeMs = -1) {
  std::string block = "{\n NUMKEYS 2 1\n POSKEY 0 0 0 0\n POSKEY " + std::to_string(timeMs) + " " +
                      std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z) +
                      "\n ROTKEY 0 1 0 0 0\n";
  if (blockTimeMs >= 0) {
    block += " BLOCKTIME " + std::to_string(blockTimeMs) + "\n";
  }
  return block + "}\n";
}

}  // namespace widget_test
