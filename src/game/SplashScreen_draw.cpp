// SplashScreen: loading the picture and drawing the splash frames.
#include <GL/glew.h>

#include "assets/WindowQuad.h"
#include "core/Log.h"
#include "game/SplashScreen.h"

namespace {

constexpr float PictureDepth = -0.99f;

}  // namespace

void SplashScreen::start() {
  picture_ = std::make_unique<Texture>();
  picture_->setFile(picturePath_);
  if (!picture_->load()) {
    logError("Error initializing splash texture.\n");
    picture_.reset();
  }
  // The clock starts only after loading, so a slow load doesn't use up the fade-in.
  beginFadeIn();
  int32_t elapsed = 0;
  // The loop body runs before the test, so the last frame is drawn at 200 ms or later and at full
  // strength: frames at 190 and 207 ms show 0.95 and then 1.
  do {
    elapsed = millisecondsSince(startReading_, readCounter_());
    drawSplashFrame(fadeInIntensity(elapsed));
  } while (elapsed < FadeInMs);
}

void SplashScreen::drawFrame() {
  drawSplashFrame(holdIntensity(readCounter_()));
}

void SplashScreen::drawSplashFrame(float intensity) {
  const platform::Viewport viewport = window_.viewport();
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (picture_ != nullptr && picture_->hasGlTexture()) {
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glDisable(GL_LIGHTING);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    // With GL_MODULATE this colour multiplies the texels, so the fade needs no blending; lighting
    // is off because it would replace the colour.
    glColor4f(intensity, intensity, intensity, 1.0f);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    pushWindowPixelProjection(viewport);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, picture_->glName());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

    // The texture's first row at the top.
    const Placement corner = placement(viewport.width, viewport.height);
    const auto left = static_cast<float>(corner.x);
    const auto bottom = static_cast<float>(corner.y);
    const auto size = static_cast<float>(PictureSize);
    drawWindowQuad(left, bottom, size, size, PictureDepth, true);

    popWindowPixelProjection();
    glEnable(GL_LIGHTING);
    // Depth writes must be on again before the next frame, since glClear leaves the depth buffer
    // alone while the mask is off.
    glDepthMask(GL_TRUE);
  }
  window_.present();
}

// Ends through drawFrame, whose holdIntensity call sets finished_; a splash already finished
// returns true without taking messages.
bool SplashScreen::run(const std::function<bool()>& takeMessages) {
  while (!finished_) {
    if (!takeMessages()) {
      return false;
    }
    drawFrame();
  }
  return true;
}
