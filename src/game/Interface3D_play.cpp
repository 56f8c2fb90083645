// Interface3D: the level select, play, the pause screen and the result boards, with the
// requests for a level's puzzle and the attempts recorded on the way out.
#include <algorithm>

#include "audio/SoundIds.h"
#include "audio/SoundManager.h"
#include "core/Log.h"
#include "game/Awards.h"
#include "game/GameFlow.h"
#include "game/Interface3D.h"
#include "game/LevelList.h"
#include "game/PlayerProgress.h"
#include "platform/WindowMessages.h"
#include "puzzle/Puzzle.h"

namespace {

// The fade of the puzzle's sounds and music into and out of the pause, ms.
constexpr int32_t PauseFadeMs = 1000;
// The stars counter starts this far below the total and rolls up to it.
constexpr int32_t StarsRollUp = 5;

// The music of play: the Time challenge has its own track.
int32_t playMusicTrack(GameMode mode) {
  return mode == GameMode::Time ? MusicTrack::TimeMode : MusicTrack::Puzzle;
}

void stopPlayMusic(const InterfaceServices& services) {
  if (services.sounds != nullptr) {
    services.sounds->stopMusic(playMusicTrack(services.gameMode()));
  }
}

void startMenuMusic(const InterfaceServices& services) {
  if (services.sounds != nullptr) {
    services.sounds->playMusic(MusicTrack::Ambient);
  }
}

}  // namespace

void Interface3D::returnToLevelSelect(int32_t row) {
  LevelSelectWidgets& select = widgets_.levelSelect;
  const PlayerProgress* progress = services_.progress;
  select.stars.setTarget(progress != nullptr ? progress->totalStars() : 0);
  select.stars.rollBack(StarsRollUp);
  select.list.setSelectedRow(row);
  select.board.playIntro(false);
  services_.playSound(TableSound::FrameIntro);
  currentLevel_ = -1;
  screen_ = Screen::LevelSelect;
}

void Interface3D::handleLevelSelect() {
  LevelSelectWidgets& select = widgets_.levelSelect;
  const int32_t selection = select.list.getSelectedRow();
  if (selection != details_.lastSelection()) {
    details_.show(selection, true, DetailsPlace::LevelSelect);
  }

  // A double-click on the list plays the level as Play would; it waits, as a double-click
  // does, while an animation that blocks input runs.
  if (pendingClick_ && pendingClick_->widget == &select.list && pendingClick_->doubleClick &&
      !isBusy(platform::WM_LBUTTONDBLCLK)) {
    pendingClick_->widget = &select.play;
    pendingClick_->doubleClick = false;
  }
  const std::array<UIWidget*, 2> flips = details_.acceptedFlipButtons();
  dispatchPendingClick({&select.back, &select.play, &select.list, &select.scrollUp,
                        &select.scrollDown, &select.slider, flips[0], flips[1]});

  if (select.back.timedEvent(0, 100)) {
    select.board.playExtro(false);
    details_.hide();
    services_.playSound(TableSound::FrameExtro);
  } else if (select.back.timedEvent(1, 100)) {
    showMenu();
    services_.playSound(TableSound::TitleFrameIntro);
    // The menu board comes back the way it left: turned to the challenges in a challenge.
    screen_ = services_.gameMode() == GameMode::Inventor ? Screen::MainMenu : Screen::ChallengeMenu;
    return;
  }

  if (select.play.timedEvent(0, 100)) {
    const GameFlow* flow = services_.gameFlow;
    if (flow != nullptr && !flow->pendingPuzzleName) {
      if (services_.levelLocked(selection, flow->mode)) {
        select.board.playCustom(animation(UiAnimation::Locked), true, 0);
        if (SoundManager* sounds = services_.sounds) {
          sounds->playClank();
        }
      } else {
        startLevel(selection);
        screen_ = Screen::Playing;
        return;
      }
    }
  }

  details_.handleFlipButtons();
}

