#include "game/InGameDisplay.h"

#include <algorithm>
#include <utility>

#include "assets/AssetLibrary.h"
#include "audio/SoundIds.h"
#include "audio/SoundManager.h"
#include "game/Awards.h"
#include "game/GameFlow.h"
#include "game/Interface3D.h"
#include "game/InterfaceServices.h"
#include "game/InterfaceWidgets.h"
#include "game/LevelList.h"
#include "puzzle/Puzzle.h"

namespace {

// Where the row of tune indicators is centred along the quit frame, how far apart they stand
// and where the row lies.
constexpr float TuneRowCentreX = 1.3f;
constexpr float TuneIndicatorSpacing = 0.36f;
constexpr float TuneRowY = 0.8f;
constexpr float TuneRowZ = -0.6f;
// A restart in Inventor mode waits at least this long after the press, ms, so the rolling
// back is seen.
constexpr int32_t InventorRewindMs = 600;
// The time counter's preset before a load in the two challenges (resetHud then zeroes it).
constexpr int32_t TimeModeCounterPreset = -2;
constexpr int32_t MoveModeCounterPreset = -1;

// Sets the counter up again in the same shape with other motions; its value stays.
void switchCounterMotion(UIWidgetCounter& counter, bool timerMode, bool rollingMode) {
  const auto shown = static_cast<int32_t>(counter.getShown());
  counter.setup(counter.digitCount(), counter.timeFormat(), timerMode, rollingMode);
  counter.setValue(shown);
}

}  // namespace

const InGameDisplay::SwappedContent& InGameDisplay::swappedContent() {
  if (swappedContent_) {
    return *swappedContent_;
  }
  SwappedContent content;
  if (AssetLibrary* library = services_.assets) {
    content.hudQuit = library->findMesh("meshUIHudQuit");
    content.hudPreview = library->findMesh("meshUIHudPreview");
    content.hudQuitHelp = library->findMesh("meshUIHudQuitHelp");
    content.hudPreviewHelp = library->findMesh("meshUIHudPreviewHelp");
    content.clockTime = library->findMaterial("matClockTime");
    content.clockMoves = library->findMaterial("matClockMoves");
  }
  swappedContent_ = content;
  return *swappedContent_;
}

void InGameDisplay::show() {
  HudWidgets& hud = widgets_;
  for (UIWidgetFrame* frame : {&hud.timerFrame, &hud.counterFrame, &hud.driveWheel, &hud.pauseFrame,
                               &hud.pauseButtonFrame, &hud.quitFrame, &hud.clockFrame}) {
    frame->resetClosed();
  }
  hud.root.playIntro(false);
  hud.upperShaft.playIntro(false);
  hud.lowerShaft.playIntro(false);
  if (services_.gameMode() == GameMode::Inventor) {
    hud.clockFrame.hide();
    hud.timerFrame.show();
    hud.counterFrame.show();
    hud.timerFrame.playIntro(false);
    hud.counterFrame.playIntro(false);
  } else {
    hud.timerFrame.hide();
    hud.counterFrame.hide();
    hud.clockFrame.show();
    hud.clockFrame.playIntro(false);
  }
  hud.driveWheel.playIntro(false);
}

void InGameDisplay::hide() {
  HudWidgets& hud = widgets_;
  hud.root.playExtro(false);
  hud.upperShaft.playExtro(false);
  hud.lowerShaft.playExtro(false);
}

void InGameDisplay::resetCounters() {
  HudWidgets& hud = widgets_;
  hud.timeCounter.setValue(0);
  hud.moveCounter.setValue(0);
  hud.timeAwardWheel.setAngle(0.0f, 0);
  hud.moveAwardWheel.setAngle(0.0f, 0);
  awardTracking_ = HudAwardTracking{};
  if (const LevelInfo* level = services_.levelAt(owner_.currentLevel())) {
    awardTracking_ = startAwardTracking(*level);
    hud.nextTimeThreshold.setValue(awardTracking_.nextTimeThreshold);
    hud.nextMovesThreshold.setValue(awardTracking_.nextMovesThreshold);
  }
  // A notice paused with the last puzzle belongs to it: the new one starts without it.
  if (timeNoticePaused_) {
    if (SoundManager* sounds = services_.sounds) {
      sounds->stopSound(TableSound::TimeAwardNotify);
    }
    timeNoticePaused_ = false;
  }
}

