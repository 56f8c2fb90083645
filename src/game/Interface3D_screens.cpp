// Interface3D: the mouse, the per-frame screen machine, the title and the menus: the main
// menu, the challenge menu, the how-to pages and the options, the delayed sounds and the
// buttons made ready again.
#include <algorithm>
#include <utility>

#include "assets/AssetLibrary.h"
#include "audio/SoundIds.h"
#include "audio/SoundManager.h"
#include "core/Preferences.h"
#include "game/GameFlow.h"
#include "game/Interface3D.h"
#include "game/PlayerProgress.h"
#include "platform/WindowMessages.h"
#include "puzzle/Puzzle.h"

namespace {

// Where the details panels' title and description canvases sit: lower on the Inventor
// panels' front, higher on the challenge panels, which have no thresholds side to make room
// for.
constexpr float DetailsCanvasX = -3.4f;
constexpr float DetailsCanvasZ = -0.6f;
constexpr float InventorTitleY = 1.6f;
constexpr float InventorDescriptionY = -0.1f;
constexpr float ChallengeTitleY = 2.56f;
constexpr float ChallengeDescriptionY = 0.85f;

// A dial turns by this much per unit of volume, radians; half volume stands upright.
constexpr float VolumeDialTurn = 1.45f;
// How long a dial takes to reach a value clicked on, ms; a dragged dial follows at once.
constexpr int32_t DialTurnMs = 250;
// The resolution dial's angles for the three settings, and the pointer values between them.
constexpr float ResolutionAngles[] = {0.6f, 0.0f, -0.6f};
constexpr float SmallResolutionBelow = 0.3f;
constexpr float LargeResolutionAbove = 0.7f;
// The display-mode switch stands at a quarter turn one way or the other.
constexpr float FullscreenSwitchAngle = -1.5708f;
constexpr float WindowedSwitchAngle = 1.5708f;
// The colour switch turns the same way: toward its right label for the marks.
constexpr float MarksSwitchAngle = -1.5708f;
constexpr float ColoursSwitchAngle = 1.5708f;
// The menu music fades out over this before the game ends, ms.
constexpr int32_t QuitFadeMs = 1500;

// Louder turns the dial towards negative angles: volume 0 gives 0.725 radians, 0.5 gives 0 and 1
// gives -0.725.
float volumeDialAngle(float volume) {
  return (0.5f - volume) * VolumeDialTurn;
}

bool isScroller(const UIWidget* widget) {
  return widget != nullptr && (widget->getType() == WidgetType::Scroller ||
                               widget->getType() == WidgetType::Scroller2Col);
}

// The dial was pressed or dragged since it was last handled.
bool dialWantsHandling(const UIWidgetKnob& dial) {
  return dial.getState() == UIWidgetKnob::Pressed || dial.getState() == UIWidgetKnob::Dragging;
}

}  // namespace

bool Interface3D::handleInput(uint32_t message, uint64_t wParam, int64_t lParam) {
  dismissLevelCard(message, wParam);
  if (message == platform::WM_KEYDOWN) {
    return handleKey(wParam, lParam);
  }
  if (message == platform::WM_MOUSEMOVE || message == platform::WM_LBUTTONDOWN) {
    pick(platform::lowWord(lParam) - viewport_.x, platform::highWord(lParam) - viewport_.y);
  }
  if (message == platform::WM_MOUSEWHEEL && screen_ == Screen::LevelSelect) {
    // 120 is one notch; integer division truncates toward zero as the wheel's steps do.
    widgets_.levelSelect.list.wheel(platform::highWord(static_cast<int64_t>(wParam)) / 120);
  }
  UIWidget* hover = widgetContext_.hoverWidget;
  if (message == platform::WM_LBUTTONDOWN && hover != nullptr) {
    // The screen's handler decides in the next update whether it takes the press; a newer
    // press replaces one still waiting.
    pendingClick_ = PendingClick{hover, wParam, lParam, false};
    return false;
  }
  if (message == platform::WM_LBUTTONDBLCLK) {
    // A double-click follows its own press, which it marks; only the level list reads it.
    if (pendingClick_ && pendingClick_->widget == hover) {
      pendingClick_->doubleClick = true;
    }
    return false;
  }
  if (!isBusy(0) && hover != nullptr) {
    return hover->onMouse(message, wParam, lParam);
  }
  return false;
}