void Interface3D::handlePlaying() {
  HudWidgets& hud = widgets_.hud;
  // A load fails at once when the iris was shut already, while the display still swings in;
  // it goes out again once it is in.
  if (loadFailed_) {
    if (hud.root.getState() != UIWidgetFrame::Intro) {
      leaveFailedLoad();
    }
    return;
  }
  dispatchPendingClick({&hud.pause, &hud.preview, &hud.undo, &hud.hint});
  SoundManager* sounds = services_.sounds;

  if (hud.pause.timedEvent(0, 100)) {
    services_.playSound(TableSound::FrameFlip);
    services_.playSound(TableSound::IrisClose);
    hud.pauseFrame.playCustom(animation(UiAnimation::UIFrameHudPauseOnPause), true, 0);
    hud.pauseButtonFrame.playCustom(animation(UiAnimation::UIPauseButtonOnPause), true, 0);
    hud.quitFrame.playCustom(animation(UiAnimation::UIFrameHudQuitOnPause), true, 0);
    hud.counterweight.playCustom(animation(UiAnimation::HudCounterweightOnPause), true, 0);
    display_.pause();
    hideLevelPlate();
    widgets_.iris.close();
    if (sounds != nullptr) {
      if (services_.gameMode() == GameMode::Time) {
        sounds->stopMusic(MusicTrack::TimeMode);
      } else {
        sounds->fadeMusic(MusicTrack::Puzzle, 0.0f, PauseFadeMs);
      }
      sounds->fadeEffects(0.0f, PauseFadeMs);
    }
    details_.show(currentLevel_, false, DetailsPlace::Pause);
    screen_ = Screen::Paused;
    return;
  }

  if (hud.preview.timedEvent(0, 100)) {
    if (Puzzle* puzzle = services_.puzzle()) {
      puzzle->toggleTunePreview();
    }
  }
  // As Backspace and H do; the puzzle and the hint refuse help where it is not given.
  if (hud.undo.timedEvent(0, 100)) {
    if (Puzzle* puzzle = services_.puzzle()) {
      puzzle->takeBackMove();
    }
  }
  if (services_.puzzleFlow != nullptr) {
    if (hud.hint.timedEvent(0, 100)) {
      hint_.request(*services_.puzzleFlow);
    }
    hint_.frame(*services_.puzzleFlow);
  }
  showHintNotice();
}

void Interface3D::handlePaused() {
  HudWidgets& hud = widgets_.hud;
  const std::array<UIWidget*, 2> flips = details_.acceptedFlipButtons();
  dispatchPendingClick({&hud.resume, &hud.restart, &hud.quit, flips[0], flips[1]});
  SoundManager* sounds = services_.sounds;
  const GameMode mode = services_.gameMode();

  if (hud.resume.timedEvent(0, 100)) {
    services_.playSound(TableSound::FrameFlip);
    services_.playSound(TableSound::IrisOpen);
    hud.pauseFrame.playCustom(animation(UiAnimation::UIFrameHudPauseOnUnpause), true, 0);
    hud.pauseButtonFrame.playCustom(animation(UiAnimation::UIPauseButtonOnUnpause), true, 0);
    hud.quitFrame.playCustom(animation(UiAnimation::UIFrameHudQuitOnUnpause), true, 0);
    hud.counterweight.playCustom(animation(UiAnimation::HudCounterweightOnUnpause), true, 0);
    display_.unpause();
    if (sounds != nullptr) {
      sounds->fadeEffects(1.0f, PauseFadeMs);
      // A puzzle with a tune to play keeps quiet, so the tune can be heard.
      const Puzzle* puzzle = services_.puzzle();
      if (puzzle != nullptr && !puzzle->hasPlayTune()) {
        if (mode == GameMode::Time) {
          sounds->playMusic(MusicTrack::TimeMode);
        } else {
          sounds->fadeMusic(MusicTrack::Puzzle, 1.0f, PauseFadeMs);
        }
      }
    }
    details_.hide();
    screen_ = Screen::Playing;
    return;
  }

  if (hud.restart.timedEvent(0, 100)) {
    // The attempt is recorded before the counters roll back, which would leave it no seconds.
    recordAttempt(widgets_.levelSelect.notice);
    display_.rewind();
  } else if (hud.restart.hasFired(0) && !hud.restart.hasFired(1) && display_.rewindSettled()) {
    // The level starts over once the counters or the clock are back at the start (in Inventor
    // mode no sooner than 600 ms after the press); the second event is spent so that this
    // happens once.
    hud.restart.timedEvent(1, 0);
    display_.restoreCounting();
    restartLevel(currentLevel_);
    screen_ = Screen::Playing;
    return;
  }

  if (hud.quit.timedEvent(0, 100)) {
    stopPlayMusic(services_);
    services_.playSound(TableSound::FrameExtro);
    display_.hide();
    details_.hide();
    if (services_.puzzle() != nullptr) {
      unload_ = true;
    }
  } else if (hud.quit.timedEvent(1, 800)) {
    recordAttempt(widgets_.levelSelect.notice);
    startMenuMusic(services_);
    // The details leave the pause's side with the display and come back beside the level-select
    // board, on the side the player turned them to.
    const int32_t row = widgets_.levelSelect.list.getSelectedRow();
    returnToLevelSelect(row);
    details_.show(row, false, DetailsPlace::LevelSelect);
    return;
  }

  details_.handleFlipButtons();
}

