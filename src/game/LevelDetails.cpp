#include "game/LevelDetails.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/AssetLibrary.h"
#include "assets/CustomFont.h"
#include "assets/StringLibrary.h"
#include "assets/StringMultiLine.h"
#include "audio/SoundIds.h"
#include "core/Text.h"
#include "game/Awards.h"
#include "game/ExpansionPacks.h"
#include "game/Interface3D_build.h"
#include "game/InterfaceServices.h"
#include "game/InterfaceWidgets.h"
#include "game/LevelList.h"
#include "game/PlayerProgress.h"

namespace {

// The title is centred at the top of its 352 x 44 canvas and fitted to this width.
constexpr int32_t TitleCentreX = 176;
constexpr int32_t TitleFitWidth = 290;
// The description is centred in its 280 x 210 canvas: a written line takes 26 pixels, an empty
// one 13, and each line is fitted to 250.
constexpr int32_t DescriptionCentreX = 140;
constexpr int32_t DescriptionHeight = 210;
constexpr int32_t DescriptionLineHeight = 26;
constexpr int32_t DescriptionEmptyLineHeight = 13;
constexpr int32_t DescriptionFitWidth = 250;
// The thresholds side: times in the left column, moves in the right, gold to bronze downward.
constexpr int32_t ThresholdTimeX = 106;
constexpr int32_t ThresholdMovesX = 270;
constexpr int32_t ThresholdRowsY[3] = {37, 81, 125};
// Every line of the panels is centred on its x.
constexpr int32_t Centred = 1;

// The best-moves counter rolls up by this when the details turn to their records side; the
// best-time counter by the nearest whole amount to four and a half seconds the counter takes.
constexpr int32_t BestMovesRollUp = 5;
constexpr int32_t BestTimeRollUp = 4;

// The record of a puzzle id, one of nothing achieved without progress.
LevelProgress recordOf(const PlayerProgress* progress, int32_t puzzleId) {
  return progress != nullptr ? progress->record(puzzleId) : LevelProgress{};
}

std::string minutesAndSeconds(int32_t seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
  return text;
}

// The lock text's lines with its "%s" marks filled in order: the stars the level needs, then
// the stars the player holds.
std::vector<std::string> lockLines(const StringMultiLine& text, int32_t needed, int32_t held) {
  const std::array<std::string, 2> counts = {std::to_string(needed), std::to_string(held)};
  std::size_t next = 0;
  std::vector<std::string> lines;
  for (const std::string& line : text.lines()) {
    std::string filled = line;
    while (next < counts.size() && filled.find("%s") != std::string::npos) {
      filled = replacePlaceholder(filled, counts[next++]);
    }
    lines.push_back(std::move(filled));
  }
  return lines;
}

void showOrHide(UIWidget& widget, bool shown) {
  if (shown) {
    widget.show();
  } else {
    widget.hide();
  }
}

// The award medal of a level, shown with its material (bronze, silver, gold), or hidden
// without an award.
void showAward(UIWidgetMesh& medal, AwardLevel award, const std::array<Material*, 3>& materials) {
  if (award == AwardLevel::None) {
    medal.hide();
    return;
  }
  medal.setMaterial(materials[static_cast<std::size_t>(award) - 1]);
  medal.show();
}

// A details panel is away (free for the next level) once its extro has ended, or while it is
// hidden; it is at rest (settled) then too, and once its intro has ended.
bool panelAway(const UIWidgetFrame& panel) {
  return panel.hidden() || panel.getState() == UIWidgetFrame::Closed;
}

bool panelSettled(const UIWidgetFrame& panel) {
  return panelAway(panel) || panel.getState() == UIWidgetFrame::Open ||
         panel.getState() == UIWidgetFrame::CustomDone;
}

}  // namespace

