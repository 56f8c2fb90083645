#include "game/HowtoBoard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/CustomFont.h"
#include "assets/StringLibrary.h"
#include "core/InputBindings.h"
#include "game/CanvasLines.h"
#include "game/InterfaceFixture.h"

namespace {

class HowtoBoardTest : public InterfaceTest {
 protected:
  // The font the pages are written in, as a test measures texts with it.
  void SetUp() override {
    InterfaceTest::SetUp();
    ASSERT_TRUE(loadInterfaceFont(font18, Font18Files, preferences()));
  }

  CustomFont font18;
};

// Each how-to text is a block of lines 25 pixels apart centred on its place; the second page
// has three equals signs between its awards and stars. The pages let go of everything when the
// board is away.
TEST_F(HowtoBoardTest, ThePagesCentreEachTextOnItsPlace) {
  ui().howto().buildPages();
  UIWidgetCanvas& pageOne = ui().widgets().howto.pageOne;
  UIWidgetCanvas& pageTwo = ui().widgets().howto.pageTwo;
  for (const UIWidgetCanvas* page : {&pageOne, &pageTwo, &ui().widgets().howto.pageThree}) {
    EXPECT_TRUE(page->textureRequested());
    EXPECT_EQ(page->texture().drawingWidth(), 600);
    EXPECT_EQ(page->texture().drawingHeight(), 450);
  }

  struct Block {
    const char* key;
    int32_t x;
    int32_t centreY;
  };
  const auto blockLines = [this](const std::vector<Block>& blocks) {
    std::vector<ExpectedLine> lines;
    for (const Block& block : blocks) {
      const StringMultiLine* text = strings().find(block.key);
      EXPECT_NE(text, nullptr) << block.key;
      if (text == nullptr) {
        continue;
      }
      int32_t y = block.centreY - static_cast<int32_t>(text->lineCount()) * 25 / 2;
      for (const std::string& line : text->lines()) {
        if (!line.empty()) {
          lines.push_back({line, block.x, y, font18.fitScale(line, 145)});
        }
        y += 25;
      }
    }
    return lines;
  };
  expectLines(
      pageOne,
      blockLines({{"strHowto1", 87, 332}, {"strHowto2", 300, 332}, {"strHowto3", 513, 332}}));
  std::vector<ExpectedLine> second = blockLines({{"strHowto4", 87, 92},
                                                 {"strHowto5", 87, 355},
                                                 {"strHowto6", 300, 332},
                                                 {"strHowto7", 513, 332}});
  for (const int32_t y : {170, 219, 268}) {
    second.push_back({"=", 69, y, 1.0f});
  }
  expectLines(pageTwo, second);

  ui().howto().releasePages();
  for (const UIWidgetCanvas* page : {&pageOne, &pageTwo, &ui().widgets().howto.pageThree}) {
    EXPECT_TRUE(page->lines().empty());
    EXPECT_FALSE(page->textureRequested());
  }
}

// Page three's cards stand in the three columns like page one's and name the keys and buttons
// of the bindings the preferences hold: the game's own, or those tarn.ini changed, read when
// the pages are written.
TEST_F(HowtoBoardTest, TheKeysPageNamesTheBoundKeys) {
  UIWidgetCanvas& page = ui().widgets().howto.pageThree;
  // The middle card's lines at x 300, and the block's top for its eight lines about y 332.
  const auto middleCard = [&page] {
    std::vector<std::string> lines;
    for (const UIWidgetCanvas::Line& line : page.lines()) {
      if (line.x == 300) {
        lines.push_back(line.text);
      }
    }
    return lines;
  };
  const auto columnsWritten = [&page] {
    std::vector<int32_t> columns;
    for (const UIWidgetCanvas::Line& line : page.lines()) {
      if (columns.empty() || columns.back() != line.x) {
        columns.push_back(line.x);
      }
    }
    return columns;
  };

  ui().howto().buildPages();
  EXPECT_EQ(columnsWritten(), (std::vector<int32_t>{87, 300, 513}));
  ASSERT_FALSE(page.lines().empty());
  EXPECT_EQ(page.lines().front().text, "Click a tile, or");
  EXPECT_EQ(page.lines().front().y, 332 - 7 * 25 / 2);
  EXPECT_EQ(middleCard(),
            (std::vector<std::string>{"Undo a move:", "Backspace,", "Ctrl+Z or X.", "Hint: H or Y.",
                                      "Pause: Escape", "or Start.", "Screenshot:", "F12."}));

  InputBindings& bindings = preferences().bindings;
  ASSERT_TRUE(bindings.readSetting("KeyTakeBack", "End"));
  ASSERT_TRUE(bindings.readSetting("PadHint", "B"));
  ASSERT_TRUE(bindings.readSetting("KeyBack", "Space"));
  ui().howto().buildPages();
  EXPECT_EQ(middleCard(),
            (std::vector<std::string>{"Undo a move:", "End,", "Ctrl+Z or X.", "Hint: H or B.",
                                      "Pause: Space", "or Start.", "Screenshot:", "F12."}));
}

}  // namespace
