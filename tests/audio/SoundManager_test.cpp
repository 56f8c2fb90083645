/*
 * Checks how SoundManager turns linear volumes, fades and play requests into what a sound device
 * plays. The first tests need no device: they cover the volume conversion, the flags that tie a
 * slot to the effects fade or the hush, and the parsing of puzzle sound blocks. The rest load a
 * sound folder into a manager and run against two backends, where a call sets a target and tick
 * moves the fades on by the milliseconds it is given. Results are read both from the slots and
 * from the device buffers behind them.
 */
#include "audio/SoundManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "AudioTestSupport.h"
#include "audio/CSound.h"
#include "audio/SoundDevice.h"
#include "audio/SoundIds.h"
#include "core/FileHandle.h"
#include "core/TokenReader.h"
#include "support/ProcessObjectsFixture.h"

namespace {

// The expected values are 1000 times the base-2 logarithm of the linear volume, cut towards zero:
// 0.75 gives -415.04 and so -415, and 0.01 gives -6643. The result stays within -10000 and 0, so
// 1e-9, which would come to about -29897, ends at the lower bound and 2.0 at the upper one. Zero,
// negative volumes and NaN, which have no usable logarithm, also give -10000.
TEST(ConvertVolume, HalvingTakesTenDecibelsOff) {
  const std::vector<std::pair<float, int32_t>> cases = {
      {1.0f, 0},       {0.5f, -1000}, {0.25f, -2000},  {0.01f, -6643}, {0.0f, -10000},
      {-0.5f, -10000}, {2.0f, 0},     {1e-9f, -10000}, {0.75f, -415},  {NAN, -10000},
  };
  for (const auto& [linear, expected] : cases) {
    EXPECT_EQ(convertVolume(linear), expected) << linear;
  }
}

// The two flags are independent: the hiss and gear sounds follow both factors, most music follows
// just the hush, and the button press stays out of the effects fade.
TEST(SoundManagerSlots, WhichSoundsFollowTheEffectsFadeAndTheHush) {
  const SoundManager manager;
  for (int32_t id = 0; id < TableSound::Count; ++id) {
    const bool gameWorld =
        id < TableSound::PuzzleDone || id == TableSound::Inflate || id == TableSound::Deflate;
    const bool hissing = id >= TableSound::Hiss1 && id <= TableSound::Hiss3;
    EXPECT_EQ(manager.tableSlot(id)->followsEffectsFade, gameWorld) << id;
    EXPECT_EQ(manager.tableSlot(id)->followsHush, hissing) << id;
  }
  // Count is one past the last table sound, and an index out of range gives null instead of a
  // slot.
  EXPECT_EQ(manager.tableSlot(TableSound::Count), nullptr);
  // Gears are numbered from 1, unlike table sounds and music tracks, which start at 0.
  for (int32_t gear = 1; gear <= 3; ++gear) {
    EXPECT_TRUE(manager.gearSlot(gear)->followsEffectsFade);
    EXPECT_TRUE(manager.gearSlot(gear)->followsHush);
  }
  for (int32_t track = 0; track < MusicTrack::Count; ++track) {
    EXPECT_FALSE(manager.musicSlot(track)->followsEffectsFade) << track;
    EXPECT_EQ(manager.musicSlot(track)->followsHush, track != MusicTrack::Ambient) << track;
  }
  EXPECT_TRUE(manager.bounceSlot().followsEffectsFade);
  EXPECT_FALSE(manager.buttonPressSlot().followsEffectsFade);
  EXPECT_TRUE(manager.fireSlot().followsEffectsFade);
  // A new manager starts with the game world faded out and nothing hushed, so tests that want to
  // hear game-world sounds must fade the effects in first.
  EXPECT_EQ(manager.effectsFadeFactor(), 0.0f);
  EXPECT_EQ(manager.hushFactor(), 1.0f);
}

class SoundBlocksTest : public ProcessObjectsTest {
 protected:
  // Reads count blocks from a fixture into the shared manager, then takes one more word. That word
  // shows where the parser stopped, which matters because the same reader goes on with whatever
  // follows the blocks; at the end of the file it becomes an empty string.
  bool readBlocks(const std::string& fixture, int32_t count) {
    FileHandle file;
    EXPECT_TRUE(
        file.openRead(fixturePath("audio/puzzles/" + fixture), FileLocation::GameFolder, false));
    TokenReader reader(file);
    const bool read = manager.readSoundBlocks(reader, count);
    following = reader.readWord().value_or("");
    return read;
  }

