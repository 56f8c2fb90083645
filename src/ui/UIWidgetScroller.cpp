/*
 * Scrolls a list and decides which part of it the texture holds. Mouse and wheel input only
 * changes speed, travel or selection; the list itself moves in update, which settles the speed,
 * then the position, then the band, and redraws last so that one redraw covers all changes.
 * Positions count visible heights, list pixels are positions times the visible height, and texture
 * pixels are list pixels less bandOffset_. Content changes just raise redraw_, so several between
 * two updates cost one redraw.
 */
#include "ui/UIWidgetScroller.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/Log.h"
#include "platform/WindowMessages.h"
#include "ui/UIWidgetKnob.h"
#include "ui/UIWidgetSlider.h"
#include "ui/WidgetContext.h"

namespace {

// Visible heights a second: the most a held knob, a wheel and a dragged slider give.
constexpr float KnobSpeedLimit = 1.5f;
constexpr float WheelSpeedLimit = 2.0f;
constexpr float SliderSpeedLimit = 10.0f;
// Speed gained per millisecond a knob is held.
constexpr float KnobAcceleration = 0.002f;
// Speed lost per millisecond while coasting, fast above the knob limit and slow below it.
constexpr float FastDeceleration = 0.04f;
constexpr float SlowDeceleration = 0.004f;
// How strongly a dragged slider pulls the list toward the place it points at.
constexpr float SliderPull = 15.0f;
// A knob turns this many radians for each visible height scrolled.
constexpr float KnobTurnPerHeight = 10.0f;

// The widget must still be the hover widget, so moving off a pressed knob lets the list coast. A
// knob set to Handled does not count as held.
bool heldDown(const UIWidget* widget, const UIWidget* hover) {
  if (widget == nullptr || widget != hover) {
    return false;
  }
  const int32_t state = widget->getState();
  return state == UIWidgetKnob::Pressed || state == UIWidgetKnob::Dragging;
}

}  // namespace

void UIWidgetScroller::update(int32_t elapsedMs, bool hold) {
  if (hold) {
    return;
  }
  const float before = position_;
  updateSpeed(elapsedMs);
  updatePosition(elapsedMs);
  // A list at rest skips the band and knob work. An exact comparison is enough because an unmoved
  // position is not recomputed from the speed.
  if (position_ != before) {
    followPosition();
  }
  // The flag stays up while there is no texture, so changes made before createTexture are written
  // at the first update after it.
  if (redraw_ && redrawTexture_ != nullptr) {
    (this->*redrawTexture_)();
    redraw_ = false;
  }
}

void UIWidgetScroller::updateSpeed(int32_t elapsedMs) {
  const UIWidget* hover = context() != nullptr ? context()->hoverWidget : nullptr;
  const auto elapsed = static_cast<float>(elapsedMs);
  if (heldDown(upKnob_, hover)) {
    // From rest the limit is reached after 750 ms (0.002 * 750 = 1.5). A faster speed left by the
    // wheel is cut to the limit at once.
    speed_ = std::max(speed_ - KnobAcceleration * elapsed, -KnobSpeedLimit);
  } else if (heldDown(downKnob_, hover)) {
    speed_ = std::min(speed_ + KnobAcceleration * elapsed, KnobSpeedLimit);
  } else if (heldDown(slider_, hover)) {
    // The pull weakens as the list nears its target. With a largest position of 4 and the slider
    // at 0.5 the target is 2: from position 1 the pull of 15 is capped at 10, from 1.9 it is 1.5.
    const float target = maximumPosition_ > 0.0f ? slider_->getPointer() * maximumPosition_ : 0.0f;
    speed_ = std::clamp((target - position_) * SliderPull, -SliderSpeedLimit, SliderSpeedLimit);
  } else if (speed_ > 0.0f) {
    // A speed of 2 falls to 1.6 and then 1.2 in two steps of 10 ms, after which each such step
    // takes only 0.04. Stopping at 0 keeps a long step from reversing the list.
    speed_ -= (speed_ > KnobSpeedLimit ? FastDeceleration : SlowDeceleration) * elapsed;
    speed_ = std::max(speed_, 0.0f);
  } else if (speed_ < 0.0f) {
    speed_ += (speed_ < -KnobSpeedLimit ? FastDeceleration : SlowDeceleration) * elapsed;
    speed_ = std::min(speed_, 0.0f);
  }
}

