// Copying a loaded puzzle, so a layout can be played from the puzzle as read without reading
// its file again.
#include <cassert>

#include "mechanisms/CopiedBoard.h"
#include "mechanisms/GadgetGauge.h"
#include "puzzle/Puzzle.h"

void Puzzle::copyFrom(const Puzzle& loaded) {
  assert(&loaded != this);
  solved_ = loaded.solved_;
  failed_ = loaded.failed_;
  hasPlayTune_ = loaded.hasPlayTune_;
  tuneIndicatorCount_ = loaded.tuneIndicatorCount_;
  eye_ = loaded.eye_;
  lookAt_ = loaded.lookAt_;
  yaw_ = loaded.yaw_;
  pitch_ = loaded.pitch_;
  startYaw_ = loaded.startYaw_;
  startPitch_ = loaded.startPitch_;
  fieldOfView_ = loaded.fieldOfView_;
  projection_ = loaded.projection_;
  view_ = loaded.view_;
  cameraRotation_ = loaded.cameraRotation_;
  occluders_ = loaded.occluders_;
  boardSpaces_ = loaded.boardSpaces_;
  background_ = loaded.background_;
  steamSources_ = loaded.steamSources_;
  engines_ = loaded.engines_;
  animations_ = loaded.animations_;
  soundManager_ = loaded.soundManager_;
  gadgetServices_ = loaded.gadgetServices_;
  goalFrameSought_ = loaded.goalFrameSought_;
  goalFrameMesh_ = loaded.goalFrameMesh_;
  goalFrameMaterial_ = loaded.goalFrameMaterial_;
  visits_ = loaded.visits_;
  networkTotals_ = loaded.networkTotals_;
  rules_ = loaded.rules_;
  host_ = loaded.host_;
  play_ = loaded.play_;

  // Every tile and gadget takes its values first, so that the links can then find the copy's
  // gadget in any slot of any tile.
  tiles_.resize(loaded.tiles_.size());
  for (std::size_t index = 0; index < tiles_.size(); ++index) {
    if (!tiles_[index]) {
      tiles_[index] = std::make_unique<Tile>();
    }
    tiles_[index]->copyFrom(*loaded.tiles_[index]);
  }
  const CopiedBoard board(loaded.tiles_, tiles_, loaded.animations_, animations_, &loaded, this);
  for (const std::unique_ptr<Tile>& tile : tiles_) {
    tile->relink(board);
  }
  for (BoardSpace& space : boardSpaces_) {
    space.tile = board.tile(space.tile);
  }
  gauges_.resize(loaded.gauges_.size());
  for (std::size_t index = 0; index < gauges_.size(); ++index) {
    gauges_[index] = board.gadgetOfKind(loaded.gauges_[index]);
  }
  conditions_.resize(loaded.conditions_.size());
  for (std::size_t index = 0; index < conditions_.size(); ++index) {
    if (loaded.conditions_[index]) {
      copyFinishCondition(conditions_[index], *loaded.conditions_[index], board);
    } else {
      conditions_[index].reset();
    }
  }
  actions_.resize(loaded.actions_.size());
  for (std::size_t index = 0; index < actions_.size(); ++index) {
    if (loaded.actions_[index]) {
      copyFinishAction(actions_[index], *loaded.actions_[index]);
    } else {
      actions_[index].reset();
    }
  }
  // The gadgets now draw with the loaded puzzle's meshes and materials.
  models_.clear();
  materials_.clear();
  textures_.clear();
}