  SoundManager manager;
  std::string following;  // the word after what the blocks took
};

TEST_F(SoundBlocksTest, ReadsPathFadeAndLoopAndSkipsUnknownWords) {
  ASSERT_TRUE(readBlocks("sound_blocks.txt", 3));
  EXPECT_EQ(following, "GEOMETRYCOUNT");
  const auto& entries = manager.customEntries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].wavPath, "data/sounds/engine.wav");
  EXPECT_TRUE(entries[0].loop);
  EXPECT_TRUE(entries[0].fade);
  EXPECT_EQ(entries[1].wavPath, "data/sounds/ding.wav");
  EXPECT_FALSE(entries[1].loop);
  EXPECT_FALSE(entries[1].fade);
  EXPECT_EQ(entries[2].wavPath, "");
  EXPECT_TRUE(entries[2].fade);
  // An unknown word is skipped by itself, without knowing that it takes a value, so the value
  // after it is reported as a second unknown word.
  EXPECT_TRUE(logged("Warning: Ignoring unrecognized sound property, VOLUME\n"));
  EXPECT_TRUE(logged("Warning: Ignoring unrecognized sound property, 3\n"));
}

// One manager serves all the cases, so the entry counts also show that each read starts from an
// empty list: the case with a missing path leaves 0 entries although the case before it left 1. A
// negative count reads nothing and succeeds, while a failure keeps the blocks completed before it.
TEST_F(SoundBlocksTest, CountsAndMalformedBlocks) {
  struct Case {
    const char* fixture;
    int32_t count;
    bool read;
    std::size_t entries;
  };
  const std::vector<Case> cases = {
      {"sound_blocks.txt", 0, true, 0},
      {"sound_blocks.txt", -4, true, 0},
      {"sound_blocks.txt", 1, true, 1},
      {"missing_path.txt", 1, false, 0},
      {"not_a_block.txt", 2, false, 1},
      // More blocks than the file holds fails at its end, without making room for them all.
      {"sound_blocks.txt", 2000000000, false, 3},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(readBlocks(test.fixture, test.count), test.read) << test.fixture << test.count;
    EXPECT_EQ(manager.customEntries().size(), test.entries) << test.fixture << test.count;
  }
}

// The manager over both backends, with the game's sound folder in the working folder.
class SoundManagerTest : public ProcessObjectsTest,
                         public ::testing::WithParamInterface<TestBackend> {
 protected:
  // Sound paths such as data/sounds/gear1.wav are relative, so the working folder has to be the
  // temporary one before anything is loaded. The earlier folder is kept for TearDown, because the
  // working folder belongs to the whole process and would otherwise carry over into later tests.
  void SetUp() override {
    ProcessObjectsTest::SetUp();
    previousFolder_ = std::filesystem::current_path();
    std::filesystem::current_path(tempFolder());
    writeGameSoundFolder(tempFolder() / "data" / "sounds");
    device = openTestDevice(GetParam());
    ASSERT_NE(device, nullptr);
    manager = std::make_unique<SoundManager>();
    ASSERT_TRUE(manager->loadSounds(*device));
  }

  // Undoes SetUp in reverse: the manager goes before the device its sounds were loaded on, and the
  // working folder is restored before the base fixture tears down.
  void TearDown() override {
    manager.reset();
    device.reset();
    std::filesystem::current_path(previousFolder_);
    ProcessObjectsTest::TearDown();
  }

  // Brings the effects fade factor to 1, as after a puzzle load.
  void fadeEffectsIn() {
    manager->fadeEffects(1.0f, 1000);
    manager->tick(1000);
  }

  // Takes block text through the same two steps as a puzzle load, parsing and then loading. A
  // parse failure fails the test at once, so the returned value speaks only for whether the sound
  // files could be loaded.
  bool loadPuzzleSounds(const std::string& blocks, int32_t count) {
    writeTempFile("puzzle.txt", blocks);
    FileHandle file;
    EXPECT_TRUE(file.openRead("puzzle.txt", FileLocation::GameFolder, false));
    TokenReader reader(file);
    EXPECT_TRUE(manager->readSoundBlocks(reader, count));
    return manager->loadPuzzleSounds(*device);
  }

  // Reads the volume from the device buffer, in the units of convertVolume, not the linear volume
  // kept in the slot. The slot must have a sound.
  static int32_t volumeOf(const SoundSlot* slot) { return slot->sound->getBuffer(0)->volume(); }
  static bool playing(const SoundSlot* slot) { return slot->sound->isPlaying(); }

  std::unique_ptr<SoundDevice> device;
  std::unique_ptr<SoundManager> manager;

 private:
  std::filesystem::path previousFolder_;
};

