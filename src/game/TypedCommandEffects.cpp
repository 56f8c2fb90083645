#include "game/TypedCommandEffects.h"

#include "core/ProcessObjects.h"
#include "game/GameFlow.h"
#include "game/Interface3D.h"
#include "game/LevelList.h"
#include "game/PlayerProgress.h"

void carryOutTypedCommand(const TypedCommandEffect& effect, ProcessObjects& objects) {
  switch (effect.kind) {
    case TypedCommandKind::MarkProgressChanged:
      if (objects.interface3D != nullptr) {
        objects.interface3D->markProgressChanged();
      }
      break;
    case TypedCommandKind::PrintStatistics:
      if (objects.playerProgress != nullptr && objects.levelList != nullptr) {
        objects.playerProgress->printStatistics(*objects.levelList);
      }
      break;
    case TypedCommandKind::SetTimeLimit:
      if (objects.gameFlow != nullptr) {
        objects.gameFlow->setChallengeTimeLimit(effect.seconds);
        // The clock follows the moves in the Move challenge, whose limit stays; in the Time
        // challenge it shows the new limit straight away.
        if (objects.interface3D != nullptr && objects.gameFlow->mode == GameMode::Time) {
          objects.interface3D->widgets().hud.clockHand.setLimit(effect.seconds);
        }
      }
      break;
  }
}
