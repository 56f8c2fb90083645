/*
 * Checks which sounds and tracks the cue functions start for the title and for a puzzle opening,
 * and how the effects fade in when a puzzle's sounds start. Each test uses a SoundManager loaded
 * over a headless device from a folder of fixture files, calls a cue and then asks the slots what
 * is playing.
 */
#include "audio/SoundCues.h"

#include <gtest/gtest.h>

#include <vector>

#include "AudioTestSupport.h"
#include "audio/CSound.h"
#include "audio/SoundIds.h"
#include "audio/SoundManager.h"
#include "support/ProcessObjectsFixture.h"

namespace {

class SoundCuesTest : public ProcessObjectsTest {
 protected:
  void SetUp() override {
    ProcessObjectsTest::SetUp();
    writeGameSoundFolder(tempFolder() / "sounds");
    device = openTestDevice(TestBackend::Headless);
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(manager.loadSounds(*device, (tempFolder() / "sounds").string() + "/"));
  }
  void TearDown() override {
    manager.reset();
    ProcessObjectsTest::TearDown();
  }

  bool playing(const SoundSlot* slot) const { return slot->sound->isPlaying(); }

  // Declared before the manager, so it is destroyed after it and outlives the sounds made on it.
  std::unique_ptr<SoundDevice> device;
  SoundManager manager;
};

TEST_F(SoundCuesTest, TitlePlaysItsFrameAndTheAmbientTrack) {
  playTitleSounds(manager);
  EXPECT_TRUE(playing(manager.tableSlot(TableSound::TitleFrameIntro)));
  EXPECT_TRUE(playing(manager.musicSlot(MusicTrack::Ambient)));
}

TEST_F(SoundCuesTest, PuzzleOpeningPicksTheTrackForTheMode) {
  struct Case {
    GameMode mode;
    bool hasPlayTune;
    std::vector<bool> tracksPlaying;
  };
  const std::vector<Case> cases = {
      {GameMode::Inventor, false, {false, true, false}},
      {GameMode::Move, false, {false, true, false}},
      {GameMode::Time, false, {false, false, true}},
      {GameMode::Time, true, {false, false, false}},
  };
  for (const auto& test : cases) {
    // The cases share one manager, so music left from the previous case would be counted as this
    // one's.
    for (int32_t track = 0; track < MusicTrack::Count; ++track) {
      manager.stopMusic(track);
    }
    playPuzzleOpening(manager, test.mode, test.hasPlayTune);
    for (const int32_t id :
         {TableSound::FrameExtro, TableSound::IrisOpen, TableSound::FrameHudIntro}) {
      EXPECT_TRUE(playing(manager.tableSlot(id))) << id;
    }
    // The expected flags are indexed by track id. Time mode with a play tune must start none of
    // the tracks.
    for (int32_t track = 0; track < MusicTrack::Count; ++track) {
      EXPECT_EQ(playing(manager.musicSlot(track)), test.tracksPlaying[track])
          << static_cast<int>(test.mode) << test.hasPlayTune << track;
    }
  }
}

TEST_F(SoundCuesTest, PuzzleSoundsLoadAndTheGameWorldFadesIn) {
  EXPECT_TRUE(startPuzzleSounds(manager, *device));
  // The fade runs from 0 to 1 in 1000 ms, so half of that time gives 0.5.
  manager.tick(500);
  EXPECT_FLOAT_EQ(manager.effectsFadeFactor(), 0.5f);
  manager.tick(500);
  EXPECT_EQ(manager.effectsFadeFactor(), 1.0f);
}

}  // namespace
