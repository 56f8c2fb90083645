#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/CustomFont.h"
#include "ui/TextTexture.h"
#include "ui/UIWidget.h"

class UIWidgetKnob;
class UIWidgetSlider;

// The scrolling list of levels: one text row per entry, the selected row in another font, a
// scroll position moved by the mouse wheel, by holding one of two knobs or by dragging a
// slider, and a row picked by clicking it. Only a band of the list around the visible part
// lives in the texture; the band is moved and redrawn as the list scrolls. Only the rows wholly
// inside the window are written, so the window's edges never cut a row in two.
//
// The list is laid out in list pixels in slots of 24: slot s takes 24 pixels from y = 16 + 24 s,
// and the list is 24 slots + 46 pixels high (16 above the first slot, 30 below the last). Each
// row takes a slot, and a heading, when there is one, the slot before its row. Positions are in
// visible heights.
class UIWidgetScroller : public UIWidget {
 public:
  static constexpr int32_t RowHeight = 24;
  static constexpr int32_t TopMargin = 16;
  // The rows' heights plus this give the list's height.
  static constexpr int32_t ListMargins = 46;
  // Where the row texts and the second column start, and the width a row text is fitted to.
  static constexpr int32_t TextX = 10;
  static constexpr int32_t SecondColumnX = 190;
  static constexpr int32_t FitWidth = 175;
  // A release after this much pointer travel since the press is a drag, not a click, pixels.
  static constexpr int32_t ClickTravel = 50;

  // One line of text drawRows writes into the texture; a heading's row is -1.
  struct RowText {
    int32_t row = 0;
    const CustomFont* font = nullptr;
    int32_t x = 0;
    int32_t y = 0;
    float scale = 1.0f;
    std::string_view text;
  };

  WidgetType getType() const override { return WidgetType::Scroller; }
  // Unless held: the speed from the held knob or the dragged slider, or the list coasting;
  // the position from the speed or from a scroll request; the band moved and the knobs turned
  // when the position changed; the texture redrawn when the content changed and a texture
  // exists. Hidden or not.
  void update(int32_t elapsedMs, bool hold) override;
  // The base test; the pointer takes the hit's texture coordinates (with the caller's output
  // only when the scroller became the hit widget).
  float hitTest(const WidgetRay& ray, float nearest, UIWidget*& hit, TexCoord* texCoord) override;
  // Unless hidden: measures the pointer's travel while the left button is held, from its press
  // or from the last move without it; a release after less than 50 pixels of it picks the row
  // under the pointer. Always false.
  bool onMouse(uint32_t message, uint64_t wParam, int64_t lParam) override;

  // Unless hidden or without mesh and material: the parchment with its texture scrolled with
  // the list, then (not in pass 0) the band of text over it. Needs a current GL context.
  void draw(int32_t pass, const Matrix4& parent, const WidgetCamera& camera,
            const DrawSettings& settings);

  // Wheel steps (notches, away from the user positive) push the speed the other way, within
  // -2 to 2 visible heights a second.
  virtual void wheel(int32_t steps);
  // Makes the list n rows long (below 0 counts as 0, with "ERROR: negative row count %d in
  // UIWidgetScroller::setRowCount\n"): a new count drops every text; the largest position
  // follows. The selection and the redraw flag are left alone.
  virtual void setRowCount(int32_t count);
  // Selects the row under the pointer when it is not the selected one; a heading or a row the
  // window cuts selects nothing. Always false.
  virtual bool pickRow();
  // Puts a heading in the row font, centred, in a slot of its own before the row; a row outside
  // the list takes the heading away. A new row count drops it too.
  void setHeading(int32_t row, std::string_view text);
  // The lines drawRows writes for the band now held, in order, each at its slot's top in texture
  // pixels: every row and heading wholly inside the window.
  std::vector<RowText> bandTexts() const;
  // Writes the rows of the band into the bound text target. Needs a current GL context.
  void drawRows(const TextTarget& target) const;

  // Sizes the list's texture for a drawing area of width x height with the visible height
  // given, after "Creating offscreen scroller texture %dx%d.\n" on the information channel,
  // and asks for a redraw; the largest position follows the visible height and the band's foot
  // moves to the texture's. False for a size below 0 (see TextTexture::setSize).
  bool setListSize(int32_t width, int32_t height, int32_t visibleHeight);
  // setListSize, then the GL texture; false when either fails (see TextTexture). Needs a
  // current GL context.
  bool createTexture(int32_t width, int32_t height, int32_t visibleHeight);
  // Deletes the texture if there is one, before the GL context goes.
  void releaseTexture();