TEST_P(SoundManagerTest, GameWorldSoundsAreSilentUntilAPuzzleLoads) {
  manager->playBounce();
  manager->playButtonPress();
  // The effects factor is still 0, yet the buffer stands at -4999 and not at the -10000 that
  // convertVolume gives for 0: starting a sound has its own floor. The button press ignores the
  // factor and gets the default effects volume of 0.75.
  EXPECT_EQ(volumeOf(&manager->bounceSlot()), -4999);
  EXPECT_EQ(volumeOf(&manager->buttonPressSlot()), convertVolume(0.75f));
  fadeEffectsIn();
  manager->playBounce();
  EXPECT_EQ(volumeOf(&manager->bounceSlot()), convertVolume(0.75f));
}

// PuzzleDone is outside the effects fade, so it can be heard here without fading the effects in. A
// scale of 0.01 converts to -6643, which is below the starting floor of -4999, and the first tick
// replaces the floor with the real value.
TEST_P(SoundManagerTest, QuietPlayStartsAtTheFloorAndTheTickSetsTheRealVolume) {
  manager->setEffectsVolume(1.0f);
  manager->playSound(TableSound::PuzzleDone, true, 0.01f);
  EXPECT_EQ(volumeOf(manager->tableSlot(TableSound::PuzzleDone)), -4999);
  manager->tick(10);
  EXPECT_EQ(volumeOf(manager->tableSlot(TableSound::PuzzleDone)), -6643);
  EXPECT_TRUE(playing(manager->tableSlot(TableSound::PuzzleDone)));
}

TEST_P(SoundManagerTest, HushMovesLinearlyAndOnlyHushedSoundsFollowIt) {
  fadeEffectsIn();
  manager->playMusic(MusicTrack::Ambient);
  manager->playMusic(MusicTrack::Puzzle);
  manager->setGearLevel(1);
  manager->hushAudio(0.2f, 1000);
  // Going from 1 to 0.2 in 1000 ms takes off 0.08 for each tick of 100 ms.
  const std::vector<float> expected = {0.92f, 0.84f, 0.76f, 0.68f, 0.6f,
                                       0.52f, 0.44f, 0.36f, 0.28f, 0.2f};
  for (const float factor : expected) {
    manager->tick(100);
    EXPECT_NEAR(manager->hushFactor(), factor, 1e-5f);
  }
  // The comparison is exact on purpose: a finished fade must land on its target, not on a sum of
  // steps that carries rounding errors.
  EXPECT_EQ(manager->hushFactor(), 0.2f);
  EXPECT_EQ(volumeOf(manager->musicSlot(MusicTrack::Ambient)), convertVolume(0.75f));
  EXPECT_EQ(volumeOf(manager->musicSlot(MusicTrack::Puzzle)), convertVolume(0.75f * 0.2f));
  EXPECT_EQ(volumeOf(manager->gearSlot(1)), convertVolume(0.75f * 0.2f));
  // A duration of 0 takes effect at once, without waiting for a tick.
  manager->hushAudio(1.0f, 0);
  EXPECT_EQ(manager->hushFactor(), 1.0f);
}

