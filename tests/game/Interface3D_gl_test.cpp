// The interface's GL side on the assembled data folder: the text textures made with each GL
// context, the dials set again from the preferences after a new context, and the trees drawn.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/OffscreenFrame.h"
#include "game/CanvasLines.h"
#include "game/InterfaceFixture.h"
#include "support/GlContext.h"

namespace {

// Draws the interface into an offscreen framebuffer and checks it both by the state of its widgets
// and textures and by the pixels read back. The fixture sets up the frame and the game in turn and
// stops when one is not to be had; each test then makes the interface's textures itself with
// initGraphics. The pixel tests go through drawFrame, which overwrites one shared buffer, so an
// earlier frame must be copied or measured before the next is drawn. Tests move time on by hand in
// steps of FrameMs.
constexpr int32_t FrameMs = 16;

class InterfaceGlTest : public GlContextTest {
 protected:
  void SetUp() override {
    GlContextTest::SetUp();
    // A skip or a fatal failure in the base class returns only from its own SetUp, so it has to be
    // asked for here before anything uses GL. The same holds for game.setUp() below.
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    frame_.emplace(InterfaceGame::ViewportWidth, InterfaceGame::ViewportHeight);
    if (!frame_->ready()) {
      GTEST_SKIP() << "no framebuffer objects";
    }
    game.setUp();
    if (HasFatalFailure()) {
      return;
    }
    game.assets().initGL();
    glViewport(0, 0, InterfaceGame::ViewportWidth, InterfaceGame::ViewportHeight);
    useFlatScene();
  }

  void TearDown() override {
    // GoogleTest calls TearDown even after SetUp has skipped or failed, so the game may have no
    // assets yet and nothing to release.
    if (game.services().assets != nullptr) {
      // The graphics go while the frame and the base class's set-up still stand. A test may have
      // released them already, so this can be the second call in a row.
      game.ui().releaseGraphics();
      game.assets().releaseGL();
    }
    game.tearDown();
    frame_.reset();
    GlContextTest::TearDown();
  }

  Interface3D& ui() { return game.ui(); }

  // Runs the roots alone (no screen acts) for the time.
  void run(int32_t milliseconds) {
    // Only whole steps are made, so the time is rounded up: run(100) makes 7 updates, 112 ms in
    // all.
    for (int32_t elapsed = 0; elapsed < milliseconds; elapsed += FrameMs) {
      for (UIWidget* root : ui().roots()) {
        root->update(FrameMs, false);
      }
    }
  }

  // Draws the interface into a cleared frame as the frame renderer does and reads it back, rows
  // from the top.
  void drawFrame() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ui().draw(1);
    glFinish();
    pixels_.resize(static_cast<std::size_t>(InterfaceGame::ViewportWidth) *
                   InterfaceGame::ViewportHeight * 3);
    // By default GL pads each row to a multiple of 4 bytes. With 1 the rows follow each other
    // without gaps, as the buffer's size and pixelIndex assume.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, InterfaceGame::ViewportWidth, InterfaceGame::ViewportHeight, GL_RGB,
                 GL_UNSIGNED_BYTE, pixels_.data());
  }
  // The share of the last frame's pixels that are not black.
  double litShare() const {
    std::size_t lit = 0;
    for (std::size_t pixel = 0; pixel + 2 < pixels_.size(); pixel += 3) {
      lit += (pixels_[pixel] | pixels_[pixel + 1] | pixels_[pixel + 2]) != 0 ? 1 : 0;
    }
    // Three bytes make a pixel, hence the factor: 3 lit pixels of 4 give 3 * 3 / 12 = 0.75. A
    // frame must have been drawn first, or this divides zero by zero.
    return 3.0 * static_cast<double>(lit) / static_cast<double>(pixels_.size());
  }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // Where the pixel at x, y from the top left starts in pixels().
  static std::size_t pixelIndex(int32_t x, int32_t y) {
    // GL hands rows over from the bottom up, so y is turned round: y = 0 gives the last row of the
    // buffer and y = ViewportHeight - 1 starts at byte 0.
    return static_cast<std::size_t>(
        3 * ((InterfaceGame::ViewportHeight - 1 - y) * InterfaceGame::ViewportWidth + x));
  }

  InterfaceGame game;

 private:
  std::optional<OffscreenFrame> frame_;
  std::vector<uint8_t> pixels_;
};

