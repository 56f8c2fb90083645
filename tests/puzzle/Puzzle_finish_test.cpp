#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "audio/CSound.h"
#include "audio/SoundDevice.h"
#include "audio/SoundIds.h"
#include "audio/SoundManager.h"
#include "mechanisms/FinishCondition.h"
#include "mechanisms/GadgetChime.h"
#include "platform/AudioBackend.h"
#include "puzzle/Puzzle.h"
#include "puzzle/PuzzleRuntimeFixture.h"

namespace {

// Puzzles that end: solved ones running their finish sequence, and failed ones that must stay
// unsolved whatever their machines go on doing.
class PuzzleFinishTest : public PuzzleRuntimeTest {
 protected:
  void TearDown() override {
    puzzle.reset();
    PuzzleRuntimeTest::TearDown();
  }

  // Every fixed sound and music track of the game over the headless device, with the effects
  // faded fully in as after a puzzle load and the music of the mode playing.
  void startSounds(int32_t musicTrack) {
    const std::filesystem::path folder = tempFolder() / "sounds";
    std::filesystem::create_directories(folder);
    for (const std::string& name : SoundManager::fixedSoundFiles()) {
      const bool music = std::filesystem::path(name).extension() == ".ogg";
      std::filesystem::copy_file(
          fixturePath(music ? "audio/music_loop.ogg" : "audio/tone_s16_stereo_22k.wav"),
          folder / name, std::filesystem::copy_options::overwrite_existing);
    }
    device = std::make_unique<SoundDevice>(std::make_unique<platform::HeadlessAudioBackend>());
    ASSERT_GE(device->initialize(), 0);
    ASSERT_GE(device->setPrimaryBufferFormat(2, 22050, 16), 0);
    sounds = std::make_unique<SoundManager>();
    ASSERT_TRUE(sounds->loadSounds(*device, folder.string() + "/")) << loggedText();
    puzzle->setSoundManager(sounds.get());
    sounds->fadeEffects(1.0f, 10);
    sounds->tick(10);
    sounds->playMusic(musicTrack);
  }

  // One frame as the main loop runs it: the puzzle, then the sounds.
  void frame() {
    puzzle->update(Matrix4{}, FrameMs);
    if (sounds) {
      sounds->tick(FrameMs);
    }
  }

  // Moves tile 0 onto the space that solves the puzzle and waits out the slide, so the next
  // frame is the first of the finish sequence.
  void solve() {
    puzzle->click(0);
    frame();
    ASSERT_TRUE(puzzle->solved());
    while (puzzle->playState().slideCooldownMs > 0) {
      frame();
    }
    ASSERT_EQ(puzzle->finishTime(), 0);
  }

  // Runs finish frames until the sequence has played the milliseconds.
  void playFinishUntil(int32_t finishTimeMs) {
    while (puzzle->finishTime() < finishTimeMs) {
      frame();
    }
  }

  float puzzleMusicVolume() const { return sounds->musicSlot(MusicTrack::Puzzle)->volume; }