bool Interface3D::isBusy(uint32_t message) const {
  const UIWidget* focus = widgetContext_.focusWidget;
  const UIWidget* hover = widgetContext_.hoverWidget;
  const bool focusAnimating = focus != nullptr && focus->isAnimating();
  if (message == platform::WM_LBUTTONDBLCLK && focusAnimating) {
    return true;
  }
  // The list may be scrolled while panels move, but not once a level is being left for or
  // started.
  if (isScroller(hover)) {
    const LevelSelectWidgets& select = widgets_.levelSelect;
    return select.back.getState() != UIWidgetButton::Idle ||
           select.play.getState() != UIWidgetButton::Idle || currentLevel_ != -1;
  }
  if (focusAnimating) {
    return true;
  }
  // A solved puzzle plays its finish; only the debrief's Continue may be pressed meanwhile.
  const Puzzle* puzzle = services_.puzzle();
  return puzzle != nullptr && puzzle->solved() && hover != &widgets_.debrief.continueButton;
}

void Interface3D::update(int32_t elapsedMs) {
  details_.refreshLevelList();
  if (services_.gameMode() == GameMode::Inventor) {
    display_.trackAwards();
  }
  for (UIWidget* root : roots_) {
    if (root != nullptr) {
      root->update(elapsedMs, false);
    }
  }
  updateDelayedSounds(elapsedMs);
  updateLevelPlate(elapsedMs);
  runScreen();
  recycleButtons();
}

void Interface3D::updateDelayedSounds(int32_t elapsedMs) {
  for (DelayedSound& sound : delayedSounds_) {
    if (sound.soundId == -1) {
      continue;
    }
    sound.remainingMs -= elapsedMs;
    if (sound.remainingMs <= 0) {
      services_.playSound(sound.soundId);
      sound = DelayedSound{};
    }
  }
}

void Interface3D::dispatchPendingClick(std::initializer_list<UIWidget*> accepted) {
  if (!pendingClick_ ||
      isBusy(pendingClick_->doubleClick ? platform::WM_LBUTTONDBLCLK : platform::WM_LBUTTONDOWN)) {
    return;
  }
  const PendingClick click = *pendingClick_;
  pendingClick_.reset();
  if (click.widget != nullptr &&
      std::find(accepted.begin(), accepted.end(), click.widget) != accepted.end()) {
    click.widget->onMouse(platform::WM_LBUTTONDOWN, click.wParam, click.lParam);
  }
}

void Interface3D::runScreen() {
  switch (screen_) {
    case Screen::MainMenu:
      handleMainMenu();
      break;
    case Screen::HowtoPageOne:
    case Screen::HowtoPageTwo:
    case Screen::HowtoPageThree:
      handleHowtoPage(screen_);
      break;
    case Screen::OptionsScreen:
      handleOptions();
      break;
    case Screen::LevelSelect:
      handleLevelSelect();
      break;
    case Screen::ChallengeMenu:
      handleChallengeMenu();
      break;
    case Screen::Playing:
      handlePlaying();
      break;
    case Screen::Result:
      handleResult();
      break;
    case Screen::Paused:
      handlePaused();
      break;
    case Screen::Quitting:
      break;
  }
}

void Interface3D::recycleButtons() {
  TitleWidgets& title = widgets_.title;
  HowtoWidgets& howto = widgets_.howto;
  HudWidgets& hud = widgets_.hud;
  ChallengeResultWidgets& results = widgets_.challengeResult;
  // Each button with the last timed event its press uses; the main menu's Quit ends the game
  // and is never made ready again.
  const std::pair<UIWidgetButton*, int32_t> lastEvents[] = {
      {&title.play, 1},
      {&title.challenge, 0},
      {&title.howto, 1},
      {&title.options, 1},
      {&title.challengeBack, 0},
      {&title.timeChallenge, 1},
      {&title.moveChallenge, 1},
      {&howto.backPageOne, 0},
      {&howto.backPageTwo, 0},
      {&howto.next, 0},
      {&howto.previous, 0},
      {&howto.nextPageTwo, 0},
      {&howto.backPageThree, 0},
      {&howto.previousPageThree, 0},
      {&widgets_.options.back, 0},
      {&widgets_.levelSelect.back, 1},
      {&widgets_.levelSelect.play, 0},
      {&widgets_.sharedInventorDetails.frontFlip, 0},
      {&widgets_.sharedInventorDetails.backFlip, 0},
      {&hud.pause, 0},
      {&hud.resume, 0},
      {&hud.preview, 0},
      {&hud.undo, 0},
      {&hud.hint, 0},
      {&hud.restart, 1},
      {&hud.quit, 1},
      {&widgets_.debrief.continueButton, 1},
      {&results.successContinue, 1},
      {&results.failureBack, 1},
      {&results.failureRetry, 0},
  };
  for (const auto& [button, lastEvent] : lastEvents) {
    if (button->getState() == UIWidgetButton::Released && button->hasFired(lastEvent)) {
      button->reset();
    }
  }
}

