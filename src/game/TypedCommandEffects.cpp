#include "game/TypedCommandEffects.h"

#include "game/GameFlow.h"
#include "game/Interface3D.h"
#include "game/LevelList.h"
#include "game/PlayerProgress.h"

void carryOutTypedCommand(const TypedCommandEffect& effect,
                          const TypedCommandEffectTargets& targets) {
  switch (effect.kind) {
    case TypedCommandKind::MarkProgressChanged:
      if (targets.interface3D != nullptr) {
        targets.interface3D->markProgressChanged();
      }
      break;
    case TypedCommandKind::PrintStatistics:
      if (targets.progress != nullptr && targets.levels != nullptr) {
        targets.progress->printStatistics(*targets.levels);
      }
      break;
    case TypedCommandKind::SetTimeLimit:
      if (targets.gameFlow != nullptr) {
        targets.gameFlow->setChallengeTimeLimit(effect.seconds);
        // The clock follows the moves in the Move challenge, whose limit stays; in the Time
        // challenge it shows the new limit straight away.
        if (targets.interface3D != nullptr && targets.gameFlow->mode == GameMode::Time) {
          targets.interface3D->widgets().hud.clockHand.setLimit(effect.seconds);
        }
      }
      break;
  }
}
