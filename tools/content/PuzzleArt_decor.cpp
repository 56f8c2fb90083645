// Puzzle art: plain geometry for building scenes around a board: struts, posts, wall panels,
// plates, a boiler for steam sources. All take their colours from the machine picture
// (matMachine), except where a wood of its own is named.
#include <cmath>
#include <string>

#include "AtlasRegions.h"
#include "Catalogue.h"
#include "MeshShapes.h"

namespace {

void fit(MeshBuilder& mesh, const atlas::Region& region) {
  fitTextureRegion(mesh, region.u0, region.v0, region.u1, region.v1);
}

// A brass strut one unit long along x with turned knobs at its ends.
MeshBuilder strut() {
  MeshBuilder rod = cylinder(0.03f, -0.47f, 0.47f, 12, {0.01f, 1});
  for (float end : {-0.47f, 0.47f}) {
    rod.append(sphere(0.05f, 12, 8), translation(0.0f, end, 0.0f));
  }
  rod.transform(rotationZ(-0.5f * Pi));
  fit(rod, atlas::Brass);
  return rod;
}

// An iron post one unit tall along y, with a base and a cap.
MeshBuilder post() {
  MeshBuilder column = lathe(makeProfile({{0.0f, -0.5f},
                                          {0.1f, -0.5f},
                                          {0.1f, -0.46f},
                                          {0.07f, -0.42f},
                                          {0.05f, -0.4f},
                                          {0.05f, 0.4f},
                                          {0.07f, 0.42f},
                                          {0.09f, 0.46f},
                                          {0.09f, 0.5f},
                                          {0.0f, 0.5f}},
                                         0.6f),
                             14);
  fit(column, atlas::Iron);
  return column;
}

// A walnut wall panel one unit square with a raised field, facing the viewer.
MeshBuilder wallPanel() {
  Extrusion frame;
  frame.frontZ = -0.04f;
  frame.backZ = 0.0f;
  frame.frontBevel = {0.01f, 1};
  frame.backCap = false;
  MeshBuilder panel = extrudeOutline(roundedRectangle(1.0f, 1.0f, 0.01f, 1), frame);
  Extrusion field;
  field.frontZ = -0.07f;
  field.backZ = -0.04f;
  field.frontBevel = {0.025f, 2};
  field.backCap = false;
  panel.append(extrudeOutline(roundedRectangle(0.72f, 0.72f, 0.03f, 2), field));
  fit(panel, atlas::Walnut);
  return panel;
}

// An iron plate with a row of rivets, 0.9 by 0.3, facing the viewer.
MeshBuilder rivetPlate() {
  Extrusion plate;
  plate.frontZ = -0.02f;
  plate.backZ = 0.0f;
  plate.frontBevel = {0.006f, 1};
  plate.backCap = false;
  MeshBuilder mesh = extrudeOutline(roundedRectangle(0.9f, 0.3f, 0.03f, 2), plate);
  for (int rivet = 0; rivet < 6; ++rivet) {
    const float x = -0.375f + 0.15f * static_cast<float>(rivet);
    for (float y : {-0.09f, 0.09f}) {
      MeshBuilder head = sphere(0.018f, 8, 5);
      mesh.append(head, translation(x, y, -0.02f));
    }
  }
  fit(mesh, atlas::Iron);
  return mesh;
}

// A brass name plate 1.7 by 0.34 with a bevelled edge, wide enough for a level's name in
// letters a player can read under the board.
MeshBuilder nameplate() {
  Extrusion plate;
  plate.frontZ = -0.025f;
  plate.backZ = 0.0f;
  plate.frontBevel = {0.012f, 2};
  plate.backCap = false;
  MeshBuilder mesh = extrudeOutline(roundedRectangle(1.7f, 0.34f, 0.06f, 3), plate);
  fit(mesh, atlas::Brass);
  return mesh;
}

// A riveted copper boiler lying along x, for a steam source's tile: a drum with domed ends,
// iron bands and a safety valve on top.
MeshBuilder boiler() {
  std::vector<std::array<float, 2>> points = {{0.0f, -0.42f}};
  // Domed ends: quarter ellipses from the axis out to the drum and back in.
  for (int step = 1; step <= 6; ++step) {
    const float angle = 0.5f * Pi * static_cast<float>(step) / 6.0f;
    points.push_back({0.2f * std::sin(angle), -0.42f + 0.08f * (1.0f - std::cos(angle))});
  }
  for (int step = 6; step >= 0; --step) {
    const float angle = 0.5f * Pi * static_cast<float>(step) / 6.0f;
    points.push_back({0.2f * std::sin(angle), 0.42f - 0.08f * (1.0f - std::cos(angle))});
  }
  MeshBuilder drum = lathe(makeProfile(points, 0.7f), 20);
  drum.transform(rotationZ(-0.5f * Pi));
  fit(drum, atlas::Copper);
  MeshBuilder bands;
  for (float x : {-0.25f, 0.0f, 0.25f}) {
    MeshBuilder band = cylinder(0.208f, -0.015f, 0.015f, 20, {0.004f, 1});
    bands.append(band, product(translation(x, 0.0f, 0.0f), rotationZ(-0.5f * Pi)));
  }
  MeshBuilder valve = cylinder(0.03f, 0.18f, 0.3f, 10, {0.008f, 1});
  valve.append(cylinder(0.05f, 0.3f, 0.33f, 10, {0.008f, 1}));
  bands.append(valve);
  fit(bands, atlas::Iron);
  drum.append(bands);
  return drum;
}

}  // namespace

void addDecorArt(Catalogue& catalogue) {
  const std::string folder = "data/meshes/decor/";
  catalogue.addMesh("meshStrut", folder + "strut.strip", strut);
  catalogue.addMesh("meshPost", folder + "post.strip", post);
  catalogue.addMesh("meshWallPanel", folder + "wallPanel.strip", wallPanel);
  catalogue.addMesh("meshRivetPlate", folder + "rivetPlate.strip", rivetPlate);
  catalogue.addMesh("meshNameplate", folder + "nameplate.strip", nameplate);
  catalogue.addMesh("meshBoiler", folder + "boiler.strip", boiler);
}