// The level list's status column: Inventor shows the lock and the stars it needs, the triple
// gold or the completion and the two awards; a challenge its win or its lock.
std::string LevelDetails::levelStatus(int32_t index, GameMode mode) const {
  const LevelInfo& level = *services_.levelAt(index);
  const LevelProgress record = recordOf(services_.progress, level.puzzleId);
  if (mode == GameMode::Inventor) {
    if (services_.levelLocked(index, mode)) {
      // Appended rather than prepended: GCC 12 reports a false overlap for a literal put
      // before a temporary string.
      std::string status = "J";
      status += std::to_string(level.starsRequired);
      return status;
    }
    if (record.has(ProgressFlag::TripleGold)) {
      return " K ";
    }
    constexpr char TimeLetters[4] = {' ', 'D', 'E', 'F'};
    constexpr char MovesLetters[4] = {' ', 'G', 'H', 'I'};
    return {record.has(ProgressFlag::Completed) ? 'C' : ' ',
            TimeLetters[static_cast<int32_t>(timeAwardOf(record.flags))],
            MovesLetters[static_cast<int32_t>(movesAwardOf(record.flags))]};
  }
  const int32_t won =
      mode == GameMode::Time ? ProgressFlag::TimeChallengeWon : ProgressFlag::MoveChallengeWon;
  if (record.has(won)) {
    return " K ";
  }
  return services_.levelLocked(index, mode) ? " J " : "   ";
}

const LevelDetails::SwappedContent& LevelDetails::swappedContent() {
  if (swappedContent_) {
    return *swappedContent_;
  }
  SwappedContent content;
  if (AssetLibrary* library = services_.assets) {
    const char* const timeAwards[] = {"matAwardTimeBronze", "matAwardTimeSilver",
                                      "matAwardTimeGold"};
    const char* const movesAwards[] = {"matAwardMovesBronze", "matAwardMovesSilver",
                                       "matAwardMovesGold"};
    for (std::size_t award = 0; award < 3; ++award) {
      content.timeAwards[award] = library->findMaterial(timeAwards[award]);
      content.movesAwards[award] = library->findMaterial(movesAwards[award]);
    }
  }
  if (const StringLibrary* strings = services_.strings) {
    content.locked = strings->find("strLocked");
    content.challengeLocked = strings->find("strChallengeLocked");
    content.bonusHeading = strings->find("strBonusLevels");
  }
  swappedContent_ = content;
  return *swappedContent_;
}

