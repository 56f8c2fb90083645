// Play: clicks, moves and their take-back when gears jam, the connection sounds, the
// per-frame update, the challenge limits and the steam refresh.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "audio/SoundIds.h"
#include "audio/SoundManager.h"
#include "core/RandomTable.h"
#include "mechanisms/PowerNetwork.h"
#include "platform/Clock.h"
#include "puzzle/Puzzle.h"
#include "puzzle/PuzzleHost.h"

namespace {

constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float HalfPi = 0.5f * std::numbers::pi_v<float>;

}  // namespace

int32_t Puzzle::randomVariant(int32_t baseSound) {
  const int32_t variant = static_cast<int32_t>(std::trunc(3.0f * randomValue()));
  return baseSound + std::clamp(variant, 0, 2);
}

void Puzzle::playTableSound(int32_t sound) const {
  if (SoundManager* sounds = soundManager_) {
    sounds->playSound(sound, false, 1.0f);
  }
}

void Puzzle::click(int32_t tile) {
  if (play_.clickQueue[0] == -1) {
    play_.clickQueue[0] = tile;
  } else if (play_.clickQueue[1] == -1) {
    play_.clickQueue[1] = tile;
  }
  play_.lastClickTime = host_ ? host_->tickCount() : platform::tickCount();
}

void Puzzle::update(const Matrix4& cameraRotation, int32_t elapsedMs) {
  if (yaw_ >= TwoPi) {
    yaw_ -= TwoPi;
  } else if (yaw_ < 0.0f) {
    yaw_ += TwoPi;
  }
  pitch_ = std::clamp(pitch_, -HalfPi, HalfPi);
  if (host_ && host_->irisShut()) {
    play_.clickQueue[0] = -1;
  }

  Matrix4 board = cameraRotation;
  bool hold = false;
  if (play_.slideCooldownMs != 0) {
    play_.slideCooldownMs = std::max(0, play_.slideCooldownMs - elapsedMs);
  } else if (play_.tunePreviewTimeMs >= 0) {
    hold = true;
    stepTunePreview(elapsedMs);
  } else if (solved_) {
    runFinishActions(elapsedMs, board);
  } else if (failed_) {
    if (host_ && play_.finishTimeMs >= 0) {
      host_->closeIris();
    }
    play_.finishTimeMs += elapsedMs;
  } else {
    takeNextMove();
  }

  for (const GadgetReference& engine : engines_) {
    if (Tile* tile = tileAt(engine.tile)) {
      easeEngine(*tile, elapsedMs, hold);
    }
  }
  for (const std::unique_ptr<Tile>& tile : tiles_) {
    advanceSpin(*tile, elapsedMs);
  }
  for (const std::unique_ptr<Tile>& tile : tiles_) {
    tile->update(board, elapsedMs);
  }
  checkChallenge();
  for (Occluder& occluder : occluders_) {
    occluder.update(eye_, cameraRotation);
  }
}

Tile* Puzzle::tileAt(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(tiles_.size())) {
    return nullptr;
  }
  return tiles_[static_cast<std::size_t>(index)].get();
}

BoardSpace* Puzzle::spaceAt(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(boardSpaces_.size())) {
    return nullptr;
  }
  return &boardSpaces_[static_cast<std::size_t>(index)];
}

// Moves the tile on one space to another and starts its slide or bump there; false when
// either space is outside the board or the first is empty.
bool Puzzle::moveTile(int32_t fromSpace, int32_t toSpace, bool bumpBack) {
  BoardSpace* from = spaceAt(fromSpace);
  BoardSpace* to = spaceAt(toSpace);
  if (!from || !to || !from->tile) {
    return false;
  }
  Tile* tile = from->tile;
  from->tile = nullptr;
  to->tile = tile;
  tile->setPosition(toSpace);
  if (bumpBack) {
    tile->bumpToward(from->orientation, from->position);
  } else {
    tile->slideTo(to->orientation, to->position);
  }
  return true;
}

/* A jam is taken back tile by tile from the clicked end of the push: the clicked tile went
   last into the crowd, so it is the likeliest to have brought conflicting gears together,
   and the tiles in front of it may keep their new places when taking it back is enough. */
