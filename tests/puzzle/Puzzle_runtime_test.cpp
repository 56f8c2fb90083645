/*
 * Plays small fixture puzzles frame by frame and checks what clicks, time and goals do to the
 * board, the host and the sounds. A click is queued and acted on by an update; the slide it starts
 * has a cooldown that must run out before the next click, the finish sequence or the closing after
 * a failure goes ahead. That is why many tests step 10 ms, then 150 ms, and look at the frame
 * after that. Tests that loop over cases share one host and reset the fields they depend on. The
 * last tests add a sound manager on a headless device to tell which sounds a move started.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "audio/CSound.h"
#include "audio/SoundDevice.h"
#include "audio/SoundIds.h"
#include "audio/SoundManager.h"
#include "mechanisms/FinishCondition.h"
#include "mechanisms/GadgetChime.h"
#include "mechanisms/GadgetScroller.h"
#include "platform/AudioBackend.h"
#include "puzzle/Puzzle.h"
#include "puzzle/PuzzleHost.h"
#include "puzzle/PuzzleRuntimeFixture.h"
#include "support/ProcessObjectsFixture.h"

namespace {

// The first update takes the click on tile 1, which leaves the click on tile 0 alone in the queue.
// Tile 0 moves only after the cooldown, onto space 1, which tile 1 has left by then. Judged
// against the board at the time of clicking, that space would still have been occupied.
TEST_F(PuzzleRuntimeTest, SecondQuickClickWaitsForTheSlideAndMeetsTheBoardAsItIsThen) {
  load("shuttle.puzzle");
  puzzle->click(1);
  puzzle->click(0);
  puzzle->click(1);
  puzzle->update(Matrix4{}, 10);
  EXPECT_EQ(positionOf(1), 2);
  EXPECT_EQ(positionOf(0), 0);
  EXPECT_EQ(puzzle->playState().clickQueue[0], 0);
  EXPECT_EQ(puzzle->playState().clickQueue[1], -1) << "the third click is dropped";

  run(150, 10);
  EXPECT_EQ(positionOf(0), 0) << "still cooling down after the first slide";
  // The 10 ms frame and the 150 ms just run use up the cooldown, so this is the first frame free
  // to take the waiting click.
  puzzle->update(Matrix4{}, 10);
  EXPECT_EQ(positionOf(0), 1);
  EXPECT_EQ(positionOf(1), 2);
  EXPECT_EQ(tileOnSpace(0), nullptr);
  EXPECT_EQ(tileOnSpace(1), puzzle->tiles()[0].get());
  EXPECT_EQ(tileOnSpace(2), puzzle->tiles()[1].get());
  EXPECT_EQ(host.moves, 2);
  EXPECT_EQ(puzzle->playState().hoverStamp, 2);
}

// A click that moves nothing must leave no trace in the move count, the hover stamp or the
// cooldown. A cooldown started here would hold up the next real click. The index -1 stands for a
// click on no tile.
TEST_F(PuzzleRuntimeTest, ClicksThatFindNoSlideOnlyNoteTheirTime) {
  load("push-jam.puzzle");
  for (const int32_t tile : {3, 4, -1, 7}) {
    move(tile);
    for (const int32_t fixed : {0, 1, 2, 4, 5}) {
      EXPECT_NE(tileOnSpace(fixed), nullptr) << tile;
    }
  }
  EXPECT_EQ(host.moves, 0);
  EXPECT_EQ(puzzle->playState().hoverStamp, 0);
  EXPECT_EQ(puzzle->playState().slideCooldownMs, 0);
}

// Tiles 0, 1 and 2 all step forward and jam. Taking back tile 0 alone clears the jam, so tiles 1
// and 2 keep their new spaces 2 and 3 and space 1 stays empty. The move counts because part of it
// lasted.
TEST_F(PuzzleRuntimeTest, JammedPushTakesTheClickedTileBackFirstAndStillCounts) {
  load("push-jam.puzzle");
  puzzle->click(0);
  puzzle->update(Matrix4{}, 10);
  EXPECT_EQ(positionOf(0), 0) << "the clicked tile bumped back";
  EXPECT_EQ(tileOnSpace(0), puzzle->tiles()[0].get());
  EXPECT_EQ(tileOnSpace(1), nullptr);
  EXPECT_EQ(positionOf(1), 2);
  EXPECT_EQ(positionOf(2), 3);
  EXPECT_EQ(host.moves, 1);
  EXPECT_NE(puzzle->tiles()[2]->power.driver, nullptr) << "the front gear meshes above it";
}

TEST_F(PuzzleRuntimeTest, MoveThatJamsWhateverIsTakenBackIsNotCounted) {
  load("jam-single.puzzle");
  move(0);
  EXPECT_EQ(positionOf(0), 0);
  EXPECT_EQ(tileOnSpace(0), puzzle->tiles()[0].get());
  EXPECT_EQ(tileOnSpace(1), nullptr);
  EXPECT_EQ(host.moves, 0);
  EXPECT_EQ(puzzle->playState().hoverStamp, 1) << "a taken-back move still ends the hover";
}

// One run up to a failure; failingMove counts from 1 and is the move that must fail the puzzle.
struct MoveLimitCase {
  const char* puzzle;
  int32_t limit;  // the move limit of the rules the puzzle is loaded with
  int32_t failingMove;
};

// Without a tune the move that reaches the limit fails, so a limit of 4 fails on move 4. With a
// tune to play one more move is allowed, so tune-preview.puzzle fails on move 11 where
// shuttle.puzzle fails on move 10 under the same limit.
TEST_F(PuzzleRuntimeTest, MoveModeFailsAtTheLimitOrOneLaterWithATune) {
  rules.mode = GameMode::Move;
  for (const MoveLimitCase test : {MoveLimitCase{"shuttle.puzzle", MoveChallengeLimit, 10},
                                   MoveLimitCase{"tune-preview.puzzle", MoveChallengeLimit, 11},
                                   MoveLimitCase{"shuttle.puzzle", 4, 4}}) {
    // The host outlives each loaded puzzle, so its counters and the closing flag are cleared here;
    // otherwise the moves of the case before would count towards this limit.
    host.moves = 0;
    host.closeRequests = 0;
    host.closing = false;
    rules.moveLimit = test.limit;
    load(test.puzzle);
    for (int32_t made = 1; made < test.failingMove; ++made) {
      move(1);
      ASSERT_FALSE(puzzle->failed()) << test.puzzle << " move " << made;
    }
    // The failing move is made by hand so that the frame right after the click can be seen: the
    // puzzle has failed already, but the iris waits for the slide.
    puzzle->click(1);
    puzzle->update(Matrix4{}, 10);
    EXPECT_EQ(host.moves, test.failingMove) << test.puzzle;
    EXPECT_TRUE(puzzle->failed()) << test.puzzle;
    EXPECT_FALSE(host.closing) << "the iris closes once the slide is over";
    run(150);
    EXPECT_FALSE(host.closing);
    puzzle->update(Matrix4{}, 10);
    EXPECT_TRUE(host.closing) << test.puzzle;
    // The finish clock runs for a failed puzzle too: its first frame closes the iris and leaves
    // the clock at 10.
    EXPECT_EQ(puzzle->finishTime(), 10);
    move(1);
    EXPECT_EQ(host.moves, test.failingMove) << "a failed puzzle takes no more moves";
  }
}

TEST_F(PuzzleRuntimeTest, TimeModeFailsWhenTheClockShowsTheLimit) {
  rules.mode = GameMode::Time;
  // The limit is the one the puzzle was loaded with, 30 s unless a typed command changed it,
  // or the one a typed command set during play.
  const struct {
    int32_t loaded;
    int32_t limit;
  } cases[] = {
      {DefaultChallengeTimeLimit, DefaultChallengeTimeLimit}, {15, 15}, {30, 10}, {30, 45}};
  for (const auto& [loaded, limit] : cases) {
    rules.timeLimitSeconds = loaded;
    load("shuttle.puzzle");
    host.clock = 0.0f;
    run(100);
    // The limit set during play replaces the loaded one in both directions. With {30, 45} the
    // puzzle must still be going at 44.9 s, well past the loaded 30 s, and with {30, 10} it must
    // fail at 10 s.
    puzzle->setTimeLimit(limit);
    host.clock = static_cast<float>(limit) - 0.1f;
    run(100);
    EXPECT_FALSE(puzzle->failed()) << limit;
    host.clock = static_cast<float>(limit);
    puzzle->update(Matrix4{}, 10);
    EXPECT_TRUE(puzzle->failed()) << limit;
  }

  // Without a host nothing is counted, so nothing fails.
  load("shuttle.puzzle");
  // The rules still ask for Time mode with a 30 s limit, and the last case set the clock to 45 s.
  // The tile still moves, so updates and clicks must work with no host set.
  puzzle->setHost(nullptr);
  move(1);
  EXPECT_FALSE(puzzle->failed());
  EXPECT_EQ(positionOf(1), 2);
}

TEST_F(PuzzleRuntimeTest, SolvedPuzzleStopsTheClockAndTakesNoMoreMoves) {
  load("finale.puzzle");
  move(0);
  EXPECT_TRUE(puzzle->solved());
  EXPECT_TRUE(host.paused);
  move(0);
  EXPECT_EQ(positionOf(0), 1) << "clicks after completion move nothing";
  EXPECT_EQ(host.moves, 1);
}

// Each frame plays the sequence at the time before the frame and then adds its 10 ms, so the
// effect of an action due at 100 ms shows once finishTime reads 110. The checks therefore stop one
// frame short of a time and then step once.
TEST_F(PuzzleRuntimeTest, FinishSequenceTurnsShakesLiftsAndClosesTheIris) {
  load("finale.puzzle");
  puzzle->click(0);
  puzzle->update(Matrix4{}, 10);
  ASSERT_TRUE(puzzle->solved());
  run(150);
  ASSERT_EQ(puzzle->playState().slideCooldownMs, 0);
  ASSERT_EQ(puzzle->finishTime(), 0);

  const auto& scroller = static_cast<const GadgetScroller&>(*puzzle->tiles()[0]->gadget(1));
  // These ten frames play times 0 to 90, so the scroller, due at 100 ms, has not started yet.
  run(100, 10);
  EXPECT_EQ(scroller.mode(), GadgetScroller::Mode::Stopping);
  puzzle->update(Matrix4{}, 10);
  EXPECT_EQ(scroller.mode(), GadgetScroller::Mode::ScrollingForward);
  EXPECT_FLOAT_EQ(scroller.maxSpeed(), 0.5f);

  // The frame runs with the time before it: 250 ms in, the shake is half its amplitude.
  run(140, 10);
  puzzle->update(Matrix4{}, 10);
  EXPECT_EQ(puzzle->finishTime(), 260);
  EXPECT_NEAR(std::fabs(puzzle->finishTransform().at(0, 3)), 0.05f, 1e-5f);
  // The product with the next frame's offset is negative only if the two have opposite signs, so
  // the check holds whichever side the shake starts on.
  const float side = puzzle->finishTransform().at(0, 3);
  puzzle->update(Matrix4{}, 10);
  EXPECT_LT(puzzle->finishTransform().at(0, 3) * side, 0.0f) << "the shake changes side";

  // Half way through the turn: eased half way from -3 + 2 pi to 3.14159.
  run(730, 10);
  // A start yaw of -3 is moved up a whole turn to about 3.2832, which leaves only about 0.14 to
  // turn to reach 3.14159 instead of more than 6. Half way the yaw is about 3.2124.
  const float startYaw = -3.0f + 2.0f * 3.14159265f;
  puzzle->update(Matrix4{}, 10);
  EXPECT_EQ(puzzle->finishTime(), 1010);
  EXPECT_NEAR(puzzle->yaw(), 0.5f * (startYaw + 3.14159f), 1e-3f);
  EXPECT_NEAR(puzzle->pitch(), 0.1f, 1e-3f);
  EXPECT_NEAR(puzzle->finishTransform().at(0, 3), 0.0f, 1e-6f) << "the shake is over";

  run(1000, 10);
  EXPECT_NEAR(puzzle->yaw(), 3.14159f, 1e-4f);
  EXPECT_NEAR(puzzle->finishTransform().at(1, 3), 2.0f, 1e-5f) << "the lift holds";
  EXPECT_EQ(host.closeRequests, 0);

  // The clock goes from 2010 to 4010, past the pause that closes the iris at 4000 ms.
  run(2000, 10);
  EXPECT_EQ(host.closeRequests, 1);
  EXPECT_NEAR(puzzle->finishTransform().at(1, 3), 2.0f, 1e-5f);
  int32_t outOfRange = 0;
  for (const std::string& message : loggedMessages()) {
    outOfRange += message == "Animation ID out of range\n" ? 1 : 0;
  }
  // Exactly one report: the action with the bad animation ID is tried once, not again on each
  // later frame.
  EXPECT_EQ(outOfRange, 1);
}

// The values that steer the camera and the finish transform must stay finite whatever the actions
// ask for. A bad global animation ID is reported once, and the sequence still gets as far as
// closing the iris.
TEST_F(PuzzleRuntimeTest, OutlandishFinishActionsPlayWithoutFaults) {
  load("hostile-finale.puzzle");
  move(0);
  ASSERT_TRUE(puzzle->solved());
  run(300);
  EXPECT_TRUE(host.closing);
  EXPECT_TRUE(std::isfinite(puzzle->yaw()));
  EXPECT_TRUE(std::isfinite(puzzle->pitch()));
  for (const float value : puzzle->finishTransform().m) {
    EXPECT_TRUE(std::isfinite(value));
  }
  int32_t reports = 0;
  for (const std::string& message : loggedMessages()) {
    reports += message == "Global animation ID out of range\n" ? 1 : 0;
  }
  EXPECT_EQ(reports, 1);
}

// The finish's pause closes the iris at its own time or at the least length the rules ask
// for, whichever is later; a skip still closes it at once.
TEST_F(PuzzleRuntimeTest, TheFinishLastsAtLeastTheRulesLeastLengthUnlessSkipped) {
  // Times are in milliseconds on the finish clock; a skipAtMs of -1 means no skip.
  struct Case {
    int32_t minimumMs;
    int32_t skipAtMs;
    int32_t closesAtMs;
  } cases[] = {
      {0, -1, 4000},
      {3000, -1, 4000},
      {6000, -1, 6000},
      {6000, 1000, 1000},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.minimumMs);
    rules.minimumFinishMs = test.minimumMs;
    load("finale.puzzle");
    host.closeRequests = 0;
    host.closing = false;
    move(0);
    ASSERT_TRUE(puzzle->solved());
    int32_t closedAt = -1;
    // The bound of 1000 frames, 10 s, lies beyond the latest closing time expected. If the iris
    // never closes, closedAt stays -1 and the first check below fails.
    for (int32_t frame = 0; frame < 1000 && closedAt < 0; ++frame) {
      if (puzzle->finishTime() == test.skipAtMs) {
        puzzle->skipFinish();
      }
      // Read before the update, a close requested by the frame at 6000 ms is noticed at 6010,
      // while a skip at 1000 ms is noticed in the same pass at 1000. The checks below allow for
      // that one frame.
      if (host.closeRequests > 0) {
        closedAt = puzzle->finishTime();
      }
      puzzle->update(Matrix4{}, 10);
    }
    EXPECT_GE(closedAt, test.closesAtMs);
    EXPECT_LE(closedAt, test.closesAtMs + 10);
  }
}

// A skip before the puzzle is solved does nothing, and a second skip adds no further close
// request.
TEST_F(PuzzleRuntimeTest, SkipClosesTheIrisOnceAndOnlyWhenSolved) {
  load("finale.puzzle");
  puzzle->skipFinish();
  EXPECT_EQ(host.closeRequests, 0);
  move(0);
  puzzle->skipFinish();
  puzzle->skipFinish();
  EXPECT_EQ(host.closeRequests, 1);
  EXPECT_TRUE(host.irisClosing());
}

TEST_F(PuzzleRuntimeTest, ShutIrisDropsTheWaitingClick) {
  load("shuttle.puzzle");
  host.shut = true;
  puzzle->click(1);
  run(200);
  EXPECT_EQ(positionOf(1), 1);
}

TEST_F(PuzzleRuntimeTest, TunePreviewPlaysTheNotesOldestFirstWithoutRecording) {
  load("tune-preview.puzzle");
  const auto& tune = static_cast<const ConditionPlayTune&>(*puzzle->conditions()[0]);
  ASSERT_NE(tune.chime, nullptr);
  const GadgetChime& chime = *tune.chime;
  // history(0) grows with the time played, so at the end it must equal this value plus the whole
  // preview. A recorded strike would have broken that sum.
  const int32_t quiet = chime.history(0);

  puzzle->toggleTunePreview();
  std::vector<int32_t> strikeTimes;
  int32_t elapsed = 0;
  // A preview time of -1 means that no preview runs; the 10 s bound ends the loop if it never gets
  // there.
  while (puzzle->playState().tunePreviewTimeMs != -1 && elapsed < 10000) {
    const int32_t before = chime.strikeCount();
    puzzle->update(Matrix4{}, 10);
    if (chime.strikeCount() != before) {
      // elapsed is still the time before this frame, so the expected strikes at 2250 and 2750 ms
      // are the times at which their frames began.
      strikeTimes.push_back(elapsed);
    }
    elapsed += 10;
  }
  EXPECT_EQ(strikeTimes, (std::vector<int32_t>{750 + 1500, 750 + 2000}));
  // At 4500 ms the preview has reached its end but not passed it, so one more frame of 10 ms runs.
  EXPECT_EQ(elapsed, 4510) << "the preview ends once it passes 3000 + 1500 ms";
  EXPECT_EQ(chime.history(0), quiet + elapsed) << "the preview writes no history";
  EXPECT_EQ(host.notes, (std::vector<int32_t>{2, 2}));
  EXPECT_FALSE(puzzle->solved());

  // A click during the preview waits for it; stopping the preview lets it through.
  puzzle->toggleTunePreview();
  puzzle->click(1);
  run(100);
  EXPECT_EQ(positionOf(1), 1);
  puzzle->toggleTunePreview();
  run(100);
  EXPECT_EQ(positionOf(1), 2);
}

TEST_F(PuzzleRuntimeTest, TuneInsideAnOrGroupIsSolvedByItsChime) {
  load("or-tune.puzzle");
  const auto& either = static_cast<const ConditionOr&>(*puzzle->conditions()[0]);
  ASSERT_EQ(either.groups.size(), 2u);
  // Neither cast is checked, so the fixture has to keep the or goal first and the tune goal first
  // in its second group.
  GadgetChime* chime = static_cast<const ConditionPlayTune&>(*either.groups[1][0]).chime;
  ASSERT_NE(chime, nullptr) << "the goal in the group found its chime";

  run(2000);
  chime->strike(true);
  run(500);
  chime->strike(true);
  run(500);
  EXPECT_FALSE(puzzle->solved());
  chime->strike(true);
  // No update runs between the strike and this check: the strike itself evaluates the goal and
  // solves the puzzle.
  EXPECT_TRUE(puzzle->solved()) << "the third note completes the tune";
  EXPECT_TRUE(host.paused);
  EXPECT_EQ(host.notes, (std::vector<int32_t>{2, 2, 2}));
}

// The goal counts every leak the steam pass found, also those IGNORELEAKS hides from gauges.
TEST_F(PuzzleRuntimeTest, LeakGoalCountsLeaksTheGaugeIgnores) {
  load("steam-leak.puzzle");
  move(3);
  EXPECT_EQ(positionOf(3), 4);
  EXPECT_EQ(puzzle->leakCount(), 1);
  EXPECT_FALSE(puzzle->solved());

  // The same move against a goal of 1 solves the puzzle. Together the two loads show that the goal
  // wants the exact count: one leak misses 0 and meets 1.
  loadEdited("steam-leak.puzzle", "NUMLEAKS 0", "NUMLEAKS 1");
  move(3);
  EXPECT_TRUE(puzzle->solved());
}

// The driven gear turns backwards, so "greaterThan 0" fails for it although it turns.
TEST_F(PuzzleRuntimeTest, SpeedGoalsSeeTheDirectionOfTheDrive) {
  load("speed.puzzle");
  move(2);
  EXPECT_TRUE(puzzle->solved());

  loadEdited("speed.puzzle", "tile 1 comparison lessThan 0", "tile 1 comparison greaterThan 0");
  move(2);
  // Shows that the tile did arrive, so the goal fails because of the gear's direction and not
  // because the move was refused.
  EXPECT_EQ(positionOf(2), 3);
  EXPECT_FALSE(puzzle->solved());
}

TEST_F(PuzzleRuntimeTest, PuzzleWithoutTuneHasNoPreview) {
  load("shuttle.puzzle");
  puzzle->toggleTunePreview();
  EXPECT_EQ(puzzle->playState().tunePreviewTimeMs, -1);
}

TEST_F(PuzzleRuntimeTest, GadgetOnLayerLooksAtTheTileStandingOnTheSpace) {
  load("shuttle.puzzle");
  struct Case {
    int32_t space;
    int32_t layer;
    GadgetType type;
  };
  for (const Case test : {Case{1, 0, GadgetType::Geometry}, Case{1, 1, GadgetType::Chime},
                          Case{0, 0, GadgetType::Geometry}}) {
    const Gadget* gadget = puzzle->gadgetOnLayer(test.space, test.layer);
    ASSERT_NE(gadget, nullptr) << test.space << " " << test.layer;
    EXPECT_EQ(gadget->getType(), test.type);
  }
  // Null is the answer for a layer the tile does not have (space 0, layer 1), for the free space 2
  // and for a negative space. The type in these cases is not read.
  for (const Case test : {Case{0, 1, {}}, Case{2, 0, {}}, Case{3, 0, {}}, Case{-1, 0, {}}}) {
    EXPECT_EQ(puzzle->gadgetOnLayer(test.space, test.layer), nullptr)
        << test.space << " " << test.layer;
  }
}

// A tenth of a second of mono 16-bit silence at 22050 Hz.
void writeSilentWave(const std::filesystem::path& path) {
  // 2205 samples, a tenth of 22050, at 2 bytes each. The vector starts zeroed, so the samples
  // after the 44-byte header are silence without being written.
  const uint32_t dataBytes = 4410;
  std::vector<char> bytes(44 + dataBytes, 0);
  // The bytes are copied in the machine's own order, which matches the little-endian WAVE format
  // only on a little-endian machine.
  auto put32 = [&bytes](size_t at, uint32_t value) { std::memcpy(&bytes[at], &value, 4); };
  auto put16 = [&bytes](size_t at, uint16_t value) { std::memcpy(&bytes[at], &value, 2); };
  std::memcpy(&bytes[0], "RIFF", 4);
  // The RIFF size leaves out its own 8-byte head: the file has 4454 bytes and this field holds
  // 4446.
  put32(4, 36 + dataBytes);
  std::memcpy(&bytes[8], "WAVEfmt ", 8);
  // The format chunk is 16 bytes long: PCM, one channel, 22050 samples a second, 44100 bytes a
  // second (22050 times 2), 2 bytes a frame and 16 bits a sample. The byte rate and frame size
  // must change along with the sample format.
  put32(16, 16);
  put16(20, 1);
  put16(22, 1);
  put32(24, 22050);
  put32(28, 44100);
  put16(32, 2);
  put16(34, 16);
  std::memcpy(&bytes[36], "data", 4);
  put32(40, dataBytes);
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The runtime with a sound manager over the headless device, holding the slide, bounce and
// connection sounds, so a test can tell which of them a move started.
class PuzzleRuntimeSoundTest : public PuzzleRuntimeTest {
 protected:
  void SetUp() override {
    PuzzleRuntimeTest::SetUp();
    const std::filesystem::path folder = tempFolder() / "sounds";
    std::filesystem::create_directories(folder);
    for (const char* name :
         {"bounce01", "slide01", "slide02", "slide03", "gearConnectFront1", "gearConnectFront2",
          "gearConnectFront3", "gearConnectSide1", "gearConnectSide2", "gearConnectSide3",
          "pipeConnectFront1", "pipeConnectFront2", "pipeConnectFront3", "pipeConnectSide1",
          "pipeConnectSide2", "pipeConnectSide3", "puzzleDone", "irisClose", "note"}) {
      writeSilentWave(folder / (std::string(name) + ".wav"));
    }
    device = std::make_unique<SoundDevice>(std::make_unique<platform::HeadlessAudioBackend>());
    ASSERT_GE(device->initialize(), 0);
    ASSERT_GE(device->setPrimaryBufferFormat(2, 22050, 16), 0);
    sounds = std::make_unique<SoundManager>();
    sounds->loadSounds(*device, folder.string() + "/");
    // Only the puzzle is given the sound manager: nothing it plays may go another way.
    puzzleSounds = sounds.get();
  }

  void TearDown() override {
    // The puzzle belongs to the base fixture and would outlive the sound manager declared in this
    // class, to which it was given a plain pointer. It has to go first.
    puzzle.reset();
    // The working folder is shared by the whole process, so it is put back for the tests that
    // follow. It is empty when loadWithSounds was not called and nothing needs restoring.
    if (!previousFolder_.empty()) {
      std::filesystem::current_path(previousFolder_);
    }
    PuzzleRuntimeTest::TearDown();
  }

  // Loads the fixture with its SOUND blocks, whose paths lead into the test's folder.
  void loadWithSounds(const std::string& name) {
    // Call this at most once a test: a second call would remember the temporary folder as the one
    // to go back to.
    previousFolder_ = std::filesystem::current_path();
    const std::string path = fixturePath("runtime/" + name);
    std::filesystem::current_path(tempFolder());
    puzzle = std::make_unique<Puzzle>();
    // The manager is set before load reads the SOUND blocks, and loadPuzzleSounds follows once
    // they are known.
    puzzle->setSoundManager(sounds.get());
    ASSERT_TRUE(puzzle->load(path)) << loggedText();
    ASSERT_TRUE(sounds->loadPuzzleSounds(*device)) << loggedText();
    puzzle->setHost(&host);
  }

  // A missing slot or one without a sound counts as not playing, so a false result alone does not
  // show that the file was loaded.
  bool tablePlays(int32_t id) const {
    const SoundSlot* slot = sounds->tableSlot(id);
    return slot && slot->sound && slot->sound->isPlaying();
  }

  // True when one of the three variants from the base id plays.
  bool variantPlays(int32_t base) const {
    return tablePlays(base) || tablePlays(base + 1) || tablePlays(base + 2);
  }

  bool bouncePlays() const {
    return sounds->bounceSlot().sound && sounds->bounceSlot().sound->isPlaying();
  }

  // Members are destroyed in reverse order, so the manager goes before the device its sounds were
  // loaded on.
  std::unique_ptr<SoundDevice> device;
  std::unique_ptr<SoundManager> sounds;

 private:
  std::filesystem::path previousFolder_;
};

// The jam sends tile 0 back, but the front tile stays on its new space beside a gear, so a side
// connection sounds along with the slide and the bounce. All of them start in the one frame that
// handles the click.
TEST_F(PuzzleRuntimeSoundTest, ConnectionSoundsFollowTheTilesThatStayedMoved) {
  load("push-jam.puzzle");
  puzzle->click(0);
  puzzle->update(Matrix4{}, 10);
  EXPECT_TRUE(variantPlays(TableSound::Slide));
  EXPECT_TRUE(bouncePlays());
  EXPECT_TRUE(variantPlays(TableSound::GearConnectSide))
      << "the front tile meets the gear above it";
  EXPECT_FALSE(variantPlays(TableSound::GearConnectFront));
  EXPECT_FALSE(variantPlays(TableSound::PipeConnectFront) ||
               variantPlays(TableSound::PipeConnectSide));
}

TEST_F(PuzzleRuntimeSoundTest, MoveTakenBackCompletelyConnectsNothing) {
  load("jam-single.puzzle");
  puzzle->click(0);
  puzzle->update(Matrix4{}, 10);
  EXPECT_TRUE(variantPlays(TableSound::Slide));
  EXPECT_TRUE(bouncePlays());
  EXPECT_FALSE(variantPlays(TableSound::GearConnectSide) ||
               variantPlays(TableSound::GearConnectFront))
      << "a move taken back completely connects nothing";
}

// The puzzle-done sound starts in the frame that solves the puzzle, while the tile still slides.
// The sequence's own note waits for the first finish frame, and the iris sound comes with the
// closing within the next 100 ms.
TEST_F(PuzzleRuntimeSoundTest, SolvedPuzzlePlaysItsFinishSounds) {
  loadWithSounds("sound-finale.puzzle");
  const SoundSlot* note = sounds->customSlot(0);
  ASSERT_NE(note, nullptr);
  ASSERT_NE(note->sound, nullptr);
  puzzle->click(0);
  puzzle->update(Matrix4{}, 10);
  ASSERT_TRUE(puzzle->solved());
  EXPECT_TRUE(tablePlays(TableSound::PuzzleDone)) << "the puzzle-done sound";
  run(150);
  EXPECT_EQ(puzzle->finishTime(), 0);
  EXPECT_FALSE(note->sound->isPlaying());
  puzzle->update(Matrix4{}, 10);
  EXPECT_TRUE(note->sound->isPlaying()) << "played on the first finish frame";
  EXPECT_FALSE(tablePlays(TableSound::IrisClose));
  run(100);
  EXPECT_TRUE(host.closing);
  EXPECT_TRUE(tablePlays(TableSound::IrisClose)) << "the iris-close sound";
}

}  // namespace
