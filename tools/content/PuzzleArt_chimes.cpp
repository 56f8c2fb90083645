// Puzzle art: chimes (hanging tubes) and the hammers that strike them.
#include <cmath>
#include <string>

#include "AtlasRegions.h"
#include "Catalogue.h"
#include "MeshShapes.h"

namespace {

void fit(MeshBuilder& mesh, const atlas::Region& region) {
  fitTextureRegion(mesh, region.u0, region.v0, region.u1, region.v1);
}

// Tube lengths for the eight notes of a major scale: a tube's note rises as the square of its
// shortness, so each length is the longest over the square root of the note's ratio.
constexpr float LongestTube = 0.56f;
constexpr std::array<float, 8> ScaleRatios = {1.0f,        9.0f / 8.0f, 5.0f / 4.0f,  4.0f / 3.0f,
                                              3.0f / 2.0f, 5.0f / 3.0f, 15.0f / 8.0f, 2.0f};

// A chime: a brass tube, open at both ends, hanging on a cord from a small bar. Its top rim is
// at y = 0 (where a hammer's head strikes it) and it hangs down its length; the bar is above.
MeshBuilder chime(float length) {
  const float outer = 0.04f;
  const float inner = 0.032f;
  MeshBuilder mesh = lathe(makeProfile({{outer, -length},
                                        {outer, -0.004f},
                                        {outer - 0.004f, 0.0f},
                                        {inner + 0.002f, 0.0f},
                                        {inner, -0.004f},
                                        {inner, -length + 0.004f},
                                        {inner + 0.002f, -length},
                                        {outer - 0.004f, -length},
                                        {outer, -length + 0.004f}},
                                       0.6f),
                           16, 1.0f, 1.2f);
  // The cord runs from a pin through the tube's top to the bar above.
  const MeshBuilder pin = cylinder(0.006f, -0.05f, 0.05f, 6, {});
  mesh.append(pin, product(translation(0.0f, -0.02f, 0.0f), rotationX(0.5f * Pi)));
  for (float side : {-1.0f, 1.0f}) {
    MeshBuilder cord = cylinder(0.004f, 0.0f, 0.2f, 5, {});
    mesh.append(cord, product(translation(0.0f, -0.02f, 0.02f * side), rotationX(0.1f * side)));
  }
  MeshBuilder bar = roundedBox({0.16f, 0.03f, 0.05f}, {0.01f, 1}, 2.0f);
  mesh.append(bar, translation(0.0f, 0.19f, 0.0f));
  return mesh;
}

// A helve hammer lying in the xz plane, swung about y through the origin (its pivot): a walnut
// arm with an iron head at one end and a brass roller at the other, where a gear's peg pushes
// it. With tailSide -1 the tail reaches left over a gear on the left: a forward-turning gear's
// peg presses it down on the gear's right side, the head rises and falls back onto a chime
// below it. tailSide +1 is the mirror image, for a backward-turning gear on the right.
MeshBuilder hammer(float tailSide) {
  MeshBuilder mesh;
  const float tail = 0.68f;
  const float head = 0.44f;
  // The arm runs along x; in the game's frame z turns up and y toward the viewer.
  MeshBuilder arm = roundedBox({tail + head, 0.034f, 0.05f}, {0.012f, 2}, 1.0f);
  arm.transform(translation(0.5f * (head - tail) * -tailSide, 0.0f, 0.0f));
  fit(arm, atlas::Walnut);
  mesh.append(arm);

  MeshBuilder headPiece = cylinder(0.055f, -0.085f, 0.085f, 16, {0.018f, 2});
  // The head's length runs up and down the board (z here), so its round side meets the chime.
  headPiece.transform(product(translation(-tailSide * head, 0.0f, 0.0f), rotationX(0.5f * Pi)));
  fit(headPiece, atlas::Iron);
  mesh.append(headPiece);

  MeshBuilder roller = cylinder(0.03f, -0.05f, 0.05f, 12, {0.008f, 1});
  roller.transform(translation(tailSide * (tail - 0.03f), 0.0f, 0.0f));
  MeshBuilder pivot = cylinder(0.05f, -0.13f, 0.04f, 16, {0.01f, 1});
  roller.append(pivot);
  fit(roller, atlas::Brass);
  mesh.append(roller);
  return mesh;
}

}  // namespace

void addChimeArt(Catalogue& catalogue) {
  const std::string folder = "data/meshes/chimes/";
  for (std::size_t note = 0; note < ScaleRatios.size(); ++note) {
    const float length = LongestTube / std::sqrt(ScaleRatios[note]);
    const std::string number = std::to_string(note + 1);
    catalogue.addMesh("meshChime" + number, folder + "chime" + number + ".strip",
                      [length] { return chime(length); });
  }
  catalogue.addMesh("meshHammerGearLeft", folder + "hammerGearLeft.strip",
                    [] { return hammer(-1.0f); });
  catalogue.addMesh("meshHammerGearRight", folder + "hammerGearRight.strip",
                    [] { return hammer(1.0f); });
}