void Puzzle::takeNextMove() {
  const int32_t clicked = play_.clickQueue[0];
  if (clicked == -1) {
    return;
  }
  play_.clickQueue = {play_.clickQueue[1], -1};
  const Tile* clickedTile = tileAt(clicked);
  if (!clickedTile) {
    return;
  }
  const int32_t start = clickedTile->position();
  const std::optional<Slide> slide = findSlide(boardSpaces_, start);
  if (!slide) {
    return;
  }
  const int32_t direction = slide->direction;
  const int32_t count = slide->count;
  play_.slideCooldownMs = static_cast<int32_t>(Tile::SlideMs);
  playTableSound(randomVariant(TableSound::Slide));

  std::vector<int32_t> before = tileSpaces();
  int32_t to = slide->endSpace;
  for (int32_t step = 0; step < count; ++step) {
    const BoardSpace* space = spaceAt(to);
    const int32_t from = space ? space->neighbour(oppositeDirection(direction)) : -1;
    if (!moveTile(from, to, false)) {
      break;
    }
    to = from;
  }

  bool jammed = false;
  recomputeNetworks(jammed);
  int32_t takenBack = 0;
  if (jammed) {
    if (SoundManager* sounds = soundManager_) {
      sounds->playBounce();
    }
    int32_t back = start;
    while (jammed && takenBack < count) {
      const BoardSpace* backSpace = spaceAt(back);
      const int32_t ahead = backSpace ? backSpace->neighbour(direction) : -1;
      if (!moveTile(ahead, back, true)) {
        break;
      }
      back = ahead;
      jammed = false;
      recomputeNetworks(jammed);
      ++takenBack;
    }
  }
  if (count > takenBack) {
    play_.moves.record(std::move(before));
    play_.hintTile = -1;
    if (host_) {
      host_->onMove();
    }
    playConnectionSounds(start, direction, count, takenBack);
  }
  refreshSteam();
  ++play_.hoverStamp;
  checkFinished();
  checkChallenge();
}

/* The sounds follow what the tiles that stayed moved now touch: a gear or pipe met by the
   front tile head-on sounds "front", one met only beside the pushed row sounds "side". Pipes
   beside the row count only for the front tile, the one that entered a new place. */
void Puzzle::playConnectionSounds(int32_t start, int32_t direction, int32_t count,
                                  int32_t takenBack) {
  int32_t frontGear = 0;
  int32_t sideGear = 0;
  int32_t frontPipe = 0;
  int32_t sidePipe = 0;
  int32_t space = start;
  for (int32_t step = 0; step < count; ++step) {
    const BoardSpace* current = spaceAt(space);
    space = current ? current->neighbour(direction) : -1;
    const BoardSpace* reached = spaceAt(space);
    if (!reached) {
      break;
    }
    if (step < takenBack) {
      continue;
    }
    const bool frontTile = step == count - 1;
    for (int32_t link = 0; link < 4; ++link) {
      if (link == oppositeDirection(direction)) {
        continue;
      }
      const int32_t neighbour = reached->neighbour(link);
      bool testJam = false;
      int32_t teethA = 0;
      int32_t teethB = 0;
      if (link != direction) {
        if (gearsMesh(space, neighbour, testJam, teethA, teethB, true)) {
          ++sideGear;
        }
        if (frontTile && pipesJoin(space, neighbour, link)) {
          ++sidePipe;
        }
      } else if (frontTile) {
        if (gearsMesh(space, neighbour, testJam, teethA, teethB, true)) {
          ++frontGear;
        }
        if (pipesJoin(space, neighbour, link)) {
          ++frontPipe;
        }
      }
    }
  }
  if (frontGear > 0) {
    playTableSound(randomVariant(TableSound::GearConnectFront));
  } else if (sideGear > 0) {
    playTableSound(randomVariant(TableSound::GearConnectSide));
  }
  if (frontPipe > 0) {
    playTableSound(randomVariant(TableSound::PipeConnectFront));
  } else if (sidePipe > 0) {
    playTableSound(randomVariant(TableSound::PipeConnectSide));
  }
}

void Puzzle::checkChallenge() {
  if (solved_ || failed_ || !host_) {
    return;
  }
  if (rules_.mode == GameMode::Time &&
      host_->clockSeconds() >= static_cast<float>(rules_.timeLimitSeconds)) {
    failed_ = true;
  }
  // With a tune to play, the last allowed move still gets its chance to complete it.
  if (rules_.mode == GameMode::Move) {
    const int32_t moves = host_->moveCount();
    failed_ = failed_ || (hasPlayTune_ ? moves > rules_.moveLimit : moves >= rules_.moveLimit);
  }
  SoundManager* sounds = soundManager_;
  if (failed_ && sounds) {
    sounds->fadeAudio(0.0f, 1000);
    playTableSound(TableSound::IrisClose);
  }
}

Gadget* Puzzle::gadgetOnLayer(int32_t space, int32_t layer) const {
  if (space < 0 || space >= static_cast<int32_t>(boardSpaces_.size())) {
    return nullptr;
  }
  const Tile* tile = boardSpaces_[static_cast<std::size_t>(space)].tile;
  if (!tile) {
    return nullptr;
  }
  const auto& gadgets = tile->gadgets();
  const auto found = std::find_if(gadgets.begin(), gadgets.end(), [layer](const auto& gadget) {
    return gadget && gadget->layer() == layer;
  });
  return found != gadgets.end() ? found->get() : nullptr;
}
