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
// shortness, so each length is the longest over the square root of the note's ratio. The
// longest hangs inside a tile from a little above its middle.
constexpr float LongestTube = 0.5f;
constexpr std::array<float, 8> ScaleRatios = {1.0f,        9.0f / 8.0f, 5.0f / 4.0f,  4.0f / 3.0f,
                                              3.0f / 2.0f, 5.0f / 3.0f, 15.0f / 8.0f, 2.0f};

// A chime: a brass tube hanging upright from a gallows stand, struck on the cap at its top as
// tubular bells are, so a hammer's head falls onto the cap. The origin is the middle of the cap's
// top. The stand's posts and rail stand behind the tube, out of the way of a hammer's head
// (which reaches 0.1 either side of the chime's face) and in front of a block 0.13 behind the
// chime, the rail a little above the cap with the cord down to it; a plank under the tube
// carries the posts.
MeshBuilder chime(float length) {
  const float outer = 0.058f;
  const float inner = 0.047f;
  const float capHeight = 0.026f;
  const float top = -capHeight;
  const float bottom = -length;
  MeshBuilder mesh = lathe(makeProfile({{inner, top - 0.01f},
                                        {inner, bottom + 0.004f},
                                        {inner + 0.002f, bottom},
                                        {outer - 0.002f, bottom},
                                        {outer, bottom + 0.004f},
                                        {outer, top}},
                                       0.6f),
                           16, 1.0f, 1.2f);
  // The cap: a collar a little wider than the tube, domed where the hammer strikes.
  mesh.append(lathe(makeProfile({{0.0f, top - 0.01f},
                                 {outer + 0.007f, top - 0.01f},
                                 {outer + 0.007f, -0.009f},
                                 {outer - 0.004f, -0.002f},
                                 {0.0f, 0.0f}},
                                0.6f),
                    16, 1.0f, 1.2f));
  const float railY = 0.055f;
  const float railZ = 0.113f;
  const float post = 0.125f;
  const float plankY = bottom - 0.035f;
  MeshBuilder stand;
  for (float side : {-1.0f, 1.0f}) {
    stand.append(cylinder(0.014f, plankY, railY + 0.03f, 8, {0.005f, 1}),
                 translation(side * post, 0.0f, railZ));
  }
  stand.append(cylinder(0.01f, -post, post, 8, {0.004f, 1}),
               product(translation(0.0f, railY, railZ), rotationZ(0.5f * Pi)));
  stand.append(roundedBox({2.0f * post + 0.07f, 0.03f, 0.165f}, {0.008f, 1}, 1.0f),
               translation(0.0f, plankY - 0.015f, 0.0425f));
  // The cord from the rail forward and down to the cap.
  const float cordLength = std::hypot(railZ, railY - top);
  const float cordTilt = std::atan2(railZ, railY - top);
  stand.append(cylinder(0.005f, 0.0f, cordLength, 5, {}),
               product(translation(0.0f, top, 0.0f), rotationX(cordTilt)));
  mesh.append(stand);
  return mesh;
}

// A helve hammer lying in the xz plane, swung about y through the origin (its pivot): a walnut
// arm with a brass head at one end and an iron roller at the other, where a gear's peg pushes
// it. With tailSide -1 the tail reaches left over a gear on the left: a forward-turning gear's
// peg presses it down on the gear's right side, the head rises and falls back onto a chime
// below it (a chime's top 0.1 below the pivot, 0.32 out on the head's side). tailSide +1 is
// the mirror image, for a backward-turning gear on the right.
MeshBuilder hammer(float tailSide) {
  MeshBuilder mesh;
  const float tail = 0.68f;
  const float head = 0.32f;
  // The arm runs along x; in the game's frame z turns up and y toward the viewer.
  MeshBuilder arm = roundedBox({tail + head, 0.045f, 0.085f}, {0.016f, 2}, 1.0f);
  arm.transform(translation(0.5f * (head - tail) * -tailSide, 0.0f, 0.0f));
  fit(arm, atlas::Walnut);
  mesh.append(arm);

  MeshBuilder headPiece = cylinder(0.07f, -0.1f, 0.1f, 16, {0.02f, 2});
  // The head's length runs up and down the board (z here), so its round side meets the chime.
  headPiece.transform(product(translation(-tailSide * head, 0.0f, 0.0f), rotationX(0.5f * Pi)));
  fit(headPiece, atlas::Brass);
  mesh.append(headPiece);

  MeshBuilder roller = cylinder(0.04f, -0.05f, 0.05f, 12, {0.01f, 1});
  roller.transform(translation(tailSide * (tail - 0.03f), 0.0f, 0.0f));
  MeshBuilder pivot = cylinder(0.065f, -0.13f, 0.045f, 16, {0.012f, 1});
  roller.append(pivot);
  fit(roller, atlas::Iron);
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
