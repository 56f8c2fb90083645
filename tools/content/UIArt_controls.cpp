// Interface art: the pieces the player works and reads: buttons and their pick-only shapes,
// dials, the slider and the list, the canvases, counters and the clock hand, medals and stars,
// the iris, and the pictures of all of these.
#include <cmath>
#include <string>

#include "Catalogue.h"
#include "MeshShapes.h"
#include "Paint.h"
#include "UIArt.h"

namespace {

const std::string MeshFolder = "data/meshes/ui/";

// Turns a shape made about the y axis (a lathe) so that its top faces the player.
Matrix4 faceThePlayer() {
  return rotationX(-0.5f * Pi);
}

// A flat rectangle facing the player at depth z, its texture coordinates u0..u1 from left to
// right as seen and v0..v1 from top to bottom, in a grid of cells.
MeshBuilder facingPlane(float x0, float y0, float x1, float y1, float z, float u0, float v0,
                        float u1, float v1, int cellsX = 4, int cellsY = 4) {
  MeshBuilder mesh;
  const Vector3 normal{0.0f, 0.0f, -1.0f};
  std::vector<std::vector<uint32_t>> rows;
  for (int row = 0; row <= cellsY; ++row) {
    std::vector<uint32_t> vertices;
    const float fy = static_cast<float>(row) / static_cast<float>(cellsY);
    for (int column = 0; column <= cellsX; ++column) {
      const float fx = static_cast<float>(column) / static_cast<float>(cellsX);
      vertices.push_back(mesh.addVertex({x0 + fx * (x1 - x0), y1 - fy * (y1 - y0), z}, normal,
                                        u0 + fx * (u1 - u0), v0 + fy * (v1 - v0)));
    }
    rows.push_back(std::move(vertices));
  }
  for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
    for (std::size_t column = 0; column + 1 < rows[row].size(); ++column) {
      mesh.addQuadFacingNormals(rows[row][column], rows[row][column + 1], rows[row + 1][column + 1],
                                rows[row + 1][column]);
    }
  }
  return mesh;
}

// A round push button of the radius on a stem reaching 0.3 back into its board; its domed cap
// stands 0.085 toward the player.
MeshBuilder roundButton(float radius) {
  const Profile profile = makeProfile({{0.0f, -0.3f},
                                       {0.35f * radius, -0.3f},
                                       {0.35f * radius, -0.05f},
                                       {radius, -0.05f},
                                       {radius, 0.02f},
                                       {0.93f * radius, 0.055f},
                                       {0.65f * radius, 0.078f},
                                       {0.0f, 0.085f}},
                                      0.6f);
  MeshBuilder button = lathe(profile, 32, 2.0f, 2.0f);
  button.transform(faceThePlayer());
  return button;
}

// A dial knob turning about z through its origin: fluted brass with a pointer ridge to 12
// o'clock (colour from the patch given), on a short shaft.
MeshBuilder dialKnob(float radius, int flutes, bool boardPatches) {
  std::vector<std::array<float, 2>> points;
  const int steps = flutes * 4;
  for (int step = 0; step < steps; ++step) {
    const float angle = 2.0f * Pi * static_cast<float>(step) / static_cast<float>(steps);
    const float r =
        radius * (1.0f - 0.05f * (0.5f + 0.5f * std::cos(angle * static_cast<float>(flutes))));
    points.push_back({r * std::cos(angle), r * std::sin(angle)});
  }
  Extrusion extrusion;
  extrusion.frontZ = -0.12f;
  extrusion.backZ = 0.08f;
  extrusion.frontBevel = {0.04f, 3};
  extrusion.backBevel = {0.01f, 1};
  extrusion.uvScale = 0.5f / radius;
  MeshBuilder knob = extrudeOutline(makeOutline(points, 0.9f), extrusion);
  MeshBuilder pointer = roundedBox({0.06f, 0.62f * radius, 0.04f}, {0.015f, 1});
  pointer.transform(translation(0.0f, 0.55f * radius, -0.13f));
  if (boardPatches) {
    pinToPatch(knob, BrassPatch);
    pinToPatch(pointer, DarkPatch);
  } else {
    // On a tiling metal picture the pointer takes its darker grain.
    pinTexture(pointer, 0.1f, 0.1f);
  }
  knob.append(pointer);
  return knob;
}

