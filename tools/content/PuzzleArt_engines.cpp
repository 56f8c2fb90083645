// Puzzle art: the engines that drive gear trains. An engine tile carries its gear (a gear mesh
// of the engine's TYPE, radius 0.5) and, as scenery on the same tile, one of these: the
// mounting plate behind the gear and the works in front of its hub, which stay still while the
// gear turns. All take their colours from the machine picture (matMachine).
#include <string>

#include "AtlasRegions.h"
#include "Catalogue.h"
#include "MeshShapes.h"

namespace {

void fit(MeshBuilder& mesh, const atlas::Region& region) {
  fitTextureRegion(mesh, region.u0, region.v0, region.u1, region.v1);
}

// The iron plate the works are mounted on, on the tile's face behind the gear, with a bolt in
// each corner.
MeshBuilder mountingPlate() {
  Extrusion extrusion;
  extrusion.frontZ = -0.018f;
  extrusion.backZ = 0.0f;
  extrusion.frontBevel = {0.006f, 1};
  extrusion.backCap = false;
  MeshBuilder plate = extrudeOutline(roundedRectangle(0.88f, 0.88f, 0.08f, 3), extrusion);
  for (float x : {-0.36f, 0.36f}) {
    for (float y : {-0.36f, 0.36f}) {
      MeshBuilder bolt = cylinder(0.03f, 0.0f, 0.02f, 8, {0.008f, 1});
      plate.append(bolt, product(translation(x, y, -0.018f), rotationX(-0.5f * Pi)));
    }
  }
  fit(plate, atlas::Iron);
  return plate;
}

// A part turned about the viewing axis: the lathe's y axis points at the viewer, its origin at
// depth z.
MeshBuilder facingViewer(const MeshBuilder& part, float x, float y, float z) {
  MeshBuilder placed;
  placed.append(part, product(translation(x, y, z), rotationX(-0.5f * Pi)));
  return placed;
}

// A clockwork motor: a brass spring barrel over the hub and a winding key on it.
MeshBuilder clockworkMotor() {
  MeshBuilder mesh = mountingPlate();
  MeshBuilder barrel = facingViewer(lathe(makeProfile({{0.0f, 0.0f},
                                                       {0.15f, 0.0f},
                                                       {0.15f, 0.05f},
                                                       {0.14f, 0.065f},
                                                       {0.11f, 0.07f},
                                                       {0.1f, 0.08f},
                                                       {0.04f, 0.085f},
                                                       {0.0f, 0.085f}},
                                                      0.6f),
                                          24),
                                    0.0f, 0.0f, -0.13f);
  fit(barrel, atlas::Brass);
  mesh.append(barrel);
  // The winding key: a stem from the barrel and two rounded wings.
  MeshBuilder key = cylinder(0.018f, 0.0f, 0.06f, 8, {});
  key.transform(rotationX(-0.5f * Pi));
  Extrusion wings;
  wings.frontZ = -0.075f;
  wings.backZ = -0.055f;
  wings.frontBevel = {0.006f, 1};
  key.append(extrudeOutline(roundedRectangle(0.22f, 0.07f, 0.034f, 4), wings));
  key.transform(translation(0.0f, 0.0f, -0.215f));
  fit(key, atlas::Brass);
  mesh.append(key);
  return mesh;
}

// A steam engine: a copper steam dome over the hub, an iron cylinder across the top left with
// brass ends, the rod from it toward the hub, and a short stack at the top right.
MeshBuilder steamEngine() {
  MeshBuilder mesh = mountingPlate();
  MeshBuilder dome = facingViewer(lathe(makeProfile({{0.0f, 0.0f},
                                                     {0.13f, 0.0f},
                                                     {0.13f, 0.02f},
                                                     {0.12f, 0.06f},
                                                     {0.09f, 0.095f},
                                                     {0.05f, 0.11f},
                                                     {0.0f, 0.114f}},
                                                    0.5f),
                                        24),
                                  0.0f, 0.0f, -0.13f);
  fit(dome, atlas::Copper);
  mesh.append(dome);

  MeshBuilder body = cylinder(0.065f, -0.14f, 0.14f, 16, {0.015f, 2});
  body.transform(product(translation(-0.25f, 0.33f, -0.15f), rotationZ(0.5f * Pi)));
  fit(body, atlas::Iron);
  mesh.append(body);
  MeshBuilder ends;
  for (float end : {-0.15f, 0.15f}) {
    MeshBuilder ring = cylinder(0.075f, -0.015f, 0.015f, 16, {0.005f, 1});
    ends.append(ring, product(translation(-0.25f + end, 0.33f, -0.15f), rotationZ(0.5f * Pi)));
  }
  MeshBuilder rod = roundedBox({0.32f, 0.025f, 0.025f}, {0.008f, 1});
  rod.transform(product(translation(-0.05f, 0.2f, -0.2f), rotationZ(-0.58f)));
  ends.append(rod);
  fit(ends, atlas::Brass);
  mesh.append(ends);

  MeshBuilder stack = lathe(makeProfile({{0.05f, 0.0f},
                                         {0.05f, 0.16f},
                                         {0.07f, 0.17f},
                                         {0.07f, 0.2f},
                                         {0.055f, 0.2f},
                                         {0.055f, 0.12f}},
                                        0.6f),
                            14);
  stack.transform(translation(0.3f, 0.25f, -0.09f));
  fit(stack, atlas::Copper);
  mesh.append(stack);
  return mesh;
}

}  // namespace

void addEngineArt(Catalogue& catalogue) {
  const std::string folder = "data/meshes/engines/";
  catalogue.addMesh("meshEngineMotor", folder + "clockworkMotor.strip", clockworkMotor);
  catalogue.addMesh("meshSteamEngine", folder + "steamEngine.strip", steamEngine);
}
