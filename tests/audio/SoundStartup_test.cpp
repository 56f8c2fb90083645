/*
 * Checks that starting up sound yields a working device and manager, or an empty result when the
 * device is unusable. The tests hand initializeSound a backend, then look at the returned
 * optional, the sounds loaded into its manager and the text that was logged. Volumes reach the
 * manager through the preferences pointer in the shared process objects, so that pointer is set
 * before the call.
 */
#include "audio/SoundStartup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "AudioTestSupport.h"
#include "audio/SoundIds.h"
#include "core/Preferences.h"
#include "support/ProcessObjectsFixture.h"

namespace {

// A device that will not open, or that opens and refuses the game's format.
class RefusingBackend : public platform::HeadlessAudioBackend {
 public:
  // With false the failure comes from open itself; with true open succeeds and the format call
  // below is what fails.
  explicit RefusingBackend(bool opens) : opens_(opens) {}
  int32_t open() override {
    return opens_ ? platform::HeadlessAudioBackend::open() : platform::AudioFailed;
  }
  int32_t setOutputFormat(uint16_t, uint32_t, uint16_t) override {
    return platform::AudioInvalidArgument;
  }

 private:
  bool opens_;
};

class SoundStartupTest : public ProcessObjectsTest {};

TEST_F(SoundStartupTest, NoUsableDeviceGivesNothing) {
  for (const bool opens : {false, true}) {
    EXPECT_FALSE(initializeSound(std::make_unique<RefusingBackend>(opens)).has_value()) << opens;
  }
}

TEST_F(SoundStartupTest, OpensTheDeviceAndLoadsTheSoundsAtThePlayersVolumes) {
  const auto folder = tempFolder() / "sounds";
  writeGameSoundFolder(folder);
  Preferences preferences;
  preferences.musicVolume = 0.5f;
  preferences.effectsVolume = 0.25f;
  processObjects().preferences = &preferences;
  auto sound =
      initializeSound(std::make_unique<platform::HeadlessAudioBackend>(), folder.string() + "/");
  ASSERT_TRUE(sound.has_value());
  EXPECT_TRUE(sound->device->isInitialized());
  // 0.5 and 0.25 differ from each other and from the 0.75 default, so swapped or ignored volumes
  // would show.
  EXPECT_EQ(sound->manager->musicVolume(), 0.5f);
  EXPECT_EQ(sound->manager->effectsVolume(), 0.25f);
  EXPECT_NE(sound->manager->musicSlot(MusicTrack::Ambient)->sound, nullptr);
  EXPECT_NE(sound->manager->tableSlot(TableSound::AwardChimeGold)->sound, nullptr);
  EXPECT_EQ(loggedText(), "");
}

TEST_F(SoundStartupTest, MissingSoundFilesDoNotStopStartUp) {
  // This folder is never created, so the sound files are missing while the device itself works.
  auto sound = initializeSound(std::make_unique<platform::HeadlessAudioBackend>(),
                               (tempFolder() / "nothing/").string());
  ASSERT_TRUE(sound.has_value());
  EXPECT_TRUE(logged("Error while loading ambient1.ogg\n"));
}

}  // namespace
