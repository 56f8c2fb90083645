/*
 * Keeps one optional second text per row beside the base list, which reaches the texts through the
 * virtual secondText. The rows must be counted with setRowCount before texts are stored.
 */
#include "ui/UIWidgetScroller2Col.h"

#include "core/Log.h"

void UIWidgetScroller2Col::setRowCount(int32_t count) {
  UIWidgetScroller::setRowCount(count);
  // rowCount() is compared instead of count because the base turns a negative count into 0. An
  // unchanged count keeps the second texts.
  if (static_cast<int32_t>(secondTexts_.size()) != rowCount()) {
    secondTexts_.assign(static_cast<std::size_t>(rowCount()), std::nullopt);
  }
}

void UIWidgetScroller2Col::setSecondText(int32_t row, std::string_view text) {
  if (row < 0 || row >= rowCount()) {
    logError("ERROR: row %d out of range in UIWidgetScroller2Col::setSecondText\n", row);
    return;
  }
  std::optional<std::string>& stored = secondTexts_[static_cast<std::size_t>(row)];
  if (!stored || *stored != text) {
    stored = std::string(text);
    markForRedraw();
  }
}

const std::string* UIWidgetScroller2Col::secondText(int32_t row) const {
  if (row < 0 || row >= static_cast<int32_t>(secondTexts_.size()) ||
      !secondTexts_[static_cast<std::size_t>(row)]) {
    return nullptr;
  }
  return &*secondTexts_[static_cast<std::size_t>(row)];
}
