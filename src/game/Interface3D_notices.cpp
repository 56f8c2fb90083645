// Interface3D: the notices, a line or two on a board that tells the player what the game could
// not do with its files: a level that did not start, a result that was not saved, a damaged
// progress file and where its copy is; and what help a win had, and a hint that found no way.
// The log says why; the notice says what it means.
#include <cstdlib>
#include <string>

#include "assets/StringLibrary.h"
#include "core/FileHandle.h"
#include "core/Text.h"
#include "game/Interface3D.h"
#include "game/PlayerProgress.h"

namespace {

// The notice canvas (the level details' title canvas) and its lines of the 18-point font.
constexpr int32_t NoticeCentreX = 176;
constexpr int32_t NoticeLineHeight = 20;
constexpr int32_t NoticeLines = 2;
constexpr int32_t NoticeFitWidth = 340;
constexpr int32_t Centred = 1;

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