// The effects fade runs in a straight line from the factor where it stands to its target; on
// every tick a game-world sound plays at the effects volume times the factor, falling silent at
// 0 and coming back after, while a menu sound keeps the effects volume.
TEST_P(SoundManagerTest, TheEffectsFadeRunsFromWhereItStandsAndTheGameWorldSoundsFollowIt) {
  manager->setEffectsVolume(0.5f);
  const SoundSlot* world = manager->tableSlot(TableSound::Slide);
  const SoundSlot* menu = manager->tableSlot(TableSound::FrameIntro);
  manager->playSound(TableSound::Slide, true, 1.0f);
  manager->playSound(TableSound::FrameIntro, true, 1.0f);
  struct Step {
    bool startsFade;
    float target;
    int32_t fadeMs;
    int32_t tickMs;
    float factor;
  };
  // The first fade gains 0.25 in each 250 ms and reaches 0.5; the next goes from there to 0 in 200
  // ms, so 100 ms leaves 0.25. The last step ticks 300 ms with only 200 ms of its fade left, and
  // must stop at 0.8 instead of running past it.
  const Step steps[] = {
      {true, 1.0f, 1000, 250, 0.25f},
      {false, 0.0f, 0, 250, 0.5f},
      // A new fade starts from the factor reached, not from either end.
      {true, 0.0f, 200, 100, 0.25f},
      {false, 0.0f, 0, 100, 0.0f},
      {false, 0.0f, 0, 100, 0.0f},
      {true, 0.8f, 400, 200, 0.4f},
      {false, 0.0f, 0, 300, 0.8f},
  };
  for (const Step& step : steps) {
    if (step.startsFade) {
      manager->fadeEffects(step.target, step.fadeMs);
    }
    manager->tick(step.tickMs);
    SCOPED_TRACE(step.factor);
    EXPECT_NEAR(manager->effectsFadeFactor(), step.factor, 1e-5f);
    EXPECT_EQ(playing(world), step.factor > 0.0f);
    if (step.factor > 0.0f) {
      // The expected volume is built from the manager's own factor, not from the table's, since a
      // tiny rounding difference could change the converted whole number by one.
      EXPECT_EQ(volumeOf(world), convertVolume(0.5f * manager->effectsFadeFactor()));
    }
    EXPECT_EQ(volumeOf(menu), convertVolume(0.5f));
  }
}

TEST_P(SoundManagerTest, HissFireAndGearLevels) {
  fadeEffectsIn();
  manager->setHissLevel(2);
  const SoundSlot* hiss1 = manager->tableSlot(TableSound::Hiss1);
  const SoundSlot* hiss2 = manager->tableSlot(TableSound::Hiss2);
  const SoundSlot* hiss3 = manager->tableSlot(TableSound::Hiss3);
  // Choosing a level sets fades on all three hiss slots: the others go to 0 in 300 ms, and the
  // chosen one rises to the effects volume in 150 ms. It already plays before the first tick, and
  // 75 ms later it is halfway, at 0.375.
  EXPECT_EQ(std::make_pair(hiss1->fadeTarget, hiss1->fadeDurationMs), std::make_pair(0.0f, 300));
  EXPECT_EQ(std::make_pair(hiss3->fadeTarget, hiss3->fadeDurationMs), std::make_pair(0.0f, 300));
  EXPECT_EQ(std::make_pair(hiss2->fadeTarget, hiss2->fadeDurationMs), std::make_pair(0.75f, 150));
  EXPECT_TRUE(playing(hiss2));
  manager->tick(75);
  EXPECT_FLOAT_EQ(hiss2->volume, 0.375f);
  manager->tick(75);
  EXPECT_EQ(volumeOf(hiss2), convertVolume(0.75f));
  // A steady hiss is left alone when its level is asked for again.
  manager->setHissLevel(2);
  EXPECT_FALSE(hiss2->fading());
  // Levels above 3 count as 3, so the third hiss takes over and the second fades away.
  manager->setHissLevel(7);
  EXPECT_EQ(hiss3->fadeTarget, 0.75f);
  EXPECT_EQ(hiss2->fadeTarget, 0.0f);

  // Each fire level is a share of the effects volume on a single slot: level 1 aims for 0.75 *
  // 0.625 = 0.46875. Level 9 acts as level 3, and level 0 fades out over the longer 300 ms.
  const std::vector<std::pair<int32_t, float>> fireShares = {
      {1, 0.625f}, {2, 0.875f}, {3, 1.0f}, {9, 1.0f}, {0, 0.0f}};
  for (const auto& [level, share] : fireShares) {
    manager->setFireLevel(level);
    EXPECT_FLOAT_EQ(manager->fireSlot().fadeTarget, 0.75f * share) << level;
    EXPECT_EQ(manager->fireSlot().fadeDurationMs, level == 0 ? 300 : 150) << level;
  }

  // Gears switch within the call, with no tick between, and at most one of them sounds at a time.
  // Level 6 acts as 3, and 0 silences them all.
  const std::vector<std::pair<int32_t, int32_t>> gearLevels = {
      {1, 1}, {2, 2}, {3, 3}, {6, 3}, {0, 0}};
  for (const auto& [level, sounding] : gearLevels) {
    manager->setGearLevel(level);
    for (int32_t gear = 1; gear <= 3; ++gear) {
      EXPECT_EQ(playing(manager->gearSlot(gear)), gear == sounding) << level << " " << gear;
    }
  }
}

