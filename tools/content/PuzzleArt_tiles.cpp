// Puzzle art: the tile blocks, the fixed tiles, the board's spaces, fillers, backs and frames,
// and the frame of a goal's mark.
#include <cmath>
#include <string>

#include "Catalogue.h"
#include "Layout.h"
#include "MeshShapes.h"

namespace {

// A walnut-sized block: the front edges well rounded, the back ones just eased. The grain of
// each variant shows a different part of the wood, turned a quarter for the last two, so a
// board of tiles does not look stamped from one piece.
MeshBuilder tileBlock(float uOffset, float vOffset, bool grainUpright) {
  Extrusion extrusion;
  extrusion.frontZ = 0.0f;
  extrusion.backZ = layout::TileBackZ;
  extrusion.frontBevel = {layout::TileBevel, 3};
  extrusion.backBevel = {0.015f, 1};
  extrusion.uvScale = 0.45f;
  extrusion.uOffset = uOffset;
  extrusion.vOffset = vOffset;
  MeshBuilder block = extrudeOutline(
      roundedRectangle(layout::TileSize, layout::TileSize, layout::TileBevel, 3), extrusion);
  if (grainUpright) {
    block.editVertices([](MeshVertex& vertex) { std::swap(vertex.u, vertex.v); });
  }
  return block;
}

// A bolt head on the front of a fixed tile: a low dome facing the viewer.
MeshBuilder boltHead(float x, float y) {
  MeshBuilder dome = lathe(makeProfile({{0.0f, 0.0f},
                                        {0.04f, 0.0f},
                                        {0.04f, 0.008f},
                                        {0.03f, 0.024f},
                                        {0.015f, 0.031f},
                                        {0.0f, 0.033f}},
                                       0.7f),
                           12);
  MeshBuilder placed;
  placed.append(dome, product(translation(x, y, 0.0f), rotationX(-0.5f * Pi)));
  return placed;
}

// A fixed tile: an ebonised block banded with iron and plated with brass (painted on its
// face), held by four brass bolts.
// Its face maps the whole picture, so the band frames it.
MeshBuilder fixedTile() {
  Extrusion extrusion;
  extrusion.frontZ = 0.0f;
  extrusion.backZ = layout::TileBackZ;
  extrusion.frontBevel = {0.025f, 2};
  extrusion.backBevel = {0.015f, 1};
  extrusion.uvScale = 1.0f / layout::TileSize;
  MeshBuilder block =
      extrudeOutline(roundedRectangle(layout::TileSize, layout::TileSize, 0.025f, 2), extrusion);
  const float corner = 0.5f * layout::TileSize - 0.075f;
  for (float x : {-corner, corner}) {
    for (float y : {-corner, corner}) {
      MeshBuilder bolt = boltHead(x, y);
      // The bolts take the brass of the band's middle rivet.
      pinTexture(bolt, 0.5f, 0.055f);
      block.append(bolt);
    }
  }
  return block;
}

// A board space: a shallow plate behind a tile, its picture one square of the inlaid board.
MeshBuilder boardSpace() {
  Extrusion extrusion;
  extrusion.frontZ = layout::BoardFrontZ;
  extrusion.backZ = layout::BoardFrontZ + layout::BoardThickness;
  extrusion.frontBevel = {0.01f, 1};
  extrusion.backCap = false;
  extrusion.uvScale = 1.0f / 0.98f;
  return extrudeOutline(roundedRectangle(0.98f, 0.98f, 0.01f, 1), extrusion);
}

// A square of the board that is no space: the frame's wood raised from the board's floor to
// well in front of it, one whole unit wide so that neighbouring squares and the frame close up
// without a gap or a line where a space's edge would be. A turned rosette in its middle, as a
// joiner sets in a frame's corner blocks, says it belongs to the frame and is no block.
MeshBuilder boardFiller() {
  Extrusion extrusion;
  extrusion.frontZ = layout::FillerFrontZ;
  extrusion.backZ = layout::BoardFrontZ;
  extrusion.frontBevel = {0.006f, 1};
  extrusion.backCap = false;
  extrusion.uvScale = 0.5f;
  MeshBuilder filler = extrudeOutline(roundedRectangle(1.0f, 1.0f, 0.006f, 1), extrusion);
  const MeshBuilder rosette = lathe(makeProfile({{0.3f, 0.0f},
                                                 {0.27f, 0.012f},
                                                 {0.23f, 0.03f},
                                                 {0.2f, 0.018f},
                                                 {0.15f, 0.044f},
                                                 {0.11f, 0.058f},
                                                 {0.09f, 0.05f},
                                                 {0.05f, 0.066f},
                                                 {0.0f, 0.07f}},
                                                0.5f),
                                    24, 1.0f, 0.5f);
  filler.append(rosette,
                product(translation(0.0f, 0.0f, layout::FillerFrontZ), rotationX(-0.5f * Pi)));
  return filler;
}

// The brass frame round a goal's mark, one unit across outside, 0.8 inside and 0.04 deep with
// its front at z = 0: the puzzle scales it to the mark it surrounds.
MeshBuilder goalFrame() {
  const float bar = 0.1f;
  const float depth = 0.04f;
  MeshBuilder frame;
  for (float side : {-1.0f, 1.0f}) {
    const float middle = side * (0.5f - 0.5f * bar);
    frame.append(roundedBox({1.0f, bar, depth}, {0.01f, 1}),
                 translation(0.0f, middle, 0.5f * depth));
    frame.append(roundedBox({bar, 1.0f - 2.0f * bar, depth}, {0.01f, 1}),
                 translation(middle, 0.0f, 0.5f * depth));
  }
  return frame;
}

// The board behind width x height spaces centred on the origin: one picture square per space,
// lined up with the spaces.
MeshBuilder boardBack(int width, int height) {
  Extrusion extrusion;
  extrusion.frontZ = layout::BoardFrontZ;
  extrusion.backZ = layout::BoardFrontZ + layout::BoardThickness;
  extrusion.frontBevel = {0.015f, 1};
  extrusion.backCap = false;
  extrusion.uvScale = 1.0f;
  extrusion.uOffset = 0.5f * static_cast<float>(width);
  extrusion.vOffset = 0.5f * static_cast<float>(height);
  return extrudeOutline(roundedRectangle(static_cast<float>(width) + 0.2f,
                                         static_cast<float>(height) + 0.2f, 0.02f, 1),
                        extrusion);
}

// A moulded walnut frame around width x height spaces: it stands from behind the board to just
// in front of the tiles' faces, with a rounded crown and a small lip toward the tiles.
MeshBuilder boardFrame(int width, int height) {
  // The moulding's section: x outward from the inner edge, y toward the viewer (-z) from the
  // board's front.
  const Outline section = makeOutline({{0.0f, -0.08f},
                                       {0.3f, -0.08f},
                                       {0.3f, 0.3f},
                                       {0.27f, 0.37f},
                                       {0.2f, 0.41f},
                                       {0.12f, 0.415f},
                                       {0.06f, 0.39f},
                                       {0.035f, 0.34f},
                                       {0.02f, 0.33f},
                                       {0.0f, 0.31f}},
                                      0.7f);
  const float halfWidth = 0.5f * static_cast<float>(width) + 0.06f;
  const float halfHeight = 0.5f * static_cast<float>(height) + 0.06f;
  const std::array<Vector3, 4> corners = {Vector3{halfWidth, -halfHeight, layout::BoardFrontZ},
                                          Vector3{halfWidth, halfHeight, layout::BoardFrontZ},
                                          Vector3{-halfWidth, halfHeight, layout::BoardFrontZ},
                                          Vector3{-halfWidth, -halfHeight, layout::BoardFrontZ}};
  // Outward normals of the edges leaving each corner: right, top, left, bottom.
  const std::array<Vector3, 4> outward = {Vector3{1.0f, 0.0f, 0.0f}, Vector3{0.0f, 1.0f, 0.0f},
                                          Vector3{-1.0f, 0.0f, 0.0f}, Vector3{0.0f, -1.0f, 0.0f}};
  const Vector3 towardViewer{0.0f, 0.0f, -1.0f};
  std::vector<PathFrame> frames;
  for (std::size_t corner = 0; corner < 4; ++corner) {
    const Vector3& before = outward[(corner + 3) % 4];
    const Vector3& after = outward[corner];
    const Vector3 mitre = before + after;
    frames.push_back({corners[corner], mitre, towardViewer, before});
    frames.push_back({corners[corner], mitre, towardViewer, after});
  }
  return sweep(section, frames, true, 1.0f, 0.5f);
}

std::string sizeName(int width, int height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

}  // namespace

void addTileArt(Catalogue& catalogue) {
  const std::string folder = "data/meshes/tiles/";
  catalogue.addMesh("meshTileA", folder + "tileA.strip",
                    [] { return tileBlock(0.08f, 0.12f, false); });
  catalogue.addMesh("meshTileB", folder + "tileB.strip",
                    [] { return tileBlock(0.53f, 0.36f, false); });
  catalogue.addMesh("meshTileC", folder + "tileC.strip",
                    [] { return tileBlock(0.27f, 0.61f, true); });
  catalogue.addMesh("meshTileD", folder + "tileD.strip",
                    [] { return tileBlock(0.71f, 0.83f, true); });
  catalogue.addMesh("meshTileFixed", folder + "tileFixed.strip", fixedTile);
}

void addBoardArt(Catalogue& catalogue) {
  const std::string folder = "data/meshes/board/";
  catalogue.addMesh("meshBoardSpace", folder + "space.strip", boardSpace);
  catalogue.addMesh("meshBoardFiller", folder + "filler.strip", boardFiller);
  catalogue.addMesh("meshGoalFrame", folder + "goalFrame.strip", goalFrame);
  for (int width = 1; width <= 6; ++width) {
    for (int height = 1; height <= 6; ++height) {
      const std::string size = sizeName(width, height);
      catalogue.addMesh("meshBoardBack" + size, folder + "back" + size + ".strip",
                        [width, height] { return boardBack(width, height); });
      catalogue.addMesh("meshBoardFrame" + size, folder + "frame" + size + ".strip",
                        [width, height] { return boardFrame(width, height); });
    }
  }
}
