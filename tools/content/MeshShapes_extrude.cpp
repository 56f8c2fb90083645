// Shapes: outlines in the plane and the solids pushed out of them (tile blocks, plates, gears).
#include <algorithm>
#include <cmath>

#include "MeshShapes.h"

namespace {

// One step of the side wall's profile. extrudeOutline shifts the whole outline inwards by inset
// and sets it at z, so consecutive rings bound one band of the wall.
struct Ring {
  float inset = 0.0f;    // how far the ring lies inside the outline
  float z = 0.0f;        // depth
  float outward = 1.0f;  // share of the outline's normal in the ring's normal
  float normalZ = 0.0f;  // share of the z axis
};

// Rings run from front to back, and there are at least two. The flat wall is the band between the
// last front ring and the first back one. The z values keep ascending as long as the two bevel
// radii add up to no more than the depth.
std::vector<Ring> extrusionRings(const Extrusion& extrusion) {
  std::vector<Ring> rings;
  const Bevel& front = extrusion.frontBevel;
  if (front.segments > 0 && front.radius > 0.0f) {
    for (int k = 0; k <= front.segments; ++k) {
      // The angle sweeps a quarter circle from the cap's edge (0) to the wall (a right angle).
      // With radius 2 and 2 segments, the insets are 2, 0.59 and 0, at depths 0, 0.59 and 2 behind
      // frontZ.
      const float angle = 0.5f * Pi * static_cast<float>(k) / static_cast<float>(front.segments);
      rings.push_back({front.radius * (1.0f - std::sin(angle)),
                       extrusion.frontZ + front.radius * (1.0f - std::cos(angle)), std::sin(angle),
                       -std::cos(angle)});
    }
  } else {
    // Without a bevel one ring is enough. Its normal has no z share, so the edge against the cap
    // is shaded hard.
    rings.push_back({0.0f, extrusion.frontZ, 1.0f, 0.0f});
  }
  const Bevel& back = extrusion.backBevel;
  if (back.segments > 0 && back.radius > 0.0f) {
    // Counts down so that this bevel starts at the wall and ends at the cap, which keeps the rings
    // in depth order.
    for (int k = back.segments; k >= 0; --k) {
      const float angle = 0.5f * Pi * static_cast<float>(k) / static_cast<float>(back.segments);
      rings.push_back({back.radius * (1.0f - std::sin(angle)),
                       extrusion.backZ - back.radius * (1.0f - std::cos(angle)), std::sin(angle),
                       std::cos(angle)});
    }
  } else {
    rings.push_back({0.0f, extrusion.backZ, 1.0f, 0.0f});
  }
  return rings;
}

// The outline's points on a cap, a crease's two points taken once.
std::vector<std::array<float, 2>> capPoints(const Outline& outline, float inset) {
  std::vector<std::array<float, 2>> points;
  for (std::size_t index = 0; index < outline.size(); ++index) {
    const OutlinePoint& point = outline[index];
    const OutlinePoint& previous = outline[(index + outline.size() - 1) % outline.size()];
    // makeOutline writes a crease as two neighbouring points that differ only in their normals. A
    // cap has a single normal, so the second would only add an empty triangle. The first point is
    // kept whatever the last one holds.
    if (index > 0 && point.x == previous.x && point.y == previous.y &&
        point.offsetX == previous.offsetX && point.offsetY == previous.offsetY) {
      continue;
    }
    points.push_back({point.x - inset * point.offsetX, point.y - inset * point.offsetY});
  }
  return points;
}

// A cap over the ring of vertices facing along normalZ: a fan from the outline's centre, or
// with a hole the band between the outline and the hole's circle.
void addCap(MeshBuilder& mesh, const Outline& outline, float inset, float z, float normalZ,
            const Extrusion& extrusion) {
  const Vector3 normal{0.0f, 0.0f, normalZ};
  const float scale = extrusion.uvScale;
  // Texture coordinates come straight from the plane position, with v running against y, so the
  // picture lies flat on the cap at the wall's scale.
  auto capVertex = [&](float x, float y) {
    return mesh.addVertex({x, y, z}, normal, x * scale + extrusion.uOffset,
                          -y * scale + extrusion.vOffset);
  };
  const std::vector<std::array<float, 2>> points = capPoints(outline, inset);
  if (extrusion.holeRadius <= 0.0f) {
    // The centre is the mean of the outline's points before the inset, a crease counting twice.
    // The fan covers the cap properly only if each edge point can be reached from there in a
    // straight line inside the outline.
    float centreX = 0.0f;
    float centreY = 0.0f;
    for (const OutlinePoint& point : outline) {
      centreX += point.x;
      centreY += point.y;
    }
    centreX /= static_cast<float>(outline.size());
    centreY /= static_cast<float>(outline.size());
    const uint32_t centre = capVertex(centreX, centreY);
    std::vector<uint32_t> ring;
    ring.reserve(points.size());
    for (const std::array<float, 2>& point : points) {
      ring.push_back(capVertex(point[0], point[1]));
    }
    mesh.addFanFacingNormals(centre, ring);
    return;
  }
  /* The band is zipped: walking round by angle, each step joins the next point of whichever
     ring comes first, so an outline of many points and a circle of few share the triangles. */
  const std::size_t outerCount = points.size();
  const auto innerCount = static_cast<std::size_t>(std::max(extrusion.holeSegments, 3));
  // Both rings are walked from the angle of the first outline point. Angles are taken about the
  // origin, where the hole is centred, so the outline must run counter-clockwise round the origin.
  const float start = std::atan2(points[0][1], points[0][0]);
  std::vector<uint32_t> outer;
  std::vector<float> outerAngles;
  // One step past the last point adds the first again as a closing vertex, so the walk can read o
  // + 1 without wrapping.
  for (std::size_t index = 0; index <= outerCount; ++index) {
    const std::array<float, 2>& point = points[index % outerCount];
    // Unwrapped round the circle; an inset corner may step back a little, which the walk takes
    // as standing still.
    const float previous = outerAngles.empty() ? 0.0f : outerAngles.back();
    float angle = std::atan2(point[1], point[0]) - start;
    // atan2 jumps from half a turn to minus half a turn. With start 0, a point at 190 degrees
    // comes out as -170; after a previous 170 that is below -10, so a full turn is added and it
    // becomes 190 again.
    while (angle < previous - Pi) {
      angle += 2.0f * Pi;
    }
    // The closing point is pinned to exactly one turn, because its own angle would come out near
    // zero. The maximum keeps the list from descending, as the walk below expects.
    angle = index == outerCount ? 2.0f * Pi : std::max(angle, previous);
    outerAngles.push_back(angle);
    outer.push_back(capVertex(point[0], point[1]));
  }
  std::vector<uint32_t> inner;
  for (std::size_t index = 0; index <= innerCount; ++index) {
    const float angle =
        start + 2.0f * Pi * static_cast<float>(index) / static_cast<float>(innerCount);
    inner.push_back(
        capVertex(extrusion.holeRadius * std::cos(angle), extrusion.holeRadius * std::sin(angle)));
  }
  // Counter-clockwise in the plane faces +z; the front cap turns the other way.
  auto triangle = [&](uint32_t a, uint32_t b, uint32_t c) {
    if (normalZ > 0.0f) {
      mesh.addTriangle(a, b, c);
    } else {
      mesh.addTriangle(a, c, b);
    }
  };
  std::size_t o = 0;
  std::size_t i = 0;
  while (o < outerCount || i < innerCount) {
    const float nextInner = 2.0f * Pi * static_cast<float>(i + 1) / static_cast<float>(innerCount);
    // A finished ring leaves the rest to the other, and testing o first keeps outerAngles[o + 1]
    // within the list. With 4 outline points a quarter turn apart and 6 hole segments, the walk
    // steps the hole to 60 degrees, the outline to 90, then the hole to 120, and ends after 4 + 6
    // triangles.
    if (i == innerCount || (o < outerCount && outerAngles[o + 1] <= nextInner)) {
      triangle(outer[o], outer[o + 1], inner[i]);
      ++o;
    } else {
      triangle(outer[o], inner[i + 1], inner[i]);
      ++i;
    }
  }
}

// The wall of the hole from the front face to the back, facing the hole's axis.
void addHoleWall(MeshBuilder& mesh, const Extrusion& extrusion) {
  std::vector<uint32_t> front;
  std::vector<uint32_t> back;
  const float radius = extrusion.holeRadius;
  const float scale = extrusion.uvScale;
  // The last step repeats the first position with u at the full circumference, so the texture does
  // not run backwards across the closing segment.
  for (int index = 0; index <= extrusion.holeSegments; ++index) {
    const float share = static_cast<float>(index) / static_cast<float>(extrusion.holeSegments);
    const float angle = 2.0f * Pi * share;
    const float x = radius * std::cos(angle);
    const float y = radius * std::sin(angle);
    const Vector3 normal{-std::cos(angle), -std::sin(angle), 0.0f};
    const float u = 2.0f * Pi * radius * share * scale;
    front.push_back(mesh.addVertex({x, y, extrusion.frontZ}, normal, u, extrusion.frontZ * scale));
    back.push_back(mesh.addVertex({x, y, extrusion.backZ}, normal, u, extrusion.backZ * scale));
  }
  mesh.addBandFacingNormals(front, back);
}

}  // namespace