TEST_P(SoundManagerTest, MusicAtVolumeZeroDoesNotPlay) {
  manager->setMusicVolume(0.0f);
  const int32_t track = MusicTrack::Puzzle;
  manager->playMusic(track);
  EXPECT_FALSE(playing(manager->musicSlot(track)));
  manager->setMusicVolume(0.5f);
  manager->playMusic(track);
  EXPECT_TRUE(playing(manager->musicSlot(track)));
  // The unknown track must be ignored without disturbing the current one, which the pause and
  // resume below still have to find.
  manager->playMusic(MusicTrack::Count);  // no such track
  manager->pauseMusic();
  EXPECT_FALSE(playing(manager->musicSlot(track)));
  EXPECT_TRUE(manager->musicSlot(track)->paused);
  manager->resumeMusic();
  EXPECT_TRUE(playing(manager->musicSlot(track)));
  EXPECT_FALSE(manager->musicSlot(track)->paused);
  manager->rewindMusic(track);
  EXPECT_FALSE(playing(manager->musicSlot(track)));
}

// A stop ends the track's fade too: a looping track stopped halfway through a fade must not
// come back at the fade's next step (the time challenge's music stops when a finish fades).
TEST_P(SoundManagerTest, StoppedMusicStaysStoppedThroughItsFade) {
  const int32_t track = MusicTrack::TimeMode;
  manager->playMusic(track);
  manager->fadeMusic(track, 1.0f, 1000);
  manager->tick(100);
  ASSERT_TRUE(playing(manager->musicSlot(track)));
  manager->stopMusic(track);
  // Twenty ticks of 50 ms make 1000 ms, more than the 900 ms the fade had left, so every step at
  // which it could have restarted the track is covered.
  for (int32_t frame = 0; frame < 20; ++frame) {
    manager->tick(50);
    EXPECT_FALSE(playing(manager->musicSlot(track))) << frame;
  }
  EXPECT_EQ(manager->musicSlot(track)->volume, 0.0f);
}

TEST_P(SoundManagerTest, LoopingPuzzleSoundFadesOutAndStopsWhenNoLongerRequested) {
  ASSERT_TRUE(
      loadPuzzleSounds("SOUND { WAVFILE data/sounds/gear1.wav LOOP }\n"
                       "SOUND { WAVFILE data/sounds/slide01.wav NOFADE }\n",
                       2));
  fadeEffectsIn();
  const SoundSlot* engine = manager->customSlot(0);
  // Each round clears the requests, collects new ones and then applies them in updateCustomSounds.
  // Index 5 has no entry among the two loaded and is ignored.
  manager->clearCustomRequests();
  manager->requestCustomSound(0);
  manager->requestCustomSound(5);
  manager->updateCustomSounds();
  EXPECT_TRUE(playing(engine));
  manager->tick(250);
  EXPECT_EQ(volumeOf(engine), convertVolume(0.75f));

  // With no request in this round, the loop is not cut off but fades to 0 over 250 ms. It still
  // plays at 0.375 after half of that, and stops once it reaches 0.
  manager->clearCustomRequests();
  manager->updateCustomSounds();
  EXPECT_EQ(std::make_pair(engine->fadeTarget, engine->fadeDurationMs), std::make_pair(0.0f, 250));
  manager->tick(125);
  EXPECT_TRUE(playing(engine));
  EXPECT_FLOAT_EQ(engine->volume, 0.375f);
  manager->tick(125);
  EXPECT_FALSE(playing(engine));

  // A one-shot entry plays once per propagation that asks for it; NOFADE leaves it out of
  // the effects fade.
  EXPECT_FALSE(manager->customSlot(1)->followsEffectsFade);
  manager->clearCustomRequests();
  manager->requestCustomSound(1);
  manager->updateCustomSounds();
  EXPECT_TRUE(playing(manager->customSlot(1)));
  EXPECT_FALSE(manager->customSlot(1)->playFlags & platform::PlayLooping);

  // A reset drops the puzzle's sounds and puts both factors back to their starting values, so the
  // next puzzle has to fade its effects in again.
  manager->reset();
  EXPECT_EQ(manager->customSoundCount(), 0);
  EXPECT_EQ(manager->effectsFadeFactor(), 0.0f);
  EXPECT_EQ(manager->hushFactor(), 1.0f);
}

