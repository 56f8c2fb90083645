#include "MeshBuilder.h"

#include <cstdio>
#include <utility>

#include "assets/StripWriter.h"

namespace {

constexpr uint32_t TriangleListCode = 0;
constexpr uint32_t StripCode = 1;
constexpr uint32_t FanCode = 2;
constexpr std::size_t MaximumStripVertices = 65536;

// The normal matrix: the inverse transpose of the upper 3x3, so normals stay perpendicular
// under non-uniform scaling.
Matrix4 normalMatrix(const Matrix4& transform) {
  Matrix4 upper = transform;
  upper.m[12] = upper.m[13] = upper.m[14] = 0.0f;
  Matrix4 inverted;
  if (!inverse(upper, inverted)) {
    return upper;
  }
  Matrix4 transposed;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      transposed.at(row, column) = inverted.at(column, row);
    }
  }
  return transposed;
}

// A number as .obj text with six decimals. The program never sets a locale, so the C locale's
// decimal point is the one printed.
void appendNumber(std::string& text, float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, " %.6f", static_cast<double>(value));
  text += buffer;
}

}  // namespace

uint32_t MeshBuilder::addVertex(const MeshVertex& vertex) {
  vertices_.push_back(vertex);
  return static_cast<uint32_t>(vertices_.size() - 1);
}

uint32_t MeshBuilder::addVertex(Vector3 position, Vector3 normal, float u, float v) {
  MeshVertex vertex;
  vertex.position = position;
  vertex.normal = normal;
  vertex.u = u;
  vertex.v = v;
  return addVertex(vertex);
}

void MeshBuilder::addTriangle(uint32_t a, uint32_t b, uint32_t c) {
  triangles_.insert(triangles_.end(), {a, b, c});
}

void MeshBuilder::addQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  addTriangle(a, b, c);
  addTriangle(a, c, d);
}

void MeshBuilder::addQuadFacingNormals(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  const Vector3 pa = vertices_[a].position;
  // Either triangle may be degenerate where a ring meets an axis, so both are summed.
  const Vector3 facing = cross(vertices_[b].position - pa, vertices_[c].position - pa) +
                         cross(vertices_[c].position - pa, vertices_[d].position - pa);
  const Vector3 normals =
      vertices_[a].normal + vertices_[b].normal + vertices_[c].normal + vertices_[d].normal;
  if (dot(facing, normals) < 0.0f) {
    std::swap(b, d);
  }
  // Where a ring meets an axis one of the two triangles has no area; it is left out.
  const auto hasArea = [this](uint32_t first, uint32_t second, uint32_t third) {
    const Vector3 origin = vertices_[first].position;
    const Vector3 normal =
        cross(vertices_[second].position - origin, vertices_[third].position - origin);
    return dot(normal, normal) > 1e-14f;
  };
  if (hasArea(a, b, c)) {
    addTriangle(a, b, c);
  }
  if (hasArea(a, c, d)) {
    addTriangle(a, c, d);
  }
}

