/*
 * Blends a black quad over the frame already drawn, its opacity falling evenly to nothing.
 * Starting only arms the fade; the first draw takes its own counter reading as time zero, so
 * loading done between the two costs none of the fade.
 */
#include "app/ScreenFade.h"

#include <GL/glew.h>

#include <utility>

#include "assets/WindowQuad.h"
#include "core/Timing.h"

namespace {

constexpr float VeilDepth = -0.99f;

}  // namespace

ScreenFade::ScreenFade(std::function<int64_t()> readCounter, int64_t counterFrequency)
    : readCounter_(std::move(readCounter)), counterFrequency_(counterFrequency) {}

void ScreenFade::start(int32_t durationMs) {
  durationMs_ = durationMs;
  startReading_.reset();
  active_ = true;
}

void ScreenFade::draw(const platform::Viewport& viewport) {
  if (!active_) {
    return;
  }
  const int64_t now = readCounter_();
  if (!startReading_) {
    startReading_ = now;
  }
  const int32_t elapsed = elapsedMs(*startReading_, now, counterFrequency_);
  // A duration of 0 ends here on the first draw, before the division below.
  if (elapsed >= durationMs_) {
    active_ = false;
    return;
  }
  // At 75 ms of a 300 ms fade, alpha is 1 - 75/300 = 0.75.
  const float alpha = 1.0f - static_cast<float>(elapsed) / static_cast<float>(durationMs_);
  const auto width = static_cast<float>(viewport.width);
  const auto height = static_cast<float>(viewport.height);

  pushWindowPixelProjection(viewport);
  glDisable(GL_LIGHTING);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_TEXTURE_2D);
  glColor4f(0.0f, 0.0f, 0.0f, alpha);

  drawWindowQuad(0.0f, 0.0f, width, height, VeilDepth, false);

  popWindowPixelProjection();
  glEnable(GL_LIGHTING);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_TEXTURE_2D);
}