bool isPowerOfTwo(int32_t value) {
  // Taking 1 away flips the lowest set bit and those below it, so only a lone bit leaves 0: 8 & 7
  // is 0, but 12 & 11 is 8. Zero would pass that test too and is shut out first.
  return value > 0 && (value & (value - 1)) == 0;
}

TEST_F(InterfaceGlTest, TheTextTexturesAreTheSmallestPowersOfTwoAroundTheirDrawingAreas) {
  ui().initGraphics(InterfaceGame::Viewport);
  struct Case {
    const char* canvas;
    int32_t width;
    int32_t height;
  };
  const std::vector<Case> cases = {{"inventorDetails.0.title", 352, 44},
                                   {"inventorDetails.1.title", 352, 44},
                                   {"inventorDetails.0.description", 280, 210},
                                   {"inventorDetails.1.description", 280, 210},
                                   {"inventorDetails.0.thresholds", 320, 240},
                                   {"inventorDetails.1.thresholds", 320, 240},
                                   {"debrief.words", 352, 264},
                                   {"challengeResult.failureWords", 352, 44},
                                   {"challengeDetails.0.limit", 352, 44},
                                   {"levelPlate.text", 352, 160}};
  for (const Case& entry : cases) {
    // The cast is not checked at run time, so each name in the table must be a canvas. An unknown
    // name stays null and is caught below.
    const auto* canvas = static_cast<const UIWidgetCanvas*>(ui().namedWidget(entry.canvas));
    ASSERT_NE(canvas, nullptr) << entry.canvas;
    const TextTexture& texture = canvas->texture();
    EXPECT_TRUE(texture.exists()) << entry.canvas;
    for (const auto& [side, areaSide] : {std::pair{texture.textureWidth(), entry.width},
                                         std::pair{texture.textureHeight(), entry.height}}) {
      EXPECT_TRUE(isPowerOfTwo(side)) << entry.canvas;
      EXPECT_GE(side, areaSide) << entry.canvas;
      // With the two checks above this leaves one possible size: for 352 it is 512, since 256 is
      // too small and 1024 is not below 704.
      EXPECT_LT(side, areaSide * 2) << entry.canvas << ": no more than the area needs";
    }
    EXPECT_EQ(texture.drawingWidth(), entry.width) << entry.canvas;
    EXPECT_EQ(texture.drawingHeight(), entry.height) << entry.canvas;
  }
  const UIWidgetScroller2Col& list = ui().widgets().levelSelect.list;
  EXPECT_TRUE(list.texture().exists());
  // The list's drawing area is itself made of powers of two, so texture and area are equal. It is
  // twice as high as the part that shows.
  EXPECT_EQ(list.texture().textureWidth(), 256);
  EXPECT_EQ(list.texture().textureHeight(), 512);
  EXPECT_EQ(list.texture().drawingWidth(), 256);
  EXPECT_EQ(list.texture().drawingHeight(), 512);
  EXPECT_EQ(list.visibleHeight(), 256);
  EXPECT_TRUE(noGlError());

  ui().releaseGraphics();
  // The widgets outlive their textures, so they can still be asked after the release.
  EXPECT_FALSE(list.texture().exists());
  EXPECT_FALSE(ui().widgets().inventorDetails[0].title.texture().exists());
}

