#include "mechanisms/PowerNetwork.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "audio/SoundManager.h"
#include "mechanisms/GadgetGauge.h"
#include "mechanisms/GadgetGear.h"
#include "mechanisms/GadgetHammer.h"
#include "mechanisms/SteamNetwork.h"
#include "mechanisms/Tile.h"

namespace {

constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;
// Two gears mesh when their radii add up to one board spacing, within this much.
constexpr float MeshTolerance = 0.05f;
// Two drives of one tile agree when their ratios differ by no more than this.
constexpr float RatioTolerance = 0.00001f;

void requestSound(const NetworkBoard& board, int32_t soundId) {
  if (board.sounds != nullptr) {
    board.sounds->requestCustomSound(soundId);
  }
}

bool isOnBoard(const NetworkBoard& board, int32_t space) {
  return space >= 0 && static_cast<std::size_t>(space) < board.spaces.size();
}

BoardSpace& spaceAt(const NetworkBoard& board, int32_t space) {
  return board.spaces[static_cast<std::size_t>(space)];
}

// Marks a space visited by the power pass; false for a space outside the board or one
// visited already.
bool enterSpace(const NetworkBoard& board, int32_t space) {
  if (!isOnBoard(board, space) || spaceAt(board, space).visited) {
    return false;
  }
  spaceAt(board, space).visited = true;
  return true;
}

// A place on the power walk's stack: the space and the next link to try from it.
struct PowerStep {
  int32_t space;
  int32_t direction;
};

// The walk keeps its own stack instead of recursing, so a long train cannot run out of stack;
// it visits the spaces in the same order as the recursive rule: the left, right and up links
// each open a walk of their own, and the down link carries the current walk on. The stack is
// the caller's, so that the walks of one recompute share its storage.
void walkPower(const NetworkBoard& board, int32_t space, bool& jammed,
               std::vector<PowerStep>& steps) {
  if (!enterSpace(board, space)) {
    return;
  }
  steps.clear();
  steps.push_back({space, Left});
  while (!steps.empty()) {
    const PowerStep step = steps.back();
    const int32_t neighbour = spaceAt(board, step.space).neighbour(step.direction);
    int32_t teethA = 0;
    int32_t teethB = 0;
    const bool meshes = gearsMesh(board, step.space, neighbour, jammed, teethA, teethB, false);
    if (meshes) {
      alignTeeth(board, step.space, neighbour, teethA, teethB);
    }
    if (step.direction != Down) {
      ++steps.back().direction;
      if (meshes && enterSpace(board, neighbour)) {
        steps.push_back({neighbour, Left});
      }
    } else if (meshes && enterSpace(board, neighbour)) {
      steps.back() = {neighbour, Left};
    } else {
      steps.pop_back();
    }
  }
}

// A hammer facing a gear on its layer takes that gear as the one whose pegs lift it.
void recordHammerSource(Tile& tileA, int32_t indexA, Tile& tileB, int32_t indexB) {
  Gadget* gadgetA = tileA.gadget(indexA);
  Gadget* gadgetB = tileB.gadget(indexB);
  if (gadgetA->getType() == GadgetType::Hammer && gadgetB->getType() == GadgetType::Gear) {
    static_cast<GadgetHammer*>(gadgetA)->setSource(&tileB, indexB);
  } else if (gadgetA->getType() == GadgetType::Gear && gadgetB->getType() == GadgetType::Hammer) {
    static_cast<GadgetHammer*>(gadgetB)->setSource(&tileA, indexA);
  }
}

// Starts the engines in list order: each drives itself at ratio 1 and, if it runs, counts as
// a newly turning link and demands its sound. A steam engine runs only while its gauge is
// satisfied, and then waits before it speeds up.
void startEngines(const NetworkBoard& board, bool& jammed, std::vector<PowerStep>& steps) {
  for (const GadgetReference& entry : board.engines) {
    Tile* tile = board.tileAt(entry.tile);
    if (tile == nullptr) {
      continue;
    }
    tile->power.driver = tile;
    tile->power.ratio = 1.0f;
    const Gadget* gadget = tile->gadget(entry.gadget);
    if (gadget != nullptr && gadget->getType() == GadgetType::Gear) {
      const auto* gear = static_cast<const GadgetGear*>(gadget);
      const bool runs = gear->steamGauge() == nullptr || gear->steamGauge()->isPressurized();
      if (runs) {
        tile->power.engineRunning = true;
        if (gear->steamGauge() != nullptr) {
          tile->power.startDelayMs = EngineStartDelayMs;
        }
        requestSound(board, gear->soundId());
        ++board.totals.newlyTurningLinks;
      }
    }
    walkPower(board, tile->position(), jammed, steps);
  }
}

}  // namespace

void recomputeNetworks(const NetworkBoard& board, bool& jammed) {
  for (BoardSpace& space : board.spaces) {
    space.visited = false;
    if (space.tile != nullptr) {
      space.tile->power.engineRunning = false;
      space.tile->power.driver = nullptr;
      space.tile->power.ratio = 0.0f;
      resetSteam(*space.tile);
    }
  }
  SoundManager* sounds = board.sounds;
  if (sounds != nullptr) {
    sounds->clearCustomRequests();
  }

  spreadSteam(board);
  for (BoardSpace& space : board.spaces) {
    space.visited = false;
  }
  refreshGauges(board);

  board.totals.newlyTurningLinks = 0;
  std::vector<PowerStep> steps;
  startEngines(board, jammed, steps);
  // Trains no engine reaches still get consistent ratios, so their jams are found too.
  for (std::size_t index = 0; index < board.spaces.size(); ++index) {
    BoardSpace& space = board.spaces[index];
    if (space.visited) {
      continue;
    }
    if (space.tile != nullptr) {
      space.tile->power.ratio = 1.0f;
    }
    walkPower(board, static_cast<int32_t>(index), jammed, steps);
  }

  if (sounds != nullptr) {
    sounds->setGearLevel(board.totals.newlyTurningLinks);
    sounds->updateCustomSounds();
  }
}