void LevelDetails::show(int32_t index, bool flipToFront, DetailsPlace place) {
  currentPanel_ = nullptr;
  if (index < 0) {
    return;
  }
  const GameMode mode = services_.gameMode();
  const bool inventor = mode == GameMode::Inventor;

  // Two pairs per mode, so the new level's panel comes in while the old one goes out.
  std::array<UIWidgetFrame*, 2> panels{};
  std::array<UIWidgetFrame*, 2> awardsPanels{};
  for (std::size_t pair = 0; pair < 2; ++pair) {
    if (inventor) {
      panels[pair] = &widgets_.inventorDetails[pair].panel;
      awardsPanels[pair] = &widgets_.inventorDetails[pair].awardsPanel;
    } else {
      panels[pair] = &widgets_.challengeDetails[pair].panel;
      awardsPanels[pair] = &widgets_.challengeDetails[pair].awardsPanel;
    }
  }
  std::size_t chosen = 0;
  if (inventor ? panelAway(*panels[0]) && panelSettled(*panels[1]) : panelAway(*panels[0])) {
    chosen = 0;
  } else if (panelAway(*panels[1]) && panelSettled(*panels[0])) {
    chosen = 1;
  } else {
    // A panel is still moving; lastSelection stays, so the next frame tries again.
    return;
  }
  const std::size_t other = 1 - chosen;
  currentPanel_ = panels[chosen];
  if (!panelAway(*panels[other])) {
    panels[other]->playExtro(true);
    awardsPanels[other]->playExtro(true);
    if (inventor) {
      services_.playSound(TableSound::FrameExtro);
    }
  }
  InventorDetailsWidgets& texts = widgets_.inventorDetails[chosen];
  if (inventor) {
    holdFlipButtons(widgets_, chosen);
  }
  if (inventor && flipToFront) {
    texts.innerBoard.stopCustom();
    texts.innerBoard.transform() = Transform();
  }

  lastSelection_ = index;
  if (const LevelInfo* shown = services_.levelAt(index)) {
    const LevelInfo& level = *shown;
    const LevelProgress record = recordOf(services_.progress, level.puzzleId);
    const bool locked = services_.levelLocked(index, mode);
    const StringMultiLine* lockText =
        inventor ? swappedContent().locked : swappedContent().challengeLocked;
    const PlayerProgress* progress = services_.progress;
    const int32_t starsHeld = progress != nullptr ? progress->totalStars() : 0;
    const std::vector<std::string> description =
        !locked               ? level.description.lines()
        : lockText != nullptr ? lockLines(*lockText, level.starsRequired, starsHeld)
                              : std::vector<std::string>{};

    texts.title.clearLines();
    texts.title.addLine(&font28_, TitleCentreX, 0, level.displayName, Centred,
                        font28_.fitScale(level.displayName, TitleFitWidth));

    int32_t height = 0;
    for (const std::string& line : description) {
      height += line.empty() ? DescriptionEmptyLineHeight : DescriptionLineHeight;
    }
    texts.description.clearLines();
    int32_t y = (DescriptionHeight - height) / 2;
    for (const std::string& line : description) {
      if (line.empty()) {
        y += DescriptionEmptyLineHeight;
        continue;
      }
      texts.description.addLine(&font18_, DescriptionCentreX, y, line, Centred,
                                font18_.fitScale(line, DescriptionFitWidth));
      y += DescriptionLineHeight;
    }

    if (inventor) {
      texts.thresholds.clearLines();
      const int32_t times[3] = {level.timeGold, level.timeSilver, level.timeBronze};
      const int32_t moves[3] = {level.movesGold, level.movesSilver, level.movesBronze};
      for (std::size_t row = 0; row < 3; ++row) {
        texts.thresholds.addLine(&font28_, ThresholdTimeX, ThresholdRowsY[row],
                                 minutesAndSeconds(times[row]), Centred, 1.0f);
        texts.thresholds.addLine(&font28_, ThresholdMovesX, ThresholdRowsY[row],
                                 std::to_string(moves[row]), Centred, 1.0f);
      }
      const int32_t stars = progress != nullptr ? progress->levelStars(level.puzzleId) : 0;
      for (std::size_t star = 0; star < texts.stars.size(); ++star) {
        showOrHide(texts.stars[star], static_cast<int32_t>(star) < stars);
      }
      texts.bestTime.setValue(record.bestTime);
      texts.bestMoves.setValue(record.bestMoves);
      showOrHide(texts.largeAwards[0], record.has(ProgressFlag::Completed));
      showAward(texts.largeAwards[1], timeAwardOf(record.flags), swappedContent().timeAwards);
      showAward(texts.largeAwards[2], movesAwardOf(record.flags), swappedContent().movesAwards);
    } else {
      ChallengeDetailsWidgets& challenge = widgets_.challengeDetails[chosen];
      const int32_t best =
          mode == GameMode::Time ? record.timeChallengeBestTime : record.moveChallengeBestMoves;
      showOrHide(challenge.largeAward, best != -1);
      for (UIWidgetMesh& star : challenge.stars) {
        showOrHide(star, best != -1);
      }
      challenge.best.setValue(best);
    }
  }

  // A panel leaves the way it came, so it keeps the extro of its place until it is shown again.
  const bool paused = place == DetailsPlace::Pause;
  panels[chosen]->setIntro(animationOf(
      animations_, paused ? UiAnimation::DetailsPauseIntro : UiAnimation::DetailsIntro));
  panels[chosen]->setExtro(animationOf(
      animations_, paused ? UiAnimation::DetailsPauseExtro : UiAnimation::DetailsExtro));
  awardsPanels[chosen]->setIntro(
      animationOf(animations_, paused ? UiAnimation::AwardsPauseIntro : UiAnimation::AwardsIntro));
  awardsPanels[chosen]->setExtro(
      animationOf(animations_, paused ? UiAnimation::AwardsPauseExtro : UiAnimation::AwardsExtro));
  panels[chosen]->playIntro(true);
  awardsPanels[chosen]->playIntro(true);
  services_.playSound(TableSound::FrameIntro);
}