// Takes the vector by value, so normalising in place leaves the caller's own untouched.
Vector3 unit(Vector3 vector) {
  normalize(vector);
  return vector;
}

// Turns a polygon into outline points with normals and inset directions. The polygon must run
// counter-clockwise for the normals to point outwards, and its last point is joined to the first
// without being repeated.
Outline makeOutline(const std::vector<std::array<float, 2>>& polygon, float creaseAngle) {
  Outline outline;
  const std::size_t count = polygon.size();
  const float creaseCosine = std::cos(creaseAngle);
  auto edgeNormal = [&](std::size_t from) {
    const std::array<float, 2>& a = polygon[from];
    const std::array<float, 2>& b = polygon[(from + 1) % count];
    // The edge turned a quarter clockwise: an edge going up, (0, 1), gives (1, 0), which is
    // outwards on the right-hand side of a counter-clockwise shape.
    float nx = b[1] - a[1];
    float ny = a[0] - b[0];
    const float length = std::sqrt(nx * nx + ny * ny);
    if (length > 0.0f) {
      nx /= length;
      ny /= length;
    }
    return std::array<float, 2>{nx, ny};
  };
  for (std::size_t index = 0; index < count; ++index) {
    const std::array<float, 2> before = edgeNormal((index + count - 1) % count);
    const std::array<float, 2> after = edgeNormal(index);
    float mx = before[0] + after[0];
    float my = before[1] + after[1];
    const float length = std::sqrt(mx * mx + my * my);
    // Two opposite normals cancel out and leave no direction to scale, so the following edge's
    // normal stands in.
    if (length > 1e-6f) {
      mx /= length;
      my /= length;
    } else {
      mx = after[0];
      my = after[1];
    }
    // The mitre keeps an inset edge parallel to its edge; a very sharp spike is held back.
    const float along = std::max(0.35f, mx * after[0] + my * after[1]);
    // At a square corner the mean normal is (0.71, 0.71) and along is 0.71, so the offset is (1,
    // 1): an inset of 2 moves both edges by exactly 2. The floor of 0.35 limits the offset's
    // length to about 2.9 times the inset.
    const float offsetX = mx / along;
    const float offsetY = my / along;
    const float x = polygon[index][0];
    const float y = polygon[index][1];
    // A smaller cosine means a sharper turn. The crease gets one point for each edge's normal, in
    // walking order; both share position and offset, so the wall stays closed under any inset and
    // the strip between them has no width.
    if (before[0] * after[0] + before[1] * after[1] < creaseCosine) {
      outline.push_back({x, y, offsetX, offsetY, before[0], before[1]});
      outline.push_back({x, y, offsetX, offsetY, after[0], after[1]});
    } else {
      outline.push_back({x, y, offsetX, offsetY, mx, my});
    }
  }
  return outline;
}

