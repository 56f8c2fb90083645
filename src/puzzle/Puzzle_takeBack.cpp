// Help for the Inventor: taking back moves and lighting the tile a hint names.
#include <vector>

#include "audio/SoundIds.h"
#include "puzzle/Puzzle.h"
#include "puzzle/PuzzleHost.h"

std::vector<int32_t> Puzzle::tileSpaces() const {
  std::vector<int32_t> spaces;
  spaces.reserve(tiles_.size());
  for (const std::unique_ptr<Tile>& tile : tiles_) {
    spaces.push_back(tile->position());
  }
  return spaces;
}

// Help belongs to the Inventor's free play: a challenge measures the player alone.
bool Puzzle::helpAllowed() const {
  return rules_.mode == GameMode::Inventor && !solved_ && !failed_;
}

/* A move pushes a row of tiles one space each, so taking it back slides each of them one space
   back; every tile leaves its space before any arrives, because the row's tiles take each
   other's places. No jam can follow: the board stood so before the move, without one. */
bool Puzzle::takeBackMove() {
  const bool slideRuns = play_.slideCooldownMs != 0 || play_.clickQueue[0] != -1;
  if (!helpAllowed() || slideRuns || play_.moves.size() == 0) {
    return false;
  }
  const std::vector<int32_t> before = *play_.moves.takeNewest();
  std::vector<std::size_t> moved;
  for (std::size_t index = 0; index < tiles_.size() && index < before.size(); ++index) {
    Tile& tile = *tiles_[index];
    if (tile.position() == before[index]) {
      continue;
    }
    if (BoardSpace* space = spaceAt(tile.position()); space && space->tile == &tile) {
      space->tile = nullptr;
    }
    moved.push_back(index);
  }
  for (const std::size_t index : moved) {
    Tile& tile = *tiles_[index];
    tile.setPosition(before[index]);
    if (BoardSpace* space = spaceAt(before[index])) {
      space->tile = &tile;
      tile.slideTo(space->orientation, space->position);
    }
  }
  play_.slideCooldownMs = static_cast<int32_t>(Tile::SlideMs);
  playTableSound(randomVariant(TableSound::Slide));
  bool jammed = false;
  recomputeNetworks(jammed);
  refreshSteam();
  play_.hintTile = -1;
  play_.helpUsed = true;
  ++play_.hoverStamp;
  if (host_) {
    host_->onMove();
  }
  checkFinished();
  checkChallenge();
  return true;
}

bool Puzzle::showHint(int32_t tile) {
  const Tile* hinted = tileAt(tile);
  if (!helpAllowed() || hinted == nullptr || spaceAt(hinted->position()) == nullptr) {
    return false;
  }
  play_.hintTile = tile;
  play_.helpUsed = true;
  return true;
}
