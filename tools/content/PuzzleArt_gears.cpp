// Puzzle art: gears of every TYPE and tooth count, with pegs for hammers where they have them.
//
// A gear's pitch radius is its TYPE's (1to1 0.5, 1to3 0.25, 3to1 0.75, 1to2 1/3, 2to1 2/3), so
// gears that mesh by the rules (radii adding up to the one unit between spaces) are drawn
// touching and others apart. Teeth are sized by the tooth count: gears mesh cleanly when they
// share a tooth size (2 x radius / teeth): 12, 6 + 18 and 8 + 16 teeth; 8 and 8; 16, 8 + 24.
// Every tooth count is even and each meshing pair adds up to a multiple of four, so the game's
// tooth alignment puts a tooth into a gap whichever side the neighbour is on.
#include <algorithm>
#include <cmath>
#include <string>

#include "Catalogue.h"
#include "GearShape.h"
#include "Layout.h"
#include "MeshShapes.h"

namespace {

struct GearType {
  const char* name;
  float pitchRadius;
  std::vector<int> teeth;
};

const std::vector<GearType>& gearTypes() {
  static const std::vector<GearType> types = {{"1to1", 0.5f, {8, 12, 16}},
                                              {"1to3", 0.25f, {6, 8}},
                                              {"3to1", 0.75f, {18, 24}},
                                              {"1to2", 1.0f / 3.0f, {8}},
                                              {"2to1", 2.0f / 3.0f, {16}}};
  return types;
}

// The gear's faces lie at y = +-half thickness; +y is the face toward the viewer once stood up.
constexpr float HalfThickness = 0.5f * layout::GearThickness;

// A lathe part about the gear's axle from the rings of (radius, height) points.
MeshBuilder turned(const std::vector<std::array<float, 2>>& points, int segments) {
  return lathe(makeProfile(points, 0.75f), segments, 1.0f, 2.0f);
}

// Gears of the engine's size and larger are wheels: a toothed rim on spokes round an open
// middle, so the tile that carries one shows through it round the hub and a neighbour's face
// shows through the part that hangs over it. Smaller gears are solid pinions with a nut on the
// hub, so they read as the small ones even standing in front of a wheel.
bool isWheel(float pitchRadius) {
  return pitchRadius >= 0.5f;
}

// How far a wheel larger than the engine's stands forward of its layer, so that where it
// overlaps a smaller gear of a neighbour's (a jam) the larger is drawn whole in front.
float forwardLift(float pitchRadius) {
  return std::max(0.0f, pitchRadius - 0.5f) * 0.05f;
}

// The width of a wheel's rim inside the roots of its teeth.
constexpr float RimWidth = 0.07f;

// The hub: a bevelled boss on both faces and the axle that runs back into the tile (long enough
// to reach the block from the third layer), turned in the number of segments.
MeshBuilder hub(float boss, int segments) {
  return turned({{0.0f, -0.32f},
                 {0.028f, -0.32f},
                 {0.028f, -HalfThickness - 0.02f},
                 {boss, -HalfThickness - 0.02f},
                 {boss, HalfThickness + 0.012f},
                 {boss - 0.012f, HalfThickness + 0.024f},
                 {0.04f, HalfThickness + 0.024f},
                 {0.034f, HalfThickness + 0.034f},
                 {0.0f, HalfThickness + 0.036f}},
                segments);
}

// A pinion's hub: the boss with a six-sided nut standing proud of the face.
MeshBuilder pinionHub(float pitchRadius) {
  const float boss = std::min(0.09f, 0.34f * pitchRadius);
  MeshBuilder mesh = hub(boss, 12);
  const float nut = 0.75f * boss;
  mesh.append(turned({{0.0f, HalfThickness + 0.02f},
                      {nut, HalfThickness + 0.02f},
                      {nut, HalfThickness + 0.05f},
                      {0.0f, HalfThickness + 0.05f}},
                     6));
  return mesh;
}

// Spokes the full thickness of the gear from the hub to the rim. They lie on the axes, where the
// pegs stand.
MeshBuilder spokes(float boss, float rimInside, int count) {
  MeshBuilder mesh;
  const float from = boss - 0.01f;
  const float length = rimInside - from + 0.01f;
  for (int spoke = 0; spoke < count; ++spoke) {
    const float angle = 2.0f * Pi * static_cast<float>(spoke) / static_cast<float>(count);
    MeshBuilder bar = roundedBox({length, 0.07f, layout::GearThickness}, {0.008f, 1}, 2.0f);
    // The bar lies along x, its thickness in z; turned to lie in the gear, along the spoke.
    const Matrix4 place =
        product(rotationY(-angle),
                product(translation(from + 0.5f * length, 0.0f, 0.0f), rotationX(0.5f * Pi)));
    mesh.append(bar, place);
  }
  return mesh;
}

// The pegs that lift hammers: studs on the front face on the axes. Seen from the front with the
// gear stood up and at rest, A points right, D up, C left and B down; a peg comes round to a
// hammer a quarter turn after the one before it, in the order A, D, C, B, as the rules time
// them.
MeshBuilder pegs(const std::string& letters) {
  MeshBuilder mesh;
  const MeshBuilder stud = turned({{0.0f, HalfThickness - 0.005f},
                                   {0.036f, HalfThickness - 0.005f},
                                   {0.036f, HalfThickness + 0.085f},
                                   {0.028f, HalfThickness + 0.1f},
                                   {0.0f, HalfThickness + 0.104f}},
                                  12);
  for (char letter : letters) {
    // Directions in the gear's own xz plane: +z turns to the top once stood up.
    float x = 0.0f;
    float z = 0.0f;
    switch (letter) {
      case 'A':
        x = 1.0f;
        break;
      case 'D':
        z = 1.0f;
        break;
      case 'C':
        x = -1.0f;
        break;
      case 'B':
        z = -1.0f;
        break;
      default:
        continue;
    }
    mesh.append(stud, translation(layout::PegRadius * x, 0.0f, layout::PegRadius * z));
  }
  return mesh;
}

MeshBuilder gear(float pitchRadius, int teeth, const std::string& pegLetters) {
  Extrusion extrusion;
  extrusion.frontZ = -HalfThickness;
  extrusion.backZ = HalfThickness;
  extrusion.frontBevel = {0.007f, 1};
  extrusion.uvScale = 0.8f;
  const bool wheel = isWheel(pitchRadius);
  const float rimInside = gearRootRadius(pitchRadius, teeth) - RimWidth;
  if (wheel) {
    extrusion.holeRadius = rimInside;
    extrusion.holeSegments = pitchRadius > 0.6f ? 32 : 24;
  }
  MeshBuilder body = extrudeOutline(makeOutline(gearOutline(pitchRadius, teeth), 0.87f), extrusion);
  // Made in the xy plane facing -z; the game turns gears about y, so the face turns to +y.
  body.transform(rotationX(0.5f * Pi));
  if (wheel) {
    constexpr float Boss = 0.1f;
    body.append(hub(Boss, 16));
    body.append(spokes(Boss, rimInside, pitchRadius > 0.6f ? 6 : 4));
  } else {
    body.append(pinionHub(pitchRadius));
  }
  body.append(pegs(pegLetters));
  body.transform(translation(0.0f, forwardLift(pitchRadius), 0.0f));
  return body;
}

std::string lowered(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return text;
}

}  // namespace

void addGearArt(Catalogue& catalogue) {
  const std::string folder = "data/meshes/gears/";
  const std::vector<std::string> pegSets = {"A",  "B",  "C",   "D",   "AB",  "AC",  "AD",  "BC",
                                            "BD", "CD", "ABC", "ABD", "ACD", "BCD", "ABCD"};
  for (const GearType& type : gearTypes()) {
    for (int teeth : type.teeth) {
      const std::string base = std::string("Gear") + type.name + "T" + std::to_string(teeth);
      const float radius = type.pitchRadius;
      catalogue.addMesh("mesh" + base, folder + lowered(base) + ".strip",
                        [radius, teeth] { return gear(radius, teeth, ""); });
      // Hammers stand beside gears of the engine's size, so those come with pegs.
      if (radius != 0.5f) {
        continue;
      }
      for (const std::string& letters : pegSets) {
        catalogue.addMesh("mesh" + base + "Pegs" + letters,
                          folder + lowered(base) + "-pegs-" + lowered(letters) + ".strip",
                          [radius, teeth, letters] { return gear(radius, teeth, letters); });
      }
    }
  }
}
