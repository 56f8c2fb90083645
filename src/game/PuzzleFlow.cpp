/*
 * Takes a puzzle from a file, or from a copy of one already read, through play to its release.
 * load and loadCopy differ in how they get the Puzzle and in what they clear away first, then meet
 * in startPlay, which brings sounds, drawing, board and display to the point where frames can run.
 * The puzzle_ pointer is the shared state: a failed load or an unload leaves it null, and click,
 * frame, layout and settled all test for that. placeLayout and startPlay do not, so they may only
 * run once puzzle_ is set.
 */
#include "game/PuzzleFlow.h"

#include "assets/ParticleManager.h"
#include "audio/SoundCues.h"
#include "audio/SoundManager.h"
#include "core/DrawSettings.h"
#include "core/Log.h"
#include "game/PuzzleGraphics.h"
#include "math/Matrix4.h"
#include "puzzle/Puzzle.h"
#include "puzzle/PuzzleHost.h"

namespace {

int32_t tileIndex(const Puzzle& puzzle, const Tile* tile) {
  const auto& tiles = puzzle.tiles();
  for (std::size_t index = 0; index < tiles.size(); ++index) {
    if (tiles[index].get() == tile) {
      return static_cast<int32_t>(index);
    }
  }
  // This is also the mark of an empty space in a layout, so layout() would show a tile the puzzle
  // does not own as no tile at all.
  return -1;
}

}  // namespace

PuzzleFlow::PuzzleFlow(PuzzleHost& host, const PuzzleServices& services)
    : host_(host), services_(services) {}

PuzzleFlow::~PuzzleFlow() {
  unload();
}

void PuzzleFlow::unload() {
  if (!puzzle_) {
    return;
  }
  if (services_.sounds) {
    services_.sounds->reset();
  }
  if (services_.graphics) {
    // The drawing is handed the puzzle itself, so this has to come before the reset that destroys
    // it.
    services_.graphics->releaseGraphics(*puzzle_);
  }
  puzzle_.reset();
}

bool PuzzleFlow::load(const std::string& path, const PuzzleRules& rules,
                      const BoardLayout* layout) {
  unload();
  logInfo("Loading puzzle %s.\n", path.c_str());
  auto puzzle = std::make_unique<Puzzle>();
  puzzle->setSoundManager(services_.sounds);
  puzzle->setGadgetServices(services_.gadgetServices());
  puzzle->setHost(&host_);
  const bool shaderEffects =
      services_.drawSettings != nullptr && services_.drawSettings->shaderEffects;
  const bool loaded = puzzle->load(path, rules, shaderEffects);
  if (!loaded) {
    logError("Error loading puzzle data file %s\n", path.c_str());
  }
  // Stored even after a failed read, because placeLayout works on puzzle_. The test below skips
  // placeLayout when the read failed.
  puzzle_ = std::move(puzzle);
  if (!loaded || (layout && !placeLayout(*layout))) {
    // Nothing of a puzzle that did not load stays behind, its sound entries included.
    puzzle_.reset();
    if (services_.sounds) {
      services_.sounds->unloadPuzzleSounds();
    }
    // Graphics are only created in startPlay, so there are none to release here. path_ still names
    // the last file that loaded.
    return false;
  }
  path_ = path;
  startPlay(rules);
  return true;
}

bool PuzzleFlow::loadCopy(const Puzzle& loaded, const BoardLayout& layout) {
  if (services_.sounds) {
    services_.sounds->resetKeepingPuzzleSounds();
  }
  // The Puzzle object of an earlier load is used again rather than destroyed, so its graphics are
  // released before copyFrom replaces what it holds.
  if (!puzzle_) {
    puzzle_ = std::make_unique<Puzzle>();
  } else if (services_.graphics) {
    services_.graphics->releaseGraphics(*puzzle_);
  }
  puzzle_->copyFrom(loaded);
  // Set after the copy, so that this flow's own sound manager and host stand whatever copyFrom
  // brought along.
  puzzle_->setSoundManager(services_.sounds);
  puzzle_->setHost(&host_);
  if (!placeLayout(layout)) {
    puzzle_.reset();
    return false;
  }
  startPlay(loaded.rules());
  return true;
}