// The display-mode switch: a brass boss with a lever, pointing up at rest.
MeshBuilder switchLever() {
  MeshBuilder mesh = lathe(
      makeProfile({{0.0f, -0.05f}, {0.2f, -0.05f}, {0.2f, 0.04f}, {0.15f, 0.09f}, {0.0f, 0.1f}},
                  0.6f),
      24);
  mesh.transform(faceThePlayer());
  pinToPatch(mesh, BrassPatch);
  MeshBuilder lever = roundedBox({0.08f, 0.34f, 0.07f}, {0.025f, 2});
  lever.transform(translation(0.0f, 0.17f, -0.12f));
  MeshBuilder ball = sphere(0.065f, 12, 8);
  ball.transform(translation(0.0f, 0.34f, -0.12f));
  lever.append(ball);
  pinToPatch(lever, DarkPatch);
  mesh.append(lever);
  return mesh;
}

// A knurled thumbwheel turning about z, 0.22 in radius and 0.14 thick.
MeshBuilder thumbWheel() {
  std::vector<std::array<float, 2>> points;
  const int ridges = 18;
  for (int step = 0; step < ridges * 2; ++step) {
    const float angle = Pi * static_cast<float>(step) / static_cast<float>(ridges);
    const float r = step % 2 == 0 ? 0.22f : 0.2f;
    points.push_back({r * std::cos(angle), r * std::sin(angle)});
  }
  Extrusion extrusion;
  extrusion.frontZ = -0.07f;
  extrusion.backZ = 0.07f;
  extrusion.frontBevel = {0.012f, 1};
  extrusion.backBevel = {0.012f, 1};
  MeshBuilder wheel = extrudeOutline(makeOutline(points, 0.3f), extrusion);
  pinToPatch(wheel, BrassPatch);
  return wheel;
}

// An award wheel: a cog of 16 teeth whose face shows its picture planar, turning about z.
MeshBuilder awardCog() {
  std::vector<std::array<float, 2>> points;
  const int teeth = 16;
  const float outer = 0.36f;
  const float inner = 0.32f;
  for (int tooth = 0; tooth < teeth; ++tooth) {
    for (int corner = 0; corner < 4; ++corner) {
      const float angle =
          2.0f * Pi * (static_cast<float>(tooth) + static_cast<float>(corner) * 0.25f - 0.125f) /
          static_cast<float>(teeth);
      const float r = (corner == 1 || corner == 2) ? outer : inner;
      points.push_back({r * std::cos(angle), r * std::sin(angle)});
    }
  }
  Extrusion extrusion;
  extrusion.frontZ = -0.06f;
  extrusion.backZ = 0.06f;
  extrusion.frontBevel = {0.015f, 2};
  extrusion.backBevel = {0.01f, 1};
  MeshBuilder cog = extrudeOutline(makeOutline(points, 0.5f), extrusion);
  cog.editVertices([&](MeshVertex& vertex) {
    vertex.u = 0.5f + 0.5f * vertex.position.x / outer;
    vertex.v = 0.5f - 0.5f * vertex.position.y / outer;
  });
  return cog;
}

// The slider's tab: a brass block that stands in the select board's groove. The slider's
// placement lies 0.7 behind the board's face, so the tab is made 0.78 toward the player.
MeshBuilder sliderTab() {
  MeshBuilder tab = roundedBox({0.3f, 0.2f, 0.1f}, {0.03f, 2});
  tab.transform(translation(0.0f, 0.0f, -0.83f));
  MeshBuilder grip = roundedBox({0.22f, 0.03f, 0.02f}, {0.008f, 1});
  for (float y : {-0.05f, 0.0f, 0.05f}) {
    tab.append(grip, translation(0.0f, y, -0.885f));
  }
  pinToPatch(tab, BrassPatch);
  return tab;
}