const Interface3D::ScreenAssets& Interface3D::screenAssets() {
  if (!screenAssets_) {
    ScreenAssets assets;
    if (AssetLibrary* library = services_.assets) {
      assets.entryFirstIntro = library->findAnimation("animEntryFirstIntro");
      assets.menuFirstIntro = library->findAnimation("animMenuFirstIntro");
      assets.buttonRound = library->findMaterial("matButtonRound");
      assets.buttonLocked = library->findMaterial("matButtonLocked");
      assets.challengeFailTime = library->findMesh("meshChallengeFailTime");
      assets.challengeFailMoves = library->findMesh("meshChallengeFailMoves");
      assets.awardsTime = library->findMesh("meshUIAwardsTime");
      assets.awardsMoves = library->findMesh("meshUIAwardsMoves");
    }
    screenAssets_ = assets;
  }
  return *screenAssets_;
}

void Interface3D::updateChallengeButton() {
  const ScreenAssets& assets = screenAssets();
  widgets_.title.challenge.setMaterial(challengesLocked(services_.progress) ? assets.buttonLocked
                                                                            : assets.buttonRound);
}

void Interface3D::showTitle() {
  TitleWidgets& title = widgets_.title;
  const ScreenAssets& assets = screenAssets();
  title.titleBoard.playCustom(assets.entryFirstIntro, true, 0);
  title.menuBoard.playCustom(assets.menuFirstIntro, true, 0);
  for (std::size_t letter = 0; letter < title.logoLetters.size(); ++letter) {
    title.logoLetters[letter].playCustom(
        animation(
            static_cast<UiAnimation>(static_cast<std::size_t>(UiAnimation::LogoTIntro) + letter)),
        false, 0);
  }
  updateChallengeButton();
  writeDamagedProgressNotice();
}

void Interface3D::showMenu() {
  TitleWidgets& title = widgets_.title;
  title.titleBoard.playIntro(true);
  title.menuBoard.playIntro(true);
  for (std::size_t letter = 0; letter < title.logoLetters.size(); ++letter) {
    title.logoLetters[letter].playCustom(
        animation(
            static_cast<UiAnimation>(static_cast<std::size_t>(UiAnimation::LogoTIntro) + letter)),
        false, 0);
  }
  updateChallengeButton();
  writeDamagedProgressNotice();
}

void Interface3D::hideMenu() {
  TitleWidgets& title = widgets_.title;
  title.titleBoard.playExtro(true);
  title.menuBoard.playExtro(true);
  // Letters still flying in are not sent away: they go with the board.
  const UIWidgetFrame& first = title.logoLetters[0];
  // The first letter stands for the whole row. The test also fails when its last animation was the
  // extro, so letters that have already left are not sent away a second time.
  if (first.getState() != UIWidgetFrame::CustomDone ||
      first.custom() != animation(UiAnimation::LogoTIntro)) {
    return;
  }
  for (std::size_t letter = 0; letter < title.logoLetters.size(); ++letter) {
    title.logoLetters[letter].playCustom(
        animation(
            static_cast<UiAnimation>(static_cast<std::size_t>(UiAnimation::LogoTExtro) + letter)),
        false, 0);
  }
}

void Interface3D::enterLevelSelect() {
  LevelSelectWidgets& select = widgets_.levelSelect;
  PlayerProgress* progress = services_.progress;
  select.stars.setTarget(progress != nullptr ? progress->totalStars() : 0);
  select.stars.rollBack(5);
  if (progress != nullptr) {
    progress->markChanged();
  }
  services_.playSound(TableSound::FrameIntro);
  select.list.setSelectedRow(select.list.getSelectedRow());
  select.board.playIntro(false);
  currentLevel_ = -1;
  details_.show(select.list.getSelectedRow(), true, DetailsPlace::LevelSelect);
  screen_ = Screen::LevelSelect;
}