TEST_P(SoundManagerTest, PuzzleSoundsThatCannotLoadLeaveSilentSlots) {
  EXPECT_FALSE(
      loadPuzzleSounds("SOUND { WAVFILE data/sounds/none.wav }\n"
                       "SOUND { WAVFILE ../data/sounds/gear1.wav }\n"
                       "SOUND { WAVFILE /etc/hostname }\n"
                       "SOUND { }\n",
                       4));
  EXPECT_TRUE(logged("Error while loading sound data/sounds/none.wav\n"));
  EXPECT_TRUE(logged("Error while loading sound ../data/sounds/gear1.wav\n"));
  EXPECT_TRUE(logged("Error while loading sound /etc/hostname\n"));
  // Entries that fail to load keep their slots, so the index of a sound still matches the order of
  // its block. Playing, requesting and ticking must all cope with a slot whose sound is null.
  for (int32_t index = 0; index < 4; ++index) {
    EXPECT_EQ(manager->customSlot(index)->sound, nullptr);
    manager->playCustomSound(index);
  }
  manager->requestCustomSound(0);
  manager->updateCustomSounds();
  manager->tick(16);
}

// A paused sound goes on at the effects volume, whatever the music volume and the scale it
// was played at.
TEST_P(SoundManagerTest, PausedSoundGoesOnFromWhereItStopped) {
  const int32_t id = TableSound::FrameIntro;
  manager->setMusicVolume(0.3f);
  manager->setEffectsVolume(0.6f);
  manager->playSound(id, true, 0.25f);
  manager->pauseSound(id);
  EXPECT_FALSE(playing(manager->tableSlot(id)));
  EXPECT_TRUE(manager->tableSlot(id)->paused);
  manager->resumeSound(id);
  EXPECT_TRUE(playing(manager->tableSlot(id)));
  EXPECT_FALSE(manager->tableSlot(id)->paused);
  // The resumed volume is the effects volume of 0.6, neither the music volume of 0.3 nor the
  // scaled 0.6 * 0.25 = 0.15 from before the pause.
  EXPECT_EQ(manager->tableSlot(id)->volume, 0.6f);
  EXPECT_EQ(volumeOf(manager->tableSlot(id)), convertVolume(0.6f));
  manager->stopSound(id);
  EXPECT_FALSE(playing(manager->tableSlot(id)));
  EXPECT_EQ(manager->tableSlot(id)->volume, 0.0f);
}

// Runs each TEST_P above once per backend and puts the backend's name in the test name, so a
// failure shows which one it came from.
INSTANTIATE_TEST_SUITE_P(Backends, SoundManagerTest,
                         ::testing::Values(TestBackend::OpenAl, TestBackend::Headless),
                         [](const auto& test) { return std::string(backendName(test.param)); });

class SoundManagerMissingFilesTest : public ProcessObjectsTest {};

TEST_F(SoundManagerMissingFilesTest, EveryMissingFileIsLoggedAndItsSlotStaysSilent) {
  auto device = openTestDevice(TestBackend::Headless);
  SoundManager manager;
  EXPECT_FALSE(manager.loadSounds(*device, (tempFolder() / "none/").string()));
  // Music and the separately held sounds are logged by a short name, while table sounds are logged
  // with their full path. Finding messages from both groups shows that loading goes on after the
  // first failure.
  for (const char* message :
       {"Error while loading ambient0.ogg\n", "Error while loading timeMode.ogg\n",
        "Error while loading soundBounce\n", "Error while loading soundNoChime\n",
        "Error while loading soundGear\n"}) {
    EXPECT_TRUE(logged(message)) << message;
  }
  for (const char* tableFile : {"timeAwardNotify.wav", "irisOpen.wav", "awardChimeGold.wav"}) {
    EXPECT_TRUE(
        logged("Error while loading sound " + (tempFolder() / "none" / tableFile).string() + "\n"))
        << tableFile;
  }
  // None of these calls has a sound to work on. They pass by returning normally, with the slot
  // still empty at the end.
  manager.playSound(TableSound::Slide + 1, true, 1.0f);
  manager.playMusic(MusicTrack::Ambient);
  manager.setHissLevel(3);
  manager.setGearLevel(2);
  manager.fadeEffects(1.0f, 100);
  manager.tick(50);
  manager.rewindMusic(MusicTrack::TimeMode);
  manager.reset();
  EXPECT_EQ(manager.tableSlot(TableSound::Slide + 1)->sound, nullptr);
}

}  // namespace
