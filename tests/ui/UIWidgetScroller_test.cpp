#include "ui/UIWidgetScroller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "WidgetTestAssets.h"
#include "core/ProcessObjects.h"
#include "platform/WindowMessages.h"
#include "support/ProcessObjectsFixture.h"
#include "ui/UIWidgetKnob.h"
#include "ui/UIWidgetScroller2Col.h"
#include "ui/UIWidgetSlider.h"
#include "ui/WidgetContext.h"

namespace {

using namespace widget_test;

// The level list as the interface sets it up: a 256 x 512 drawing area (a 512 texture) of
// which 256 pixels show at once, with its two knobs and its slider, and the fixture font whose
// glyphs are 8 pixels wide.
class UIWidgetScrollerTest : public ProcessObjectsTest {
 protected:
  void SetUp() override {
    ProcessObjectsTest::SetUp();
    ASSERT_TRUE(font.set(fixturePath("assets/font.tga"), fixturePath("assets/font.txt"), false));
    ASSERT_TRUE(
        selected.set(fixturePath("assets/font.tga"), fixturePath("assets/font.txt"), false));
    list.setFonts(&font, &selected);
    list.setKnobs(&up, &down);
    list.setSlider(&slider);
    list.attachContext(&context);
    ASSERT_TRUE(list.setListSize(256, 512, 256));
    clearLogged();
  }

  void fill(int32_t rows) {
    list.setRowCount(rows);
    for (int32_t row = 0; row < rows; ++row) {
      list.setRowText(row, "ROW" + std::to_string(row));
    }
  }

  void run(int32_t totalMs, int32_t stepMs = 10) {
    for (int32_t time = 0; time < totalMs; time += stepMs) {
      list.update(stepMs, false);
    }
  }