void Interface3D::handleResult() {
  DebriefWidgets& debrief = widgets_.debrief;
  ChallengeResultWidgets& results = widgets_.challengeResult;
  dispatchPendingClick({&debrief.continueButton, &results.successContinue, &results.failureBack,
                        &results.failureRetry});
  const UIWidgetScroller2Col& list = widgets_.levelSelect.list;

  // Continue goes on to the next level of the list; the last level stays selected.
  const std::pair<UIWidgetButton*, UIWidgetFrame*> continues[] = {
      {&debrief.continueButton, &debrief.board},
      {&results.successContinue, &results.successBoard},
  };
  for (const auto& [button, board] : continues) {
    if (button->timedEvent(0, 100)) {
      board->playExtro(false);
      startMenuMusic(services_);
      services_.playSound(TableSound::FrameExtro);
    } else if (button->timedEvent(1, 300)) {
      const int32_t next = std::min(list.getSelectedRow() + 1, list.rowCount() - 1);
      returnToLevelSelect(next);
      details_.show(list.getSelectedRow(), true, DetailsPlace::LevelSelect);
      return;
    }
  }

  if (results.failureBack.timedEvent(0, 100)) {
    results.failureBoard.playExtro(false);
    startMenuMusic(services_);
    services_.playSound(TableSound::FrameExtro);
  } else if (results.failureBack.timedEvent(1, 400)) {
    returnToLevelSelect(list.getSelectedRow());
    details_.show(list.getSelectedRow(), true, DetailsPlace::LevelSelect);
    return;
  }

  if (results.failureRetry.timedEvent(0, 100)) {
    results.failureBoard.playExtro(false);
    startLevel(currentLevel_);
    screen_ = Screen::Playing;
  }
}

void Interface3D::startLevel(int32_t index) {
  widgets_.levelSelect.notice.clearLines();
  const LevelInfo* level = services_.levelAt(index);
  GameFlow* flow = services_.gameFlow;
  if (level == nullptr || flow == nullptr) {
    logError("Error: there is no level %d to start\n", index);
    return;
  }
  widgets_.levelSelect.board.playExtro(false);
  details_.hide();
  display_.presetForMode();
  display_.show();
  flow->pendingPuzzleName = level->puzzleFile;
  flow->pendingLevelName = level->displayName;
  currentLevel_ = index;
  if (SoundManager* sounds = services_.sounds) {
    sounds->stopMusic(MusicTrack::Ambient);
  }
}

