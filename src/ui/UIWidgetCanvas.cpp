/*
 * Keeps a canvas's lines and its texture request, and works out where aligned text starts. Each
 * change here sets linesChanged_, which makes writeLines write the whole panel again.
 */
#include "ui/UIWidgetCanvas.h"

#include <cmath>

void UIWidgetCanvas::clearLines() {
  lines_.clear();
  linesChanged_ = true;
}

void UIWidgetCanvas::addLine(const CustomFont* font, int32_t x, int32_t y, std::string_view text,
                             int32_t alignment, float scale) {
  lines_.push_back(Line{font, x, y, std::string(text), alignment, scale});
  linesChanged_ = true;
}

bool UIWidgetCanvas::requestTexture(int32_t width, int32_t height) {
  // A refused size also withdraws an earlier request.
  textureRequested_ = texture_.setSize(width, height);
  linesChanged_ = true;
  return textureRequested_;
}

void UIWidgetCanvas::releaseTexture() {
  texture_.release();
  linesChanged_ = true;
}

void UIWidgetCanvas::withdrawTexture() {
  releaseTexture();
  textureRequested_ = false;
}

std::optional<int32_t> alignedPenX(const CustomFont& font, int32_t x, std::string_view text,
                                   int32_t alignment, float scale) {
  const auto width = static_cast<float>(font.stringWidth(text));
  switch (alignment) {
    case 0:
      return x;
    case 1:
      // A text 25 wide at scale 1 gives 12.5, truncated to 12, so x = 100 starts the pen at 88.
      return x - static_cast<int32_t>(std::trunc(width * 0.5f * scale));
    case 2:
      return x - static_cast<int32_t>(std::trunc(width * scale));
    default:
      return std::nullopt;
  }
}
