#include <GL/glew.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "assets/ParticleManager.h"
#include "support/GlContext.h"

namespace {

using Pixel = std::array<int, 3>;

// Draws into the 64 x 64 window with x and y from -1 to 1, so a particle at (0.5, 0) covers
// pixel (48, 32), over a grey of 51 that shows how each kind blends. The game folder is a temporary
// one, which holds only the textures a test copies into it.
class ParticleGlTest : public GlContextTest {
 protected:
  void SetUp() override {
    GlContextTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    gameFolder_ = std::filesystem::current_path();
    std::filesystem::current_path(tempFolder());
    glViewport(0, 0, 64, 64);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1, 1, -1, 1, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0.2f, 0.2f, 0.2f, 0);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  // The textures go while their context is still current.
  void TearDown() override {
    manager.releaseTextures();
    if (!gameFolder_.empty()) {
      std::filesystem::current_path(gameFolder_);
    }
    GlContextTest::TearDown();
  }

  void copyTexture(const std::string& name) {
    std::filesystem::create_directories("data/textures");
    std::filesystem::copy_file(fixturePath("particles/" + name), "data/textures/" + name);
  }

  // A fire particle at (-0.5, 0) with half its 300 ms left, and a steam particle at (0.5, 0)
  // just born, coloured red 216, green 32, blue 32. Both directions have a size scale of 1.
  void ventFireAndSteam() {
    const Vector3 up{0, 0, 1 / 6.5f};
    const int32_t fire = manager.addEmitter(20, 300, {-0.5f, 0, 0}, up, 0, ParticleKind::Fire);
    manager.update(16);
    manager.stopEmitter(fire);
    manager.update(134);
    const int32_t steam = manager.addEmitter(20, 300, {0.5f, 0, 0}, up, 0, ParticleKind::Steam);
    manager.setEmitterColour(steam, 0x00D82020);
    manager.update(16);
  }

  static Pixel pixelAt(int x, int y) {
    std::array<unsigned char, 4> rgba{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return {rgba[0], rgba[1], rgba[2]};
  }

  static void expectNear(Pixel actual, Pixel expected) {
    for (std::size_t channel = 0; channel < actual.size(); ++channel) {
      EXPECT_NEAR(actual[channel], expected[channel], 1) << "channel " << channel;
    }
  }

  ParticleManager manager;

 private:
  std::filesystem::path gameFolder_;
};

TEST_F(ParticleGlTest, UntexturedFireFadesToGreyAndSteamKeepsItsColour) {
  ventFireAndSteam();
  glEnable(GL_CULL_FACE);
  glEnable(GL_LIGHTING);
  manager.draw(identity());
  glFinish();
  // Fire adds 150 x 255 / 300 = 127 of grey; steam is opaque when born.
  expectNear(pixelAt(16, 32), {178, 178, 178});
  expectNear(pixelAt(48, 32), {216, 32, 32});
  expectNear(pixelAt(32, 4), {51, 51, 51});
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
  GLboolean depthWrites = GL_FALSE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
  EXPECT_EQ(depthWrites, GL_TRUE);
  EXPECT_TRUE(noGlError());
}

// The steam fixture is white at half alpha and the fire fixture pure red, so each pixel shows
// that its kind's texture was bound.
TEST_F(ParticleGlTest, LoadedTexturesTintTheirKindAndAreReleasedWithTheContext) {
  copyTexture("steam.tga");
  copyTexture("particle-fire.tga");
  ASSERT_TRUE(manager.loadTextures());
  ASSERT_NE(manager.steamTexture(), nullptr);
  ASSERT_NE(manager.fireTexture(), nullptr);
  EXPECT_TRUE(manager.steamTexture()->hasGlTexture());
  EXPECT_TRUE(manager.fireTexture()->hasGlTexture());

  ventFireAndSteam();
  manager.draw(identity());
  glFinish();
  expectNear(pixelAt(16, 32), {178, 51, 51});
  expectNear(pixelAt(48, 32), {134, 41, 41});
  EXPECT_TRUE(noGlError());

  manager.releaseTextures();
  EXPECT_EQ(manager.steamTexture(), nullptr);
  EXPECT_EQ(manager.fireTexture(), nullptr);
  EXPECT_TRUE(noGlError());
}

TEST_F(ParticleGlTest, MissingTexturesAreReportedAndTheirKindDrawsUntextured) {
  copyTexture("particle-fire.tga");
  EXPECT_FALSE(manager.loadTextures());
  EXPECT_TRUE(logged("Error loading steam particle texture.\n"));
  EXPECT_FALSE(logged("Error loading fire particle texture.\n"));
  EXPECT_EQ(manager.steamTexture(), nullptr);
  ASSERT_NE(manager.fireTexture(), nullptr);

  ventFireAndSteam();
  manager.draw(identity());
  glFinish();
  expectNear(pixelAt(16, 32), {178, 51, 51});
  expectNear(pixelAt(48, 32), {216, 32, 32});

  std::filesystem::remove("data/textures/particle-fire.tga");
  EXPECT_FALSE(manager.loadTextures());
  EXPECT_TRUE(logged("Error loading fire particle texture.\n"));
  EXPECT_EQ(manager.fireTexture(), nullptr);
  EXPECT_TRUE(noGlError());
}

TEST_F(ParticleGlTest, ShaderEffectsDrawFromTheGenericArraysAndRestoreTheState) {
  copyTexture("steam.tga");
  copyTexture("particle-fire.tga");
  ASSERT_TRUE(manager.loadTextures());
  ventFireAndSteam();
  DrawSettings settings;
  settings.shaderEffects = true;
  manager.setDrawSettings(&settings);
  manager.draw(translation(0, 0, -1));
  manager.setDrawSettings(nullptr);
  glFinish();
  for (const GLuint attribute : {0u, 1u}) {
    GLint enabled = 1;
    glGetVertexAttribiv(attribute, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
    EXPECT_EQ(enabled, 0) << attribute;
  }
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_TRUE(noGlError());
}

}  // namespace
