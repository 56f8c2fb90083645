#include "common/PuzzleSession.h"

#include <algorithm>

#include "assets/ParticleManager.h"
#include "audio/SoundCues.h"
#include "audio/SoundManager.h"
#include "common/JsonWriter.h"
#include "common/ToolProcess.h"
#include "core/Log.h"
#include "math/Matrix4.h"
#include "mechanisms/GadgetGauge.h"
#include "puzzle/Puzzle.h"

namespace {

int32_t tileIndex(const Puzzle& puzzle, const Tile* tile) {
  const auto& tiles = puzzle.tiles();
  for (std::size_t index = 0; index < tiles.size(); ++index) {
    if (tiles[index].get() == tile) {
      return static_cast<int32_t>(index);
    }
  }
  return -1;
}

}  // namespace

PuzzleSession::PuzzleSession(ToolProcess& process, GameMode mode)
    : process_(process), mode_(mode), hud_(mode) {}

PuzzleSession::~PuzzleSession() {
  processObjects().puzzle = nullptr;
  if (SoundManager* sounds = process_.soundManager()) {
    sounds->reset();
  }
}

bool PuzzleSession::load(const std::string& path, const BoardLayout* layout) {
  ProcessObjects& objects = processObjects();
  objects.gameMode = mode_;
  SoundManager* sounds = process_.soundManager();
  if (puzzle_) {
    objects.puzzle = nullptr;
    if (sounds) {
      sounds->reset();
    }
    puzzle_.reset();
  }

  logInfo("Loading puzzle %s.\n", path.c_str());
  auto puzzle = std::make_unique<Puzzle>();
  puzzle->setSoundManager(sounds);
  puzzle->setHost(&hud_);
  if (!puzzle->load(path)) {
    logError("Error loading puzzle data file\n");
    return false;
  }
  puzzle_ = std::move(puzzle);
  if (layout && !placeLayout(*layout)) {
    puzzle_.reset();
    return false;
  }
  startPlay();
  return true;
}

bool PuzzleSession::loadCopy(const Puzzle& loaded, const BoardLayout& layout) {
  ProcessObjects& objects = processObjects();
  objects.gameMode = mode_;
  objects.puzzle = nullptr;
  if (SoundManager* sounds = process_.soundManager()) {
    sounds->resetKeepingPuzzleSounds();
  }
  hud_.restart();
  if (!puzzle_) {
    puzzle_ = std::make_unique<Puzzle>();
  }
  puzzle_->copyFrom(loaded);
  puzzle_->setSoundManager(process_.soundManager());
  puzzle_->setHost(&hud_);
  if (!placeLayout(layout)) {
    puzzle_.reset();
    return false;
  }
  startPlay();
  return true;
}

void PuzzleSession::startPlay() {
  processObjects().puzzle = puzzle_.get();
  SoundManager* sounds = process_.soundManager();
  if (sounds && process_.soundDevice()) {
    startPuzzleSounds(*sounds, *process_.soundDevice());
  }
  // A jam in the start layout is the designer's to see in the state, not the loader's to undo.
  bool jammed = false;
  puzzle_->recomputeNetworks(jammed);
  puzzle_->refreshSteam();
  hud_.reset();

  puzzle_->update(Matrix4{}, LoadUpdateMs);
  if (ParticleManager* particles = process_.particleManager()) {
    particles->update(0);
  }
  if (sounds) {
    playPuzzleOpening(*sounds, mode_, puzzle_->hasPlayTune());
  }
  hud_.unpause();
  // The pass that loaded the puzzle goes on to draw with a frame time of 0.
  frame(0);
}

