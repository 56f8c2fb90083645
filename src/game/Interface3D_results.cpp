// Interface3D: scoring a won level, recording it in the player's progress and filling the
// result boards: the Inventor debrief with its turning prisms and timed sounds, or the board of
// a won challenge.
#include <algorithm>
#include <string_view>

#include "assets/Animation.h"
#include "assets/AssetLibrary.h"
#include "game/Awards.h"
#include "game/Debrief.h"
#include "game/GameFlow.h"
#include "game/Interface3D.h"
#include "game/LevelList.h"
#include "game/PlayerProgress.h"
#include "puzzle/Puzzle.h"

namespace {

// The turn of a prism before it plays: about its vertical axis.
constexpr Vector3 PrismAxis{0.0f, 1.0f, 0.0f};
// Where the debrief's notice stands under the board, by the board's height.
constexpr float NoticeY = -2.5f;
constexpr float TripleGoldNoticeY = -3.45f;
constexpr float NoticeZ = -1.75f;

}  // namespace

const Interface3D::DebriefMeshes& Interface3D::debriefMeshes() {
  if (!debriefMeshes_) {
    DebriefMeshes meshes;
    if (AssetLibrary* library = services_.assets) {
      meshes.debrief = library->findMesh("meshUIDebrief");
      meshes.tripleGold = library->findMesh("meshUIDebriefTripleGold");
    }
    debriefMeshes_ = meshes;
  }
  return *debriefMeshes_;
}

void Interface3D::scoreAndRecordWin() {
  const LevelInfo* played = services_.levelAt(currentLevel_);
  if (played == nullptr) {
    return;
  }
  const LevelInfo& level = *played;
  PlayerProgress* progress = services_.progress;
  const GameMode mode = services_.gameMode();
  const HudWidgets& hud = widgets_.hud;
  const int32_t seconds = secondsFromTimeCounter(hud.timeCounter.getShown());
  const int32_t moves = hud.moveCounter.target();
  const Puzzle* puzzle = services_.puzzle();
  const bool helped = puzzle != nullptr && puzzle->playState().helpUsed;

  switch (mode) {
    case GameMode::Inventor: {
      DebriefWidgets& debrief = widgets_.debrief;
      debrief.time.setValue(seconds);
      debrief.moves.setValue(moves);
      const int32_t previousFlags =
          progress != nullptr ? progress->record(level.puzzleId).flags : 0;
      // The animations are the table's; a name the table lacks has no length.
      const auto animationNamed = [this](std::string_view name) -> Animation* {
        for (std::size_t index = 0; index < UiAnimationNames.size(); ++index) {
          if (name == UiAnimationNames[index]) {
            return animation(static_cast<UiAnimation>(index));
          }
        }
        return nullptr;
      };
      const DebriefPlan plan =
          planDebrief(previousFlags, display_.awardTracking().timeAwardLevel,
                      display_.awardTracking().moveAwardLevel, helped,
                      [&animationNamed](std::string_view name) {
                        const Animation* found = animationNamed(name);
                        return found != nullptr ? std::max(found->lastKeyTimeMs(), 0) : 0;
                      });
      const std::pair<DebriefPrismWidgets*, const DebriefPrism*> prisms[] = {
          {&debrief.completion, &plan.completion},
          {&debrief.timePrism, &plan.time},
          {&debrief.movesPrism, &plan.moves},
      };
      for (const auto& [widgets, prism] : prisms) {
        widgets->prism.transform().setRotation(PrismAxis, prism->startAngle);
        widgets->holder.playCustom(animationNamed(prism->animation), false, prism->startDelayMs);
      }
      for (std::size_t slot = 0; slot < delayedSounds_.size(); ++slot) {
        const std::optional<DebriefSound>& sound = plan.sounds[slot];
        delayedSounds_[slot] =
            sound ? DelayedSound{sound->soundId, sound->delayMs} : DelayedSound{};
      }
      const bool tallBoard = plan.tripleGold || plan.helpLine;
      debrief.board.setMesh(tallBoard ? debriefMeshes().tripleGold : debriefMeshes().debrief);
      if (plan.tripleGold) {
        debrief.tripleGoldStar.show();
      } else {
        debrief.tripleGoldStar.hide();
      }
      debrief.continueButton.placement().setPosition(plan.continuePosition);
      // The notice stands under the board, which is taller with the triple gold's star or the
      // line about help.
      debrief.notice.transform().setPosition(
          {0.0f, tallBoard ? TripleGoldNoticeY : NoticeY, NoticeZ});
      if (plan.helpLine) {
        // On the board's wood, in the boards' own dark ink.
        writeNotice(debrief.helpNote, "strDebriefHelpUsed", {}, &font18_);
      } else {
        debrief.helpNote.clearLines();
      }
      if (progress != nullptr && helped) {
        progress->recordHelpedCompletion(level.puzzleId, seconds);
      } else if (progress != nullptr) {
        progress->recordCompletion(level, seconds, moves);
      }
      break;
    }
    case GameMode::Time:
    case GameMode::Move: {
      ChallengeResultWidgets& board = widgets_.challengeResult;
      board.successAward.show();
      for (UIWidgetMesh& star : board.successStars) {
        star.show();
      }
      if (progress != nullptr) {
        if (mode == GameMode::Time) {
          progress->recordTimeChallenge(level.puzzleId,
                                        secondsFromChallengeClock(hud.clockHand.getShown()), moves);
        } else {
          progress->recordMoveChallenge(level.puzzleId, seconds, hud.clockHand.target());
        }
      }
      break;
    }
  }
  if (progress != nullptr) {
    progress->recomputeAwards(services_.levels);
    saveProgress(mode == GameMode::Inventor ? widgets_.debrief.notice
                                            : widgets_.challengeResult.successNotice);
  }
}
