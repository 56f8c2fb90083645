// Interface3D: the notices, a line or two on a board that tells the player what the game could
// not do with its files: a level that did not start, a result that was not saved, a damaged
// progress file and where its copy is; and what help a win had, and a hint that found no way.
// The log says why; the notice says what it means. And the level's plate over the board: its
// name and goal as it opens, and the solved sign at the win.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "assets/StringLibrary.h"
#include "core/FileHandle.h"
#include "core/Text.h"
#include "game/Interface3D.h"
#include "game/LevelList.h"
#include "game/PlayerProgress.h"
#include "platform/WindowMessages.h"
#include "puzzle/Puzzle.h"

namespace {

// The notice canvas (the level details' title canvas) and its lines of the 18-point font.
constexpr int32_t NoticeCentreX = 176;
constexpr int32_t NoticeLineHeight = 20;
constexpr int32_t NoticeLines = 2;
constexpr int32_t NoticeFitWidth = 340;
constexpr int32_t Centred = 1;
// The plate's canvas, 352 x 160: the name's line of the 28-point font over the goal's lines of
// the 18-point one, the whole block centred.
constexpr int32_t PlateCentreX = 176;
constexpr int32_t PlateHeight = 160;
constexpr int32_t PlateFitWidth = 330;
constexpr int32_t PlateNameHeight = 36;
constexpr int32_t PlateLineHeight = 22;
constexpr int32_t PlateGoalLines = 5;

}  // namespace

std::array<UIWidgetCanvas*, 11> Interface3D::notices() {
  return {&widgets_.title.notice,
          &widgets_.hud.hintNotice,
          &widgets_.levelSelect.notice,
          &widgets_.debrief.helpNote,
          &widgets_.debrief.notice,
          &widgets_.challengeResult.successNotice,
          &widgets_.challengeResult.failureNotice,
          &widgets_.challengeResult.successWords,
          &widgets_.challengeResult.failureWords,
          &widgets_.challengeDetails[0].limit,
          &widgets_.challengeDetails[1].limit};
}

void Interface3D::writeNotice(UIWidgetCanvas& notice, std::string_view key, std::string_view detail,
                              const CustomFont* font) {
  const CustomFont& ink = font != nullptr ? *font : font18Light_;
  notice.clearLines();
  const StringMultiLine* text =
      services_.strings != nullptr ? services_.strings->find(key) : nullptr;
  if (text == nullptr) {
    return;
  }
  int32_t y = 0;
  for (const std::string& pattern : text->lines()) {
    if (y >= NoticeLines * NoticeLineHeight) {
      break;
    }
    const std::string line = replacePlaceholder(pattern, detail);
    notice.addLine(&ink, NoticeCentreX, y, line, Centred, ink.fitScale(line, NoticeFitWidth));
    y += NoticeLineHeight;
  }
}

void Interface3D::writeWords(UIWidgetCanvas& canvas, const std::vector<std::string>& lines,
                             const CustomFont* font, int32_t fitWidth) {
  const CustomFont& ink = font != nullptr ? *font : font18Light_;
  canvas.clearLines();
  int32_t y = 0;
  for (const std::string& line : lines) {
    canvas.addLine(&ink, NoticeCentreX, y, line, Centred, ink.fitScale(line, fitWidth));
    y += NoticeLineHeight;
  }
}

void Interface3D::saveProgress(UIWidgetCanvas& notice) {
  PlayerProgress* progress = services_.progress;
  if (progress == nullptr) {
    return;
  }
  if (progress->save(PlayerProgress::FileName)) {
    notice.clearLines();
  } else {
    writeNotice(notice, "strNoticeNotSaved");
  }
}

void Interface3D::writeDamagedProgressNotice() {
  const PlayerProgress* progress = services_.progress;
  if (progress == nullptr || !progress->loadedDamaged()) {
    return;
  }
  const std::string copyName =
      std::string(PlayerProgress::FileName) + PlayerProgress::DamagedSuffix;
  const auto copyPath = resolveFilePath(copyName, FileLocation::RoamingUserData);
  std::string shown = copyPath ? copyPath->string() : copyName;
  // The home folder is written as a player types it, so the line stays short enough to read.
  const char* home = std::getenv("HOME");
  const std::string homeFolder = home != nullptr ? std::string(home) + "/" : std::string();
  if (homeFolder.size() > 1 && shown.starts_with(homeFolder)) {
    shown = "~/" + shown.substr(homeFolder.size());
  }
  writeNotice(widgets_.title.notice, "strNoticeProgressDamaged", shown);
}