  static constexpr int32_t FrameMs = 10;
  std::unique_ptr<SoundDevice> device;
  std::unique_ptr<SoundManager> sounds;
};

// Each audio action starts when the sequence reaches its start and then moves its level
// linearly: 1000 ms fades are half way 500 ms in, and hushes to 0.2 over 1000 ms stand at 0.6.
TEST_F(PuzzleFinishTest, AudioFadesAndHushesPlayOverTheirTime) {
  struct Case {
    const char* action;
    // At 500, 1000, 1500 and 2000 ms into the sequence.
    float effects[4];
    float hush[4];
    float music[4];
  } cases[] = {
      {"fadeAudioEffects 500 1500", {1, 0.5f, 0, 0}, {1, 1, 1, 1}, {0.75f, 0.75f, 0.75f, 0.75f}},
      {"fadeAudio 500 1500", {1, 0.5f, 0, 0}, {1, 1, 1, 1}, {0.75f, 0.375f, 0, 0}},
      {"fadeAudioMusic 500 1500", {1, 1, 1, 1}, {1, 1, 1, 1}, {0.75f, 0.375f, 0, 0}},
      {"fadeAudioEffects 500 2500",
       {1, 0.75f, 0.5f, 0.25f},
       {1, 1, 1, 1},
       {0.75f, 0.75f, 0.75f, 0.75f}},
      {"hushAudio 500 1000 0.2", {1, 1, 1, 1}, {1, 0.6f, 0.2f, 0.2f}, {0.75f, 0.75f, 0.75f, 0.75f}},
      {"hushAudioEffects 500 1000 0.2",
       {1, 0.6f, 0.2f, 0.2f},
       {1, 1, 1, 1},
       {0.75f, 0.75f, 0.75f, 0.75f}},
      {"hushAudioMusic 500 1000 0.2", {1, 1, 1, 1}, {1, 1, 1, 1}, {0.75f, 0.45f, 0.15f, 0.15f}},
      {"hushAudio 500 2000 0.6", {1, 1, 1, 1}, {1, 0.9f, 0.8f, 0.7f}, {0.75f, 0.75f, 0.75f, 0.75f}},
  };
  for (const Case& c : cases) {
    loadEdited("audio-finale.puzzle", "fadeAudioEffects 500 1500", c.action);
    startSounds(MusicTrack::Puzzle);
    solve();
    for (int32_t sample = 0; sample < 4; ++sample) {
      playFinishUntil(500 * (sample + 1));
      EXPECT_NEAR(sounds->effectsFadeFactor(), c.effects[sample], 1e-4f)
          << c.action << " at " << puzzle->finishTime();
      EXPECT_NEAR(sounds->hushFactor(), c.hush[sample], 1e-4f)
          << c.action << " at " << puzzle->finishTime();
      EXPECT_NEAR(puzzleMusicVolume(), c.music[sample], 1e-4f)
          << c.action << " at " << puzzle->finishTime();
    }
    puzzle.reset();
    sounds.reset();
    device.reset();
  }
}

// The time challenge's own music stops when a music fade or hush begins, instead of fading
// with it.
TEST_F(PuzzleFinishTest, TimeChallengeMusicStopsWhenTheMusicFades) {
  rules.mode = GameMode::Time;
  for (const char* action : {"fadeAudioMusic 500 1500", "fadeAudio 500 1500",
                             "hushAudioMusic 500 1000 0.2", "hushAudio 500 1000 0.2"}) {
    loadEdited("audio-finale.puzzle", "fadeAudioEffects 500 1500", action);
    startSounds(MusicTrack::TimeMode);
    const CSound& timeMusic = *sounds->musicSlot(MusicTrack::TimeMode)->sound;
    solve();
    playFinishUntil(500);
    EXPECT_TRUE(timeMusic.isPlaying()) << action;
    // The frame at 500 ms, before the sounds tick: the solve's own fade of this track still
    // runs and would bring it back.
    puzzle->update(Matrix4{}, FrameMs);
    EXPECT_FALSE(timeMusic.isPlaying()) << action;
    puzzle.reset();
    sounds.reset();
    device.reset();
  }
}

// The turn eases as 3 s^2 - 2 s^3 (0.15625 a quarter of the way, 0.5 half way) from the start
// yaw, which moves a whole turn when that makes the way to the target shorter than half a
// turn.
TEST_F(PuzzleFinishTest, CameraTurnsTheShortWayRoundWhereTheAngleWraps) {
  struct Case {
    const char* startAngles;
    const char* turn;
    // After the frames at 250, 500 and 1000 ms.
    float yaw[3];
  } cases[] = {
      // 0.2 + 2 pi = 6.483185 turns down to 6.0 through 2 pi.
      {"CAMERAROTATE 0.2 0.1", "rotate 0 1000 6.0 0.3", {6.407687f, 6.241593f, 6.0f}},
      // 6.0 - 2 pi = -0.283185 turns up to 0.2 through 0.
      {"CAMERAROTATE 6.0 0.1", "rotate 0 1000 0.2 0.3", {-0.207687f, -0.041593f, 0.2f}},
      {"CAMERAROTATE 1.0 0.1", "rotate 0 1000 3.0 0.3", {1.3125f, 2.0f, 3.0f}},
      {"CAMERAROTATE 3.0 0.1", "rotate 0 1000 1.0 0.3", {2.6875f, 2.0f, 1.0f}},
  };
  for (const Case& c : cases) {
    loadWithEdits("turn-finale.puzzle",
                  {{"CAMERAROTATE 0.2 0.1", c.startAngles}, {"rotate 0 1000 6.0 0.3", c.turn}});
    solve();
    const int32_t times[] = {250, 500, 1000};
    for (int32_t sample = 0; sample < 3; ++sample) {
      playFinishUntil(times[sample] + FrameMs);
      EXPECT_NEAR(puzzle->yaw(), c.yaw[sample], 1e-4f) << c.turn << " at " << times[sample];
      if (times[sample] == 500) {
        EXPECT_NEAR(puzzle->pitch(), 0.2f, 1e-4f) << c.turn;
      }
    }
  }
}

// A hammer driven by an engine plays the tune goal three strikes after the click that brings
// the engine to it; a challenge that ran out before then keeps the puzzle failed.
TEST_F(PuzzleFinishTest, FailedChallengeIsNotSolvedByTheMachineThatPlaysOn) {
  struct Case {
    GameMode mode;
    // Moves counted before the click, and the clock shown 100 ms after it.
    int32_t movesBefore;
    float clockAfter;
    bool fails;
  } cases[] = {
      {GameMode::Time, 0, 30.0f, true},
      {GameMode::Time, 0, 29.0f, false},
      // With a tune to play the eleventh move fails the challenge.
      {GameMode::Move, 10, 0.0f, true},
      {GameMode::Move, 9, 0.0f, false},
  };
  for (const Case& c : cases) {
    const std::string name = std::string(c.mode == GameMode::Time ? "time" : "move") +
                             " challenge, " + (c.fails ? "failing" : "in time");
    rules.mode = c.mode;
    host.moves = c.movesBefore;
    host.clock = 0.0f;
    host.paused = false;
    host.closing = false;
    loadFixture("chimes/tune-hammer.puzzle");
    bool jammed = false;
    puzzle->recomputeNetworks(jammed);
    const auto& chime = static_cast<const GadgetChime&>(*puzzle->tiles()[2]->gadget(0));

    puzzle->click(0);
    run(100);
    ASSERT_EQ(positionOf(0), 0) << name << ": the engine reached the hammer";
    host.clock = c.clockAfter;
    run(10);
    EXPECT_EQ(puzzle->failed(), c.fails) << name;

    run(3000);
    EXPECT_GE(chime.strikeCount(), 3) << name << ": the tune was played";
    EXPECT_EQ(puzzle->solved(), !c.fails) << name;
    EXPECT_EQ(host.paused, !c.fails) << name;
    EXPECT_EQ(puzzle->failed(), c.fails) << name;
  }
}

TEST_F(PuzzleFinishTest, FailedChallengeIsNotSolvedByALateStrike) {
  rules.mode = GameMode::Time;
  load("or-tune.puzzle");
  const auto& either = static_cast<const ConditionOr&>(*puzzle->conditions()[0]);
  GadgetChime* chime = static_cast<const ConditionPlayTune&>(*either.groups[1][0]).chime;
  ASSERT_NE(chime, nullptr);
  run(2000);
  host.clock = 30.0f;
  run(10);
  ASSERT_TRUE(puzzle->failed());
  for (int32_t strike = 0; strike < 3; ++strike) {
    run(500);
    chime->strike(true);
  }
  EXPECT_EQ(host.notes.size(), 3u) << "the notes still sound";
  EXPECT_FALSE(puzzle->solved());
  EXPECT_FALSE(host.paused);
}

}  // namespace
