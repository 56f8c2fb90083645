// The view's GL side: loading the camera, drawing the tiles and the goals' marks, and the
// puzzle's GL resources.
#include <GL/glew.h>

#include "assets/AssetLibrary.h"
#include "mechanisms/Gadget.h"
#include "puzzle/Puzzle.h"

void Puzzle::computeCamera(const platform::Viewport& viewport, bool shaderEffects) {
  computeCameraMatrices(viewport);
  if (shaderEffects) {
    return;
  }
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(projection_.data());
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(view_.data());
}

namespace {

// A goal's mark on a space that holds another tile sits small on that tile's face; on a free
// space it lies larger on the board's floor. Board units, the depth from the tile's face.
constexpr float MarkOnTileSize = 0.4f;
constexpr float MarkOnTileDepth = -0.012f;
constexpr float MarkOnFloorSize = 0.62f;
constexpr float MarkOnFloorDepth = 0.315f;
// The wanted tile's wood is pressed to an inlay this thin, as a share of the block's depth.
constexpr float InlayFlattening = 0.03f;
// The frame stands a little proud of the inlay it surrounds, and its inside (0.8 of its size)
// just holds it.
constexpr float FrameProud = 0.008f;
constexpr float FrameAroundInlay = 1.2f;

// The first gadget of the tile that draws a mesh on no layer of its own: its block of wood.
Gadget* blockOf(const Tile& tile) {
  for (const std::unique_ptr<Gadget>& gadget : tile.gadgets()) {
    if (gadget && gadget->getType() == GadgetType::Geometry && gadget->layer() == -1 &&
        gadget->mesh() != nullptr && gadget->material() != nullptr) {
      return gadget.get();
    }
  }
  return nullptr;
}

}  // namespace

// The occluders only hide gadgets behind them; they are never drawn themselves.
void Puzzle::draw(const Matrix4& parent, const platform::Viewport& viewport, bool shaderEffects,
                  bool colourShapes) {
  const GadgetView gadgetView{view_, occluders_, shaderEffects, colourShapes};
  const Matrix4 leaning =
      product(parent, translation(play_.hoverLean.x, play_.hoverLean.y, play_.hoverLean.z));
  for (std::size_t index = 0; index < tiles_.size(); ++index) {
    const auto tile = static_cast<int32_t>(index);
    tiles_[index]->draw(true, inHoverGroup(tile) ? leaning : parent, isHighlighted(tile),
                        gadgetView);
  }
  if (!solved_ && !failed_) {
    drawGoalMarks(parent, gadgetView);
  }
  drawNameplate(parent, gadgetView);
  computeCamera(viewport, shaderEffects);
}

// Each mark is the wanted tile's own wood, inlaid in a brass frame, so that "the maple block to
// the top right" shows as a maple square there.
void Puzzle::drawGoalMarks(const Matrix4& parent, const GadgetView& view) {
  const std::vector<GoalMark> marks = goalMarks();
  if (marks.empty()) {
    return;
  }
  if (!goalFrameSought_ && gadgetServices_.assets != nullptr) {
    goalFrameSought_ = true;
    goalFrameMesh_ = gadgetServices_.assets->findMesh("meshGoalFrame");
    goalFrameMaterial_ = gadgetServices_.assets->findMaterial("matBrass");
  }
  // The marks are scaled meshes: their normals must be made unit again for the light.
  glEnable(GL_NORMALIZE);
  for (const GoalMark& mark : marks) {
    const BoardSpace& space = boardSpaces_[static_cast<std::size_t>(mark.space)];
    const Tile& wanted = *tiles_[static_cast<std::size_t>(mark.tile)];
    Gadget* block = blockOf(wanted);
    const bool covered = space.tile != nullptr;
    const float size = covered ? MarkOnTileSize : MarkOnFloorSize;
    const float depth = covered ? MarkOnTileDepth : MarkOnFloorDepth;
    const Matrix4 onSpace =
        product(parent, product(translation(space.position.x, space.position.y, space.position.z),
                                rotationMatrix(space.orientation)));
    if (block != nullptr) {
      const Matrix4 inlay = product(
          onSpace, product(translation(0.0f, 0.0f, depth), scaling(size, size, InlayFlattening)));
      block->draw(true, product(inlay, wanted.gadgetMatrix(*block)), false, view);
    }
    const float frameSize = size * FrameAroundInlay;
    drawGoalFrame(product(onSpace, product(translation(0.0f, 0.0f, depth - FrameProud),
                                           scaling(frameSize, frameSize, frameSize))),
                  view);
  }
  glDisable(GL_NORMALIZE);
}

void Puzzle::drawGoalFrame(const Matrix4& placed, const GadgetView& view) const {
  if (goalFrameMesh_ == nullptr || goalFrameMaterial_ == nullptr) {
    return;
  }
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(product(view.view, placed).data());
  goalFrameMaterial_->apply(view.shaderEffects);
  goalFrameMesh_->draw();
}

bool Puzzle::createGraphics(const CustomFont* textFont) {
  for (const std::unique_ptr<Tile>& tile : tiles_) {
    tile->createScrollerTextures(textFont);
  }
  createNameplateTexture(textFont);
  bool allLoaded = true;
  for (Texture& texture : textures_) {
    allLoaded = texture.load() && allLoaded;
  }
  return allLoaded;
}

void Puzzle::releaseGraphics() {
  for (const std::unique_ptr<Tile>& tile : tiles_) {
    tile->deleteScrollerTextures();
  }
  releaseNameplateTexture();
  for (Texture& texture : textures_) {
    texture.release();
  }
}