TEST_F(InterfaceGlTest, ANewContextTurnsTheDialsBackToTheStoredSettings) {
  constexpr float Quarter = std::numbers::pi_v<float> / 2.0f;
  struct Case {
    float music;
    float effects;
    int32_t resolution;
    bool fullscreen;
    float resolutionAngle;
    float displayAngle;
  };
  // Resolutions 0, 1 and 2 stand at 0.6, 0 and -0.6; the display switch stands a quarter turn one
  // way when windowed and the other way in fullscreen.
  const std::vector<Case> cases = {{0.0f, 1.0f, 0, false, 0.6f, Quarter},
                                   {0.75f, 0.2f, 1, true, 0.0f, -Quarter},
                                   {1.0f, 0.5f, 2, false, -0.6f, Quarter}};
  OptionsWidgets& options = ui().widgets().options;
  for (const Case& entry : cases) {
    SCOPED_TRACE("resolution " + std::to_string(entry.resolution));
    game.preferences().musicVolume = entry.music;
    game.preferences().effectsVolume = entry.effects;
    game.preferences().resolution = entry.resolution;
    game.preferences().fullscreen = entry.fullscreen;
    ui().initGraphics(InterfaceGame::Viewport);
    // The player turns them all before the window is made again.
    for (UIWidgetKnob* dial : {&options.musicVolume, &options.effectsVolume, &options.resolution,
                               &options.displayMode}) {
      // No stored setting gives an angle of 2.5, so a dial that is not set again cannot pass by
      // chance.
      dial->setAngle(2.5f, 250);
    }
    // 112 ms of the 250 ms turn go by, so the dials are still turning when the graphics are
    // released.
    run(100);
    ui().releaseGraphics();
    ui().initGraphics(InterfaceGame::Viewport);
    // A volume of 0.5 is the middle, angle 0; 0.75 gives (0.5 - 0.75) * 1.45 = -0.3625, and full
    // volume -0.725.
    EXPECT_FLOAT_EQ(options.musicVolume.angle(), (0.5f - entry.music) * 1.45f);
    EXPECT_FLOAT_EQ(options.effectsVolume.angle(), (0.5f - entry.effects) * 1.45f);
    EXPECT_FLOAT_EQ(options.resolution.angle(), entry.resolutionAngle);
    EXPECT_FLOAT_EQ(options.displayMode.angle(), entry.displayAngle);
    for (const UIWidgetKnob* dial : {&options.musicVolume, &options.effectsVolume,
                                     &options.resolution, &options.displayMode}) {
      EXPECT_EQ(dial->turnTimeLeftMs(), -1) << "set at once, not turning";
    }
  }
}

TEST_F(InterfaceGlTest, TheTitleDrawsInFrontOfTheShutIrisOnceItsBoardsAreIn) {
  ui().initGraphics(InterfaceGame::Viewport);
  drawFrame();
  EXPECT_GT(litShare(), 0.95) << "a new iris is shut over the whole view";
  // This has to be a copy: pixels() refers to the buffer that the next drawFrame fills again.
  const std::vector<uint8_t> irisAlone = pixels();

  // The title comes in before the shut iris, as after the splash.
  ui().showTitle();
  for (int32_t elapsed = 0; elapsed < 4000; elapsed += FrameMs) {
    ui().update(FrameMs);
  }
  TitleWidgets& title = ui().widgets().title;
  // The board must have ended its entry animation, or the frame below would catch it on its way
  // in.
  ASSERT_EQ(title.titleBoard.getState(), UIWidgetFrame::CustomDone);
  drawFrame();
  EXPECT_TRUE(noGlError());
  const auto changedAt = [&](int32_t x, int32_t y) {
    const std::size_t at = pixelIndex(x, y);
    // One differing colour channel is enough. Both frames have the same size, so one index serves
    // for both.
    return irisAlone[at] != pixels()[at] || irisAlone[at + 1] != pixels()[at + 1] ||
           irisAlone[at + 2] != pixels()[at + 2];
  };
  int32_t changed = 0;
  for (int32_t y = 0; y < InterfaceGame::ViewportHeight; ++y) {
    for (int32_t x = 0; x < InterfaceGame::ViewportWidth; ++x) {
      changed += changedAt(x, y) ? 1 : 0;
    }
  }
  EXPECT_GT(changed, InterfaceGame::ViewportWidth * InterfaceGame::ViewportHeight / 4)
      << "the title and menu boards cover a good part of the view";
  const std::vector<const UIWidget*> shown = {&title.play, &title.quit, &title.logoLetters[0]};
  for (const UIWidget* widget : shown) {
    const auto position = ui().screenPosition(*widget);
    ASSERT_TRUE(position);
    EXPECT_TRUE(changedAt((*position)[0], (*position)[1]));
  }
}