// One digit wheel: the front of a drum 0.22 wide, centred on its origin, turning about x. Its
// texture coordinates run s 0..1 across and t 0.15..0.85 down, so a wheel at a whole digit
// shows that digit and the blank margins of its neighbours.
MeshBuilder digitWheel() {
  MeshBuilder mesh;
  const float radius = 0.25f;
  const float halfAngle = 0.72f;
  const int bands = 10;
  std::vector<std::vector<uint32_t>> rows;
  for (int band = 0; band <= bands; ++band) {
    const float f = static_cast<float>(band) / static_cast<float>(bands);
    const float angle = halfAngle - 2.0f * halfAngle * f;
    const Vector3 normal{0.0f, std::sin(angle), -std::cos(angle)};
    const float y = radius * std::sin(angle);
    const float z = radius - radius * std::cos(angle) - 0.1f;
    std::vector<uint32_t> row;
    for (int column = 0; column <= 1; ++column) {
      const float s = static_cast<float>(column);
      row.push_back(mesh.addVertex({(s - 0.5f) * 0.22f, y, z}, normal, s, 0.15f + 0.7f * f));
    }
    rows.push_back(std::move(row));
  }
  for (std::size_t band = 0; band + 1 < rows.size(); ++band) {
    mesh.addQuadFacingNormals(rows[band][0], rows[band][1], rows[band + 1][1], rows[band + 1][0]);
  }
  return mesh;
}

// The clock hand: a tapered blackened blade from the pivot up to 12 o'clock, with a boss.
MeshBuilder clockHand() {
  Extrusion extrusion;
  extrusion.frontZ = -0.06f;
  extrusion.backZ = -0.03f;
  MeshBuilder blade = extrudeOutline(
      makeOutline(
          {{-0.035f, -0.16f}, {0.035f, -0.16f}, {0.018f, 0.78f}, {0.0f, 0.86f}, {-0.018f, 0.78f}},
          0.3f),
      extrusion);
  MeshBuilder boss = cylinder(0.07f, 0.0f, 0.05f, 20, {0.015f, 1});
  boss.transform(product(translation(0.0f, 0.0f, -0.03f), faceThePlayer()));
  blade.append(boss);
  return blade;
}

// A medal lying flat, its face up (+y): a coin with a raised rim. Its picture maps across it
// upright once the coin is turned to face the player (+z is the picture's top).
MeshBuilder medal(float radius) {
  const Profile profile = makeProfile({{0.0f, -0.04f},
                                       {radius * 0.96f, -0.04f},
                                       {radius, -0.02f},
                                       {radius, 0.035f},
                                       {radius * 0.95f, 0.05f},
                                       {radius * 0.86f, 0.045f},
                                       {radius * 0.84f, 0.03f},
                                       {0.0f, 0.03f}},
                                      0.5f);
  MeshBuilder coin = lathe(profile, 40);
  coin.editVertices([&](MeshVertex& vertex) {
    vertex.u = 0.5f + 0.5f * vertex.position.x / radius;
    vertex.v = 0.5f - 0.5f * vertex.position.z / radius;
  });
  return coin;
}

// A five-pointed star facing the player, bevelled.
MeshBuilder star() {
  std::vector<std::array<float, 2>> points;
  for (int point = 0; point < 10; ++point) {
    const float angle = 0.5f * Pi + Pi * static_cast<float>(point) / 5.0f;
    const float r = point % 2 == 0 ? 0.15f : 0.065f;
    points.push_back({r * std::cos(angle), r * std::sin(angle)});
  }
  Extrusion extrusion;
  extrusion.frontZ = -0.04f;
  extrusion.backZ = 0.02f;
  extrusion.frontBevel = {0.02f, 2};
  extrusion.uvScale = 2.0f;
  return extrudeOutline(makeOutline(points, 0.3f), extrusion);
}

// The steps round an iris blade's arc, 5 degrees each; of them the last quarter shows while the
// iris is shut.
constexpr int IrisBladeSteps = 36;
constexpr int IrisShutFirstStep = 27;

