// Puzzle art: scrolling signs. The game draws a sign's face twice, once with its own paper
// rolling and once with the text on it, over texture coordinates 0 to 1 across the face:
// u = 0 at the left and v = 0 at the top as seen. The face's window shows 300 x 300 texels of
// text, so faces are square. Their frames are separate scenery, so that the text lies on the
// paper only.
#include <string>

#include "AtlasRegions.h"
#include "Catalogue.h"
#include "MeshShapes.h"

namespace {

// A flat square face of the size centred on the origin, facing the viewer, in a grid of cells
// (so that lighting falls across it evenly).
MeshBuilder signFace(float size, int cells) {
  MeshBuilder mesh;
  const Vector3 normal{0.0f, 0.0f, -1.0f};
  std::vector<std::vector<uint32_t>> rows;
  for (int row = 0; row <= cells; ++row) {
    std::vector<uint32_t> vertices;
    for (int column = 0; column <= cells; ++column) {
      const float u = static_cast<float>(column) / static_cast<float>(cells);
      const float v = static_cast<float>(row) / static_cast<float>(cells);
      vertices.push_back(
          mesh.addVertex({(u - 0.5f) * size, (0.5f - v) * size, 0.0f}, normal, u, v));
    }
    rows.push_back(std::move(vertices));
  }
  for (int row = 0; row < cells; ++row) {
    for (int column = 0; column < cells; ++column) {
      const auto r = static_cast<std::size_t>(row);
      const auto c = static_cast<std::size_t>(column);
      mesh.addQuadFacingNormals(rows[r][c], rows[r][c + 1], rows[r + 1][c + 1], rows[r + 1][c]);
    }
  }
  return mesh;
}

// The frame of a sign: walnut sides and brass rollers above and below the face, the paper
// seeming to wind from one roller to the other.
MeshBuilder signFrame(float size) {
  MeshBuilder mesh;
  const float half = 0.5f * size;
  const float border = 0.06f + 0.03f * size;
  for (float side : {-1.0f, 1.0f}) {
    MeshBuilder post = roundedBox({border, size + 2.0f * border, 0.08f}, {0.015f, 2}, 1.0f);
    post.transform(translation(side * (half + 0.5f * border), 0.0f, 0.02f));
    fitTextureRegion(post, atlas::Walnut.u0, atlas::Walnut.v0, atlas::Walnut.u1, atlas::Walnut.v1);
    mesh.append(post);
  }
  const float rollerRadius = 0.5f * border;
  for (float side : {-1.0f, 1.0f}) {
    MeshBuilder roller = cylinder(rollerRadius, -half - 0.5f * border, half + 0.5f * border, 20,
                                  {0.4f * rollerRadius, 2});
    roller.transform(
        product(translation(0.0f, side * (half + rollerRadius), 0.0f), rotationZ(0.5f * Pi)));
    fitTextureRegion(roller, atlas::Brass.u0, atlas::Brass.v0, atlas::Brass.u1, atlas::Brass.v1);
    mesh.append(roller);
  }
  // A backing board behind the paper.
  MeshBuilder back = roundedBox({size, size, 0.02f}, {0.005f, 1}, 1.0f);
  back.transform(translation(0.0f, 0.0f, 0.03f));
  fitTextureRegion(back, atlas::Walnut.u0, atlas::Walnut.v0, atlas::Walnut.u1, atlas::Walnut.v1);
  mesh.append(back);
  return mesh;
}

}  // namespace

void addSignArt(Catalogue& catalogue) {
  const std::string folder = "data/meshes/signs/";
  catalogue.addMesh("meshSign", folder + "sign.strip", [] { return signFace(0.8f, 4); });
  catalogue.addMesh("meshSignLarge", folder + "signLarge.strip", [] { return signFace(2.8f, 8); });
  catalogue.addMesh("meshSignFrame", folder + "signFrame.strip", [] { return signFrame(0.8f); });
  catalogue.addMesh("meshSignFrameLarge", folder + "signFrameLarge.strip",
                    [] { return signFrame(2.8f); });
}