TEST_F(InterfaceGlTest, DrawingWritesTheTextOfThePanelsFirst) {
  ui().initGraphics(InterfaceGame::Viewport);
  InventorDetailsWidgets& details = ui().widgets().inventorDetails[1];
  details.description.clearLines();
  // The line has no font, since this test looks only at the changed flag and at no pixel.
  details.description.addLine(nullptr, 140, 20, "A LINE", 1, 1.0f);
  ASSERT_TRUE(details.description.linesChanged());
  drawFrame();
  EXPECT_FALSE(details.description.linesChanged());
  // The test never touched the title's lines, so its flag could be cleared only by the draw.
  EXPECT_FALSE(details.title.linesChanged()) << "a new texture is written too";

  ui().releaseGraphics();
  ui().initGraphics(InterfaceGame::Viewport);
  // No line was added since the last draw; the new texture alone raises the flag again, so that
  // the next draw writes the text once more.
  EXPECT_TRUE(details.description.linesChanged()) << "a new context's texture is blank";
  drawFrame();
  EXPECT_FALSE(details.description.linesChanged());
  EXPECT_TRUE(noGlError());
}

// A notice stands under its board, over the shut iris that is drawn after every board: its pale
// letters still show there.
TEST_F(InterfaceGlTest, ANoticeUnderTheTitleShowsOverTheShutIris) {
  CustomFont light;
  ASSERT_TRUE(loadInterfaceFont(light, Font18LightFiles, game.preferences()));
  ui().initGraphics(InterfaceGame::Viewport);
  ui().showTitle();
  for (int32_t elapsed = 0; elapsed < 4000; elapsed += FrameMs) {
    ui().update(FrameMs);
  }
  UIWidgetCanvas& notice = ui().widgets().title.notice;
  const auto at = ui().screenPosition(notice);
  ASSERT_TRUE(at);
  // The brightest pixel of the notice's rows, across the view.
  const auto brightest = [&] {
    int32_t best = 0;
    // The 25 rows around the notice's centre are read without clamping, so the notice must stand
    // at least 12 rows from the top and bottom of the view.
    for (int32_t y = (*at)[1] - 12; y <= (*at)[1] + 12; ++y) {
      for (int32_t x = 0; x < InterfaceGame::ViewportWidth; ++x) {
        const std::size_t index = pixelIndex(x, y);
        // The bytes are added as ints, so the sum does not wrap; it runs from 0 to 765 for white.
        best = std::max(best, pixels()[index] + pixels()[index + 1] + pixels()[index + 2]);
      }
    }
    return best;
  };
  drawFrame();
  // This is measured before the line is added, and no update runs between the two frames, so the
  // notice is the only thing the test changes.
  const int32_t withoutNotice = brightest();
  notice.addLine(&light, 176, 0, "THE PROGRESS FILE WAS DAMAGED", 1, 1.0f);
  drawFrame();
  // A rise of 150 is about 50 in each channel, more than a slight change of shade would give.
  EXPECT_GT(brightest(), withoutNotice + 150) << "pale letters over the dark iris";
  EXPECT_TRUE(noGlError());
}

}  // namespace
