#include "game/HowtoBoard.h"

#include <string>
#include <vector>

#include "assets/CustomFont.h"
#include "assets/StringLibrary.h"
#include "assets/StringMultiLine.h"
#include "core/InputBindings.h"
#include "game/HowtoKeys.h"
#include "game/InterfaceWidgets.h"

namespace {

// Each page is a 600 x 450 canvas in three columns.
constexpr int32_t PageWidth = 600;
constexpr int32_t PageHeight = 450;
constexpr int32_t LeftColumnX = 87;
constexpr int32_t MiddleColumnX = 300;
constexpr int32_t RightColumnX = 513;
constexpr int32_t LineHeight = 25;
// Ten pixels inside each side of a column's 175-pixel card, so no line meets the card's edge.
constexpr int32_t FitWidth = 145;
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

const HowtoBoard::Texts& HowtoBoard::texts() {
  if (!texts_) {
    Texts texts{};
    if (strings_ != nullptr) {
      for (std::size_t page = 0; page < texts.size(); ++page) {
        texts[page] = strings_->find("strHowto" + std::to_string(page + 1));
      }
    }
    texts_ = texts;
  }
  return *texts_;
}

void HowtoBoard::buildPages() {
  UIWidgetCanvas& pageOne = widgets_.pageOne;
  UIWidgetCanvas& pageTwo = widgets_.pageTwo;
  pageOne.requestTexture(PageWidth, PageHeight);
  pageTwo.requestTexture(PageWidth, PageHeight);

  const Texts& howto = texts();
  pageOne.clearLines();
  writeBlock(pageOne, font_, howto[0], LeftColumnX, ColumnCentreY);
  writeBlock(pageOne, font_, howto[1], MiddleColumnX, ColumnCentreY);
  writeBlock(pageOne, font_, howto[2], RightColumnX, ColumnCentreY);

  pageTwo.clearLines();
  writeBlock(pageTwo, font_, howto[3], LeftColumnX, UpperBlockCentreY);
  writeBlock(pageTwo, font_, howto[4], LeftColumnX, LowerBlockCentreY);
  writeBlock(pageTwo, font_, howto[5], MiddleColumnX, ColumnCentreY);
  writeBlock(pageTwo, font_, howto[6], RightColumnX, ColumnCentreY);
  for (const int32_t y : EqualsY) {
    pageTwo.addLine(&font_, EqualsX, y, "=", Centred, 1.0f);
  }

  UIWidgetCanvas& pageThree = widgets_.pageThree;
  pageThree.requestTexture(PageWidth, PageHeight);
  pageThree.clearLines();
  const InputBindings own;
  const InputBindings& bindings = bindings_ != nullptr ? *bindings_ : own;
  const int32_t columns[] = {LeftColumnX, MiddleColumnX, RightColumnX};
  for (std::size_t card = 0; card < 3; ++card) {
    const StringMultiLine* text = howto[7 + card];
    if (text != nullptr) {
      const StringMultiLine written(writeBoundKeys(text->joined(), bindings, strings_));
      writeBlock(pageThree, font_, &written, columns[card], ColumnCentreY);
    }
  }
}

void HowtoBoard::open() {
  widgets_.board.setExtro(animationOf(animations_, UiAnimation::HowtoMenuExtro));
  widgets_.frame.playIntro(false);
  widgets_.board.playIntro(false);
}

void HowtoBoard::close() {
  widgets_.frame.playExtro(false);
  widgets_.board.playExtro(false);
  widgets_.keysBoard.playExtro(false);
}

// The main menu calls this every frame while the board is away, so only pages still holding
// something are touched.
void HowtoBoard::releasePages() {
  for (UIWidgetCanvas* page : {&widgets_.pageOne, &widgets_.pageTwo, &widgets_.pageThree}) {
    if (!page->lines().empty() || page->textureRequested() || page->texture().exists()) {
      page->clearLines();
      page->withdrawTexture();
    }
  }
}
