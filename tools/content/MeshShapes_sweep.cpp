// Shapes: cross-sections carried along paths (pipe bends, frame mouldings, rods).
#include <cmath>

#include "MeshShapes.h"

// Each frame places a copy of the section, and neighbouring copies are joined by a band. The
// section must have at least one point, because its size is used as a divisor; an empty path gives
// an empty mesh.
MeshBuilder sweep(const Outline& section, const std::vector<PathFrame>& frames, bool closedPath,
                  float uScale, float vScale) {
  MeshBuilder mesh;
  const std::size_t count = section.size();
  // Running distance round the outline, with one extra entry for the return to the first point. A
  // 2 by 1 rectangle gives 0, 2, 3, 5, 6, so the closing edge gets its own stretch of u.
  std::vector<float> around(count + 1, 0.0f);
  for (std::size_t index = 1; index <= count; ++index) {
    const OutlinePoint& a = section[index - 1];
    const OutlinePoint& b = section[index % count];
    around[index] = around[index - 1] + std::hypot(b.x - a.x, b.y - a.y);
  }
  std::vector<PathFrame> path = frames;
  if (closedPath && !frames.empty()) {
    // The first frame is added again so the closing band has a ring with its own v, rather than
    // one that falls back to 0.
    path.push_back(frames.front());
  }
  std::vector<std::vector<uint32_t>> rings;
  float along = 0.0f;
  for (std::size_t frame = 0; frame < path.size(); ++frame) {
    const PathFrame& f = path[frame];
    if (frame > 0) {
      along += length(f.origin - path[frame - 1].origin);
    }
    // Positions use side at its full length, so a longer side widens the section. Normals use unit
    // directions, and a separate one for the side when the frame supplies it.
    const Vector3 normalSide = length(f.normalSide) > 0.0f ? unit(f.normalSide) : unit(f.side);
    const Vector3 normalUp = unit(f.up);
    std::vector<uint32_t> ring;
    for (std::size_t index = 0; index <= count; ++index) {
      const OutlinePoint& point = section[index % count];
      const Vector3 position = f.origin + f.side * point.x + f.up * point.y;
      const Vector3 normal = unit(normalSide * point.normalX + normalUp * point.normalY);
      ring.push_back(mesh.addVertex(position, normal, around[index] * uScale, along * vScale));
    }
    rings.push_back(std::move(ring));
  }
  for (std::size_t frame = 0; frame + 1 < rings.size(); ++frame) {
    mesh.addBandFacingNormals(rings[frame], rings[frame + 1]);
  }
  return mesh;
}

MeshBuilder torusArc(Vector3 centre, float arcRadius, float tubeRadius, float startAngle,
                     float sweepAngle, int arcSegments, int tubeSegments) {
  std::vector<PathFrame> frames;
  for (int step = 0; step <= arcSegments; ++step) {
    const float angle =
        startAngle + sweepAngle * static_cast<float>(step) / static_cast<float>(arcSegments);
    const Vector3 radial{std::cos(angle), std::sin(angle), 0.0f};
    // The empty last field is a zero normalSide, which makes sweep() fall back to the radial
    // direction.
    frames.push_back({centre + radial * arcRadius, radial, {0.0f, 0.0f, 1.0f}, {}});
  }
  return sweep(circleOutline(tubeRadius, tubeSegments), frames, false,
               1.0f / (2.0f * Pi * tubeRadius), 1.0f);
}