// One iris blade in its own frame, from the step given to the end of its arc. The game draws
// eight, 45 degrees apart, scaled 7.1, and slides each along (cos 247.5, sin 247.5) as the iris
// opens. The whole blade is the half-disc on the side of that slide (its straight edge through
// the centre, turned 30 degrees off square to the slide, so the opening turns as it widens);
// shut, eight half-discs cover everything. Each blade rises gently from one end of its edge
// round to the other, so where blades overlap the one that starts later lies nearer: shingled
// like a camera's. Shut, each blade is thus seen only in the last 45 degrees of its arc, where
// it lies nearest; from the step that starts them the mesh holds those triangles alone, the
// same as the whole blade's, so that eight of them show the shut iris exactly, every pixel once.
MeshBuilder irisBlade(int firstStep) {
  MeshBuilder mesh;
  const float slide = 247.5f * Pi / 180.0f;
  const float inward = slide + 30.0f * Pi / 180.0f;  // the edge's normal, into the blade
  const float start = inward - 0.5f * Pi;
  const float outer = 2.9f;
  const int rings = 8;
  const Vector3 normal{0.0f, 0.0f, -1.0f};
  auto depth = [](float along) { return 0.04f * (1.0f - along); };
  const uint32_t centre = mesh.addVertex({0.0f, 0.0f, depth(0.5f)}, normal, 0.5f, 0.5f);
  std::vector<std::vector<uint32_t>> rows;
  for (int ring = 1; ring <= rings; ++ring) {
    const float r = outer * static_cast<float>(ring) / static_cast<float>(rings);
    std::vector<uint32_t> row;
    for (int step = firstStep; step <= IrisBladeSteps; ++step) {
      const float along = static_cast<float>(step) / static_cast<float>(IrisBladeSteps);
      const float angle = start + Pi * along;
      const float x = r * std::cos(angle);
      const float y = r * std::sin(angle);
      row.push_back(
          mesh.addVertex({x, y, depth(along)}, normal, 0.5f + 0.15f * x, 0.5f - 0.15f * y));
    }
    rows.push_back(std::move(row));
  }
  if (firstStep == 0) {
    // The fan closes from the arc's last point back to its first across the diameter, which
    // passes through the centre: that triangle has no area.
    mesh.addFanFacingNormals(centre, rows[0]);
  } else {
    // A part of the arc stays open: round it against the angle's direction, which winds
    // counter-clockwise about the normal toward the player.
    std::vector<uint32_t> fan{centre};
    fan.insert(fan.end(), rows[0].rbegin(), rows[0].rend());
    mesh.addFan(std::move(fan));
  }
  for (std::size_t ring = 0; ring + 1 < rows.size(); ++ring) {
    mesh.addBandFacingNormals(rows[ring], rows[ring + 1]);
  }
  return mesh;
}

// A tune indicator: a small enamel bead that pops up over its base.
MeshBuilder tuneBead() {
  MeshBuilder bead = sphere(0.08f, 16, 10);
  bead.transform(translation(0.0f, 0.0f, -0.1f));
  return bead;
}

// Its base: a brass cup the bead rests in.
MeshBuilder tuneBase() {
  MeshBuilder cup = lathe(makeProfile({{0.0f, -0.02f},
                                       {0.12f, -0.02f},
                                       {0.12f, 0.05f},
                                       {0.09f, 0.06f},
                                       {0.07f, 0.02f},
                                       {0.0f, 0.02f}},
                                      0.6f),
                          24);
  cup.transform(product(translation(0.0f, 0.0f, -0.04f), faceThePlayer()));
  pinToPatch(cup, BrassPatch);
  return cup;
}

}  // namespace

// The level's plate: a polished brass plate with a raised rim round its face and a round-headed
// screw in each corner, its face toward the player at z -0.06.
MeshBuilder levelPlate() {
  constexpr float Width = 4.4f;
  constexpr float Height = 2.0f;
  constexpr float Rim = 0.07f;
  MeshBuilder plate = roundedBox({Width, Height, 0.12f}, {0.04f, 2});
  const MeshBuilder across = roundedBox({Width - 0.06f, Rim, 0.05f}, {0.02f, 2});
  const MeshBuilder down = roundedBox({Rim, Height - 0.06f, 0.05f}, {0.02f, 2});
  for (const float sign : {-1.0f, 1.0f}) {
    plate.append(across, translation(0.0f, sign * (0.5f * Height - 0.03f - 0.5f * Rim), -0.07f));
    plate.append(down, translation(sign * (0.5f * Width - 0.03f - 0.5f * Rim), 0.0f, -0.07f));
  }
  const MeshBuilder screw = sphere(0.06f, 12, 6);
  for (const float x : {-1.0f, 1.0f}) {
    for (const float y : {-1.0f, 1.0f}) {
      plate.append(screw,
                   translation(x * (0.5f * Width - 0.2f), y * (0.5f * Height - 0.2f), -0.06f));
    }
  }
  pinToPatch(plate, BrassPatch);
  return plate;
}