void PuzzleFlow::startPlay(const PuzzleRules& rules) {
  if (services_.sounds && services_.soundDevice) {
    startPuzzleSounds(*services_.sounds, *services_.soundDevice);
  }
  if (services_.graphics) {
    services_.graphics->createGraphics(*puzzle_);
  }
  // A jam in the start layout is the designer's to see, not the loader's to undo.
  bool jammed = false;
  puzzle_->recomputeNetworks(jammed);
  puzzle_->refreshSteam();
  host_.reset();

  // Without a window the camera is never turned: the tools update with no rotation.
  Matrix4 cameraRotation;
  if (services_.graphics) {
    services_.graphics->computeCamera(*puzzle_);
    cameraRotation = puzzle_->cameraRotation();
  }
  puzzle_->update(cameraRotation, LoadUpdateMs);
  if (services_.particles) {
    services_.particles->update(0);
  }
  if (services_.sounds) {
    playPuzzleOpening(*services_.sounds, rules.mode, puzzle_->hasPlayTune());
  }
  // The load update above went to the puzzle alone and not through host_.advance, so the display
  // has counted none of it when it starts to run.
  host_.unpause();
  // The pass that loaded the puzzle goes on to draw with a frame time of 0.
  if (!services_.mainLoopRunsFrames) {
    frame(0);
  }
}

// For three spaces, the layout {2, -1, 0} puts tile 2 on space 0 and tile 0 on space 2 and leaves
// space 1 empty. A bad tile index is found only after the board was cleared and perhaps partly
// filled, so both callers drop the puzzle on false.
bool PuzzleFlow::placeLayout(const BoardLayout& layout) {
  std::vector<BoardSpace>& spaces = puzzle_->boardSpaces();
  const auto& tiles = puzzle_->tiles();
  if (layout.size() != spaces.size()) {
    logError("Error: a layout of %d spaces does not fit a board of %d.\n",
             static_cast<int32_t>(layout.size()), static_cast<int32_t>(spaces.size()));
    return false;
  }
  // The whole board is cleared before any tile is put down. In a single pass, clearing a later
  // space could set a tile just placed back to position -1.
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

void PuzzleFlow::click(int32_t tile) {
  if (!puzzle_ || host_.irisShut()) {
    return;
  }
  if (puzzle_->solved()) {
    puzzle_->skipFinish();
    return;
  }
  puzzle_->click(tile);
}

void PuzzleFlow::frame(int32_t elapsedMs) {
  // Without a puzzle the particles, the display and the sounds still move on, so an iris can go on
  // opening or closing.
  if (puzzle_) {
    puzzle_->update(Matrix4{}, elapsedMs);
  }
  if (services_.particles) {
    services_.particles->update(static_cast<uint32_t>(elapsedMs));
  }
  host_.advance(elapsedMs);
  if (services_.sounds) {
    services_.sounds->tick(elapsedMs);
  }
}

BoardLayout PuzzleFlow::layout() const {
  BoardLayout layout;
  if (!puzzle_) {
    return layout;
  }
  for (const BoardSpace& space : puzzle_->boardSpaces()) {
    // Pointers become indices, so the result no longer depends on this Puzzle object and can be
    // handed back to load or loadCopy.
    layout.push_back(space.tile ? tileIndex(*puzzle_, space.tile) : -1);
  }
  return layout;
}

bool PuzzleFlow::settled() const {
  if (!puzzle_) {
    // With nothing loaded there is nothing to wait for, so a loop that runs frames until settled
    // ends.
    return true;
  }
  const PuzzlePlayState& play = puzzle_->playState();
  return play.slideCooldownMs == 0 && play.clickQueue[0] == -1;
}
