#include "mechanisms/GadgetChime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "assets/ParticleManager.h"
#include "audio/CSound.h"
#include "audio/SoundDevice.h"
#include "audio/SoundManager.h"
#include "mechanisms/NetworkTestPuzzle.h"
#include "mechanisms/StrikeEvents.h"
#include "mechanisms/StrikeHistory.h"
#include "mechanisms/Tile.h"
#include "platform/AudioBackend.h"
#include "puzzle/Puzzle.h"
#include "support/OpenTextFile.h"
#include "support/ProcessObjectsFixture.h"

namespace {

constexpr int32_t FrameMs = 16;

// Records what the chime told the board, and the history as the goal check would see it.
class RecordingEvents : public StrikeEvents {
 public:
  Gadget* gadgetOnLayer(int32_t, int32_t) const override { return nullptr; }
  void chimeStruck(const GadgetChime& chime) override {
    struckSounds.push_back(chime.soundId());
    sinceLastStrikeSeen.push_back(chime.history(0));
  }
  std::vector<int32_t> struckSounds;
  std::vector<int32_t> sinceLastStrikeSeen;
};

void runFrames(GadgetChime& chime, int32_t totalMs) {
  for (int32_t elapsed = 0; elapsed < totalMs; elapsed += FrameMs) {
    chime.update(FrameMs, identity());
  }
}

TEST(StrikeHistoryTest, StartsQuietAndKeepsTenValuesInARing) {
  StrikeHistory history;
  for (int32_t back = 0; back < StrikeHistory::SlotCount; ++back) {
    EXPECT_EQ(history.stepsBack(back), StrikeHistory::QuietMs);
  }
  // Strikes with gaps of 100, 200, ... 1200 ms: twelve intervals, of which the ring keeps
  // the last nine behind the time since the last strike.
  for (int32_t gap = 1; gap <= 12; ++gap) {
    history.advance(gap * 100);
    history.recordStrike();
  }
  history.advance(30);
  EXPECT_EQ(history.sinceLastStrike(), 30);
  EXPECT_EQ(history.stepsBack(0), 30);
  for (int32_t back = 1; back < StrikeHistory::SlotCount; ++back) {
    EXPECT_EQ(history.stepsBack(back), (13 - back) * 100) << back;
  }
  // Ten strikes back is the slot counting now; the ring wraps both ways.
  EXPECT_EQ(history.stepsBack(10), 30);
  EXPECT_EQ(history.stepsBack(11), 1200);
  EXPECT_EQ(history.stepsBack(-1), 400);
}

TEST(GadgetChimeTest, TwoStrikesHalfASecondApartLeaveTheirInterval) {
  GadgetChime chime;
  RecordingEvents events;
  chime.setStrikeEvents(&events);
  chime.strike(true);
  runFrames(chime, 500);
  chime.strike(true);
  // 32 frames of 16 ms: 512 ms, the nearest frame to 500.
  EXPECT_EQ(chime.history(1), 512);
  EXPECT_EQ(chime.history(0), 0);
  EXPECT_EQ(chime.history(2), StrikeHistory::QuietMs);
  chime.update(FrameMs, identity());
  chime.update(FrameMs, identity());
  EXPECT_EQ(chime.history(0), 2 * FrameMs);
  EXPECT_EQ(chime.history(1), 512);
  // The board heard each strike after the history was written: the goal check sees h(0) = 0.
  EXPECT_EQ(events.sinceLastStrikeSeen, (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(chime.strikeCount(), 2);
}

TEST(GadgetChimeTest, AnUnrecordedStrikeSoundsButLeavesTheHistory) {
  GadgetChime chime;
  RecordingEvents events;
  chime.setStrikeEvents(&events);
  chime.strike(true);
  runFrames(chime, 320);
  chime.strike(false);
  EXPECT_EQ(chime.history(0), 320);
  EXPECT_EQ(chime.history(1), StrikeHistory::QuietMs);
  // Still heard, so the goals are checked at the preview's strikes too.
  EXPECT_EQ(events.struckSounds.size(), 2u);
  EXPECT_EQ(chime.strikeCount(), 2);
}

TEST(GadgetChimeTest, StrikesWithoutABoardOrSoundsStillRecord) {
  GadgetChime chime;
  chime.strike(true);
  EXPECT_EQ(chime.history(0), 0);
}

class GadgetChimeFileTest : public ProcessObjectsTest {};

// Puzzle sound paths are relative to the game folder, the working folder: the test works in
// its temporary folder while this lives.
struct WorkingFolder {
  explicit WorkingFolder(const std::filesystem::path& folder)
      : previous(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~WorkingFolder() { std::filesystem::current_path(previous); }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;
  std::filesystem::path previous;
};

TEST_F(GadgetChimeFileTest, ShakeFadesOverHalfASecondAndFlipsEveryFrame) {
  OpenTextFile text(writeTempFile("chime.txt", "SOUNDID 2 RINGVECTOR 0 0.1 0 }"));
  GadgetChime chime;
  ASSERT_TRUE(chime.load(text.reader, GadgetServices{})) << loggedText();
  EXPECT_EQ(chime.soundId(), 2);
  struct Step {
    int32_t elapsedMs;  // -1 strikes instead
    float offsetY;
  } steps[] = {
      {0, 0.0f},      // no strike yet: the quiet history is far past the shake
      {-1, 0.1f},     // full size at the strike
      {100, -0.08f},  // flipped, four fifths left
      {100, 0.06f},   // flipped back, three fifths left
      {-1, 0.1f},     // struck again: the shake restarts at full size
      {250, -0.05f},   {249, 0.0002f}, {1, 0.0f},  // 500 ms after the strike it stands still
      {FrameMs, 0.0f},
  };
  for (const Step& step : steps) {
    if (step.elapsedMs < 0) {
      chime.strike(true);
    } else if (step.elapsedMs > 0) {
      chime.update(step.elapsedMs, identity());
    }
    const Vector3 offset = chime.shakeOffset();
    EXPECT_NEAR(offset.y, step.offsetY, 1e-5f) << "at h(0) = " << chime.history(0);
    EXPECT_EQ(offset.x, 0.0f);
    EXPECT_EQ(offset.z, 0.0f);
  }
}

TEST_F(GadgetChimeFileTest, AStrikePlaysTheChimesPuzzleSound) {
  const WorkingFolder inTemp(tempFolder());
  std::filesystem::create_directories("data/sounds");
  for (const char* name : {"data/sounds/low.wav", "data/sounds/high.wav"}) {
    std::filesystem::copy_file(fixturePath("audio/tone_s16_mono_44k.wav"), name);
  }
  OpenTextFile blocks(writeTempFile(
      "sounds.txt",
      "SOUND { WAVFILE data/sounds/low.wav } SOUND { WAVFILE data/sounds/high.wav }"));
  SoundDevice device(std::make_unique<platform::HeadlessAudioBackend>());
  ASSERT_GE(device.initialize(), 0);
  ASSERT_GE(device.setPrimaryBufferFormat(2, 22050, 16), 0);
  {
    SoundManager sounds;
    ASSERT_TRUE(sounds.readSoundBlocks(blocks.reader, 2));
    ASSERT_TRUE(sounds.loadPuzzleSounds(device)) << loggedText();
    OpenTextFile text(writeTempFile("chime.txt", "SOUNDID 1 }"));
    GadgetChime chime;
    ASSERT_TRUE(chime.load(text.reader, GadgetServices{}));
    chime.setSoundManager(&sounds);
    // The tune preview's unrecorded strikes sound as well.
    chime.strike(false);
    EXPECT_FALSE(sounds.customSlot(0)->sound->isPlaying());
    EXPECT_TRUE(sounds.customSlot(1)->sound->isPlaying());
  }
}

// A hammer playing a tune on a whole board: tune-hammer.puzzle.
class ChimeTunePuzzleTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    puzzle.setSoundManager(&sounds);
    puzzle.setGadgetServices(gadgetServices);
    ASSERT_TRUE(puzzle.load(fixturePath("chimes/tune-hammer.puzzle"))) << loggedText();
    bool jammed = false;
    puzzle.recomputeNetworks(jammed);
    // The engine runs from the start, away from the hammer.
    play(1000);
  }

  // Plays frames until the chime has been struck that often or the time is up; returns
  // whether the puzzle was solved right after each strike.
  std::vector<bool> playUntilStrikes(int32_t strikes, int32_t totalMs) {
    std::vector<bool> solvedAfterStrike;
    for (int32_t elapsed = 0; elapsed < totalMs && chime().strikeCount() < strikes;
         elapsed += FrameMs) {
      const int32_t before = chime().strikeCount();
      puzzle.update(identity(), FrameMs);
      if (chime().strikeCount() != before) {
        solvedAfterStrike.push_back(puzzle.solved());
      }
    }
    return solvedAfterStrike;
  }
  void play(int32_t totalMs) { playUntilStrikes(1000, totalMs); }

  const GadgetChime& chime() const {
    return static_cast<const GadgetChime&>(*puzzle.tiles()[2]->gadget(0));
  }

  Puzzle puzzle;
};

TEST_F(ChimeTunePuzzleTest, ThreeStrikesAfterTheQuietPlayTheTuneAndSolveThePuzzle) {
  ASSERT_EQ(chime().strikeCount(), 0);
  EXPECT_TRUE(loggedMessages().empty()) << loggedText();
  puzzle.click(0);
  // The third strike, 500 ms after the second, checks the goals at once.
  EXPECT_EQ(playUntilStrikes(3, 3000), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(puzzle.tiles()[0]->position(), 0);
  EXPECT_NEAR(chime().history(1), 500, FrameMs);
  EXPECT_NEAR(chime().history(2), 500, FrameMs);
  EXPECT_GE(chime().history(3), 2000);
}

TEST_F(ChimeTunePuzzleTest, ThePreviewRingsTheTuneButCannotSolveIt) {
  puzzle.toggleTunePreview();
  // 750 ms of lead, the 2000 ms window and 1500 ms after it.
  play(4300);
  EXPECT_EQ(puzzle.playState().tunePreviewTimeMs, -1);
  EXPECT_EQ(chime().strikeCount(), 3);
  EXPECT_EQ(chime().history(1), StrikeHistory::QuietMs);
  EXPECT_FALSE(puzzle.solved());
}

}  // namespace
