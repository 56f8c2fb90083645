#include "game/TypedCommandEffects.h"

#include "core/ProcessObjects.h"
#include "game/GameFlow.h"
#include "game/LevelList.h"
#include "game/PlayerProgress.h"

void carryOutTypedCommand(const TypedCommandEffect& effect, ProcessObjects& objects) {
  switch (effect.kind) {
    case TypedCommandKind::MarkProgressChanged:
      if (objects.playerProgress != nullptr) {
        objects.playerProgress->markChanged();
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
      }
      break;
  }
}