void MeshBuilder::addBandFacingNormals(const std::vector<uint32_t>& first,
                                       const std::vector<uint32_t>& second) {
  const auto collapsed = [this](const std::vector<uint32_t>& row) {
    for (uint32_t index : row) {
      if (!(vertices_[index].position == vertices_[row.front()].position)) {
        return false;
      }
    }
    return true;
  };
  // Two rows at one place (the two frames of a mitre) make no band at all.
  bool together = true;
  for (std::size_t column = 0; column < first.size(); ++column) {
    together = together && vertices_[first[column]].position == vertices_[second[column]].position;
  }
  if (together) {
    return;
  }
  // A strip would draw a crease (two columns at one place) as triangles without area; such a
  // band, and one whose row has shrunk to a point, is drawn as single triangles instead.
  bool creased = false;
  for (std::size_t column = 0; column + 1 < first.size(); ++column) {
    creased = creased ||
              vertices_[first[column]].position == vertices_[first[column + 1]].position ||
              vertices_[second[column]].position == vertices_[second[column + 1]].position;
  }
  if (creased || collapsed(first) || collapsed(second)) {
    for (std::size_t column = 0; column + 1 < first.size(); ++column) {
      addQuadFacingNormals(first[column], first[column + 1], second[column + 1], second[column]);
    }
    return;
  }
  // The strip (second[0], first[0], second[1], first[1], ...) winds its quads as second[i],
  // first[i], first[i + 1], second[i + 1]; which way that faces decides the order. Each quad
  // is weighed against its own normals: round a closed ring the quads' facings sum to nothing,
  // so a sum of facings would leave the order to rounding.
  float agreement = 0.0f;
  for (std::size_t column = 0; column + 1 < first.size(); ++column) {
    const Vector3 s0 = vertices_[second[column]].position;
    const Vector3 f0 = vertices_[first[column]].position;
    const Vector3 f1 = vertices_[first[column + 1]].position;
    const Vector3 s1 = vertices_[second[column + 1]].position;
    const Vector3 facing = cross(f0 - s0, f1 - s0) + cross(f1 - s0, s1 - s0);
    const Vector3 normals = vertices_[first[column]].normal + vertices_[second[column]].normal +
                            vertices_[first[column + 1]].normal +
                            vertices_[second[column + 1]].normal;
    agreement += dot(facing, normals);
  }
  const bool secondLeads = agreement >= 0.0f;
  std::vector<uint32_t> strip;
  strip.reserve(2 * first.size());
  for (std::size_t column = 0; column < first.size(); ++column) {
    strip.push_back(secondLeads ? second[column] : first[column]);
    strip.push_back(secondLeads ? first[column] : second[column]);
  }
  addStrip(std::move(strip));
}

void MeshBuilder::addFanFacingNormals(uint32_t centre, const std::vector<uint32_t>& ring) {
  Vector3 facing;
  Vector3 normals = vertices_[centre].normal;
  const Vector3 origin = vertices_[centre].position;
  for (std::size_t index = 0; index < ring.size(); ++index) {
    const Vector3 a = vertices_[ring[index]].position - origin;
    const Vector3 b = vertices_[ring[(index + 1) % ring.size()]].position - origin;
    facing = facing + cross(a, b);
    normals = normals + vertices_[ring[index]].normal;
  }
  std::vector<uint32_t> fan{centre};
  if (dot(facing, normals) >= 0.0f) {
    fan.insert(fan.end(), ring.begin(), ring.end());
    fan.push_back(ring.front());
  } else {
    fan.insert(fan.end(), ring.rbegin(), ring.rend());
    fan.push_back(ring.back());
  }
  addFan(std::move(fan));
}

void MeshBuilder::addStrip(std::vector<uint32_t> indices) {
  if (indices.size() >= 3) {
    runs_.push_back({StripCode, std::move(indices)});
  }
}

void MeshBuilder::addFan(std::vector<uint32_t> indices) {
  if (indices.size() >= 3) {
    runs_.push_back({FanCode, std::move(indices)});
  }
}

void MeshBuilder::append(const MeshBuilder& other, const Matrix4& transform) {
  const uint32_t base = static_cast<uint32_t>(vertices_.size());
  const Matrix4 normals = normalMatrix(transform);
  for (MeshVertex vertex : other.vertices_) {
    vertex.position = transformPoint(transform, vertex.position);
    vertex.normal = transformDirection(normals, vertex.normal);
    normalize(vertex.normal);
    vertices_.push_back(vertex);
  }
  for (uint32_t index : other.triangles_) {
    triangles_.push_back(base + index);
  }
  for (const Run& run : other.runs_) {
    Run moved{run.typeCode, {}};
    moved.indices.reserve(run.indices.size());
    for (uint32_t index : run.indices) {
      moved.indices.push_back(base + index);
    }
    runs_.push_back(std::move(moved));
  }
}

