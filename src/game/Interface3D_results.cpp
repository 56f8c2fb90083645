// Interface3D: scoring a won level, recording it in the player's progress and filling the
// result boards: the Inventor debrief with its turning prisms, timed sounds and words, or the
// board of a won challenge; the words of a lost challenge and of a challenge's limit.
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
#include "game/ResultWords.h"
#include "puzzle/Puzzle.h"

namespace {

// The turn of a prism before it plays: about its vertical axis.
constexpr Vector3 PrismAxis{0.0f, 1.0f, 0.0f};
// Where the debrief's notice stands under the board, by the board's height.
constexpr float NoticeY = -2.5f;
constexpr float TripleGoldNoticeY = -3.45f;
constexpr float NoticeZ = -1.75f;
// The width the lines of words fit, canvas pixels: a board's width, or the room beside the
// stars of a challenge's awards panel.
constexpr int32_t WordsFitWidth = 340;
constexpr int32_t LimitFitWidth = 200;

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
  // A win that is no level of the list is not scored, and no earlier win's words stay.
  widgets_.debrief.words.clearLines();
  widgets_.challengeResult.successWords.clearLines();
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
  const LevelProgress before =
      progress != nullptr ? progress->record(level.puzzleId) : LevelProgress{};
  const int32_t starsBefore = progress != nullptr ? progress->totalStars() : 0;

  switch (mode) {
    case GameMode::Inventor: {
      DebriefWidgets& debrief = widgets_.debrief;
      debrief.time.setValue(seconds);
      debrief.moves.setValue(moves);
      const int32_t previousFlags = before.flags;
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
      const bool timed = mode == GameMode::Time;
      const int32_t result =
          timed ? secondsFromChallengeClock(hud.clockHand.getShown()) : hud.clockHand.target();
      if (progress != nullptr) {
        if (timed) {
          progress->recordTimeChallenge(level.puzzleId, result, moves);
        } else {
          progress->recordMoveChallenge(level.puzzleId, seconds, result);
        }
      }
      if (services_.strings != nullptr) {
        writeWords(board.successWords,
                   {challengeWonWords(timed, result, hud.clockHand.limit(), *services_.strings)},
                   nullptr, WordsFitWidth);
      }
      break;
    }
  }
  if (progress != nullptr) {
    progress->recomputeAwards(services_.levels);
    saveProgress(mode == GameMode::Inventor ? widgets_.debrief.notice
                                            : widgets_.challengeResult.successNotice);
  }
  if (mode == GameMode::Inventor && services_.strings != nullptr) {
    DebriefResult result = debriefResultOf(level, seconds, moves, before.bestTime, before.bestMoves,
                                           !before.has(ProgressFlag::Completed), helped);
    result.starsBefore = starsBefore;
    result.starsAfter = progress != nullptr ? progress->totalStars() : 0;
    writeWords(widgets_.debrief.words, debriefWords(result, *services_.strings), nullptr,
               WordsFitWidth);
  }
}

void Interface3D::writeChallengeLost() {
  if (services_.strings == nullptr) {
    return;
  }
  writeWords(widgets_.challengeResult.failureWords,
             {challengeLostWords(services_.gameMode() == GameMode::Time,
                                 widgets_.hud.clockHand.limit(), *services_.strings)},
             nullptr, WordsFitWidth);
}

void Interface3D::writeChallengeLimit(bool timed, int32_t limit) {
  if (services_.strings == nullptr) {
    return;
  }
  for (ChallengeDetailsWidgets& pair : widgets_.challengeDetails) {
    writeWords(pair.limit, {challengeLimitWords(timed, limit, *services_.strings)}, nullptr,
               LimitFitWidth);
  }
}

void Interface3D::challengeTimeLimitChanged(int32_t seconds) {
  display_.setTimeLimit(seconds);
  if (services_.gameMode() == GameMode::Time) {
    writeChallengeLimit(true, seconds);
  }
}