bool gearsMesh(const NetworkBoard& board, int32_t fromSpace, int32_t toSpace, bool& jammed,
               int32_t& teethA, int32_t& teethB, bool testOnly) {
  Tile* tileA = board.tileOn(fromSpace);
  Tile* tileB = board.tileOn(toSpace);
  if (tileA == nullptr || tileB == nullptr || tileA->layerCount() == 0) {
    return false;
  }
  bool meshed = false;
  const bool walkedAll = forEachSharedLayer(
      *tileA, *tileB,
      [&](int32_t indexA, const Gadget& gadgetA, int32_t indexB, const Gadget& gadgetB) {
        if (gadgetA.getType() != GadgetType::Gear || gadgetB.getType() != GadgetType::Gear) {
          recordHammerSource(*tileA, indexA, *tileB, indexB);
          return true;
        }
        const auto& gearA = static_cast<const GadgetGear&>(gadgetA);
        const auto& gearB = static_cast<const GadgetGear&>(gadgetB);
        const float sum = gearA.radius() + gearB.radius();
        if (sum > 1.0f + MeshTolerance) {
          jammed = true;
          return true;
        }
        if (sum < 1.0f - MeshTolerance) {
          return true;
        }
        if (testOnly) {
          return false;
        }
        const float ratio = -static_cast<float>(gearA.teeth()) / static_cast<float>(gearB.teeth());
        meshed = true;
        const TilePower& powerA = tileA->power;
        TilePower& powerB = tileB->power;
        if (!spaceAt(board, toSpace).visited) {
          // An engine tile keeps its own drive.
          if (powerB.engineSpeed == 0.0f) {
            powerB.driver = powerA.driver;
            powerB.ratio = ratio * powerA.ratio;
            if (powerA.driver != nullptr && powerA.driver->power.engineRunning) {
              ++board.totals.newlyTurningLinks;
              requestSound(board, gearB.soundId());
            }
          }
        } else if (powerA.driver != powerB.driver) {
          jammed = true;
        } else {
          const float difference = powerB.ratio - ratio * powerA.ratio;
          if (difference < -RatioTolerance || difference > RatioTolerance) {
            jammed = true;
          }
        }
        teethA = gearA.teeth();
        teethB = gearB.teeth();
        return true;
      });
  // The test-only form stops at the first pair that meshes.
  if (!walkedAll) {
    return true;
  }
  return meshed;
}

void propagatePower(const NetworkBoard& board, int32_t space, bool& jammed) {
  std::vector<PowerStep> steps;
  walkPower(board, space, jammed, steps);
}

void alignTeeth(const NetworkBoard& board, int32_t fromSpace, int32_t toSpace, int32_t teethA,
                int32_t teethB) {
  Tile* tileA = board.tileOn(fromSpace);
  Tile* tileB = board.tileOn(toSpace);
  if (tileA == nullptr || tileB == nullptr || spaceAt(board, toSpace).visited) {
    return;
  }
  TilePower& powerB = tileB->power;
  const float angleA = tileA->power.angle + tileA->power.pendingTurn;
  const float angleB = powerB.angle + powerB.pendingTurn;
  // Tooth phases: A's counted backwards, since meshing gears turn against each other.
  const float phaseA = (1.0f - angleA / TwoPi) * static_cast<float>(teethA);
  const float phaseB = angleB * static_cast<float>(teethB) / TwoPi;
  const float offset = phaseB - phaseA;
  float shift = offset - std::floor(offset) + 0.5f;
  if (shift < -0.5f) {
    shift += 1.0f;
  }
  if (shift > 0.5f) {
    shift -= 1.0f;
  }
  const float target = TwoPi * (phaseB - shift) / static_cast<float>(teethB);
  powerB.turnTimeLeftMs = AlignTurnMs;
  powerB.pendingTurn = target - powerB.angle;
}

void easeEngine(Tile& engineTile, int32_t elapsedMs, bool hold) {
  TilePower& power = engineTile.power;
  if (power.startDelayMs > 0) {
    power.startDelayMs -= elapsedMs;
    return;
  }
  if (power.engineRunning != power.lastRunning || hold != power.lastHold) {
    power.easeTimeLeftMs = EngineEaseMs;
  }
  const float target = power.engineRunning && !hold ? power.engineSpeed : 0.0f;
  power.lastRunning = power.engineRunning;
  power.lastHold = hold;
  if (power.easeTimeLeftMs <= 0) {
    power.speed = target;
    return;
  }
  const float t =
      std::min(1.0f, static_cast<float>(elapsedMs) / static_cast<float>(power.easeTimeLeftMs));
  power.easeTimeLeftMs -= elapsedMs;
  power.speed = t * target + (1.0f - t) * power.speed;
}

void advanceSpin(Tile& tile, int32_t elapsedMs) {
  TilePower& power = tile.power;
  if (power.driver == nullptr) {
    return;
  }
  power.speed = power.driver->power.speed * power.ratio;
  power.angle = wrapSpinAngle(power.angle + power.speed * static_cast<float>(elapsedMs) / 1000.0f);
}

float wrapSpinAngle(float angle) {
  if (angle >= 0.0f && angle <= TwoPi) {
    return angle;
  }
  // The remainder is exact, so a step of less than a turn lands where one subtraction did.
  const float wrapped = std::fmod(angle, TwoPi);
  return wrapped < 0.0f ? wrapped + TwoPi : wrapped;
}
