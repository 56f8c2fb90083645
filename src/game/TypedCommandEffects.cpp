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
        // A Time challenge in play runs to the new limit straight away, on the clock and in
        // the puzzle's failure check alike.
        if (targets.interface3D != nullptr) {
          targets.interface3D->challengeTimeLimitChanged(effect.seconds);
        }
      }
      break;
  }
}
