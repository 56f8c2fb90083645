#include "ui/UIWidgetCanvas.h"

#include <cmath>

std::optional<int32_t> alignedPenX(const CustomFont& font, int32_t x, std::string_view text,
                                   int32_t alignment, float scale) {
  const auto width = static_cast<float>(font.stringWidth(text));
  switch (alignment) {
    case 0:
      return x;
    case 1:
      return x - static_cast<int32_t>(std::trunc(width * 0.5f * scale));
    case 2:
      return x - static_cast<int32_t>(std::trunc(width * scale));
    default:
      return std::nullopt;
  }
}
