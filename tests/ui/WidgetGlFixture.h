#pragma once

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "WidgetTestAssets.h"
#include "app/OffscreenFrame.h"
#include "support/GlContext.h"
#include "ui/UIWidget.h"
#include "ui/WidgetCamera.h"

// Draws widget trees as the interface does, into a 160 x 120 frame read back after each draw:
// the interface camera, the game's face culling and depth test, and a light that gives every
// face its material's ambient colour, so a material's AMBIENT is exactly the colour drawn.
class WidgetGlTest : public GlContextTest {
 protected:
  using Pixel = std::array<int, 3>;

  static constexpr platform::Viewport Screen{0, 0, 160, 120};
  static constexpr Pixel Black = {0, 0, 0};

  void SetUp() override {
    GlContextTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    frame_.emplace(Screen.width, Screen.height);
    if (!frame_->ready()) {
      GTEST_SKIP() << "no framebuffer objects";
    }
    camera = WidgetCamera::forInterface(Screen);
    glViewport(Screen.x, Screen.y, Screen.width, Screen.height);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(camera.projection.data());
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    useFlatScene();
  }

  void TearDown() override {
    frame_.reset();
    GlContextTest::TearDown();
  }

  // A flat rectangle facing the eye, read from a .strip file in the temporary folder.
  std::unique_ptr<Mesh> rectangle(const std::string& name, float halfWidth, float halfHeight,
                                  float z = 0.0f) {
    return widget_test::loadRectangle(tempFolder(), name, halfWidth, halfHeight, z);
  }

  // A material drawn in the colour (0 to 1 a channel) under the test's light.
  std::unique_ptr<Material> colouredMaterial(const std::string& name, float red, float green,
                                             float blue) {
    const std::string colour =
        std::to_string(red) + " " + std::to_string(green) + " " + std::to_string(blue) + " 1";
    return widget_test::readMaterial(
        tempFolder() / (name + ".txt"),
        "MATERIAL {\n NAME " + name + "\n AMBIENT " + colour + "\n DIFFUSE 0 0 0 1\n}\n");
  }

  // Clears the frame, draws each root with the identity as parent matrix in pass 1, and reads
  // the frame back.
  void drawRoots(std::span<UIWidget* const> roots, int32_t pass = 1) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (UIWidget* root : roots) {
      root->draw(pass, identity(), camera, DrawSettings{});
    }
    glFinish();
    glReadPixels(0, 0, Screen.width, Screen.height, GL_RGB, GL_UNSIGNED_BYTE, image_.data());
  }
  void drawRoot(UIWidget& root, int32_t pass = 1) {
    UIWidget* const roots[] = {&root};
    drawRoots(roots, pass);
  }

  // The pixel of the last frame at x, y from the top left.
  Pixel pixelAt(int32_t x, int32_t y) const {
    const auto at = static_cast<std::size_t>(3 * ((Screen.height - 1 - y) * Screen.width + x));
    return {image_[at], image_[at + 1], image_[at + 2]};
  }

  // Where the camera shows the world point, pixels from the top left.
  std::array<int32_t, 2> pixelOf(Vector3 point) const {
    const Vector3 eye = transformPoint(camera.view, point);
    const Vector3 clip = transformPoint(camera.projection, eye);
    const float w = -eye.z;
    return {static_cast<int32_t>(std::floor((clip.x / w + 1.0f) * 0.5f * Screen.width)),
            static_cast<int32_t>(std::floor((1.0f - clip.y / w) * 0.5f * Screen.height))};
  }
  Pixel pixelAt(Vector3 point) const {
    const auto [x, y] = pixelOf(point);
    return pixelAt(x, y);
  }

  // How many pixels of the last frame show the colour.
  int32_t countOf(Pixel colour) const {
    int32_t count = 0;
    for (int32_t y = 0; y < Screen.height; ++y) {
      for (int32_t x = 0; x < Screen.width; ++x) {
        count += near(pixelAt(x, y), colour) ? 1 : 0;
      }
    }
    return count;
  }

  static bool near(Pixel actual, Pixel expected) {
    for (std::size_t channel = 0; channel < actual.size(); ++channel) {
      if (std::abs(actual[channel] - expected[channel]) > 2) {
        return false;
      }
    }
    return true;
  }

  WidgetCamera camera;

 private:
  std::optional<OffscreenFrame> frame_;
  std::vector<uint8_t> image_ = std::vector<uint8_t>(static_cast<std::size_t>(160 * 120 * 3));
};

// Compares two colours channel by channel, within the rounding of the driver.
inline void expectColour(std::array<int, 3> actual, std::array<int, 3> expected,
                         const std::string& what) {
  for (std::size_t channel = 0; channel < actual.size(); ++channel) {
    EXPECT_NEAR(actual[channel], expected[channel], 2) << what << ", channel " << channel;
  }
}
