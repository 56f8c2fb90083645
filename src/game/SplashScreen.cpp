/*
 * Turns counter readings into the splash picture's strength and centres the picture in the window;
 * holdIntensity also keeps the state that starts and ends the fade-out.
 */
#include "game/SplashScreen.h"

#include <utility>

#include "core/Timing.h"

SplashScreen::SplashScreen(platform::Window& window, std::function<int64_t()> readCounter,
                           int64_t counterFrequency, std::string picturePath)
    : window_(window),
      readCounter_(std::move(readCounter)),
      counterFrequency_(counterFrequency),
      picturePath_(std::move(picturePath)) {}

int32_t SplashScreen::millisecondsSince(int64_t earlier, int64_t now) const {
  return elapsedMs(earlier, now, counterFrequency_);
}

float SplashScreen::fadeInIntensity(int32_t elapsedMs) {
  return elapsedMs <= FadeInMs ? static_cast<float>(elapsedMs) / FadeInMs : 1.0f;
}

float SplashScreen::holdIntensity(int64_t now) {
  if (millisecondsSince(startReading_, now) <= HoldMs) {
    return 1.0f;
  }
  // Stored once, so a late frame does not shorten the fade: a first reading at 3500 ms gives 1,
  // and one 50 ms later gives 1 - 50 / 200 = 0.75.
  if (!fadeOutReading_) {
    fadeOutReading_ = now;
  }
  const int32_t fading = millisecondsSince(*fadeOutReading_, now);
  if (fading >= FadeOutMs) {
    finished_ = true;
    return 0.0f;
  }
  const float intensity = 1.0f - static_cast<float>(fading) / FadeOutMs;
  return intensity < 0.0f ? 0.0f : intensity;
}

SplashScreen::Placement SplashScreen::placement(int32_t width, int32_t height) {
  return {(width - PictureSize) / 2, (height - PictureSize) / 2};
}