void Interface3D::handleMainMenu() {
  TitleWidgets& title = widgets_.title;
  dispatchPendingClick({&title.play, &title.challenge, &title.howto, &title.options, &title.quit});
  SoundManager* sounds = services_.sounds;

  if (title.play.timedEvent(0, 100)) {
    services_.playSound(TableSound::TitleFrameExtro);
    hideMenu();
  } else if (title.play.timedEvent(1, 800)) {
    if (GameFlow* flow = services_.gameFlow) {
      flow->mode = GameMode::Inventor;
    }
    enterLevelSelect();
    return;
  }

  if (title.challenge.timedEvent(0, 100)) {
    if (challengesLocked(services_.progress)) {
      title.menuBoard.playCustom(animation(UiAnimation::ChallengeModeLocked), true, 0);
      if (sounds != nullptr) {
        sounds->playClank();
      }
    } else {
      // The board turns over to its back, where the challenge menu is, and comes and goes
      // that way up until Back turns it again.
      title.menuBoard.playCustom(animation(UiAnimation::ChallengeIntro), true, 0);
      title.menuBoard.setIntro(animation(UiAnimation::MenuChallengeIntro));
      title.menuBoard.setExtro(animation(UiAnimation::MenuChallengeExtro));
      services_.playSound(TableSound::FrameFlip);
      for (InventorDetailsWidgets& pair : widgets_.inventorDetails) {
        pair.title.transform().setPosition({DetailsCanvasX, ChallengeTitleY, DetailsCanvasZ});
        pair.description.transform().setPosition(
            {DetailsCanvasX, ChallengeDescriptionY, DetailsCanvasZ});
      }
      screen_ = Screen::ChallengeMenu;
      return;
    }
  }

  if (title.howto.timedEvent(0, 100)) {
    hideMenu();
    services_.playSound(TableSound::FrameExtro);
    howto_.buildPages();
  } else if (title.howto.timedEvent(1, 300)) {
    howto_.open();
    services_.playSound(TableSound::FrameIntro);
    screen_ = Screen::HowtoPageOne;
    return;
  }

  OptionsWidgets& options = widgets_.options;
  if (title.options.timedEvent(0, 100)) {
    options.board.setExtro(animation(UiAnimation::HowtoMenuExtro));
    hideMenu();
    services_.playSound(TableSound::FrameExtro);
  } else if (title.options.timedEvent(1, 300)) {
    options.frame.playIntro(false);
    options.board.playIntro(false);
    services_.playSound(TableSound::FrameIntro);
    screen_ = Screen::OptionsScreen;
    return;
  }

  if (title.quit.timedEvent(0, 100)) {
    services_.playSound(TableSound::TitleFrameExtro);
    if (sounds != nullptr) {
      sounds->fadeMusic(MusicTrack::Ambient, 0.0f, QuitFadeMs);
    }
    hideMenu();
  } else if (title.quit.timedEvent(1, QuitFadeMs)) {
    if (sounds != nullptr) {
      sounds->stopMusic(MusicTrack::Ambient);
    }
    quit_ = true;
    screen_ = Screen::Quitting;
    return;
  }

  // The how-to pages' textures are freed once their board has gone, unless the pages are
  // being made again.
  if (widgets_.howto.board.collapsed() && widgets_.howto.keysBoard.collapsed() &&
      !title.howto.hasFired(0)) {
    howto_.releasePages();
  }
}

void Interface3D::enterChallenge(GameMode mode) {
  GameFlow* flow = services_.gameFlow;
  if (flow != nullptr) {
    flow->mode = mode;
  }
  const ScreenAssets& assets = screenAssets();
  const bool timed = mode == GameMode::Time;
  UIWidgetClock& clock = widgets_.hud.clockHand;
  clock.setLimit(timed ? (flow != nullptr ? flow->challengeTimeLimit : DefaultChallengeTimeLimit)
                       : MoveChallengeLimit);
  writeChallengeLimit(timed, clock.limit());
  // The Time challenge's clock counts seconds by itself; the Move challenge's follows the
  // moves.
  clock.setCounting(timed);
  widgets_.challengeResult.failureBoard.setMesh(timed ? assets.challengeFailTime
                                                      : assets.challengeFailMoves);
  for (ChallengeDetailsWidgets& pair : widgets_.challengeDetails) {
    pair.awardsPanel.setMesh(timed ? assets.awardsTime : assets.awardsMoves);
  }
  enterLevelSelect();
}

