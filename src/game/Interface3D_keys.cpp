// Interface3D: the keyboard and a game controller on the menus: the focus among the buttons and
// dials a screen shows, pressing, going back and the dials turned from the keys.
#include <algorithm>
#include <array>

#include "core/Preferences.h"
#include "game/Interface3D.h"
#include "game/PlayerProgress.h"
#include "platform/WindowMessages.h"
#include "puzzle/Puzzle.h"

namespace {

// A volume dial moves this much of its range per key press.
constexpr float VolumeStep = 0.1f;
// Where on the resolution dial each of its three settings is pointed at (the dial's own
// thresholds lie between them).
constexpr float ResolutionPointers[] = {0.15f, 0.5f, 0.85f};

}  // namespace

std::vector<UIWidget*> Interface3D::focusOrder() {
  TitleWidgets& title = widgets_.title;
  HowtoWidgets& howto = widgets_.howto;
  OptionsWidgets& options = widgets_.options;
  HudWidgets& hud = widgets_.hud;
  ChallengeResultWidgets& results = widgets_.challengeResult;
  std::vector<UIWidget*> order;
  switch (screen_) {
    case Screen::MainMenu:
      order = {&title.play, &title.challenge, &title.howto, &title.options, &title.quit};
      // A locked Challenge answers a click with its clank, but the focus passes it by.
      if (challengesLocked(services_.progress)) {
        order.erase(order.begin() + 1);
      }
      break;
    case Screen::ChallengeMenu:
      order = {&title.timeChallenge, &title.moveChallenge, &title.challengeBack};
      break;
    case Screen::HowtoPageOne:
      order = {&howto.next, &howto.backPageOne};
      break;
    case Screen::HowtoPageTwo:
      order = {&howto.previous, &howto.nextPageTwo, &howto.backPageTwo};
      break;
    case Screen::HowtoPageThree:
      order = {&howto.previousPageThree, &howto.backPageThree};
      break;
    case Screen::OptionsScreen:
      order = {&options.musicVolume, &options.effectsVolume, &options.resolution,
               &options.displayMode, &options.colourShapes,  &options.back};
      break;
    case Screen::LevelSelect: {
      const std::array<UIWidget*, 2> flips = details_.acceptedFlipButtons();
      order = {&widgets_.levelSelect.play, &widgets_.levelSelect.back, flips[0], flips[1]};
      break;
    }
    case Screen::Paused: {
      const std::array<UIWidget*, 2> flips = details_.acceptedFlipButtons();
      order = {&hud.resume, &hud.restart, &hud.quit, flips[0], flips[1]};
      break;
    }
    case Screen::Result:
      order = {&widgets_.debrief.continueButton, &results.successContinue, &results.failureRetry,
               &results.failureBack};
      break;
    case Screen::Playing:
    case Screen::Quitting:
      break;
  }
  // Only what the player can see: not hidden, on a board that is in, inside the window.
  std::erase_if(order, [&](const UIWidget* widget) {
    return widget == nullptr || !screenPosition(*widget).has_value();
  });
  return order;
}

void Interface3D::moveFocus(int32_t step) {
  const std::vector<UIWidget*> order = focusOrder();
  if (order.empty()) {
    return;
  }
  const auto at = std::find(order.begin(), order.end(), widgetContext_.hoverWidget);
  if (at == order.end()) {
    widgetContext_.hoverWidget = order.front();
    return;
  }
  const auto count = static_cast<int32_t>(order.size());
  const int32_t index = (static_cast<int32_t>(at - order.begin()) + step + count) % count;
  widgetContext_.hoverWidget = order[static_cast<std::size_t>(index)];
}

UIWidget* Interface3D::focusedWidget() {
  const std::vector<UIWidget*> order = focusOrder();
  const auto at = std::find(order.begin(), order.end(), widgetContext_.hoverWidget);
  return at != order.end() ? *at : nullptr;
}

void Interface3D::pressWidget(UIWidget& widget) {
  // As a click on it: the screen's handler takes it in its next update.
  widgetContext_.hoverWidget = &widget;
  pendingClick_ = PendingClick{&widget, platform::MK_LBUTTON, 0, false};
}