  CustomFont font;
  CustomFont selected;
  UIWidgetKnob up;
  UIWidgetKnob down;
  UIWidgetSlider slider;
  UIWidgetScroller list;
  WidgetContext context;
};

TEST_F(UIWidgetScrollerTest, TheListsLargestPositionFollowsItsRowCount) {
  EXPECT_EQ(list.getType(), WidgetType::Scroller);
  EXPECT_EQ(list.texture().textureHeight(), 512);
  EXPECT_EQ(list.bandHigh(), 488);
  struct Case {
    int32_t rows;
    float maximum;
  };
  for (const Case& test : std::vector<Case>{{40, 2.9297f}, {9, 0.0234f}, {8, 0.0f}, {0, 0.0f}}) {
    list.setRowCount(test.rows);
    EXPECT_NEAR(list.maximumPosition(), test.maximum, 1e-4f) << test.rows << " rows";
    EXPECT_EQ(list.rowCount(), test.rows);
  }
  list.setRowCount(-3);
  EXPECT_EQ(list.rowCount(), 0);
  EXPECT_TRUE(logged("ERROR: negative row count -3 in UIWidgetScroller::setRowCount\n"));

  // Rows given before the list is sized get their largest position with the size.
  UIWidgetScroller early;
  early.setRowCount(40);
  EXPECT_FLOAT_EQ(early.maximumPosition(), 0.0f);
  ASSERT_TRUE(early.setListSize(256, 512, 256));
  EXPECT_NEAR(early.maximumPosition(), 2.9297f, 1e-4f);
}

TEST_F(UIWidgetScrollerTest, RowTextsAskForARedrawOnlyWhenTheyChangeAndANewCountDropsThem) {
  fill(3);
  list.update(0, false);
  EXPECT_TRUE(list.needsRedraw()) << "no texture yet to draw into: the redraw waits";
  list.setRowText(1, "ROW1");
  EXPECT_EQ(*list.rowText(1), "ROW1");
  list.setRowCount(3);
  EXPECT_NE(list.rowText(1), nullptr) << "the same count keeps the texts";
  list.setRowCount(4);
  EXPECT_EQ(list.rowText(1), nullptr) << "a new count drops them";
  list.setRowText(4, "past the end");
  EXPECT_TRUE(logged("ERROR: row 4 out of range in UIWidgetScroller::setRowText\n"));
}

// The selection is clamped to the list; a list without rows has none.
TEST_F(UIWidgetScrollerTest, TheSelectionAndTheScrollRequestAreClampedToTheList) {
  EXPECT_EQ(list.getSelectedRow(), -1);
  list.setSelectedRow(3);
  EXPECT_EQ(list.getSelectedRow(), -1) << "no rows";
  list.scrollToRow(3);
  EXPECT_EQ(list.scrollRequest(), -1);
  fill(40);
  struct Case {
    int32_t asked;
    int32_t selected;
  };
  for (const Case& test : std::vector<Case>{{5, 5}, {-4, 0}, {40, 39}, {1000, 39}}) {
    list.setSelectedRow(test.asked);
    EXPECT_EQ(list.getSelectedRow(), test.selected) << test.asked;
  }
  list.setRowCount(10);
  EXPECT_EQ(list.getSelectedRow(), -1) << "a row beyond a shortened list is not selected";
}

// One notch toward the user: speed +1, losing 0.004 a millisecond, so the list stops after
// 250 ms having moved an eighth of a visible height. A notch away scrolls toward the top.
TEST_F(UIWidgetScrollerTest, AWheelNotchSetsTheSpeedAndTheListCoastsToAStop) {
  fill(40);
  list.wheel(-1);
  EXPECT_FLOAT_EQ(list.speed(), 1.0f);
  run(100);
  EXPECT_NEAR(list.speed(), 0.6f, 1e-4f);
  run(150);
  EXPECT_NEAR(list.speed(), 0.0f, 1e-5f);
  run(10);
  EXPECT_FLOAT_EQ(list.speed(), 0.0f);
  EXPECT_NEAR(list.position(), 0.12f, 0.01f);
  const float stopped = list.position();
  run(100);
  EXPECT_FLOAT_EQ(list.position(), stopped);
  EXPECT_NEAR(slider.transform().position().y, 1.5f - 3.0f * stopped / list.maximumPosition(),
              1e-4f)
      << "the slider follows the list";
  EXPECT_NEAR(up.angle(), -stopped * 10.0f, 1e-5f) << "both knobs turn with the list";
  EXPECT_NEAR(down.angle(), -stopped * 10.0f, 1e-5f);

  for (const int32_t steps : {3, -1, -5}) {
    list.wheel(steps);
  }
  EXPECT_FLOAT_EQ(list.speed(), 2.0f) << "the wheel's speed stays within 2";
  list.wheel(9);
  EXPECT_FLOAT_EQ(list.speed(), -2.0f);
}

TEST_F(UIWidgetScrollerTest, HoldingAKnobSpeedsTheListUpToItsLimitAndItStopsAtTheEnd) {
  fill(40);
  context.hoverWidget = &down;
  down.onMouse(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, 0);
  struct Step {
    int32_t atMs;
    float speed;
  };
  int32_t now = 0;
  for (const Step& step : std::vector<Step>{{250, 0.5f}, {500, 1.0f}, {750, 1.5f}, {1000, 1.5f}}) {
    run(step.atMs - now);
    now = step.atMs;
    EXPECT_NEAR(list.speed(), step.speed, 1e-4f) << now << " ms";
  }
  run(3000);
  EXPECT_FLOAT_EQ(list.position(), list.maximumPosition()) << "past the end it stops at the end";
  EXPECT_FLOAT_EQ(list.speed(), 0.0f);
  EXPECT_FLOAT_EQ(slider.transform().position().y, -1.5f) << "the slider at 1";

  // The up knob, only while pressed and under the cursor.
  down.onMouse(platform::WM_LBUTTONUP, 0, 0);
  context.hoverWidget = &up;
  run(100);
  EXPECT_FLOAT_EQ(list.speed(), 0.0f) << "under the cursor but not pressed";
  up.onMouse(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, 0);
  run(100);
  EXPECT_NEAR(list.speed(), -0.2f, 1e-4f);
  EXPECT_LT(list.position(), list.maximumPosition());
}

TEST_F(UIWidgetScrollerTest, DraggingTheSliderPullsTheListToWhereItPoints) {
  fill(40);
  auto track = loadRectangle(tempFolder(), "track", 0.2f, 1.5f);
  slider.setCollisionMesh(track.get());
  WidgetRay ray{{0, 0, -10}, Vector3{0, -0.75f, 0} - Vector3{0, 0, -10}};
  normalize(ray.direction);
  UIWidget* hit = nullptr;
  slider.hitTest(ray, -1.0f, hit, nullptr);
  ASSERT_EQ(hit, &slider);
  ASSERT_NEAR(slider.getPointer(), 0.75f, 1e-4f);
  context.hoverWidget = &slider;
  slider.onMouse(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, 0);
  list.update(10, false);
  const float target = 0.75f * list.maximumPosition();
  EXPECT_NEAR(list.speed(), 10.0f, 1e-4f) << "15 times the way to go, at most 10";
  run(2000);
  EXPECT_NEAR(list.position(), target, 0.01f);
}

// A scroll request brings the row to the middle of the window at the next update.
TEST_F(UIWidgetScrollerTest, ScrollToRowPutsTheRowInTheMiddleAtTheNextUpdate) {
  fill(40);
  struct Case {
    int32_t row;
    float position;
  };
  for (const Case& test : std::vector<Case>{{10, 140.0f / 256.0f}, {0, 0.0f}, {39, 2.9297f}}) {
    list.scrollToRow(test.row);
    EXPECT_EQ(list.scrollRequest(), test.row);
    list.update(10, false);
    EXPECT_NEAR(list.position(), test.position, 1e-4f) << test.row;
    EXPECT_EQ(list.scrollRequest(), -1);
  }
}

// Only the band of the list around the window lives in the texture: once the window would leave
// the band, the band is centred on it again and redrawn. Of the band only the rows wholly inside
// the 256-pixel window are written.
TEST_F(UIWidgetScrollerTest, TheBandMovesWithTheWindowAndOnlyWholeRowsAreWritten) {
  fill(40);
  const auto first = list.bandTexts();
  ASSERT_EQ(first.size(), 10u) << "rows from y 16 while a row's foot is within the window";
  EXPECT_EQ(first.front().row, 0);
  EXPECT_EQ(first.front().y, 16);
  EXPECT_EQ(first.front().x, 10);
  EXPECT_EQ(first.back().row, 9);
  EXPECT_EQ(first.back().y, 16 + 9 * 24);

  list.scrollToRow(10);
  list.update(10, false);
  EXPECT_EQ(list.bandOffset(), 0) << "the window still within the band";
  list.scrollToRow(25);
  list.update(10, false);
  const int32_t top = static_cast<int32_t>(std::trunc(256.0f * list.position()));
  EXPECT_EQ(top, 500);
  EXPECT_EQ(list.bandOffset(), top - 128);
  EXPECT_EQ(list.bandLow(), top - 128 + 24);
  EXPECT_EQ(list.bandHigh(), top - 128 + 512 - 24);
  EXPECT_TRUE(list.needsRedraw());

  // The window holds list pixels 500 to 756: row 20 (496 to 520) and row 30 (736 to 760) are
  // cut, so rows 21 to 29 show, at their place in the band (offset 372).
  const auto moved = list.bandTexts();
  ASSERT_EQ(moved.size(), 9u);
  EXPECT_EQ(moved.front().row, 21);
  EXPECT_EQ(moved.front().y, 16 + 21 * 24 - 372);
  EXPECT_EQ(moved.back().row, 29);

  // Within the band, a window that cuts other rows has them written again.
  list.scrollToRow(26);
  list.update(10, false);
  EXPECT_EQ(list.bandOffset(), 372) << "the window still within the band";
  const auto further = list.bandTexts();
  ASSERT_FALSE(further.empty());
  EXPECT_EQ(further.front().row, 22);
  EXPECT_EQ(further.back().row, 30);
}

// A heading takes a slot of its own before its row, centred in the row font: the rows after it
// move down a slot, the list grows by one, a scroll request and a click find the rows where they
// are and a click on the heading picks nothing. A new count takes the heading away.
TEST_F(UIWidgetScrollerTest, AHeadingTakesASlotBeforeItsRow) {
  fill(12);
  const float plainMaximum = list.maximumPosition();
  list.setHeading(10, "BONUS");
  EXPECT_NEAR(list.maximumPosition(), plainMaximum + 24.0f / 256.0f, 1e-5f);
  list.scrollToRow(11);
  list.update(10, false);
  const auto texts = list.bandTexts();
  const auto heading =
      std::find_if(texts.begin(), texts.end(),
                   [](const UIWidgetScroller::RowText& text) { return text.row == -1; });
  ASSERT_NE(heading, texts.end());
  EXPECT_EQ(heading->text, "BONUS");
  EXPECT_EQ(heading->font, &font);
  EXPECT_EQ(heading->x, (256 - 5 * 8) / 2);
  const auto tenth =
      std::find_if(texts.begin(), texts.end(),
                   [](const UIWidgetScroller::RowText& text) { return text.row == 10; });
  ASSERT_NE(tenth, texts.end());
  EXPECT_EQ(tenth->y, heading->y + 24);
  EXPECT_EQ(tenth->text, "ROW10");

  auto parchment = loadRectangle(tempFolder(), "parchment", 2.0f, 2.0f);
  list.setMesh(parchment.get());
  const int32_t windowTop = static_cast<int32_t>(std::trunc(256.0f * list.position()));
  const auto clickAt = [&](int32_t listY) {
    const float v = static_cast<float>(listY - windowTop) / 256.0f;
    WidgetRay ray{{0, 0, -10}, Vector3{0, 2.0f - 4.0f * v, 0} - Vector3{0, 0, -10}};
    normalize(ray.direction);
    UIWidget* hit = nullptr;
    list.hitTest(ray, -1.0f, hit, nullptr);
    list.onMouse(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, 0);
    list.onMouse(platform::WM_LBUTTONUP, 0, 0);
    return list.getSelectedRow();
  };
  list.setSelectedRow(0);
  EXPECT_EQ(clickAt(16 + 10 * 24 + 12), 0) << "the heading's slot picks nothing";
  EXPECT_EQ(clickAt(16 + 11 * 24 + 12), 10);
  EXPECT_EQ(clickAt(16 + 9 * 24 + 12), 9);

  list.setRowCount(13);
  const auto recounted = list.bandTexts();
  EXPECT_TRUE(std::none_of(recounted.begin(), recounted.end(),
                           [](const UIWidgetScroller::RowText& text) { return text.row == -1; }));
  list.setHeading(13, "BONUS");
  EXPECT_NEAR(list.maximumPosition(), (13 * 24 + 46) / 256.0f - 1.0f, 1e-5f)
      << "a heading before no row is none";
}

TEST_F(UIWidgetScrollerTest, TheSelectedRowTakesTheSelectedFontAndLongTextsAreFitted) {
  fill(3);
  list.setRowText(2, std::string(30, 'A'));
  list.setSelectedRow(1);
  const auto texts = list.bandTexts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].font, &font);
  EXPECT_EQ(texts[1].font, &selected);
  EXPECT_EQ(texts[2].font, &font);
  EXPECT_FLOAT_EQ(texts[0].scale, 1.0f);
  EXPECT_FLOAT_EQ(texts[2].scale, 175.0f / 240.0f) << "30 glyphs of 8 fitted to 175";
  EXPECT_EQ(texts[2].text, std::string(30, 'A'));

  // Two columns: the second texts at x 190 in the third font, scale 1.
  UIWidgetScroller2Col levels;
  CustomFont symbols;
  EXPECT_EQ(levels.getType(), WidgetType::Scroller2Col);
  levels.setFonts(&font, &selected);
  levels.setSecondFont(&symbols);
  ASSERT_TRUE(levels.setListSize(256, 512, 256));
  levels.setRowCount(2);
  levels.setRowText(0, "FIRST");
  levels.setRowText(1, "SECOND");
  levels.setSecondText(1, "C");
  const auto columns = levels.bandTexts();
  ASSERT_EQ(columns.size(), 3u);
  EXPECT_EQ(columns[2].font, &symbols);
  EXPECT_EQ(columns[2].x, 190);
  EXPECT_EQ(columns[2].y, columns[1].y);
  EXPECT_EQ(columns[2].text, "C");
  levels.setRowCount(3);
  EXPECT_EQ(levels.bandTexts().size(), 3u) << "a new count drops the second texts too";
  levels.setSecondText(3, "X");
  EXPECT_TRUE(logged("ERROR: row 3 out of range in UIWidgetScroller2Col::setSecondText\n"));
}