void LevelDetails::hide() {
  for (InventorDetailsWidgets& pair : widgets_.inventorDetails) {
    pair.panel.playExtro(false);
    pair.awardsPanel.playExtro(false);
  }
  for (ChallengeDetailsWidgets& pair : widgets_.challengeDetails) {
    pair.panel.playExtro(false);
    pair.awardsPanel.playExtro(false);
  }
}

/* A list that has never been written is written whether or not a refresh was asked for: a
   player without a progress file has nothing that asks for one before the level select first
   comes in and selects its first row, which an empty list cannot give. */
void LevelDetails::refreshLevelList() {
  PlayerProgress* progress = services_.progress;
  const LevelList* levels = services_.levels;
  if (progress == nullptr || levels == nullptr) {
    return;
  }
  UIWidgetScroller2Col& list = widgets_.levelSelect.list;
  const auto count = static_cast<int32_t>(levels->count());
  if (!progress->refreshNeeded() && list.rowCount() == count) {
    return;
  }
  const GameMode mode = services_.gameMode();
  list.setRowCount(count);
  for (int32_t row = 0; row < count; ++row) {
    list.setRowText(row, levels->level(static_cast<std::size_t>(row)).displayName);
    list.setSecondText(row, levelStatus(row, mode));
  }
  const auto firstBonus =
      std::find_if(levels->levels().begin(), levels->levels().end(),
                   [](const LevelInfo& level) { return level.puzzleId >= LowestPackId; });
  const StringMultiLine* heading = swappedContent().bonusHeading;
  list.setHeading(firstBonus != levels->levels().end() && heading != nullptr
                      ? static_cast<int32_t>(firstBonus - levels->levels().begin())
                      : -1,
                  heading != nullptr ? heading->joined() : std::string());
  progress->clearRefresh();
}

InventorDetailsWidgets* LevelDetails::currentInventorDetails() {
  auto& pairs = widgets_.inventorDetails;
  const auto current = std::find_if(pairs.begin(), pairs.end(), [this](const auto& pair) {
    return currentPanel_ == &pair.panel;
  });
  return current != pairs.end() ? &*current : nullptr;
}

std::array<UIWidget*, 2> LevelDetails::acceptedFlipButtons() {
  std::array<UIWidget*, 2> accepted{};
  const InventorDetailsWidgets* pair = currentInventorDetails();
  if (pair == nullptr) {
    return accepted;
  }
  SharedInventorDetailsWidgets& shared = widgets_.sharedInventorDetails;
  const Animation* last = pair->innerBoard.custom();
  if (last != animationOf(animations_, UiAnimation::ChallengeIntro)) {
    accepted[0] = &shared.frontFlip;
  }
  if (last != animationOf(animations_, UiAnimation::ChallengeExtro)) {
    accepted[1] = &shared.backFlip;
  }
  return accepted;
}

void LevelDetails::handleFlipButtons() {
  SharedInventorDetailsWidgets& shared = widgets_.sharedInventorDetails;
  InventorDetailsWidgets* pair = currentInventorDetails();
  if (shared.frontFlip.timedEvent(0, 100) && pair != nullptr) {
    pair->innerBoard.playCustom(animationOf(animations_, UiAnimation::ChallengeIntro), true, 0);
    pair->bestTime.rollBack(BestTimeRollUp);
    pair->bestMoves.rollBack(BestMovesRollUp);
    services_.playSound(TableSound::FrameFlip);
  }
  if (shared.backFlip.timedEvent(0, 100) && pair != nullptr) {
    pair->innerBoard.playCustom(animationOf(animations_, UiAnimation::ChallengeExtro), true, 0);
    services_.playSound(TableSound::FrameFlip);
  }
}