void Interface3D::restartLevel(int32_t index) {
  const LevelInfo* level = services_.levelAt(index);
  // A puzzle named by its file that is no level of the list starts over from that file.
  const std::string* puzzleFile = level != nullptr ? &level->puzzleFile : nullptr;
  if (index == -1 && !namedPuzzleFile_.empty()) {
    puzzleFile = &namedPuzzleFile_;
  }
  GameFlow* flow = services_.gameFlow;
  if (puzzleFile == nullptr || flow == nullptr) {
    logError("Error: there is no level %d to start\n", index);
    return;
  }
  // The display is in already; it swings back to play, its counterweight staying as it hangs.
  HudWidgets& hud = widgets_.hud;
  hud.pauseFrame.playCustom(animation(UiAnimation::UIFrameHudPauseOnUnpause), true, 0);
  hud.pauseButtonFrame.playCustom(animation(UiAnimation::UIPauseButtonOnUnpause), true, 0);
  hud.quitFrame.playCustom(animation(UiAnimation::UIFrameHudQuitOnUnpause), true, 0);
  details_.hide();
  display_.presetForMode();
  flow->pendingPuzzleName = *puzzleFile;
  flow->pendingLevelName = level != nullptr ? level->displayName : std::string();
  currentLevel_ = index;
}

void Interface3D::levelComplete() {
  hideLevelPlate();
  details_.hide();
  display_.hide();
  if (services_.levelAt(currentLevel_) == nullptr) {
    logError("currentLevelId out of range in Interface3D::levelComplete()\n");
  } else {
    scoreAndRecordWin();
  }
  if (services_.gameMode() == GameMode::Inventor) {
    widgets_.debrief.board.playIntro(false);
  } else {
    widgets_.challengeResult.successBoard.playIntro(false);
  }
  screen_ = Screen::Result;
  stopPlayMusic(services_);
  services_.playSound(TableSound::FrameSuccessIntro);
  services_.playSound(TableSound::FrameExtro);
}

void Interface3D::levelFailure() {
  hideLevelPlate();
  if (services_.gameMode() == GameMode::Inventor) {
    logError("Warning: levelFailure() called from an unexpected gameMode\n");
  } else {
    recordAttempt(widgets_.challengeResult.failureNotice);
    writeChallengeLost();
    display_.hide();
    widgets_.challengeResult.failureBoard.playIntro(false);
  }
  screen_ = Screen::Result;
  stopPlayMusic(services_);
  services_.playSound(TableSound::FrameFailureIntro);
  services_.playSound(TableSound::FrameExtro);
}

void Interface3D::levelLoadFailed() {
  // The main loop has logged why the file did not load. The player is not left before the
  // shut iris: it opens, and play goes back to the level select once the display is in
  // (handlePlaying).
  logError("The puzzle of level %d did not load; back to the level select.\n", currentLevel_);
  writeNotice(widgets_.levelSelect.notice, "strNoticeLoadFailed");
  widgets_.iris.open();
  if (screen_ == Screen::Playing) {
    loadFailed_ = true;
    return;
  }
  display_.hide();
}

void Interface3D::leaveFailedLoad() {
  // Nothing was played, so no attempt is recorded.
  loadFailed_ = false;
  display_.hide();
  services_.playSound(TableSound::FrameExtro);
  startMenuMusic(services_);
  LevelSelectWidgets& select = widgets_.levelSelect;
  returnToLevelSelect(select.list.getSelectedRow());
  details_.show(select.list.getSelectedRow(), true, DetailsPlace::LevelSelect);
}

void Interface3D::recordAttempt(UIWidgetCanvas& notice) {
  PlayerProgress* progress = services_.progress;
  const LevelInfo* level = services_.levelAt(currentLevel_);
  if (progress == nullptr || level == nullptr) {
    return;
  }
  const GameMode mode = services_.gameMode();
  // The Time challenge counts its seconds on the clock; the other modes on the hidden time
  // counter, which counts in every mode.
  const int32_t seconds = mode == GameMode::Time
                              ? secondsFromChallengeClock(widgets_.hud.clockHand.getShown())
                              : secondsFromTimeCounter(widgets_.hud.timeCounter.getShown());
  progress->recordAttempt(mode, level->puzzleId, seconds);
  saveProgress(notice);
}

void Interface3D::markProgressChanged() {
  if (PlayerProgress* progress = services_.progress) {
    progress->markChanged();
  }
  if (screen_ == Screen::LevelSelect) {
    details_.forgetSelection();
  }
}