void MeshBuilder::append(const MeshBuilder& other) {
  append(other, identity());
}

void MeshBuilder::transform(const Matrix4& transform) {
  const Matrix4 normals = normalMatrix(transform);
  for (MeshVertex& vertex : vertices_) {
    vertex.position = transformPoint(transform, vertex.position);
    vertex.normal = transformDirection(normals, vertex.normal);
    normalize(vertex.normal);
  }
}

void MeshBuilder::paint(std::array<uint8_t, 4> colour) {
  for (MeshVertex& vertex : vertices_) {
    vertex.colour = colour;
  }
}

void MeshBuilder::editVertices(const std::function<void(MeshVertex&)>& edit) {
  for (MeshVertex& vertex : vertices_) {
    edit(vertex);
  }
}

int64_t MeshBuilder::triangleCount() const {
  int64_t count = static_cast<int64_t>(triangles_.size() / 3);
  for (const Run& run : runs_) {
    count += static_cast<int64_t>(run.indices.size()) - 2;
  }
  return count;
}

bool MeshBuilder::fitsStripFile() const {
  return vertices_.size() <= MaximumStripVertices;
}

std::vector<uint8_t> MeshBuilder::stripFile(int32_t vertexFormat) const {
  std::vector<StripVertex> vertices;
  vertices.reserve(vertices_.size());
  for (const MeshVertex& vertex : vertices_) {
    vertices.push_back({vertex.position, vertex.normal, {vertex.u, vertex.v}, vertex.colour});
  }
  std::vector<StripGroup> groups;
  auto narrow = [](const std::vector<uint32_t>& indices) {
    std::vector<uint16_t> narrowed;
    narrowed.reserve(indices.size());
    for (uint32_t index : indices) {
      narrowed.push_back(static_cast<uint16_t>(index));
    }
    return narrowed;
  };
  if (!triangles_.empty()) {
    groups.push_back({TriangleListCode, narrow(triangles_)});
  }
  for (const Run& run : runs_) {
    groups.push_back({run.typeCode, narrow(run.indices)});
  }
  return encodeStripFile(vertexFormat, true, vertices, groups);
}

std::string MeshBuilder::objText() const {
  std::string text = "# made by tarn-make-content\n";
  for (const MeshVertex& vertex : vertices_) {
    text += "v";
    appendNumber(text, vertex.position.x);
    appendNumber(text, vertex.position.y);
    appendNumber(text, vertex.position.z);
    // v stays as the game reads it (from the top of the picture), so a pick on an .obj
    // collision mesh gives the coordinates of the strip mesh it stands for.
    text += "\nvt";
    appendNumber(text, vertex.u);
    appendNumber(text, vertex.v);
    text += "\nvn";
    appendNumber(text, vertex.normal.x);
    appendNumber(text, vertex.normal.y);
    appendNumber(text, vertex.normal.z);
    text += "\n";
  }
  auto face = [&text](uint32_t a, uint32_t b, uint32_t c) {
    text += "f";
    for (uint32_t index : {a, b, c}) {
      const std::string number = std::to_string(index + 1);
      text += " " + number + "/" + number + "/" + number;
    }
    text += "\n";
  };
  for (std::size_t index = 0; index + 2 < triangles_.size(); index += 3) {
    face(triangles_[index], triangles_[index + 1], triangles_[index + 2]);
  }
  for (const Run& run : runs_) {
    for (std::size_t index = 0; index + 2 < run.indices.size(); ++index) {
      if (run.typeCode == FanCode) {
        face(run.indices[0], run.indices[index + 1], run.indices[index + 2]);
      } else if (index % 2 == 0) {
        face(run.indices[index], run.indices[index + 1], run.indices[index + 2]);
      } else {
        face(run.indices[index], run.indices[index + 2], run.indices[index + 1]);
      }
    }
  }
  return text;
}