bool Interface3D::turnDial(UIWidget& widget, int32_t step) {
  OptionsWidgets& options = widgets_.options;
  const Preferences* preferences = services_.preferences;
  if (preferences == nullptr || isBusy(0)) {
    return false;
  }
  auto& dial = static_cast<UIWidgetKnob&>(widget);
  if (&widget == &options.musicVolume || &widget == &options.effectsVolume) {
    const float volume =
        &widget == &options.musicVolume ? preferences->musicVolume : preferences->effectsVolume;
    dial.pressAt({std::clamp(volume + static_cast<float>(step) * VolumeStep, 0.0f, 1.0f), 0.5f});
    return true;
  }
  if (&widget == &options.resolution) {
    const int32_t setting = std::clamp(preferences->resolution + step, 0, 2);
    dial.pressAt({ResolutionPointers[setting], 0.5f});
    return true;
  }
  if (&widget == &options.displayMode) {
    // The switch turns to the right for fullscreen, to the left for a window.
    if ((step > 0) != preferences->fullscreen) {
      dial.pressAt(dial.pointer());
    }
    return true;
  }
  if (&widget == &options.colourShapes) {
    // To the right for the marks, to the left for the colours alone.
    if ((step > 0) != preferences->colourShapes) {
      dial.pressAt(dial.pointer());
    }
    return true;
  }
  return false;
}

bool Interface3D::handleKey(uint64_t code, int64_t lParam) {
  const Preferences* preferences = services_.preferences;
  if (preferences == nullptr) {
    return false;
  }
  const std::optional<InputAction> action = preferences->bindings.actionOf(code);
  if (!action) {
    return false;
  }
  const bool repeat = (lParam & platform::KeyWasDown) != 0;
  HudWidgets& hud = widgets_.hud;

  if (screen_ == Screen::Playing) {
    // The board has the arrows and the presses; the display takes only the pause.
    const Puzzle* puzzle = services_.puzzle();
    if ((*action == InputAction::Back || *action == InputAction::Pause) && !repeat &&
        puzzle != nullptr && !puzzle->solved()) {
      pressWidget(hud.pause);
      return true;
    }
    return false;
  }

  UIWidget* focused = focusedWidget();
  switch (*action) {
    case InputAction::MoveUp:
    case InputAction::MoveDown: {
      const int32_t step = *action == InputAction::MoveUp ? -1 : 1;
      if (screen_ == Screen::LevelSelect) {
        // Up and down choose the level, as a click on its row does; the row comes into view.
        selectRow(step);
      } else {
        moveFocus(step);
      }
      return true;
    }
    case InputAction::NextWidget:
      moveFocus(1);
      return true;
    case InputAction::MoveLeft:
    case InputAction::MoveRight: {
      const int32_t step = *action == InputAction::MoveLeft ? -1 : 1;
      if (focused != nullptr && focused->getType() == WidgetType::Knob) {
        turnDial(*focused, step);
      } else {
        moveFocus(step);
      }
      return true;
    }
    case InputAction::Press:
      if (repeat) {
        return true;
      }
      if (focused == nullptr) {
        moveFocus(1);
      } else if (focused == &widgets_.options.displayMode) {
        turnDial(*focused, preferences->fullscreen ? -1 : 1);
      } else if (focused == &widgets_.options.colourShapes) {
        turnDial(*focused, preferences->colourShapes ? -1 : 1);
      } else if (focused->getType() == WidgetType::Button) {
        pressWidget(*focused);
      }
      return true;
    case InputAction::Back:
    case InputAction::Pause:
      if (!repeat) {
        if (UIWidget* back = backWidget(*action == InputAction::Pause)) {
          pressWidget(*back);
        }
      }
      return true;
    default:
      return false;
  }
}

void Interface3D::selectRow(int32_t step) {
  UIWidgetScroller2Col& list = widgets_.levelSelect.list;
  if (isBusy(0) || list.rowCount() == 0 || currentLevel_ != -1) {
    return;
  }
  const int32_t row = std::clamp(list.getSelectedRow() + step, 0, list.rowCount() - 1);
  list.setSelectedRow(row);
  list.scrollToRow(row);
  if (focusedWidget() == nullptr) {
    moveFocus(1);
  }
}

UIWidget* Interface3D::backWidget(bool pause) {
  TitleWidgets& title = widgets_.title;
  HowtoWidgets& howto = widgets_.howto;
  switch (screen_) {
    case Screen::ChallengeMenu:
      return pause ? nullptr : &title.challengeBack;
    case Screen::HowtoPageOne:
      return pause ? nullptr : &howto.backPageOne;
    case Screen::HowtoPageTwo:
      return pause ? nullptr : &howto.backPageTwo;
    case Screen::HowtoPageThree:
      return pause ? nullptr : &howto.backPageThree;
    case Screen::OptionsScreen:
      return pause ? nullptr : &widgets_.options.back;
    case Screen::LevelSelect:
      return pause ? nullptr : &widgets_.levelSelect.back;
    case Screen::Paused:
      return &widgets_.hud.resume;
    case Screen::Result:
      return pause || !screenPosition(widgets_.challengeResult.failureBack)
                 ? nullptr
                 : &widgets_.challengeResult.failureBack;
    default:
      // The title has no way back: the game ends only from its Quit.
      return nullptr;
  }
}
