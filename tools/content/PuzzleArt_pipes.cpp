// Puzzle art: pipes and gauges for every set of openings.
//
// Openings are named as the rules number them: R (right, +x), U (up, +y), L (left, -x) and
// D (down, -y). A pipe's opening ends in a flange at the side of its tile, so the pipes of two
// neighbouring tiles meet flange to flange where the rules join them. Two openings across make
// a straight pipe, two at a corner a bend, three a tee and four a cross; one is a capped stub.
// The meshes live under a folder named "pipes": the game keeps their normals as made.
//
// With the colour shapes on, the game sets a stamped brass plate on each valve and gauge that
// tells its steam colour by its mark; the plates share one picture of every mark.
#include <cmath>
#include <string>

#include "Catalogue.h"
#include "Layout.h"
#include "MeshShapes.h"
#include "SteamSymbols.h"

namespace {

constexpr int TubeSegments = 16;

// The outward direction of an opening: R, U, L, D.
Vector3 sideDirection(char side) {
  switch (side) {
    case 'R':
      return {1.0f, 0.0f, 0.0f};
    case 'U':
      return {0.0f, 1.0f, 0.0f};
    case 'L':
      return {-1.0f, 0.0f, 0.0f};
    default:
      return {0.0f, -1.0f, 0.0f};
  }
}

// A matrix that turns the lathe's y axis onto the direction and moves its origin to the point.
Matrix4 alongDirection(Vector3 direction, Vector3 point) {
  Matrix4 turn = identity();
  if (direction.x > 0.5f) {
    turn = rotationZ(-0.5f * Pi);
  } else if (direction.x < -0.5f) {
    turn = rotationZ(0.5f * Pi);
  } else if (direction.y < -0.5f) {
    turn = rotationZ(Pi);
  }
  return product(translation(point.x, point.y, point.z), turn);
}

// A straight run of pipe along y from y0 to y1, open at both ends.
MeshBuilder tube(float y0, float y1) {
  const float r = layout::PipeRadius;
  return lathe(makeProfile({{r, y0}, {r, y1}}, Pi), TubeSegments, 1.0f, 1.0f);
}

// The flange at an opening: a collar round the pipe's end, its face at the tile's side.
MeshBuilder flange() {
  const float r = layout::PipeRadius;
  const float f = layout::FlangeRadius;
  const float end = layout::PipeEnd;
  return lathe(makeProfile({{r, end - 0.045f},
                            {f - 0.006f, end - 0.04f},
                            {f, end - 0.032f},
                            {f, end - 0.006f},
                            {f - 0.006f, end},
                            {r - 0.018f, end},
                            {r - 0.018f, end - 0.01f}},
                           0.7f),
               TubeSegments, 1.0f, 1.0f);
}

// The arm from the middle of the tile out to an opening, with its flange.
MeshBuilder arm(char side, float from) {
  MeshBuilder piece = tube(from, layout::PipeEnd - 0.04f);
  piece.append(flange());
  MeshBuilder placed;
  placed.append(piece, alongDirection(sideDirection(side), {}));
  return placed;
}

// The round fitting where three or four arms meet, or that closes a stub.
MeshBuilder junction(float radius) {
  return sphere(radius, TubeSegments, 10);
}

// A stub's closed end: a domed cap with a small valve wheel facing the viewer.
MeshBuilder cap() {
  MeshBuilder mesh = junction(layout::PipeRadius * 1.25f);
  const MeshBuilder wheelRim = torusArc({0.0f, 0.0f, 0.0f}, 0.085f, 0.012f, 0.0f, 2.0f * Pi, 20, 6);
  mesh.append(wheelRim, translation(0.0f, 0.0f, -0.13f));
  for (int spoke = 0; spoke < 3; ++spoke) {
    MeshBuilder bar = cylinder(0.008f, 0.0f, 0.085f, 6, {});
    mesh.append(bar, product(translation(0.0f, 0.0f, -0.13f),
                             rotationZ(2.0f * Pi * static_cast<float>(spoke) / 3.0f)));
  }
  MeshBuilder stem = cylinder(0.016f, 0.0f, 0.13f, 8, {});
  mesh.append(stem, rotationX(-0.5f * Pi));
  return mesh;
}

// The bend joining two neighbouring sides: a quarter torus about the tile's corner between them.
MeshBuilder bend(char first, char second) {
  const Vector3 a = sideDirection(first);
  const Vector3 b = sideDirection(second);
  const Vector3 corner = (a + b) * 0.5f;
  const float start = std::atan2(-b.y, -b.x);  // from the corner toward the first opening
  // The arc runs from the first opening's point (corner - b/2) to the second's (corner - a/2).
  const float end = std::atan2(-a.y, -a.x);
  float sweepAngle = end - start;
  while (sweepAngle > Pi) {
    sweepAngle -= 2.0f * Pi;
  }
  while (sweepAngle < -Pi) {
    sweepAngle += 2.0f * Pi;
  }
  // The bend stops short of the sides, where the flanges take over.
  const float trim = 0.04f / 0.5f;
  const float trimmedStart = start + (sweepAngle > 0.0f ? trim : -trim);
  const float trimmedSweep = sweepAngle + (sweepAngle > 0.0f ? -2.0f * trim : 2.0f * trim);
  MeshBuilder mesh =
      torusArc(corner, 0.5f, layout::PipeRadius, trimmedStart, trimmedSweep, 12, TubeSegments);
  for (char side : {first, second}) {
    MeshBuilder collar = flange();
    mesh.append(collar, alongDirection(sideDirection(side), {}));
  }
  return mesh;
}

MeshBuilder pipe(const std::string& sides) {
  MeshBuilder mesh;
  if (sides.size() == 2) {
    const Vector3 a = sideDirection(sides[0]);
    const Vector3 b = sideDirection(sides[1]);
    if (dot(a, b) < -0.5f) {
      mesh.append(arm(sides[0], 0.0f));
      mesh.append(arm(sides[1], 0.0f));
      return mesh;
    }
    return bend(sides[0], sides[1]);
  }
  if (sides.size() == 1) {
    mesh.append(arm(sides[0], 0.0f));
    mesh.append(cap());
    return mesh;
  }
  for (char side : sides) {
    mesh.append(arm(side, 0.06f));
  }
  mesh.append(junction(layout::PipeRadius * 1.35f));
  return mesh;
}

// A pressure gauge: a brass case with a cream enamel dial and a black needle, facing the viewer,
// on pipe arms to its openings. Its picture holds the dial in the middle and flat brass and
// black in two corners, which the case, the arms and the needle take their colours from.
MeshBuilder gauge(const std::string& sides) {
  const float r = layout::GaugeRadius;
  MeshBuilder mesh;
  for (char side : sides) {
    mesh.append(arm(side, r - 0.02f));
  }
  // The case: a drum behind the dial, its bezel rolled over the dial's edge.
  MeshBuilder drum = lathe(makeProfile({{0.0f, -0.07f},
                                        {r - 0.03f, -0.07f},
                                        {r, -0.055f},
                                        {r, 0.04f},
                                        {r + 0.012f, 0.05f},
                                        {r + 0.012f, 0.068f},
                                        {r - 0.004f, 0.08f},
                                        {r - 0.028f, 0.075f},
                                        {r - 0.034f, 0.06f}},
                                       0.6f),
                           32, 1.0f, 1.0f);
  // The lathe's y axis points at the viewer (-z).
  drum.transform(rotationX(-0.5f * Pi));
  mesh.append(drum);
  pinTexture(mesh, 0.07f, 0.07f);

  MeshBuilder face = disc(r - 0.03f, 32, -0.06f, true);
  // The dial fills the picture's inscribed circle.
  face.editVertices([r](MeshVertex& vertex) {
    vertex.u = 0.5f + 0.5f * vertex.position.x / (r - 0.03f);
    vertex.v = 0.5f - 0.5f * vertex.position.y / (r - 0.03f);
  });
  mesh.append(face);

  // The needle: a tapered blade from behind the pivot toward the upper right, and its boss.
  const float length = r - 0.07f;
  const float angle = 0.25f * Pi;
  Extrusion blade;
  blade.frontZ = -0.074f;
  blade.backZ = -0.064f;
  MeshBuilder needle = extrudeOutline(makeOutline({{-0.06f, -0.012f},
                                                   {length, -0.003f},
                                                   {length + 0.01f, 0.0f},
                                                   {length, 0.003f},
                                                   {-0.06f, 0.012f}},
                                                  0.5f),
                                      blade);
  needle.transform(rotationZ(angle));
  MeshBuilder boss = cylinder(0.022f, 0.0f, 0.018f, 12, {0.005f, 1});
  boss.transform(product(translation(0.0f, 0.0f, -0.064f), rotationX(-0.5f * Pi)));
  needle.append(boss);
  pinTexture(needle, 0.93f, 0.07f);
  mesh.append(needle);
  return mesh;
}

// A symbol plate of the steam colour: a thin disc whose face, toward the viewer at z = 0,
// shows the colour's cell of the symbol picture, and whose edge takes the rim's brass.
MeshBuilder symbolPlate(uint8_t colour, float radius) {
  MeshBuilder face = disc(radius, 24, 0.0f, true);
  const std::array<float, 4> cell = steamSymbolCell(colour);
  fitTextureRegion(face, cell[0], cell[1], cell[2], cell[3]);
  MeshBuilder edge = cylinder(radius, 0.0f, 0.012f, 24, {});
  edge.transform(rotationX(0.5f * Pi));
  pinTexture(edge, 0.5f * (cell[0] + cell[2]), cell[1] + 0.02f * (cell[3] - cell[1]));
  face.append(edge);
  return face;
}

}  // namespace