void Interface3D::handleChallengeMenu() {
  TitleWidgets& title = widgets_.title;
  dispatchPendingClick({&title.challengeBack, &title.timeChallenge, &title.moveChallenge});

  if (title.challengeBack.timedEvent(0, 100)) {
    title.menuBoard.playCustom(animation(UiAnimation::ChallengeExtro), true, 0);
    title.menuBoard.setIntro(animation(UiAnimation::MenuIntro));
    title.menuBoard.setExtro(animation(UiAnimation::MenuExtro));
    services_.playSound(TableSound::FrameFlip);
    for (InventorDetailsWidgets& pair : widgets_.inventorDetails) {
      pair.title.transform().setPosition({DetailsCanvasX, InventorTitleY, DetailsCanvasZ});
      pair.description.transform().setPosition(
          {DetailsCanvasX, InventorDescriptionY, DetailsCanvasZ});
    }
    screen_ = Screen::MainMenu;
    return;
  }

  const std::pair<UIWidgetButton*, GameMode> challenges[] = {
      {&title.timeChallenge, GameMode::Time},
      {&title.moveChallenge, GameMode::Move},
  };
  for (const auto& [button, mode] : challenges) {
    if (button->timedEvent(0, 100)) {
      services_.playSound(TableSound::TitleFrameExtro);
      hideMenu();
    } else if (button->timedEvent(1, 800)) {
      enterChallenge(mode);
      return;
    }
  }
}

// Page one turns over to page two; page two's Next draws the board up and lets the keys board
// of page three down in its place once it has gone, and page three's Previous the other way.
void Interface3D::handleHowtoPage(Screen page) {
  HowtoWidgets& howto = widgets_.howto;
  UIWidgetButton& back = page == Screen::HowtoPageOne   ? howto.backPageOne
                         : page == Screen::HowtoPageTwo ? howto.backPageTwo
                                                        : howto.backPageThree;
  UIWidgetButton* next = page == Screen::HowtoPageOne   ? &howto.next
                         : page == Screen::HowtoPageTwo ? &howto.nextPageTwo
                                                        : nullptr;
  UIWidgetButton* previous = page == Screen::HowtoPageTwo     ? &howto.previous
                             : page == Screen::HowtoPageThree ? &howto.previousPageThree
                                                              : nullptr;
  dispatchPendingClick({&back, next, previous});

  if (back.timedEvent(0, 100)) {
    howto_.close();
    showMenu();
    services_.playSound(TableSound::TitleFrameIntro);
    services_.playSound(TableSound::FrameExtro);
    screen_ = Screen::MainMenu;
    return;
  }
  // The board that leaves is out of the view before the other drops into its place.
  constexpr int32_t SwapDelayMs = 450;
  if (next != nullptr && next->timedEvent(0, 100)) {
    if (page == Screen::HowtoPageOne) {
      howto.board.playCustom(animation(UiAnimation::HowtoFlip), true, 0);
      services_.playSound(TableSound::FrameFlip);
      // The board leaves turned the way it stands.
      howto.board.setExtro(animation(UiAnimation::HowtoMenuFlipExtro));
      screen_ = Screen::HowtoPageTwo;
    } else {
      howto.board.playExtro(false);
      howto.keysBoard.playCustom(animation(UiAnimation::HowtoMenuIntro), true, SwapDelayMs);
      howto.keysBoard.setExtro(animation(UiAnimation::HowtoMenuExtro));
      services_.playSound(TableSound::FrameExtro);
      screen_ = Screen::HowtoPageThree;
    }
  } else if (previous != nullptr && previous->timedEvent(0, 100)) {
    if (page == Screen::HowtoPageTwo) {
      howto.board.playCustom(animation(UiAnimation::HowtoUnflip), true, 0);
      services_.playSound(TableSound::FrameFlip);
      howto.board.setExtro(animation(UiAnimation::HowtoMenuExtro));
      screen_ = Screen::HowtoPageOne;
    } else {
      howto.keysBoard.playExtro(false);
      howto.board.playCustom(animation(UiAnimation::HowtoMenuFlipIntro), true, SwapDelayMs);
      howto.board.setExtro(animation(UiAnimation::HowtoMenuFlipExtro));
      services_.playSound(TableSound::FrameExtro);
      screen_ = Screen::HowtoPageTwo;
    }
  }
}