bool PuzzleSession::placeLayout(const BoardLayout& layout) {
  std::vector<BoardSpace>& spaces = puzzle_->boardSpaces();
  const auto& tiles = puzzle_->tiles();
  if (layout.size() != spaces.size()) {
    logError("Error: a layout of %d spaces does not fit a board of %d.\n",
             static_cast<int32_t>(layout.size()), static_cast<int32_t>(spaces.size()));
    return false;
  }
  for (BoardSpace& space : spaces) {
    if (space.tile) {
      space.tile->setPosition(-1);
    }
    space.tile = nullptr;
  }
  for (std::size_t space = 0; space < spaces.size(); ++space) {
    const int32_t tile = layout[space];
    if (tile < 0) {
      continue;
    }
    if (tile >= static_cast<int32_t>(tiles.size())) {
      logError("Error: the layout names tile %d, which the puzzle does not have.\n", tile);
      return false;
    }
    Tile& placed = *tiles[static_cast<std::size_t>(tile)];
    BoardSpace& target = spaces[space];
    target.tile = &placed;
    placed.setPosition(static_cast<int32_t>(space));
    placed.place(target.orientation, target.position);
  }
  return true;
}

void PuzzleSession::click(int32_t tile) {
  if (puzzle_ && !hud_.irisShut()) {
    puzzle_->click(tile);
  }
}

void PuzzleSession::wait(int64_t milliseconds) {
  while (milliseconds > 0) {
    const int32_t step = static_cast<int32_t>(std::min<int64_t>(milliseconds, FrameMs));
    frame(step);
    milliseconds -= step;
  }
}

void PuzzleSession::frame(int32_t elapsedMs) {
  if (puzzle_) {
    puzzle_->update(Matrix4{}, elapsedMs);
  }
  if (ParticleManager* particles = process_.particleManager()) {
    particles->update(static_cast<uint32_t>(elapsedMs));
  }
  hud_.advance(elapsedMs);
  if (SoundManager* sounds = process_.soundManager()) {
    sounds->tick(elapsedMs);
  }
  process_.advanceSound(elapsedMs);
}

BoardLayout PuzzleSession::layout() const {
  BoardLayout layout;
  if (!puzzle_) {
    return layout;
  }
  for (const BoardSpace& space : puzzle_->boardSpaces()) {
    layout.push_back(space.tile ? tileIndex(*puzzle_, space.tile) : -1);
  }
  return layout;
}

bool PuzzleSession::settled() const {
  if (!puzzle_) {
    return true;
  }
  const PuzzlePlayState& play = puzzle_->playState();
  return play.slideCooldownMs == 0 && play.clickQueue[0] == -1;
}

std::string PuzzleSession::stateJson() const {
  JsonWriter json;
  json.beginObject();
  if (!puzzle_) {
    json.member("loaded", false).endObject();
    return json.text();
  }
  const Puzzle& puzzle = *puzzle_;
  json.member("solved", puzzle.solved())
      .member("failed", puzzle.failed())
      .member("moves", hud_.moveCount())
      .member("leakCount", puzzle.leakCount())
      .member("finishTime", puzzle.finishTime());
  json.key("tiles").beginArray();
  for (const std::unique_ptr<Tile>& tile : puzzle.tiles()) {
    const TilePower& power = tile->power;
    json.beginObject()
        .member("position", tile->position())
        .member("angle", power.angle)
        .member("speed", power.speed)
        .member("ratio", power.ratio)
        .member("engineRunning", power.engineRunning)
        .key("driver");
    if (power.driver) {
      json.number(static_cast<int64_t>(tileIndex(puzzle, power.driver)));
    } else {
      json.null();
    }
    json.endObject();
  }
  json.endArray();
  json.key("gauges").beginArray();
  for (const GadgetGauge* gauge : puzzle.gauges()) {
    int32_t gaugeTile = -1;
    int32_t gaugeGadget = -1;
    const auto& tiles = puzzle.tiles();
    for (std::size_t index = 0; index < tiles.size() && gaugeTile < 0; ++index) {
      const auto& gadgets = tiles[index]->gadgets();
      for (std::size_t slot = 0; slot < gadgets.size(); ++slot) {
        if (gadgets[slot].get() == gauge) {
          gaugeTile = static_cast<int32_t>(index);
          gaugeGadget = static_cast<int32_t>(slot);
          break;
        }
      }
    }
    json.beginObject()
        .member("tile", gaugeTile)
        .member("gadget", gaugeGadget)
        .member("pressurized", gauge->isPressurized())
        .member("colour", static_cast<int32_t>(gauge->colour()))
        .member("leakCount", gauge->leakCount())
        .endObject();
  }
  json.endArray();
  json.endObject();
  return json.text();
}