  // Keeps a copy of the row's text; a different text asks for a redraw. A row out of range
  // logs "ERROR: row %d out of range in UIWidgetScroller::setRowText\n".
  void setRowText(int32_t row, std::string_view text);
  // The selected row, -1 when none is within the list.
  int32_t getSelectedRow() const;
  // Selects the row, clamped to the list (-1 for a list without rows), and asks for a redraw.
  void setSelectedRow(int32_t row);
  // Brings the row (clamped as for the selection) to the middle at the next update.
  void scrollToRow(int32_t row);

  // The fonts, the knobs and the slider (all borrowed) the interface gives the list.
  void setFonts(const CustomFont* rowFont, const CustomFont* selectedFont) {
    font_ = rowFont;
    selectedFont_ = selectedFont;
  }
  void setKnobs(UIWidgetKnob* up, UIWidgetKnob* down) {
    upKnob_ = up;
    downKnob_ = down;
  }
  void setSlider(UIWidgetSlider* slider) { slider_ = slider; }

  int32_t rowCount() const { return static_cast<int32_t>(rowTexts_.size()); }
  // The row's text, null for a row without one or out of range.
  const std::string* rowText(int32_t row) const;
  float maximumPosition() const { return maximumPosition_; }
  float position() const { return position_; }
  float speed() const { return speed_; }
  int32_t visibleHeight() const { return visibleHeight_; }
  int32_t bandOffset() const { return bandOffset_; }
  int32_t bandLow() const { return bandLow_; }
  int32_t bandHigh() const { return bandHigh_; }
  bool needsRedraw() const { return redraw_; }
  int32_t scrollRequest() const { return scrollRequest_; }
  int32_t dragDistance() const { return dragDistance_; }
  const TexCoord& pointer() const { return pointer_; }
  const TextTexture& texture() const { return texture_; }

 protected:
  // The second column of the two-column list; none here.
  virtual const std::string* secondText(int32_t /*row*/) const { return nullptr; }
  virtual const CustomFont* secondFont() const { return nullptr; }
  // Asks for the texture to be written again at the next update.
  void markForRedraw() { redraw_ = true; }
  // Clamps a row to the list: -1 for a list without rows.
  int32_t clampRow(int32_t row) const;

 private:
  // Binds, clears and writes the texture (set by createTexture, so that the headless update
  // reaches GL only once a texture exists).
  void redrawTexture();
  // (24 slots + 46) / visible height - 1, and 0 when that is negative or nothing is visible.
  void updateMaximumPosition();
  // The slot a row takes, and the slots of the whole list.
  int32_t slotOf(int32_t row) const;
  int32_t slotCount() const;
  // The list pixel of the window's top.
  int32_t windowTop() const;
  // The first slot wholly inside the window and the slot after the last one.
  std::array<int32_t, 2> shownSlots() const;
  bool slotShown(int32_t slot) const;
  void updateSpeed(int32_t elapsedMs);
  void updatePosition(int32_t elapsedMs);
  void followPosition();
  void addTravel(int64_t lParam);

  const CustomFont* font_ = nullptr;
  const CustomFont* selectedFont_ = nullptr;
  UIWidgetKnob* upKnob_ = nullptr;
  UIWidgetKnob* downKnob_ = nullptr;
  UIWidgetSlider* slider_ = nullptr;
  float maximumPosition_ = 0.0f;
  std::vector<std::optional<std::string>> rowTexts_;
  // The row the heading stands before, -1 for none.
  int32_t headingRow_ = -1;
  std::string heading_;
  // The slots shown when the texture was last asked to be written.
  std::array<int32_t, 2> writtenShownSlots_{};
  int32_t selectedRow_ = -1;
  TextTexture texture_;
  int32_t visibleHeight_ = 0;
  bool redraw_ = true;
  TexCoord pointer_{};
  std::array<int16_t, 2> lastCursor_{};
  int32_t dragDistance_ = 0;
  float speed_ = 0.0f;
  float position_ = 0.0f;
  int32_t bandOffset_ = 0;
  int32_t bandLow_ = 0;
  int32_t bandHigh_ = 0;
  int32_t scrollRequest_ = -1;
  void (UIWidgetScroller::*redrawTexture_)() = nullptr;
};