Outline roundedRectangle(float width, float height, float cornerRadius, int cornerSegments) {
  std::vector<std::array<float, 2>> polygon;
  const float halfWidth = 0.5f * width;
  const float halfHeight = 0.5f * height;
  // Limited to half of each side, so that neighbouring corner arcs cannot overlap.
  const float radius = std::min({cornerRadius, halfWidth, halfHeight});
  // Counter-clockwise from the corner at +x +y, so that corner number times a right angle is where
  // each arc starts.
  const std::array<std::array<float, 2>, 4> centres = {{{halfWidth - radius, halfHeight - radius},
                                                        {radius - halfWidth, halfHeight - radius},
                                                        {radius - halfWidth, radius - halfHeight},
                                                        {halfWidth - radius, radius - halfHeight}}};
  const int segments = radius > 0.0f ? std::max(cornerSegments, 1) : 0;
  for (int corner = 0; corner < 4; ++corner) {
    const float start = 0.5f * Pi * static_cast<float>(corner);
    // With no radius the centres are the corners themselves, and one point each will do.
    if (segments == 0) {
      polygon.push_back(centres[static_cast<std::size_t>(corner)]);
      continue;
    }
    for (int k = 0; k <= segments; ++k) {
      const float angle = start + 0.5f * Pi * static_cast<float>(k) / static_cast<float>(segments);
      polygon.push_back({centres[static_cast<std::size_t>(corner)][0] + radius * std::cos(angle),
                         centres[static_cast<std::size_t>(corner)][1] + radius * std::sin(angle)});
    }
  }
  // 0.6 radians is about 34 degrees: a square corner stays a hard edge, and an arc of 3 segments,
  // turning 30 degrees a step, is smooth, while one of 2 segments, turning 45, is creased.
  return makeOutline(polygon, 0.6f);
}

