/*
 * Checks how a balloon grows and sinks as its gauge gains and loses pressure, and which sounds go
 * with it. The tests flip a flag on a gauge of their own and then step the balloon with update,
 * which is where it reacts to the change. The size tests run without a sound manager; the sound
 * test loads a full set of sound files on a headless audio device.
 */
#include "mechanisms/GadgetBalloon.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "audio/CSound.h"
#include "audio/SoundDevice.h"
#include "audio/SoundIds.h"
#include "audio/SoundManager.h"
#include "mechanisms/GadgetGauge.h"
#include "platform/AudioBackend.h"
#include "support/ProcessObjectsFixture.h"

namespace {

// A gauge whose pressure the test sets.
class TestGauge : public GadgetGauge {
 public:
  bool isPressurized() const override { return pressurized; }
  bool pressurized = false;
};

// Runs the balloon for the time at 60 frames per second (frames of 17, 17 and 16 ms).
void runAtSixtyFps(GadgetBalloon& balloon, int32_t totalMs) {
  // The three frames add up to 50 ms, so 1000 ms is exactly 60 frames. A total that is not a
  // multiple of 50 can run over by part of a frame.
  constexpr int32_t Frames[] = {17, 17, 16};
  int32_t frame = 0;
  // The length is added before the frame number moves on, so elapsed grows by the frame that has
  // just run.
  for (int32_t elapsed = 0; elapsed < totalMs; elapsed += Frames[frame % 3], ++frame) {
    balloon.update(Frames[frame % 3], identity());
  }
}

TEST(GadgetBalloonTest, InflatesSlowlyWhilePressurizedAndSinksFast) {
  GadgetBalloon balloon;
  TestGauge gauge;
  balloon.setGauge(&gauge);
  runAtSixtyFps(balloon, 1000);
  EXPECT_FALSE(balloon.inflating());
  EXPECT_EQ(balloon.size(), GadgetBalloon::EmptySize);

  gauge.pressurized = true;
  runAtSixtyFps(balloon, 1000);
  EXPECT_TRUE(balloon.inflating());
  // Growth slows towards the full size: one second reaches about 0.91, and ten more are allowed to
  // come within 0.001. Sinking gets just 500 ms below.
  EXPECT_NEAR(balloon.size(), 0.91f, 0.005f);
  runAtSixtyFps(balloon, 10000);
  EXPECT_NEAR(balloon.size(), GadgetBalloon::FullSize, 0.001f);

  gauge.pressurized = false;
  runAtSixtyFps(balloon, 500);
  EXPECT_FALSE(balloon.inflating());
  EXPECT_NEAR(balloon.size(), GadgetBalloon::EmptySize, 0.005f);
}

TEST(GadgetBalloonTest, WithoutAGaugeItStaysEmpty) {
  GadgetBalloon balloon;
  runAtSixtyFps(balloon, 2000);
  EXPECT_FALSE(balloon.inflating());
  EXPECT_EQ(balloon.size(), GadgetBalloon::EmptySize);
}

// A step that grows with the frame time could jump past the empty size and swing back further each
// time. Twenty long frames in a row, each held to 1e-6, rule that out.
TEST(GadgetBalloonTest, LongFramesSettleInsteadOfSwingingWider) {
  GadgetBalloon balloon;
  TestGauge gauge;
  gauge.pressurized = true;
  balloon.setGauge(&gauge);
  runAtSixtyFps(balloon, 3000);
  gauge.pressurized = false;
  // The main loop caps a frame at 500 ms; such frames land on the empty size at once.
  for (int frame = 0; frame < 20; ++frame) {
    balloon.update(500, identity());
    EXPECT_NEAR(balloon.size(), GadgetBalloon::EmptySize, 1e-6f) << frame;
  }
}

class GadgetBalloonSoundTest : public ProcessObjectsTest {};

TEST_F(GadgetBalloonSoundTest, InflatingAndSinkingPlayTheirSounds) {
  const std::filesystem::path folder = tempFolder() / "sounds";
  std::filesystem::create_directories(folder);
  // Each name in the fixed list gets a file, music as .ogg and the rest as .wav, so that
  // loadSounds finds the whole set.
  for (const std::string& name : SoundManager::fixedSoundFiles()) {
    const bool music = std::filesystem::path(name).extension() == ".ogg";
    std::filesystem::copy_file(
        fixturePath(music ? "audio/music_loop.ogg" : "audio/tone_s16_stereo_22k.wav"),
        folder / name);
  }
  // Declared before the manager and the balloon, so the device is destroyed after both.
  SoundDevice device(std::make_unique<platform::HeadlessAudioBackend>());
  ASSERT_GE(device.initialize(), 0);
  ASSERT_GE(device.setPrimaryBufferFormat(2, 22050, 16), 0);
  SoundManager sounds;
  ASSERT_TRUE(sounds.loadSounds(device, folder.string() + "/")) << loggedText();
  const auto playing = [&sounds](int32_t id) { return sounds.tableSlot(id)->sound->isPlaying(); };

  GadgetBalloon balloon;
  balloon.setSoundManager(&sounds);
  TestGauge gauge;
  balloon.setGauge(&gauge);
  // A frame without pressure comes first, so the inflate sound below can only come from the change
  // of pressure.
  balloon.update(16, identity());
  EXPECT_FALSE(playing(TableSound::Inflate));
  gauge.pressurized = true;
  balloon.update(16, identity());
  EXPECT_TRUE(playing(TableSound::Inflate));
  EXPECT_FALSE(playing(TableSound::Deflate));
  gauge.pressurized = false;
  balloon.update(16, identity());
  EXPECT_TRUE(playing(TableSound::Deflate));
  // The inflate sound fades to silence over 200 ms.
  const SoundSlot& inflate = *sounds.tableSlot(TableSound::Inflate);
  EXPECT_EQ(inflate.fadeTarget, 0.0f);
  EXPECT_EQ(inflate.fadeDurationMs, GadgetBalloon::InflateFadeMs);
}

}  // namespace
