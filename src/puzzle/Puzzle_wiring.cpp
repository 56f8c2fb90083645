// Wiring after the read: names to meshes and materials, tiles onto their spaces, the engine,
// steam-source and gauge lists, gadget links and sounds, goals, the sources' marks, the credits
// timing and the board check.
#include <cmath>

#include "assets/AssetLibrary.h"
#include "core/Log.h"
#include "mechanisms/GadgetGauge.h"
#include "mechanisms/GadgetGear.h"
#include "mechanisms/GadgetScroller.h"
#include "puzzle/Puzzle.h"

void Puzzle::setSoundManager(SoundManager* soundManager) {
  soundManager_ = soundManager;
  for (const std::unique_ptr<Tile>& tile : tiles_) {
    for (const std::unique_ptr<Gadget>& gadget : tile->gadgets()) {
      if (gadget) {
        gadget->setSoundManager(soundManager);
      }
    }
  }
}

bool Puzzle::wire(std::string_view path, bool shaderEffects) {
  for (Material& material : materials_) {
    material.resolveTextures(textures_, gadgetServices_.assets, shaderEffects);
  }

  for (std::size_t index = 0; index < tiles_.size(); ++index) {
    Tile& tile = *tiles_[index];
    const int32_t tileIndex = static_cast<int32_t>(index);
    // A gadget left without its mesh or material is not drawn; the puzzle still plays.
    if (!tile.resolveReferences(models_, materials_)) {
      logError(
          "Warning loading puzzle file.  Tile %d keeps gadgets without their mesh or "
          "material.\n",
          tileIndex);
    }
    if (tile.position() < -1 || tile.position() >= static_cast<int32_t>(boardSpaces_.size())) {
      logError("Error loading puzzle file.  Tile %d position %d is off the board.\n", tileIndex,
               tile.position());
      return false;
    }
    // Of two tiles given the same space, the later one stands on it.
    if (tile.position() >= 0) {
      boardSpaces_[static_cast<std::size_t>(tile.position())].tile = &tile;
    }
    if (const std::optional<int32_t> engine = tile.findEngineGear()) {
      tile.power.engineSpeed = static_cast<const GadgetGear*>(tile.gadget(*engine))->engineSpeed();
      engines_.push_back({tileIndex, *engine});
    }
    if (const std::optional<int32_t> source = tile.findSourcePipe()) {
      steamSources_.push_back({tileIndex, *source});
    }
    for (const std::unique_ptr<Gadget>& gadget : tile.gadgets()) {
      if (gadget && gadget->getType() == GadgetType::Gauge) {
        gauges_.push_back(static_cast<GadgetGauge*>(gadget.get()));
      }
    }
    tile.resolveLayerLinks(tileIndex);
  }

  for (const std::unique_ptr<Tile>& tile : tiles_) {
    tile->wireGadgets(tiles_);
  }
  // Chimes tell the puzzle when they sound; dynamic hammers ask it what stands where.
  connectStrikeEvents(tiles_, this);
  setSoundManager(soundManager_);

  int64_t notes = 0;
  for (const std::unique_ptr<FinishCondition>& condition : conditions_) {
    condition->setGadgets(tiles_);
    if (condition->getType() != ConditionType::PlayTune) {
      continue;
    }
    hasPlayTune_ = true;
    notes +=
        static_cast<int64_t>(static_cast<const ConditionPlayTune&>(*condition).intervals.size());
  }
  // The display has six lights; a longer tune is not shown in part.
  tuneIndicatorCount_ = notes <= 6 ? static_cast<int32_t>(notes) : 0;

  for (const BoardSpace& space : boardSpaces_) {
    if (space.tile != nullptr) {
      space.tile->place(space.orientation, space.position);
    }
  }
  placeSourceMarks();

  if (path == CreditsPath) {
    applyCreditsTiming();
  }
  return validateBoard(boardSpaces_);
}

// The credits end when their text has scrolled by: the pause, and the fade of the audio after
// it, follow the length of the first scroller's text.
void Puzzle::applyCreditsTiming() {
  const GadgetScroller* scroller = nullptr;
  for (const std::unique_ptr<Tile>& tile : tiles_) {
    for (const std::unique_ptr<Gadget>& gadget : tile->gadgets()) {
      if (scroller == nullptr && gadget && gadget->getType() == GadgetType::Scroller) {
        scroller = static_cast<const GadgetScroller*>(gadget.get());
      }
    }
  }
  FinishActionPause* pause = nullptr;
  FinishActionFadeAudio* fade = nullptr;
  for (const std::unique_ptr<FinishAction>& action : actions_) {
    if (action->getType() == FinishActionType::Pause) {
      pause = static_cast<FinishActionPause*>(action.get());
    } else if (action->getType() == FinishActionType::FadeAudio) {
      fade = static_cast<FinishActionFadeAudio*>(action.get());
    }
  }
  if (scroller == nullptr || pause == nullptr || fade == nullptr) {
    return;
  }
  const double lines = scroller->lineCount();
  const float seconds = static_cast<float>(((22.0 * lines + 46.0) / 300.0 - 1.0) / 0.1);
  pause->time = 7000 + static_cast<int32_t>(std::trunc(1000.0f * seconds));
  fade->start = pause->time + 7500;
  fade->end = pause->time + 8000;
}