void UIWidgetScroller::updatePosition(int32_t elapsedMs) {
  // A request takes the place of the speed for this update but does not clear it, so a coasting
  // list goes on from the new place.
  if (scrollRequest_ == -1) {
    if (speed_ != 0.0f) {
      position_ += static_cast<float>(elapsedMs) * speed_ / 1000.0f;
      // Meeting either end also ends the motion; otherwise the speed would linger and hold back a
      // push the other way.
      if (position_ > maximumPosition_) {
        position_ = maximumPosition_;
        speed_ = 0.0f;
      } else if (position_ < 0.0f) {
        position_ = 0.0f;
        speed_ = 0.0f;
      }
    }
  } else if (visibleHeight_ > 0) {
    // For slot 10 and a visible height of 240 this gives 240 - 120 + 28 = 148. The window then
    // spans 148 to 388, and its centre, 268, is the slot's centre (16 + 240 + 12). The product is
    // taken in 64 bits so that a large row cannot overflow it.
    const int64_t middle =
        static_cast<int64_t>(RowHeight) * slotOf(scrollRequest_) - visibleHeight_ / 2 + 28;
    position_ = std::clamp(static_cast<float>(middle) / static_cast<float>(visibleHeight_), 0.0f,
                           maximumPosition_);
    scrollRequest_ = -1;
  } else {
    // Without a visible height there is nowhere to scroll to.
    scrollRequest_ = -1;
  }
  // The slider is written back on each update, so it follows the wheel, the knobs and requests
  // too. A list that fits its window is left out, which also avoids dividing by 0.
  if (maximumPosition_ > 0.0f && slider_ != nullptr) {
    slider_->setValue(position_ / maximumPosition_);
  }
}

void UIWidgetScroller::followPosition() {
  const auto visible = static_cast<float>(visibleHeight_);
  const auto top = static_cast<int32_t>(std::trunc(visible * position_));
  const auto bottom = static_cast<int32_t>(std::trunc(visible * (position_ + 1.0f)));
  // The window is centred in the new band, with one row height kept spare at either end. For a
  // texture 512 high, a visible height of 240 and position 1, the window is 240 to 480,
  // bandOffset_ becomes 104, and the band serves windows within 128 to 592 before it moves again.
  if (!(top >= bandLow_ && bottom <= bandHigh_)) {
    const int32_t textureHeight = texture_.textureHeight();
    bandOffset_ = top - (textureHeight - visibleHeight_) / 2;
    bandLow_ = bandOffset_ + RowHeight;
    bandHigh_ = bandOffset_ + textureHeight - RowHeight;
    redraw_ = true;
  }
  // Rows cut by the window's edge are not written, so even inside the band a redraw is due
  // whenever a slot comes wholly into view or leaves it.
  if (shownSlots() != writtenShownSlots_) {
    writtenShownSlots_ = shownSlots();
    redraw_ = true;
  }
  for (UIWidgetKnob* knob : {upKnob_, downKnob_}) {
    if (knob != nullptr) {
      // The angle is derived from the position and set at once, so the knobs cannot drift from the
      // list: position 0.5 gives -5 radians.
      knob->setAngle(-position_ * KnobTurnPerHeight, 0);
    }
  }
}

// pickRow works from the pointer kept here, not from the cursor in the mouse message, so a click
// picks where the last hit test met the mesh.
float UIWidgetScroller::hitTest(const WidgetRay& ray, float nearest, UIWidget*& hit,
                                TexCoord* texCoord) {
  if (texCoord == nullptr) {
    return UIWidget::hitTest(ray, nearest, hit, &pointer_);
  }
  const UIWidget* before = hit;
  const float result = UIWidget::hitTest(ray, nearest, hit, texCoord);
  if (hit == this && before != this) {
    pointer_ = *texCoord;
  }
  return result;
}

void UIWidgetScroller::addTravel(int64_t lParam) {
  const int16_t x = platform::lowWord(lParam);
  const int16_t y = platform::highWord(lParam);
  // Travel is the length of the path, not the distance from the press: 30 pixels right and 30 back
  // make 60, a drag. The sum is taken in 64 bits and capped, so a long drag cannot wrap round to a
  // click.
  const int64_t travel = static_cast<int64_t>(dragDistance_) + std::abs(x - lastCursor_[0]) +
                         std::abs(y - lastCursor_[1]);
  dragDistance_ =
      static_cast<int32_t>(std::min<int64_t>(travel, std::numeric_limits<int32_t>::max()));
  lastCursor_ = {x, y};
}

