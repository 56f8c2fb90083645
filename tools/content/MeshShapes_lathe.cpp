// Shapes: profiles turned about the y axis (hubs, bezels, tubes, balloons, knobs).
#include <cmath>

#include "MeshShapes.h"

// End points take the normal of their one segment; inner points blend their two, or split at a
// sharp turn. An empty list gives an empty profile, but a lone point is not allowed, since the
// ends read a neighbour. A path walked upward at constant radius faces away from the axis.
Profile makeProfile(const std::vector<std::array<float, 2>>& points, float creaseAngle) {
  Profile profile;
  const std::size_t count = points.size();
  const float creaseCosine = std::cos(creaseAngle);
  // The outward normal of the segment from point index to the next: right of the way walked.
  auto segmentNormal = [&](std::size_t index) {
    const float dr = points[index + 1][0] - points[index][0];
    const float dy = points[index + 1][1] - points[index][1];
    const float length = std::hypot(dr, dy);
    // Coincident points have no direction, so they get a zero normal instead of a division by
    // zero.
    return length > 0.0f ? std::array<float, 2>{dy / length, -dr / length}
                         : std::array<float, 2>{0.0f, 0.0f};
  };
  for (std::size_t index = 0; index < count; ++index) {
    const float radius = points[index][0];
    const float y = points[index][1];
    if (index == 0 || index + 1 == count) {
      const std::array<float, 2> normal = segmentNormal(index == 0 ? 0 : index - 1);
      profile.push_back({radius, y, normal[0], normal[1]});
      continue;
    }
    const std::array<float, 2> before = segmentNormal(index - 1);
    const std::array<float, 2> after = segmentNormal(index);
    // The dot product is the cosine of the turn, so a value below the limit means a sharper turn
    // than the crease angle. At 0.8 radians the limit is about 0.70: a 45 degree turn (0.71) is
    // smoothed, while a square corner (0) becomes two points in one place with separate normals.
    if (before[0] * after[0] + before[1] * after[1] < creaseCosine) {
      profile.push_back({radius, y, before[0], before[1]});
      profile.push_back({radius, y, after[0], after[1]});
      continue;
    }
    float nr = before[0] + after[0];
    float ny = before[1] + after[1];
    const float length = std::hypot(nr, ny);
    if (length > 0.0f) {
      nr /= length;
      ny /= length;
    }
    profile.push_back({radius, y, nr, ny});
  }
  return profile;
}

MeshBuilder lathe(const Profile& profile, int segments, float uScale, float vScale,
                  float startAngle, float sweepAngle) {
  MeshBuilder mesh;
  std::vector<std::vector<uint32_t>> rings;
  float length = 0.0f;
  for (std::size_t index = 0; index < profile.size(); ++index) {
    const ProfilePoint& point = profile[index];
    if (index > 0) {
      // The distance walked becomes v. The twin points of a crease are zero apart, so they share
      // one v and the picture does not jump there.
      length +=
          std::hypot(point.radius - profile[index - 1].radius, point.y - profile[index - 1].y);
    }
    std::vector<uint32_t> ring;
    // On a full turn the last step repeats the first position, so u can end at uScale instead of
    // running back to 0 across the last strip. The count divides, so it must be at least 1.
    for (int step = 0; step <= segments; ++step) {
      const float angle =
          startAngle + sweepAngle * static_cast<float>(step) / static_cast<float>(segments);
      const float c = std::cos(angle);
      const float s = std::sin(angle);
      ring.push_back(mesh.addVertex(
          {point.radius * c, point.y, -point.radius * s},
          unit({point.normalRadius * c, point.normalY, -point.normalRadius * s}),
          uScale * static_cast<float>(step) / static_cast<float>(segments), length * vScale));
    }
    rings.push_back(std::move(ring));
  }
  for (std::size_t index = 0; index + 1 < rings.size(); ++index) {
    mesh.addBandFacingNormals(rings[index], rings[index + 1]);
  }
  return mesh;
}

// The outline runs from the bottom centre out, up and back to the top centre, which turns caps and
// wall outward as long as y0 is below y1. A bevel must fit within the radius and half the height.
MeshBuilder cylinder(float radius, float y0, float y1, int segments, Bevel bevel) {
  std::vector<std::array<float, 2>> points{{0.0f, y0}};
  const float r = bevel.radius;
  if (r > 0.0f && bevel.segments > 0) {
    for (int k = 0; k <= bevel.segments; ++k) {
      const float angle = 0.5f * Pi * static_cast<float>(k) / static_cast<float>(bevel.segments);
      points.push_back({radius - r + r * std::sin(angle), y0 + r - r * std::cos(angle)});
    }
    for (int k = bevel.segments; k >= 0; --k) {
      const float angle = 0.5f * Pi * static_cast<float>(k) / static_cast<float>(bevel.segments);
      points.push_back({radius - r + r * std::sin(angle), y1 - r + r * std::cos(angle)});
    }
  } else {
    points.push_back({radius, y0});
    points.push_back({radius, y1});
  }
  points.push_back({0.0f, y1});
  return lathe(makeProfile(points, 0.8f), segments, 1.0f, 1.0f);
}

MeshBuilder sphere(float radius, int segments, int rings) {
  // From the top pole down, so that v = 0 (the top of a picture) is at the top.
  Profile profile;
  for (int ring = 0; ring <= rings; ++ring) {
    const float angle = 0.5f * Pi - Pi * static_cast<float>(ring) / static_cast<float>(rings);
    // Rounding in Pi would leave a tiny cosine at the poles, so zero is set outright to bring the
    // whole ring onto the axis.
    const float c = ring == 0 || ring == rings ? 0.0f : std::cos(angle);
    profile.push_back({radius * c, radius * std::sin(angle), c, std::sin(angle)});
  }
  // The chords are slightly shorter than the true arc, so v stops just under 1: at about 0.97 with
  // 4 rings.
  return lathe(profile, segments, 1.0f, 1.0f / (Pi * radius));
}

MeshBuilder disc(float radius, int segments, float z, bool facingViewer) {
  MeshBuilder mesh;
  const Vector3 normal{0.0f, 0.0f, facingViewer ? -1.0f : 1.0f};
  const uint32_t centre = mesh.addVertex({0.0f, 0.0f, z}, normal, 0.5f, 0.5f);
  std::vector<uint32_t> rim;
  // No rim vertex is repeated, because the picture lies flat across the disc: x = radius gives u =
  // 1, and y = radius gives v = 0.
  for (int step = 0; step < segments; ++step) {
    const float angle = 2.0f * Pi * static_cast<float>(step) / static_cast<float>(segments);
    const float x = radius * std::cos(angle);
    const float y = radius * std::sin(angle);
    rim.push_back(
        mesh.addVertex({x, y, z}, normal, 0.5f + 0.5f * x / radius, 0.5f - 0.5f * y / radius));
  }
  mesh.addFanFacingNormals(centre, rim);
  return mesh;
}