void Interface3D::handleOptions() {
  OptionsWidgets& options = widgets_.options;
  dispatchPendingClick({&options.musicVolume, &options.effectsVolume, &options.back,
                        &options.resolution, &options.displayMode, &options.colourShapes});
  Preferences* preferences = services_.preferences;
  SoundManager* sounds = services_.sounds;

  // A dial is handled once per press or drag: it is then marked handled until the next.
  const auto turnVolume = [](UIWidgetKnob& dial, float volume) {
    const bool justPressed = dial.getState() == UIWidgetKnob::Pressed;
    dial.setAngle(volumeDialAngle(volume), justPressed ? DialTurnMs : 0);
    dial.setState(UIWidgetKnob::Handled);
  };
  // Without sound the volume dials stay where the preferences put them, as the board's notice
  // says: a volume turned there would change nothing the player hears.
  if (sounds == nullptr) {
    for (UIWidgetKnob* dial : {&options.musicVolume, &options.effectsVolume}) {
      if (dialWantsHandling(*dial)) {
        dial->setState(UIWidgetKnob::Handled);
      }
    }
  }
  if (dialWantsHandling(options.musicVolume)) {
    const float volume = std::clamp(options.musicVolume.pointer()[0], 0.0f, 1.0f);
    sounds->setMusicVolume(volume);
    if (volume > 0.0f) {
      sounds->playMusic(MusicTrack::Ambient);
    } else {
      sounds->stopMusic(MusicTrack::Ambient);
    }
    if (preferences != nullptr) {
      preferences->musicVolume = volume;
      preferences->save();
    }
    turnVolume(options.musicVolume, volume);
  }
  if (dialWantsHandling(options.effectsVolume)) {
    const float volume = std::clamp(options.effectsVolume.pointer()[0], 0.0f, 1.0f);
    sounds->setEffectsVolume(volume);
    if (preferences != nullptr) {
      preferences->effectsVolume = volume;
      preferences->save();
    }
    turnVolume(options.effectsVolume, volume);
  }
  if (dialWantsHandling(options.resolution)) {
    const float pointer = options.resolution.pointer()[0];
    const int32_t setting =
        pointer < SmallResolutionBelow ? 0 : (pointer <= LargeResolutionAbove ? 1 : 2);
    if (preferences != nullptr && setting != preferences->resolution) {
      preferences->resolution = setting;
      preferences->windowWidth = 0;
      preferences->windowHeight = 0;
      preferences->recreateRequest = true;
      options.resolution.setAngle(ResolutionAngles[setting], 0);
    }
    options.resolution.setState(UIWidgetKnob::Handled);
  }
  if (dialWantsHandling(options.displayMode)) {
    if (options.displayMode.getState() == UIWidgetKnob::Pressed && preferences != nullptr) {
      preferences->fullscreen = !preferences->fullscreen;
      preferences->recreateRequest = true;
      options.displayMode.setAngle(
          preferences->fullscreen ? FullscreenSwitchAngle : WindowedSwitchAngle, DialTurnMs);
    }
    options.displayMode.setState(UIWidgetKnob::Handled);
  }
  if (dialWantsHandling(options.colourShapes)) {
    if (options.colourShapes.getState() == UIWidgetKnob::Pressed && preferences != nullptr) {
      preferences->colourShapes = !preferences->colourShapes;
      preferences->save();
      options.colourShapes.setAngle(
          preferences->colourShapes ? MarksSwitchAngle : ColoursSwitchAngle, DialTurnMs);
    }
    options.colourShapes.setState(UIWidgetKnob::Handled);
  }

  if (options.back.timedEvent(0, 100)) {
    options.frame.playExtro(false);
    options.board.playExtro(false);
    showMenu();
    services_.playSound(TableSound::TitleFrameIntro);
    services_.playSound(TableSound::FrameExtro);
    screen_ = Screen::MainMenu;
  }
}
