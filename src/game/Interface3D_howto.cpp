// Interface3D: the how-to board and the localized texts of its two pages.
#include <string>
#include <vector>

#include "assets/StringMultiLine.h"
#include "game/Interface3D.h"

namespace {

// Each page is a 600 x 450 canvas in three columns.
constexpr int32_t PageWidth = 600;
constexpr int32_t PageHeight = 450;
constexpr int32_t LeftColumnX = 87;
constexpr int32_t MiddleColumnX = 300;
constexpr int32_t RightColumnX = 513;
constexpr int32_t LineHeight = 25;
constexpr int32_t FitWidth = 155;
// The height the columns are centred on, and the two blocks of the second page's left column.
constexpr int32_t ColumnCentreY = 332;
constexpr int32_t UpperBlockCentreY = 92;
constexpr int32_t LowerBlockCentreY = 355;
// The equals signs between the awards and the stars they give, on the second page.
constexpr int32_t EqualsX = 69;
constexpr int32_t EqualsY[3] = {170, 219, 268};
constexpr int32_t Centred = 1;

// Writes the text's lines as a block centred on y, each line centred on x; a text the library
// lacks (reported by it) writes nothing.
void writeBlock(UIWidgetCanvas& page, const CustomFont& font, const StringMultiLine* text,
                int32_t x, int32_t centreY) {
  if (text == nullptr) {
    return;
  }
  int32_t y = centreY - static_cast<int32_t>(text->lineCount()) * LineHeight / 2;
  for (const std::string& line : text->lines()) {
    if (!line.empty()) {
      page.addLine(&font, x, y, line, Centred, font.fitScale(line, FitWidth));
    }
    y += LineHeight;
  }
}

}  // namespace

void Interface3D::buildHowtoPages() {
  UIWidgetCanvas& pageOne = widgets_.howto.pageOne;
  UIWidgetCanvas& pageTwo = widgets_.howto.pageTwo;
  pageOne.requestTexture(PageWidth, PageHeight);
  pageTwo.requestTexture(PageWidth, PageHeight);

  const auto& howto = swappedContent().howto;
  pageOne.clearLines();
  writeBlock(pageOne, font18_, howto[0], LeftColumnX, ColumnCentreY);
  writeBlock(pageOne, font18_, howto[1], MiddleColumnX, ColumnCentreY);
  writeBlock(pageOne, font18_, howto[2], RightColumnX, ColumnCentreY);

  pageTwo.clearLines();
  writeBlock(pageTwo, font18_, howto[3], LeftColumnX, UpperBlockCentreY);
  writeBlock(pageTwo, font18_, howto[4], LeftColumnX, LowerBlockCentreY);
  writeBlock(pageTwo, font18_, howto[5], MiddleColumnX, ColumnCentreY);
  writeBlock(pageTwo, font18_, howto[6], RightColumnX, ColumnCentreY);
  for (const int32_t y : EqualsY) {
    pageTwo.addLine(&font18_, EqualsX, y, "=", Centred, 1.0f);
  }
}

void Interface3D::openHowto() {
  HowtoWidgets& howto = widgets_.howto;
  howto.board.setExtro(animation(UiAnimation::HowtoMenuExtro));
  howto.frame.playIntro(false);
  howto.board.playIntro(false);
}

void Interface3D::closeHowto() {
  widgets_.howto.frame.playExtro(false);
  widgets_.howto.board.playExtro(false);
}

// The main menu calls this every frame while the board is away, so only pages still holding
// something are touched.
void Interface3D::releaseHowtoPages() {
  for (UIWidgetCanvas* page : {&widgets_.howto.pageOne, &widgets_.howto.pageTwo}) {
    if (!page->lines().empty() || page->textureRequested() || page->texture().exists()) {
      page->clearLines();
      page->withdrawTexture();
    }
  }
}