bool UIWidgetScroller::onMouse(uint32_t message, uint64_t wParam, int64_t lParam) {
  if (hidden()) {
    return false;
  }
  if (message == platform::WM_MOUSEMOVE && (wParam & platform::MK_LBUTTON) != 0) {
    addTravel(lParam);
  } else if (message == platform::WM_MOUSEMOVE) {
    // Nothing is dragged while the button is up. The interface hands the press over only at
    // its next update, so the release of a quick click can come first; measured from here it
    // is still a click, where the moves since the last press would have made it a drag.
    dragDistance_ = 0;
    lastCursor_ = {platform::lowWord(lParam), platform::highWord(lParam)};
  } else if (message == platform::WM_LBUTTONDOWN) {
    // A press starts a new measurement and also stops a coasting list.
    dragDistance_ = 0;
    speed_ = 0.0f;
    lastCursor_ = {platform::lowWord(lParam), platform::highWord(lParam)};
  } else if (message == platform::WM_LBUTTONUP) {
    // The last stretch up to the release counts too, so it is added before the comparison.
    addTravel(lParam);
    if (dragDistance_ < ClickTravel) {
      pickRow();
    }
  }
  return false;
}

bool UIWidgetScroller::setListSize(int32_t width, int32_t height, int32_t visibleHeight) {
  logInfo("Creating offscreen scroller texture %dx%d.\n", width, height);
  visibleHeight_ = visibleHeight;
  // Rows set before the list had its size get their largest position now.
  updateMaximumPosition();
  redraw_ = true;
  if (!texture_.setSize(width, height)) {
    return false;
  }
  // The foot depends on the texture's height, so it is set only once setSize has succeeded. After
  // a failure the new visible height and largest position remain.
  bandHigh_ = texture_.textureHeight() - RowHeight;
  return true;
}

void UIWidgetScroller::wheel(int32_t steps) {
  // Steps add to the present speed: one step at 0.5 gives -0.5, and three from rest stop at -2.
  speed_ = std::clamp(speed_ - static_cast<float>(steps), -WheelSpeedLimit, WheelSpeedLimit);
}

void UIWidgetScroller::setRowCount(int32_t count) {
  if (count < 0) {
    logError("ERROR: negative row count %d in UIWidgetScroller::setRowCount\n", count);
    count = 0;
  }
  // Setting the same count again keeps the texts and the heading. On a change the heading goes
  // before the largest position is computed, because it counts as a slot.
  if (count != rowCount()) {
    rowTexts_.assign(static_cast<std::size_t>(count), std::nullopt);
    headingRow_ = -1;
    heading_.clear();
  }
  updateMaximumPosition();
}

void UIWidgetScroller::setHeading(int32_t row, std::string_view text) {
  const int32_t before = headingRow_;
  const std::string previous = heading_;
  headingRow_ = row >= 0 && row < rowCount() ? row : -1;
  heading_ = headingRow_ >= 0 ? std::string(text) : std::string();
  // Repeating the same heading costs no redraw.
  if (headingRow_ != before || heading_ != previous) {
    updateMaximumPosition();
    redraw_ = true;
  }
}

int32_t UIWidgetScroller::slotOf(int32_t row) const {
  // With a heading before row 3, row 2 keeps slot 2, the heading takes slot 3 and row 3 moves to
  // slot 4.
  return headingRow_ >= 0 && row >= headingRow_ ? row + 1 : row;
}

int32_t UIWidgetScroller::slotCount() const {
  return headingRow_ >= 0 ? rowCount() + 1 : rowCount();
}

int32_t UIWidgetScroller::windowTop() const {
  return static_cast<int32_t>(std::trunc(static_cast<float>(visibleHeight_) * position_));
}

std::array<int32_t, 2> UIWidgetScroller::shownSlots() const {
  // Rounded up for the first and down for the end; the window's top is never above the list's.
  const int32_t fromFirstSlot = windowTop() - TopMargin;
  // With a visible height of 240 at position 0.5 the window is 120 to 360 and fromFirstSlot is
  // 104. The first slot is 127 / 24 = 5, starting at 136, and the end is 344 / 24 = 14, slot 13
  // ending at 352. The end is not limited to the list's own slots.
  const int32_t first = fromFirstSlot <= 0 ? 0 : (fromFirstSlot + RowHeight - 1) / RowHeight;
  const int32_t end = (fromFirstSlot + visibleHeight_) / RowHeight;
  return {first, end};
}

bool UIWidgetScroller::slotShown(int32_t slot) const {
  const std::array<int32_t, 2> shown = shownSlots();
  return slot >= shown[0] && slot < shown[1];
}

void UIWidgetScroller::updateMaximumPosition() {
  maximumPosition_ = 0.0f;
  if (visibleHeight_ > 0) {
    // Twenty slots give 526 pixels, so a visible height of 240 allows a position up to about 1.19;
    // eight give 238, which fits, and the result is 0.
    const double listHeight = static_cast<double>(RowHeight) * slotCount() + ListMargins;
    maximumPosition_ = std::max(0.0f, static_cast<float>(listHeight / visibleHeight_ - 1.0));
  }
}