void InGameDisplay::setupTuneIndicators() {
  HudWidgets& hud = widgets_;
  const Puzzle* puzzle = services_.puzzle();
  const auto available = static_cast<int32_t>(hud.tuneIndicators.size());
  tuneIndicatorCount_ =
      puzzle != nullptr ? std::clamp(puzzle->tuneIndicatorCount(), 0, available) : 0;
  // The row is centred on the quit frame whatever its length, and reads from the left in the
  // order the notes are played.
  const float first =
      TuneRowCentreX - static_cast<float>(tuneIndicatorCount_ - 1) * TuneIndicatorSpacing * 0.5f;
  for (int32_t index = 0; index < available; ++index) {
    UIWidgetTuneIndicator& indicator = hud.tuneIndicators[static_cast<std::size_t>(index)];
    indicator.setLight(UIWidgetTuneIndicator::Light::Dark);
    if (index < tuneIndicatorCount_) {
      indicator.transform().setPosition(
          {first + static_cast<float>(index) * TuneIndicatorSpacing, TuneRowY, TuneRowZ});
      indicator.show();
    } else {
      indicator.hide();
    }
  }
  const bool playTune = puzzle != nullptr && puzzle->hasPlayTune();
  // Help is the Inventor's: a challenge measures the player alone.
  const bool help = services_.gameMode() == GameMode::Inventor;
  for (const auto& [button, shown] : {std::pair{&hud.preview, playTune}, std::pair{&hud.undo, help},
                                      std::pair{&hud.hint, help}}) {
    if (shown) {
      button->show();
    } else {
      button->hide();
    }
  }
  const SwappedContent& content = swappedContent();
  if (help) {
    hud.quitFrame.setMesh(playTune ? content.hudPreviewHelp : content.hudQuitHelp);
  } else {
    hud.quitFrame.setMesh(playTune ? content.hudPreview : content.hudQuit);
  }
}

void InGameDisplay::lightTuneIndicator(int32_t index) {
  if (index >= 0 && index < tuneIndicatorCount_) {
    widgets_.tuneIndicators[static_cast<std::size_t>(index)].pulse();
  }
}

void InGameDisplay::showTuneNotes() {
  const Puzzle* puzzle = services_.puzzle();
  if (puzzle == nullptr || tuneIndicatorCount_ == 0) {
    return;
  }
  const std::vector<TuneNote> notes = puzzle->tuneNotesShown();
  const auto shown = std::min(static_cast<int32_t>(notes.size()), tuneIndicatorCount_);
  for (int32_t index = 0; index < shown; ++index) {
    UIWidgetTuneIndicator& indicator = widgets_.tuneIndicators[static_cast<std::size_t>(index)];
    UIWidgetTuneIndicator::Light light = UIWidgetTuneIndicator::Light::Dark;
    if (notes[static_cast<std::size_t>(index)] == TuneNote::Played) {
      light = UIWidgetTuneIndicator::Light::Lit;
    } else if (notes[static_cast<std::size_t>(index)] == TuneNote::Wrong) {
      light = UIWidgetTuneIndicator::Light::Wrong;
    }
    if (light != UIWidgetTuneIndicator::Light::Dark && light != indicator.light()) {
      lightTuneIndicator(index);
    }
    indicator.setLight(light);
  }
}

void InGameDisplay::onMove() {
  widgets_.moveCounter.increment();
  if (services_.gameMode() == GameMode::Move) {
    widgets_.clockHand.increment();
  }
}

void InGameDisplay::pause() {
  widgets_.timeCounter.pause();
  widgets_.clockHand.setStopped(true);
  if (SoundManager* sounds = services_.sounds) {
    sounds->pauseSound(TableSound::TimeAwardNotify);
    const SoundSlot* notice = sounds->tableSlot(TableSound::TimeAwardNotify);
    timeNoticePaused_ = notice != nullptr && notice->paused;
  }
}

void InGameDisplay::unpause() {
  widgets_.timeCounter.resume();
  widgets_.clockHand.resume();
  iris_.open();
  if (timeNoticePaused_) {
    if (SoundManager* sounds = services_.sounds) {
      sounds->resumeSound(TableSound::TimeAwardNotify);
    }
    timeNoticePaused_ = false;
  }
}

int32_t InGameDisplay::moveCount() const {
  return widgets_.moveCounter.target();
}

// The challenges fail by the clock; in Inventor mode, where the clock is away, the time the
// display has counted is the time played.
float InGameDisplay::clockSeconds() const {
  if (services_.gameMode() == GameMode::Inventor) {
    return widgets_.timeCounter.getShown();
  }
  return widgets_.clockHand.getShown();
}

void InGameDisplay::reset() {
  resetCounters();
  setupTuneIndicators();
  owner_.showLevelCard();
}

/* The clock and the time counter stand still from here until play starts (unpause), so the
   two seconds the Time challenge gives before its hand moves are not spent while the iris
   closes and the puzzle loads. */