void addPipeArt(Catalogue& catalogue) {
  const std::string folder = "data/meshes/pipes/";
  // Every non-empty set of openings, each named by its sides in the order R, U, L, D.
  for (int set = 1; set < 16; ++set) {
    std::string sides;
    for (int bit = 0; bit < 4; ++bit) {
      if (set & (1 << bit)) {
        sides += "RULD"[bit];
      }
    }
    catalogue.addMesh("meshPipe" + sides, folder + "pipe" + sides + ".strip",
                      [sides] { return pipe(sides); });
    catalogue.addMesh("meshGauge" + sides, folder + "gauge" + sides + ".strip",
                      [sides] { return gauge(sides); });
  }
  catalogue.addMesh("meshGauge", folder + "gauge.strip", [] { return gauge(""); });
  for (uint8_t colour = 1; colour <= 8; ++colour) {
    const std::string number = std::to_string(colour);
    catalogue.addMesh("meshSteamSymbol" + number, folder + "steamSymbol" + number + ".strip",
                      [colour] { return symbolPlate(colour, layout::SymbolPlateRadius); });
    catalogue.addMesh("meshSteamSymbolSmall" + number,
                      folder + "steamSymbolSmall" + number + ".strip",
                      [colour] { return symbolPlate(colour, layout::SmallSymbolPlateRadius); });
  }
  catalogue.addDds(
      "txSteamSymbols", "data/textures/metal/steamSymbols.dds",
      [] { return paintSteamSymbols(128); }, DxtFormat::Dxt1);
}
