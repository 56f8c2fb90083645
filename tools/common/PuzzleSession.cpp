/*
 * Drives one puzzle through the puzzle flow in simulated time and reports its state as JSON. A
 * load must succeed before there is a puzzle to report; after that, waiting is cut into frames,
 * and each frame moves the flow and then the sound clock. The report reads the puzzle for the
 * mechanics and the simulated display for the move count and the iris. Tiles and gadgets are named
 * in it by their indexes, so its parts can refer to one another.
 */
#include "common/PuzzleSession.h"

#include <algorithm>
#include <memory>

#include "common/JsonWriter.h"
#include "common/ToolProcess.h"
#include "game/GameFlow.h"
#include "mechanisms/GadgetBalloon.h"
#include "mechanisms/GadgetGauge.h"
#include "puzzle/Puzzle.h"

namespace {

// Where a gadget stands: its tile's index and its index on the tile, -1 each when the puzzle
// does not hold it.
struct GadgetPlace {
  int32_t tile = -1;
  int32_t gadget = -1;
};

// Searches the tiles in order and compares addresses, so it finds this very gadget and not an
// equal one. The wanted pointer must not be null, as an empty slot on a tile would match it.
GadgetPlace placeOf(const Puzzle& puzzle, const Gadget* wanted) {
  const auto& tiles = puzzle.tiles();
  for (std::size_t tile = 0; tile < tiles.size(); ++tile) {
    const auto& gadgets = tiles[tile]->gadgets();
    for (std::size_t gadget = 0; gadget < gadgets.size(); ++gadget) {
      if (gadgets[gadget].get() == wanted) {
        return {static_cast<int32_t>(tile), static_cast<int32_t>(gadget)};
      }
    }
  }
  return {};
}

// Gives -1 when the tile is not one of the puzzle's.
int32_t tileIndex(const Puzzle& puzzle, const Tile* wanted) {
  const auto& tiles = puzzle.tiles();
  const auto found = std::find_if(tiles.begin(), tiles.end(),
                                  [wanted](const auto& tile) { return tile.get() == wanted; });
  return found != tiles.end() ? static_cast<int32_t>(found - tiles.begin()) : -1;
}

void writeTiles(const Puzzle& puzzle, JsonWriter& json) {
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
    // The driver is written as an index into this same tiles array, so 3 means the fourth entry; a
    // tile without a driver gets null. The key is already written, so exactly one value must
    // follow on either path.
    if (power.driver) {
      json.number(static_cast<int64_t>(tileIndex(puzzle, power.driver)));
    } else {
      json.null();
    }
    json.endObject();
  }
  json.endArray();
}

void writeGauges(const Puzzle& puzzle, JsonWriter& json) {
  json.key("gauges").beginArray();
  for (const GadgetGauge* gauge : puzzle.gauges()) {
    // The puzzle lists its gauges apart from the tiles, so each one's place has to be searched
    // for.
    const GadgetPlace place = placeOf(puzzle, gauge);
    json.beginObject()
        .member("tile", place.tile)
        .member("gadget", place.gadget)
        .member("pressurized", gauge->isPressurized())
        .member("colour", static_cast<int32_t>(gauge->colour()))
        .member("leakCount", gauge->leakCount())
        .endObject();
  }
  json.endArray();
}

void writeBalloons(const Puzzle& puzzle, JsonWriter& json) {
  json.key("balloons").beginArray();
  const auto& tiles = puzzle.tiles();
  for (std::size_t tile = 0; tile < tiles.size(); ++tile) {
    const auto& gadgets = tiles[tile]->gadgets();
    for (std::size_t gadget = 0; gadget < gadgets.size(); ++gadget) {
      // A slot can be empty, so it is tested before its type is asked for. The type test is also
      // what makes the static_cast below valid.
      if (!gadgets[gadget] || gadgets[gadget]->getType() != GadgetType::Balloon) {
        continue;
      }
      const auto& balloon = static_cast<const GadgetBalloon&>(*gadgets[gadget]);
      json.beginObject()
          .member("tile", static_cast<int32_t>(tile))
          .member("gadget", static_cast<int32_t>(gadget))
          .member("size", balloon.size())
          .member("inflating", balloon.inflating())
          .endObject();
    }
  }
  json.endArray();
}

}  // namespace

// flow_ is built on hud_, so hud_ has to stay declared before it in the class. The process is held
// by reference and must outlive the session.
PuzzleSession::PuzzleSession(ToolProcess& process, GameMode mode)
    : process_(process), mode_(mode), hud_(mode), flow_(hud_, process.puzzleServices()) {}

bool PuzzleSession::load(const std::string& path, const BoardLayout* layout) {
  // The player picks the mode before the level's puzzle is asked for.
  GameFlow& gameFlow = process_.gameFlow();
  // Set before rules() is called below, so that the rules are those of this session's mode.
  gameFlow.mode = mode_;
  return flow_.load(path, gameFlow.rules(), layout);
}

bool PuzzleSession::loadCopy(const Puzzle& loaded, const BoardLayout& layout) {
  // The display restarts before the copy is tried, so its counts are gone even when the layout
  // does not fit.
  hud_.restart();
  return flow_.loadCopy(loaded, layout);
}

void PuzzleSession::wait(int64_t milliseconds) {
  // 25 ms runs as frames of 10, 10 and 5; zero or a negative time runs none.
  while (milliseconds > 0) {
    const int32_t step = static_cast<int32_t>(std::min<int64_t>(milliseconds, FrameMs));
    frame(step);
    milliseconds -= step;
  }
}

void PuzzleSession::frame(int32_t elapsedMs) {
  // Both calls get the same elapsed time, which keeps the sound clock in step with the puzzle.
  flow_.frame(elapsedMs);
  process_.advanceSound(elapsedMs);
}

std::string PuzzleSession::stateJson() const {
  JsonWriter json;
  json.beginObject();
  const Puzzle* puzzle = flow_.puzzle();
  if (!puzzle) {
    // This is the whole answer without a puzzle; the loaded member does not appear in the full
    // state, so its presence alone tells the two apart.
    json.member("loaded", false).endObject();
    return json.text();
  }
  json.member("solved", puzzle->solved())
      .member("failed", puzzle->failed())
      .member("moves", hud_.moveCount())
      .member("leakCount", puzzle->leakCount())
      .member("finishTime", puzzle->finishTime());
  json.key("camera")
      .beginObject()
      .member("yaw", puzzle->yaw())
      .member("pitch", puzzle->pitch())
      .endObject();
  json.key("iris")
      .beginObject()
      .member("closing", hud_.irisClosing())
      .member("openness", hud_.irisOpenness())
      .member("shut", hud_.irisShut())
      .endObject();
  // Each of these adds one named array to the object still open here, so they must run before
  // endObject.
  writeTiles(*puzzle, json);
  writeGauges(*puzzle, json);
  writeBalloons(*puzzle, json);
  json.endObject();
  return json.text();
}