void Interface3D::showHintNotice() {
  UIWidgetCanvas& notice = widgets_.hud.hintNotice;
  const bool shown = !notice.lines().empty();
  if (hint_.noSolutionFound() && !shown) {
    // It floats over the workshop, not on a board: the gilt-edged ink reads on the dark.
    writeNotice(notice, "strHintNoSolution", {}, &font18Selected_);
  } else if (!hint_.noSolutionFound() && shown) {
    notice.clearLines();
  }
}

void Interface3D::showLevelCard() {
  const LevelInfo* level = services_.levelAt(currentLevel_);
  if (level == nullptr) {
    hideLevelPlate();
    return;
  }
  UIWidgetCanvas& text = widgets_.levelPlate.text;
  text.clearLines();
  const std::vector<std::string>& goal = level->description.lines();
  const int32_t goalLines = std::min(static_cast<int32_t>(goal.size()), PlateGoalLines);
  int32_t y = (PlateHeight - PlateNameHeight - goalLines * PlateLineHeight) / 2;
  text.addLine(&font28_, PlateCentreX, y, level->displayName, Centred,
               font28_.fitScale(level->displayName, PlateFitWidth));
  y += PlateNameHeight;
  for (int32_t line = 0; line < goalLines; ++line) {
    const std::string& words = goal[static_cast<std::size_t>(line)];
    text.addLine(&font18_, PlateCentreX, y, words, Centred, font18_.fitScale(words, PlateFitWidth));
    y += PlateLineHeight;
  }
  widgets_.levelPlate.root.show();
  plateShows_ = PlateShows::LevelCard;
  plateShownMs_ = 0;
}

void Interface3D::updateLevelPlate(int32_t elapsedMs) {
  plateShownMs_ += elapsedMs;
  const Puzzle* puzzle = screen_ == Screen::Playing ? services_.puzzle() : nullptr;
  if (puzzle != nullptr && puzzle->solved()) {
    if (plateShows_ == PlateShows::Solved && plateShownMs_ >= SolvedSignMs) {
      hideLevelPlate();
      plateShows_ = PlateShows::SolvedShown;
    }
    if (plateShows_ == PlateShows::Solved || plateShows_ == PlateShows::SolvedShown) {
      return;
    }
    UIWidgetCanvas& text = widgets_.levelPlate.text;
    text.clearLines();
    const StringMultiLine* solved =
        services_.strings != nullptr ? services_.strings->find("strLevelSolved") : nullptr;
    const std::string word = solved != nullptr ? solved->joined() : std::string();
    const LevelInfo* level = services_.levelAt(currentLevel_);
    const std::string name = level != nullptr ? level->displayName : std::string();
    int32_t y = (PlateHeight - PlateNameHeight - (name.empty() ? 0 : PlateLineHeight)) / 2;
    text.addLine(&font28_, PlateCentreX, y, word, Centred, font28_.fitScale(word, PlateFitWidth));
    if (!name.empty()) {
      y += PlateNameHeight;
      text.addLine(&font18_, PlateCentreX, y, name, Centred, font18_.fitScale(name, PlateFitWidth));
    }
    widgets_.levelPlate.root.show();
    plateShows_ = PlateShows::Solved;
    plateShownMs_ = 0;
    return;
  }
  if (plateShows_ == PlateShows::SolvedShown) {
    plateShows_ = PlateShows::Nothing;
  }
  if (plateShows_ == PlateShows::LevelCard &&
      (plateShownMs_ >= LevelCardMs || display_.moveCount() > 0 || screen_ != Screen::Playing)) {
    hideLevelPlate();
  }
}

void Interface3D::dismissLevelCard(uint32_t message, uint64_t wParam) {
  // The screenshot key takes the view as it is, card and all.
  const bool playerActs = message == platform::WM_LBUTTONDOWN ||
                          message == platform::WM_RBUTTONDOWN ||
                          (message == platform::WM_KEYDOWN && wParam != platform::VK_F12);
  if (playerActs && plateShows_ == PlateShows::LevelCard) {
    hideLevelPlate();
  }
}

void Interface3D::hideLevelPlate() {
  widgets_.levelPlate.root.hide();
  widgets_.levelPlate.text.clearLines();
  plateShows_ = PlateShows::Nothing;
}
