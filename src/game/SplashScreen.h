#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "assets/Texture.h"
#include "platform/Window.h"

// The one still picture the window shows while the game starts: it fades in from black before
// any loading begins, stays at full strength while start-up loads, at least 3 s from the start
// of its fade-in, and then fades out to black in 200 ms; only then does start-up close it.
// Without its picture the splash keeps the same times over a black window.
class SplashScreen {
 public:
  // The picture's file, from the game folder.
  static constexpr const char* PicturePath = "data/textures/splashscreen.dds";
  static constexpr int32_t FadeInMs = 200;
  // From the start of the fade-in to the start of the fade-out, at least.
  static constexpr int32_t HoldMs = 3000;
  static constexpr int32_t FadeOutMs = 200;
  // The picture covers this many pixels square in the middle of the window, unscaled.
  static constexpr int32_t PictureSize = 512;

  // Where the picture's lower left corner goes in a window of that size, pixels from the
  // window's lower left: centred, the halving truncated toward zero (it may be negative).
  struct Placement {
    int32_t x = 0;
    int32_t y = 0;
  };

  // Borrows the window it draws into and presents; readCounter gives counter readings and
  // counterFrequency their ticks per second. The picture is read from picturePath.
  SplashScreen(platform::Window& window, std::function<int64_t()> readCounter,
               int64_t counterFrequency, std::string picturePath = PicturePath);

  // Takes the fade-in's start from the counter now; start does it once the picture is loaded.
  void beginFadeIn() { startReading_ = readCounter_(); }
  // Loads the picture and fades it in over 200 ms, drawing and presenting frames without
  // taking any window message; returns when the fade-in is over. A picture that cannot be
  // loaded logs "Error initializing splash texture.\n" (after the texture's own message) and
  // the fade-in shows black. Needs the window's GL context.
  void start();
  // Draws and presents one frame: full strength until 3000 ms from the fade-in's start, then
  // fading out over 200 ms; the frame that ends the fade-out is black and finishes the splash.
  // Needs the window's GL context.
  void drawFrame();
  // True once the fade-out has ended.
  bool isFinished() const { return finished_; }
  // Destroys the picture (its GL texture goes with it).
  void close() { picture_.reset(); }

  // Runs the splash loop: until the splash has finished, lets takeMessages handle the window's
  // messages, then draws a frame. False, at once, when takeMessages saw a quit message; true
  // once the splash has finished. Needs the window's GL context.
  bool run(const std::function<bool()>& takeMessages);

  // The strength of a fade-in frame the milliseconds after it began: elapsed / 200, 1 from
  // 200 ms on.
  static float fadeInIntensity(int32_t elapsedMs);
  // The strength of the drawFrame frame at the counter reading: 1 until 3000 ms after the
  // fade-in began; then the fade-out starts (at the first such reading) and the strength falls
  // to 0 over 200 ms, which finishes the splash.
  float holdIntensity(int64_t now);
  // Where the picture goes in a window of width x height pixels.
  static Placement placement(int32_t width, int32_t height);

  bool hasPicture() const { return picture_ != nullptr; }
  // When the fade-in began and the fade-out began (none until it does), counter readings.
  int64_t startReading() const { return startReading_; }
  std::optional<int64_t> fadeOutReading() const { return fadeOutReading_; }

 private:
  // Draws one frame of the picture at the strength and presents it (black without a picture).
  void drawSplashFrame(float intensity);
  int32_t millisecondsSince(int64_t earlier, int64_t now) const;

  platform::Window& window_;
  std::function<int64_t()> readCounter_;
  int64_t counterFrequency_;
  std::string picturePath_;
  std::unique_ptr<Texture> picture_;
  int64_t startReading_ = 0;
  std::optional<int64_t> fadeOutReading_;
  bool finished_ = false;
};
