#include "mechanisms/SteamNetwork.h"

#include <vector>

#include "audio/SoundManager.h"
#include "mechanisms/GadgetGauge.h"
#include "mechanisms/GadgetPipe.h"
#include "mechanisms/Tile.h"

namespace {

// The board links in the order steam tries them, each with the pipe opening that faces it.
struct LinkOpening {
  int32_t direction;
  int32_t opening;
};
constexpr LinkOpening SteamLinks[4] = {
    {Left, OpeningLeft}, {Right, OpeningRight}, {Up, OpeningUp}, {Down, OpeningDown}};

bool isPipeKind(const Gadget& gadget) {
  return gadget.getType() == GadgetType::Pipe || gadget.getType() == GadgetType::Gauge;
}

// Steam arrives at a pipe: the first arrival since the last recompute demands its start sound.
void pressurize(const NetworkBoard& board, GadgetPipe& pipe) {
  pipe.setPressurized();
  if (!pipe.wasPressurized() && board.sounds != nullptr) {
    board.sounds->requestCustomSound(pipe.startSound());
  }
}

int32_t linkOf(const NetworkBoard& board, int32_t space, int32_t direction) {
  if (space < 0 || static_cast<std::size_t>(space) >= board.spaces.size()) {
    return -1;
  }
  return board.spaces[static_cast<std::size_t>(space)].neighbour(direction);
}

}  // namespace

void resetSteam(Tile& tile) {
  for (const std::unique_ptr<Gadget>& gadget : tile.gadgets()) {
    if (gadget && isPipeKind(*gadget)) {
      static_cast<GadgetPipe*>(gadget.get())->resetSteam();
    }
  }
}

void spreadSteam(const NetworkBoard& board) {
  board.totals.leakCount = 0;
  for (const GadgetReference& entry : board.steamSources) {
    Tile* tile = board.tileAt(entry.tile);
    Gadget* gadget = tile != nullptr ? tile->gadget(entry.gadget) : nullptr;
    if (gadget == nullptr || !isPipeKind(*gadget)) {
      continue;
    }
    auto* source = static_cast<GadgetPipe*>(gadget);
    board.visits.start();
    pressurize(board, *source);
    propagateSteam(board, tile->position(), source, board.totals.leakCount);
  }
}

// The walk keeps its own stack instead of recursing, so a long network cannot run out of
// stack; it visits the pipes in the same order as the recursive rule: the four links of the
// space first, then the pipe's layer links.
void propagateSteam(const NetworkBoard& board, int32_t space, GadgetPipe* pipe,
                    int32_t& leakCount) {
  struct Step {
    int32_t space;
    GadgetPipe* pipe;
    // 0 to 3: the links of the space; from 4: the layer links.
    std::size_t next;
  };
  std::vector<Step> steps;
  auto enter = [&](int32_t at, GadgetPipe* entered) {
    if (entered != nullptr && !board.visits.isVisited(*entered)) {
      board.visits.mark(*entered);
      steps.push_back({at, entered, 0});
    }
  };
  enter(space, pipe);
  while (!steps.empty()) {
    const Step step = steps.back();
    ++steps.back().next;
    if (step.next < 4) {
      const LinkOpening link = SteamLinks[step.next];
      const int32_t neighbour = linkOf(board, step.space, link.direction);
      GadgetPipe* joined = nullptr;
      if (joinPipes(board, *step.pipe, neighbour, link.opening, leakCount, joined)) {
        enter(neighbour, joined);
      }
      continue;
    }
    const std::size_t linkIndex = step.next - 4;
    if (linkIndex >= step.pipe->linkedPipes().size()) {
      steps.pop_back();
      continue;
    }
    GadgetPipe* linked = step.pipe->linkedPipes()[linkIndex];
    if (linked == nullptr) {
      continue;
    }
    pressurize(board, *linked);
    if (!linked->isSource()) {
      linked->mixColour(step.pipe->colour());
    }
    enter(step.space, linked);
  }
}

bool joinPipes(const NetworkBoard& board, GadgetPipe& pipe, int32_t neighbourSpace, int32_t opening,
               int32_t& leakCount, GadgetPipe*& joined) {
  if (!pipe.hasOpening(opening)) {
    return false;
  }
  // Open until proven joined.
  ++leakCount;
  const Tile* tile = board.tileOn(neighbourSpace);
  if (tile == nullptr) {
    return false;
  }
  GadgetPipe* partner = tile->findPipeByLayer(pipe.layer());
  const int32_t facing = (opening + 2) % 4;
  if (partner == nullptr || !partner->hasOpening(facing)) {
    return false;
  }
  pressurize(board, *partner);
  pipe.setNeighbour(opening, partner);
  partner->setNeighbour(facing, &pipe);
  if (!partner->isSource()) {
    partner->mixColour(pipe.colour());
  }
  --leakCount;
  joined = partner;
  return true;
}

bool pipesJoin(std::span<const BoardSpace> spaces, int32_t fromSpace, int32_t toSpace,
               int32_t direction) {
  const Tile* tileA = tileOnSpace(spaces, fromSpace);
  const Tile* tileB = tileOnSpace(spaces, toSpace);
  if (tileA == nullptr || tileB == nullptr) {
    return false;
  }
  // The opening each side needs, by direction: left, right, up, down.
  constexpr int32_t FromOpening[4] = {OpeningLeft, OpeningRight, OpeningUp, OpeningDown};
  const int32_t fromOpening = FromOpening[direction & 3];
  const int32_t toOpening = (fromOpening + 2) % 4;
  const bool walkedAll = forEachSharedLayer(
      *tileA, *tileB, [&](int32_t, const Gadget& gadgetA, int32_t, const Gadget& gadgetB) {
        const bool facing = isPipeKind(gadgetA) && isPipeKind(gadgetB) &&
                            static_cast<const GadgetPipe&>(gadgetA).hasOpening(fromOpening) &&
                            static_cast<const GadgetPipe&>(gadgetB).hasOpening(toOpening);
        return !facing;
      });
  return !walkedAll;
}

void refreshGauges(const NetworkBoard& board) {
  for (GadgetGauge* gauge : board.gauges) {
    if (gauge != nullptr) {
      gauge->countLeaks(board.visits);
    }
  }
}