Outline circleOutline(float radius, int segments) {
  std::vector<std::array<float, 2>> polygon;
  for (int k = 0; k < segments; ++k) {
    const float angle = 2.0f * Pi * static_cast<float>(k) / static_cast<float>(segments);
    polygon.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  // A crease angle of half a turn has cosine -1, which the turns of a circle do not fall below, so
  // each point keeps a single smooth normal.
  return makeOutline(polygon, Pi);
}

// Builds the side wall ring by ring, then the caps and the hole on vertices of their own. The
// outline must not be empty, as indices are wrapped by its size.
MeshBuilder extrudeOutline(const Outline& outline, const Extrusion& extrusion) {
  MeshBuilder mesh;
  const std::vector<Ring> rings = extrusionRings(extrusion);
  const std::size_t count = outline.size();

  // Distance along the outline before any inset, shared by all rings, so the texture's columns run
  // straight over the bevels. The extra entry holds the full perimeter for the closing column.
  std::vector<float> around(count + 1, 0.0f);
  for (std::size_t index = 1; index <= count; ++index) {
    const OutlinePoint& a = outline[index - 1];
    const OutlinePoint& b = outline[index % count];
    around[index] = around[index - 1] + std::hypot(b.x - a.x, b.y - a.y);
  }
  // Distance along the profile rather than plain depth, so a bevel does not squeeze the texture: a
  // bevel of radius 2 in one segment adds 2.83, not 2.
  std::vector<float> down(rings.size(), 0.0f);
  for (std::size_t ring = 1; ring < rings.size(); ++ring) {
    down[ring] = down[ring - 1] + std::hypot(rings[ring].inset - rings[ring - 1].inset,
                                             rings[ring].z - rings[ring - 1].z);
  }

  const float scale = extrusion.uvScale;
  std::vector<std::vector<uint32_t>> columns(rings.size());
  for (std::size_t ring = 0; ring < rings.size(); ++ring) {
    const Ring& r = rings[ring];
    for (std::size_t index = 0; index <= count; ++index) {
      const OutlinePoint& point = outline[index % count];
      const Vector3 position{point.x - r.inset * point.offsetX, point.y - r.inset * point.offsetY,
                             r.z};
      // At a bevel's cap end outward is 0 and the normal is purely along z, equal to the cap's, so
      // the shading runs on without an edge.
      const Vector3 normal =
          unit({point.normalX * r.outward, point.normalY * r.outward, r.normalZ});
      columns[ring].push_back(mesh.addVertex(position, normal, around[index] * scale,
                                             (extrusion.frontZ + down[ring]) * scale));
    }
  }
  for (std::size_t ring = 0; ring + 1 < rings.size(); ++ring) {
    mesh.addBandFacingNormals(columns[ring], columns[ring + 1]);
  }
  if (extrusion.frontCap) {
    // The cap takes the end ring's inset and depth, so its rim meets the wall even when the edge
    // is bevelled.
    addCap(mesh, outline, rings.front().inset, rings.front().z, -1.0f, extrusion);
  }
  if (extrusion.backCap) {
    addCap(mesh, outline, rings.back().inset, rings.back().z, 1.0f, extrusion);
  }
  if (extrusion.holeRadius > 0.0f) {
    addHoleWall(mesh, extrusion);
  }
  return mesh;
}

// The box is centred on the origin. One bevel serves twice, rounding the front and back edges and,
// through the outline, the four corners.
MeshBuilder roundedBox(Vector3 size, Bevel bevel, float uvScale) {
  Extrusion extrusion;
  extrusion.frontZ = -0.5f * size.z;
  extrusion.backZ = 0.5f * size.z;
  extrusion.frontBevel = bevel;
  extrusion.backBevel = bevel;
  extrusion.uvScale = uvScale;
  return extrudeOutline(roundedRectangle(size.x, size.y, bevel.radius, bevel.segments), extrusion);
}
