#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/UIWidgetScroller.h"

// The level list with a second column of short texts (the status symbols), drawn with a third
// font at x = 190 beside each row's text.
class UIWidgetScroller2Col : public UIWidgetScroller {
 public:
  WidgetType getType() const override { return WidgetType::Scroller2Col; }
  // As the one-column list; a new count drops the second texts too.
  void setRowCount(int32_t count) override;

  // Keeps a copy of the row's second text; a different text asks for a redraw. A row out of
  // range logs "ERROR: row %d out of range in UIWidgetScroller2Col::setSecondText\n".
  void setSecondText(int32_t row, std::string_view text);
  // The font of the second column (borrowed).
  void setSecondFont(const CustomFont* font) { secondFont_ = font; }

 protected:
  const std::string* secondText(int32_t row) const override;
  const CustomFont* secondFont() const override { return secondFont_; }

 private:
  const CustomFont* secondFont_ = nullptr;
  std::vector<std::optional<std::string>> secondTexts_;
};