bool UIWidgetScroller::pickRow() {
  const auto visible = static_cast<float>(visibleHeight_);
  const int32_t y = static_cast<int32_t>(std::trunc(visible * (pointer_[1] + position_) -
                                                    static_cast<float>(bandOffset_))) +
                    bandOffset_;
  const int32_t slot = (y - 20) / RowHeight;
  if ((headingRow_ >= 0 && slot == headingRow_) || !slotShown(slot)) {
    return false;
  }
  // Undoes slotOf: slots past the heading lie one further down than their rows.
  const int32_t row = headingRow_ >= 0 && slot > headingRow_ ? slot - 1 : slot;
  if (row != selectedRow_) {
    setSelectedRow(row);
  }
  return false;
}

// The texts are views into the stored rows and heading, so the result must be used before any of
// them changes.
std::vector<UIWidgetScroller::RowText> UIWidgetScroller::bandTexts() const {
  std::vector<RowText> texts;
  const int32_t textureHeight = texture_.textureHeight();
  // The first slot may begin above the texture: an offset of 104 gives slot 3 at y = -16. Such
  // slots are stepped over by the slotShown test, while the loop's own limits cover the list's end
  // and the texture's foot.
  const int32_t first = std::max(0, (bandOffset_ - TopMargin) / RowHeight);
  int32_t y = RowHeight * first - bandOffset_ + TopMargin;
  for (int32_t slot = first; slot < slotCount() && y + RowHeight <= textureHeight;
       ++slot, y += RowHeight) {
    if (!slotShown(slot)) {
      continue;
    }
    if (headingRow_ >= 0 && slot == headingRow_) {
      const float scale = font_ != nullptr ? font_->fitScale(heading_, FitWidth) : 1.0f;
      const int32_t width =
          font_ != nullptr
              ? static_cast<int32_t>(static_cast<float>(font_->stringWidth(heading_)) * scale)
              : 0;
      texts.push_back({-1, font_, (texture_.drawingWidth() - width) / 2, y, scale, heading_});
      continue;
    }
    const int32_t row = headingRow_ >= 0 && slot > headingRow_ ? slot - 1 : slot;
    // A row still without a text draws as an empty one.
    const std::string* text = rowText(row);
    const std::string_view shown = text != nullptr ? std::string_view(*text) : std::string_view();
    const float scale = font_ != nullptr ? font_->fitScale(shown, FitWidth) : 1.0f;
    texts.push_back({row, row == selectedRow_ ? selectedFont_ : font_, TextX, y, scale, shown});
    if (const std::string* second = secondText(row)) {
      texts.push_back({row, secondFont(), SecondColumnX, y, 1.0f, *second});
    }
  }
  return texts;
}

void UIWidgetScroller::setRowText(int32_t row, std::string_view text) {
  if (row < 0 || row >= rowCount()) {
    logError("ERROR: row %d out of range in UIWidgetScroller::setRowText\n", row);
    return;
  }
  std::optional<std::string>& stored = rowTexts_[static_cast<std::size_t>(row)];
  // A row without a text differs from one with an empty text, so storing an empty text for the
  // first time still asks for a redraw.
  if (!stored || *stored != text) {
    stored = std::string(text);
    redraw_ = true;
  }
}

const std::string* UIWidgetScroller::rowText(int32_t row) const {
  if (row < 0 || row >= rowCount() || !rowTexts_[static_cast<std::size_t>(row)]) {
    return nullptr;
  }
  return &*rowTexts_[static_cast<std::size_t>(row)];
}

int32_t UIWidgetScroller::clampRow(int32_t row) const {
  // The empty list is handled apart because std::clamp needs a lower bound no greater than the
  // upper one.
  return rowCount() == 0 ? -1 : std::clamp(row, 0, rowCount() - 1);
}

int32_t UIWidgetScroller::getSelectedRow() const {
  // setRowCount leaves the selection alone, so the stored row can lie past the end of a shortened
  // list; it is reported as none until the list is long enough again.
  return selectedRow_ >= 0 && selectedRow_ < rowCount() ? selectedRow_ : -1;
}

void UIWidgetScroller::setSelectedRow(int32_t row) {
  selectedRow_ = clampRow(row);
  redraw_ = true;
}

void UIWidgetScroller::scrollToRow(int32_t row) {
  // Only the latest request before an update counts, and for an empty list the clamped -1 means no
  // request.
  scrollRequest_ = clampRow(row);
}