void InGameDisplay::presetForMode() {
  HudWidgets& hud = widgets_;
  const GameMode mode = services_.gameMode();
  if (mode == GameMode::Inventor) {
    return;
  }
  hud.timeCounter.pause();
  hud.clockHand.setStopped(true);
  if (mode == GameMode::Time) {
    const GameFlow* flow = services_.gameFlow;
    hud.clockHand.setValue(static_cast<int32_t>(TimeChallengeClockStart));
    hud.clockHand.setCounting(true);
    hud.clockHand.setLimit(flow != nullptr ? flow->challengeTimeLimit : DefaultChallengeTimeLimit);
    hud.clockFrame.setMaterial(swappedContent().clockTime);
    hud.timeCounter.setValue(TimeModeCounterPreset);
  } else {
    hud.clockHand.setValue(0);
    hud.clockHand.setCounting(false);
    hud.clockHand.setLimit(MoveChallengeLimit);
    hud.clockFrame.setMaterial(swappedContent().clockMoves);
    hud.timeCounter.setValue(MoveModeCounterPreset);
  }
  hud.moveCounter.setValue(0);
}

void InGameDisplay::setTimeLimit(int32_t seconds) {
  if (services_.gameMode() != GameMode::Time) {
    return;
  }
  widgets_.clockHand.setLimit(seconds);
  if (Puzzle* puzzle = services_.puzzle()) {
    puzzle->setTimeLimit(seconds);
  }
}

void InGameDisplay::trackAwards() {
  if (services_.gameMode() != GameMode::Inventor || widgets_.restart.hasFired(0)) {
    return;
  }
  const LevelInfo* level = services_.levelAt(owner_.currentLevel());
  if (level == nullptr) {
    return;
  }
  HudWidgets& hud = widgets_;
  const Puzzle* puzzle = services_.puzzle();
  const bool helped = puzzle != nullptr && puzzle->playState().helpUsed;
  const HudAwardChanges changes =
      helped ? forfeitAwards(awardTracking_)
             : ::trackAwards(awardTracking_, *level, hud.moveCounter.target(),
                             hud.timeCounter.getShown());
  if (changes.moveAwardLost) {
    hud.nextMovesThreshold.setTarget(awardTracking_.nextMovesThreshold);
    hud.moveAwardWheel.setAngle(awardWheelAngle(awardTracking_.moveAwardLevel), AwardWheelTurnMs);
    services_.playSound(TableSound::MoveAwardNotify);
  }
  if (changes.timeNotice) {
    services_.playSound(TableSound::TimeAwardNotify);
  }
  if (changes.timeAwardLost) {
    hud.nextTimeThreshold.setTarget(awardTracking_.nextTimeThreshold);
    hud.timeAwardWheel.setAngle(awardWheelAngle(awardTracking_.timeAwardLevel), AwardWheelTurnMs);
  }
}

/* The Inventor counters roll their wheels forward to 0 like odometers, so for the rewind the
   time counter stops being a timer and the move counter stops rolling up: both turn their
   wheels on their own until restoreHudCounting gives them back their motions. */
void InGameDisplay::rewind() {
  HudWidgets& hud = widgets_;
  const GameMode mode = services_.gameMode();
  if (mode == GameMode::Inventor) {
    switchCounterMotion(hud.timeCounter, false, true);
    hud.timeCounter.setTarget(0);
    switchCounterMotion(hud.moveCounter, false, true);
    hud.moveCounter.setTarget(0);
    if (const LevelInfo* level = services_.levelAt(owner_.currentLevel())) {
      hud.nextTimeThreshold.setTarget(level->timeGold);
      hud.nextMovesThreshold.setTarget(level->movesGold);
    }
    hud.timeAwardWheel.setAngle(0.0f, AwardWheelTurnMs);
    hud.moveAwardWheel.setAngle(0.0f, AwardWheelTurnMs);
    return;
  }
  hud.clockHand.setCounting(false);
  hud.clockHand.setTarget(0);
}

bool InGameDisplay::rewindSettled() const {
  const HudWidgets& hud = widgets_;
  if (services_.gameMode() == GameMode::Inventor) {
    return hud.timeCounter.isSettled() && hud.moveCounter.isSettled() &&
           hud.nextTimeThreshold.isSettled() && hud.nextMovesThreshold.isSettled() &&
           hud.restart.pressClockMs() >= InventorRewindMs;
  }
  return hud.clockHand.isSettled();
}

void InGameDisplay::restoreCounting() {
  HudWidgets& hud = widgets_;
  switch (services_.gameMode()) {
    case GameMode::Inventor:
      switchCounterMotion(hud.timeCounter, true, false);
      switchCounterMotion(hud.moveCounter, false, false);
      break;
    case GameMode::Time:
      hud.clockHand.setCounting(true);
      break;
    case GameMode::Move:
      break;
  }
}

void InGameDisplay::closeIris() {
  iris_.close();
}

bool InGameDisplay::irisClosing() const {
  return iris_.isClosing();
}

bool InGameDisplay::irisShut() const {
  return iris_.isShut();
}

void InGameDisplay::advance(int32_t elapsedMs) {
  owner_.update(elapsedMs);
  showTuneNotes();
}
