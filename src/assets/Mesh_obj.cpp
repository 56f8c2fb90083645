// Mesh: reading the subset of Wavefront .obj files the game takes.
#include <limits>
#include <string>

#include "assets/Mesh.h"
#include "core/FileHandle.h"
#include "core/Log.h"
#include "core/TokenReader.h"

namespace {

// The separators a face corner's pattern expects after each of its numbers.
struct CornerPattern {
  int numbers;        // 1, 2 or 3 numbers per corner
  bool emptyTexture;  // "p//n": the texture index is left out
};

// Turns a one-based .obj index (negative ones count back from the last element read) into a
// zero-based index below count; nothing for 0, for one outside the elements read and for one
// beyond the 16 bits a face stores.
std::optional<uint16_t> zeroBasedIndex(int32_t index, std::size_t count) {
  int64_t zeroBased = index > 0 ? static_cast<int64_t>(index) - 1
                                : static_cast<int64_t>(count) + static_cast<int64_t>(index);
  if (index == 0 || zeroBased < 0 || zeroBased >= static_cast<int64_t>(count) ||
      zeroBased > std::numeric_limits<uint16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<uint16_t>(zeroBased);
}

}  // namespace

// One triangle in the pattern the flags give at this line: "p/t/n", "p/t", "p//n" or "p". A
// face whose numbers do not follow the pattern, or that points outside what was read, is not
// kept, and the load reports unexpected data.
bool Mesh::readObjFace(TokenReader& reader) {
  CornerPattern pattern{1, false};
  if (objHasTexCoords_ && objHasNormals_) {
    pattern = {3, false};
  } else if (objHasTexCoords_) {
    pattern = {2, false};
  } else if (objHasNormals_) {
    pattern = {2, true};
  }
  const auto readNumber = [&reader](int32_t& number) {
    const auto value = reader.readInt();
    if (value) {
      number = *value;
    }
    return value.has_value();
  };
  const auto readSlashAndNumber = [&](int32_t& number) {
    return reader.takeByte('/') && readNumber(number);
  };
  std::array<std::array<int32_t, 3>, 3> corners{};
  for (auto& corner : corners) {
    corner = {1, 1, 1};
    if (!readNumber(corner[0])) {
      return false;
    }
    if (pattern.numbers == 1) {
      continue;
    }
    if (pattern.emptyTexture) {
      if (!reader.takeByte('/') || !readSlashAndNumber(corner[2])) {
        return false;
      }
      continue;
    }
    if (!readSlashAndNumber(corner[1])) {
      return false;
    }
    if (pattern.numbers == 3 && !readSlashAndNumber(corner[2])) {
      return false;
    }
  }
  const bool readsTexture = objHasTexCoords_;
  const bool readsNormal = objHasNormals_;
  const std::size_t positionCount = objPositions_.size();
  const std::size_t texCoordCount = objTexCoords_.size();
  const std::size_t normalCount = objNormals_.size();
  // The face is filled where it stays: one made aside and copied in would be read back whole
  // right after its narrow fields were written, which the processor cannot forward.
  ObjFace& face = objFaces_.emplace_back();
  for (std::size_t corner = 0; corner < 3; ++corner) {
    auto position = zeroBasedIndex(corners[corner][0], positionCount);
    auto texture = readsTexture ? zeroBasedIndex(corners[corner][1], texCoordCount)
                                : std::optional<uint16_t>(0);
    auto normal =
        readsNormal ? zeroBasedIndex(corners[corner][2], normalCount) : std::optional<uint16_t>(0);
    if (!position || !texture || !normal) {
      objFaces_.pop_back();
      return false;
    }
    face.positions[corner] = *position;
    face.texCoords[corner] = *texture;
    face.normals[corner] = *normal;
  }
  return true;
}

bool Mesh::loadObj(std::string_view path) {
  const std::string name(path);
  FileHandle file;
  if (!file.openRead(path, FileLocation::GameFolder, false)) {
    logError("Error opening mesh file %s\n", name.c_str());
    return false;
  }
  objHasTexCoords_ = false;
  objHasNormals_ = false;
  TokenReader reader(file);
  bool unexpected = false;
  auto readVector = [&reader, &unexpected](float* values, int count) {
    for (int index = 0; index < count; ++index) {
      auto value = reader.readFloat();
      if (!value) {
        unexpected = true;
        return;
      }
      values[index] = *value;
    }
  };
  // The keywords are only compared, so they are looked at where they stand in the text.
  while (const std::optional<std::string_view> token = reader.readWordView()) {
    const std::string_view word = *token;
    if (word.front() == '#' || word == "mtllib" || word == "usemtl" || word == "s" || word == "g") {
      reader.skipLine();
    } else if (word == "v") {
      float values[3] = {};
      readVector(values, 3);
      const Vector3 position{values[0], values[1], values[2]};
      objPositions_.push_back(position);
      extendBox(boundsMin_, boundsMax_, position);
    } else if (word == "vt") {
      TexCoord coordinate{};
      readVector(coordinate.data(), 2);
      objTexCoords_.push_back(coordinate);
      objHasTexCoords_ = true;
    } else if (word == "vn" || word == "n") {
      float values[3] = {};
      readVector(values, 3);
      objNormals_.push_back({values[0], values[1], values[2]});
      objHasNormals_ = true;
    } else if (word == "f") {
      if (!readObjFace(reader)) {
        unexpected = true;
      }
    } else if (word == "ls") {
      reader.readInt();
      reader.readInt();
    } else {
      unexpected = true;
    }
  }
  if (unexpected) {
    logError("Unexpected data encountered while opeing file %s\n", name.c_str());
    return false;
  }
  return true;
}