void addInterfaceControls(Catalogue& catalogue) {
  catalogue.addMesh("meshButtonRound", MeshFolder + "buttonRound.strip",
                    [] { return roundButton(0.25f); });
  catalogue.addMesh("meshButtonRoundLarge", MeshFolder + "buttonRoundLarge.strip",
                    [] { return roundButton(0.33f); });
  // Pick-only shapes: the button and its label to the right, in front of both.
  catalogue.addMesh("meshButtonCollLarge", MeshFolder + "buttonCollLarge.strip", [] {
    return facingPlane(-0.42f, -0.38f, 3.6f, 0.38f, -0.12f, 0, 0, 1, 1, 1, 1);
  });
  catalogue.addMesh("meshButtonCollSmall", MeshFolder + "buttonCollSmall.strip", [] {
    return facingPlane(-0.36f, -0.34f, 1.7f, 0.34f, -0.12f, 0, 0, 1, 1, 1, 1);
  });
  catalogue.addMesh("meshButtonCollSmaller", MeshFolder + "buttonCollSmaller.strip", [] {
    return facingPlane(-0.34f, -0.32f, 1.25f, 0.32f, -0.12f, 0, 0, 1, 1, 1, 1);
  });
  catalogue.addMesh("meshButtonCollCentered", MeshFolder + "buttonCollCentered.strip", [] {
    return facingPlane(-0.42f, -0.42f, 0.42f, 0.42f, -0.14f, 0, 0, 1, 1, 1, 1);
  });

  catalogue.addMesh("meshUIDialVolume", MeshFolder + "dialVolume.strip",
                    [] { return dialKnob(0.42f, 12, true); });
  catalogue.addMesh("meshUIDialResolution", MeshFolder + "dialResolution.strip",
                    [] { return dialKnob(0.3f, 8, false); });
  // The dials' pick-only shapes: the value is u where the ray meets them, 0 at the left and 1
  // at the right as seen, across the pointer's travel and a little beyond. The volume dial's u
  // runs on past 0 and 1 over its outer tenth either side, so that a click near an end is
  // silent or full once clamped, not just above or below.
  catalogue.addMesh("meshUIDialVolumeCollision", MeshFolder + "dialVolumeCollision.strip", [] {
    return facingPlane(-0.6f, -0.55f, 0.6f, 0.55f, -0.2f, -0.1f, 0, 1.1f, 1, 8, 2);
  });
  catalogue.addMesh("meshUIDialResCollision", MeshFolder + "dialResCollision.strip", [] {
    return facingPlane(-0.5f, -0.45f, 0.5f, 0.45f, -0.2f, 0, 0, 1, 1, 8, 2);
  });
  catalogue.addMesh("meshUIDial", MeshFolder + "dialSwitch.strip", switchLever);
  catalogue.addMesh("meshScrollerKnob", MeshFolder + "scrollerKnob.strip", thumbWheel);
  catalogue.addMesh("meshCounterCog", MeshFolder + "counterCog.strip", awardCog);

  catalogue.addMesh("meshUISliderTab", MeshFolder + "sliderTab.strip", sliderTab);
  // The track: pick-only, along the tab's travel from y 1.5 (v 0) to -1.5 (v 1), in front of the
  // tab.
  catalogue.addMesh("meshUISliderPosition", MeshFolder + "sliderTrack.strip",
                    [] { return facingPlane(-0.2f, -1.5f, 0.2f, 1.5f, -0.9f, 0, 0, 1, 1, 1, 6); });
  // The list: 3 x 3, the 256 x 256 window of its text, u from the left and v from the top.
  catalogue.addMesh("meshScroller", MeshFolder + "scroller.strip",
                    [] { return facingPlane(-1.5f, -1.5f, 1.5f, 1.5f, 0.0f, 0, 0, 1, 1, 6, 6); });
  // Canvases: each drawing area, (0, 0) at its top left, at about 89 texels a unit.
  catalogue.addMesh("meshCanvasLabel", MeshFolder + "canvasLabel.strip",
                    [] { return facingPlane(-2.0f, -0.25f, 2.0f, 0.25f, 0.0f, 0, 0, 1, 1, 8, 1); });
  catalogue.addMesh("meshCanvasDetails", MeshFolder + "canvasDetails.strip",
                    [] { return facingPlane(-2.0f, -1.5f, 2.0f, 1.5f, 0.0f, 0, 0, 1, 1, 4, 3); });
  catalogue.addMesh("meshCanvasHowto", MeshFolder + "canvasHowto.strip", [] {
    return facingPlane(-3.36f, -2.52f, 3.36f, 2.52f, 0.0f, 0, 0, 1, 1, 8, 6);
  });
  // The options board's line that says the game plays without sound: 224 x 48 texels.
  catalogue.addMesh("meshCanvasNotice", MeshFolder + "canvasNotice.strip", [] {
    return facingPlane(-1.26f, -0.27f, 1.26f, 0.27f, 0.0f, 0, 0, 1, 1, 5, 1);
  });
  // The level's plate over the board: its name and goal as it opens, "solved" at the win. A
  // polished brass plate, 4.4 x 2, its face toward the player at z -0.06; its canvas, 4 x 1.8
  // for 352 x 160 texels, stands just in front of it.
  catalogue.addMesh("meshUIPlate", MeshFolder + "levelPlate.strip", levelPlate);
  catalogue.addMesh("meshCanvasPlate", MeshFolder + "canvasPlate.strip", [] {
    return facingPlane(-2.0f, -0.909f, 2.0f, 0.909f, 0.0f, 0, 0, 1, 1, 8, 4);
  });
  catalogue.addMesh("meshCounter", MeshFolder + "counterWheel.strip", digitWheel);
  catalogue.addMesh("meshClockHand", MeshFolder + "clockHand.strip", clockHand);
  catalogue.addMesh("meshAwardSmall", MeshFolder + "medalSmall.strip", [] { return medal(0.22f); });
  catalogue.addMesh("meshAwardLarge", MeshFolder + "medalLarge.strip", [] { return medal(0.4f); });
  catalogue.addMesh("meshStar", MeshFolder + "star.strip", star);
  catalogue.addMesh("meshIris", MeshFolder + "irisBlade.strip", [] { return irisBlade(0); });
  catalogue.addMesh("meshIrisShut", MeshFolder + "irisBladeShut.strip",
                    [] { return irisBlade(IrisShutFirstStep); });
  catalogue.addMesh("meshUITuneIndicator", "data/meshes/hud/tuneIndicator.strip", tuneBead);
  catalogue.addMesh("meshUITuneBase", "data/meshes/hud/tuneBase.strip", tuneBase);

  const std::string folder = "data/textures/ui/";
  catalogue.addDds(
      "txCounterDigits", folder + "counterDigits.dds",
      [] { return paintCounterDigits(256, 512, false); }, DxtFormat::Dxt1, DdsLevels::FirstOnly);
  catalogue.addDds(
      "txCounterDigitsDark", folder + "counterDigitsDark.dds",
      [] { return paintCounterDigits(256, 512, true); }, DxtFormat::Dxt1, DdsLevels::FirstOnly);
  catalogue.addDds(
      "txAwardWheelTime", folder + "awardWheelTime.dds", [] { return paintAwardWheel(256, false); },
      DxtFormat::Dxt1);
  catalogue.addDds(
      "txAwardWheelMoves", folder + "awardWheelMoves.dds",
      [] { return paintAwardWheel(256, true); }, DxtFormat::Dxt1);
  catalogue.addDds(
      "txClockTime", folder + "clockTime.dds", [] { return paintClockFace(512, false); },
      DxtFormat::Dxt1);
  catalogue.addDds(
      "txClockMoves", folder + "clockMoves.dds", [] { return paintClockFace(512, true); },
      DxtFormat::Dxt1);
  const char* kinds[] = {"Done", "Time", "Moves"};
  const char* metals[] = {"Bronze", "Silver", "Gold"};
  for (int kind = 0; kind < 3; ++kind) {
    for (int metal = 0; metal < 3; ++metal) {
      if (kind == 0 && metal != 2) {
        continue;  // the completion medal is gold only
      }
      const std::string name = std::string(kinds[kind]) + metals[metal];
      catalogue.addDds(
          "txAward" + name, folder + "award" + name + ".dds",
          [kind, metal] { return paintMedal(256, kind, metal); }, DxtFormat::Dxt1);
    }
  }
  catalogue.addDds(
      "txSilver", "data/textures/metal/silver.dds", [] { return paintSilver(256); },
      DxtFormat::Dxt1);
}