// A short click picks the row under the pointer; a drag of 50 pixels or more picks nothing.
TEST_F(UIWidgetScrollerTest, AShortClickPicksTheRowUnderThePointerAndADragDoesNot) {
  fill(40);
  auto parchment = loadRectangle(tempFolder(), "parchment", 2.0f, 2.0f);
  list.setMesh(parchment.get());
  const auto pointAt = [&](float v) {
    // v of the mesh runs 0 at its top (y 2) to 1 at its foot (y -2).
    const float y = 2.0f - 4.0f * v;
    WidgetRay ray{{0, 0, -10}, Vector3{0, y, 0} - Vector3{0, 0, -10}};
    normalize(ray.direction);
    UIWidget* hit = nullptr;
    list.hitTest(ray, -1.0f, hit, nullptr);
    return hit;
  };
  struct Case {
    float v;
    int32_t travel;
    int32_t selected;
  };
  // 256 v: the row holding list pixel y is (y - 20) / 24, truncated.
  const std::vector<Case> cases = {
      {0.3f, 0, 2},    // y 76
      {0.5f, 49, 4},   // y 128, 49 pixels of travel still a click
      {0.8f, 50, 4},   // a drag: the selection stays
      {0.05f, 10, 0},  // y 12, (12 - 20) / 24 truncates to 0
  };
  for (const Case& test : cases) {
    ASSERT_EQ(pointAt(test.v), &list);
    EXPECT_NEAR(list.pointer()[1], test.v, 1e-4f);
    list.onMouse(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, platform::packLowHigh(100, 100));
    list.onMouse(platform::WM_MOUSEMOVE, platform::MK_LBUTTON,
                 platform::packLowHigh(100 + test.travel / 2, 100));
    list.onMouse(platform::WM_LBUTTONUP, 0,
                 platform::packLowHigh(100 + test.travel / 2, 100 + test.travel - test.travel / 2));
    EXPECT_EQ(list.dragDistance(), test.travel) << test.v;
    EXPECT_EQ(list.getSelectedRow(), test.selected) << test.v;
  }

  // Moves with the button up drag nothing: a quick click whose release comes before its press
  // (which the interface hands over at its next update) is still a click.
  ASSERT_EQ(pointAt(0.3f), &list);
  list.onMouse(platform::WM_MOUSEMOVE, 0, platform::packLowHigh(400, 400));
  list.onMouse(platform::WM_MOUSEMOVE, 0, platform::packLowHigh(100, 100));
  list.onMouse(platform::WM_LBUTTONUP, 0, platform::packLowHigh(102, 101));
  EXPECT_EQ(list.dragDistance(), 3);
  EXPECT_EQ(list.getSelectedRow(), 2);

  // A press stops the list where it is.
  list.wheel(1);
  list.onMouse(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, 0);
  EXPECT_FLOAT_EQ(list.speed(), 0.0f);
  list.hide();
  list.wheel(1);
  list.onMouse(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, 0);
  EXPECT_FLOAT_EQ(list.speed(), -1.0f) << "a hidden list takes no press";
}

TEST_F(UIWidgetScrollerTest, AListWithoutRowsHasNothingToDrawOrPick) {
  EXPECT_FLOAT_EQ(list.maximumPosition(), 0.0f);
  EXPECT_TRUE(list.bandTexts().empty());
  list.wheel(-1);
  run(100);
  EXPECT_FLOAT_EQ(list.position(), 0.0f);
  list.pickRow();
  EXPECT_EQ(list.getSelectedRow(), -1);

  UIWidgetScroller unsized;
  unsized.setRowCount(5);
  unsized.scrollToRow(3);
  unsized.update(10, false);
  EXPECT_FLOAT_EQ(unsized.maximumPosition(), 0.0f) << "no visible height, nothing to scroll";
  EXPECT_FLOAT_EQ(unsized.position(), 0.0f);
  EXPECT_TRUE(unsized.bandTexts().empty()) << "no texture, no rows fit";
  EXPECT_FALSE(unsized.setListSize(-5, 10, 256));
  EXPECT_TRUE(logged("ERROR: a text texture cannot be -5x10.\n"));
}

}  // namespace
