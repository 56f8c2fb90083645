#include "ui/UIWidgetIris.h"

#include <algorithm>
#include <cmath>

namespace {

// Each blade slides out along this direction of its own frame (247.5 degrees), as far as the
// ring's slide length times the openness.
constexpr float SlideAngle = 4.31969f;
constexpr float SlideLength = 0.85f * 1.8f;
constexpr float RingScale = 7.1f;
// Pi as a float holds it, so that the eighth blade lands where the game has always put it.
constexpr float Pi = 3.1415927410125732f;

}  // namespace

void UIWidgetIris::update(int32_t elapsedMs, bool /*hold*/) {
  const int64_t moved = static_cast<int64_t>(openness_) + (closing_ ? -elapsedMs : elapsedMs);
  openness_ = static_cast<int32_t>(std::clamp<int64_t>(moved, 0, FullyOpen));
}

std::array<Matrix4, UIWidgetIris::BladeCount> UIWidgetIris::bladeMatrices(
    const Matrix4& parent) const {
  const float fraction = static_cast<float>(openness_) / static_cast<float>(FullyOpen);
  const Matrix4 slide = translation(fraction * SlideLength * std::cos(SlideAngle),
                                    fraction * SlideLength * std::sin(SlideAngle), 0.0f);
  const Matrix4 ring =
      product(product(parent, transform().matrix()), scaling(RingScale, RingScale, 1.0f));
  std::array<Matrix4, BladeCount> blades{};
  for (int32_t blade = 0; blade < BladeCount; ++blade) {
    const Matrix4 turn = rotationZ(static_cast<float>(blade) * 0.125f * 2.0f * Pi);
    blades[static_cast<std::size_t>(blade)] = product(product(ring, turn), slide);
  }
  return blades;
}
