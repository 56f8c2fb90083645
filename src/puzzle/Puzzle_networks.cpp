// Power and steam across the board: the recompute after every move, the tests the connection
// sounds use, and the emitters and loop levels that follow the steam.
#include "assets/ParticleManager.h"
#include "audio/SoundManager.h"
#include "mechanisms/GadgetPipe.h"
#include "mechanisms/PowerNetwork.h"
#include "mechanisms/SteamNetwork.h"
#include "puzzle/Puzzle.h"

// Hands the puzzle's own board state to the free network functions and carries the outcome on to
// source marks, emitters and loop levels. A move may run recomputeNetworks several times while a
// jam is taken back, then refreshSteam once, when the tiles are settled.
NetworkBoard Puzzle::networkBoard() {
  return {boardSpaces_, tiles_,  engines_,       steamSources_,
          gauges_,      visits_, networkTotals_, soundManager_};
}

void Puzzle::recomputeNetworks(bool& jammed) {
  ::recomputeNetworks(networkBoard(), jammed);
  placeSourceMarks();
}

bool Puzzle::gearsMesh(int32_t fromSpace, int32_t toSpace, bool& jammed, int32_t& teethA,
                       int32_t& teethB, bool testOnly) {
  // Without the leading :: the name would find this member, which hides the free function.
  return ::gearsMesh(networkBoard(), fromSpace, toSpace, jammed, teethA, teethB, testOnly);
}

bool Puzzle::pipesJoin(int32_t fromSpace, int32_t toSpace, int32_t direction) const {
  return ::pipesJoin(boardSpaces_, fromSpace, toSpace, direction);
}

void Puzzle::refreshSteam() {
  for (const std::unique_ptr<Tile>& tile : tiles_) {
    for (const std::unique_ptr<Gadget>& gadget : tile->gadgets()) {
      if (gadget &&
          (gadget->getType() == GadgetType::Pipe || gadget->getType() == GadgetType::Gauge)) {
        // The cast is unchecked, so both types let through above must be GadgetPipe or derive from
        // it.
        static_cast<GadgetPipe*>(gadget.get())->updateEmitters();
      }
    }
  }
  const ParticleManager* particles = gadgetServices_.particles;
  SoundManager* sounds = soundManager_;
  if (particles != nullptr && sounds != nullptr) {
    // Counted only after the loop, so the levels take in every emitter update made there.
    sounds->setHissLevel(particles->activeEmitters(ParticleKind::Steam));
    sounds->setFireLevel(particles->activeEmitters(ParticleKind::Fire));
  }
}
