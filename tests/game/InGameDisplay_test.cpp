#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "audio/SoundIds.h"
#include "game/InterfaceDisplayFixture.h"
#include "game/PlayerProgress.h"

namespace {

constexpr float QuarterTurn = std::numbers::pi_v<float> / 2.0f;

class InterfaceHudTest : public InterfaceDisplayTest {};

// The indicators stand in a row centred on the quit frame, one per note of the tune in the
// order of play from the left; the quit frame shows the Preview button only for a puzzle with a
// tune to play, and Undo and Hint only in Inventor mode.
TEST_F(InterfaceHudTest, TheTuneIndicatorsAndPreviewFollowTheLoadedPuzzle) {
  struct Case {
    const char* what;
    const char* puzzle;  // null: none loaded
    std::vector<std::pair<std::string, std::string>> edits;
    std::vector<float> indicatorX;
    bool preview;
  };
  const std::vector<Case> cases = {
      {"no puzzle", nullptr, {}, {}, false},
      {"a chime but no tune", "runtime/shuttle.puzzle", {}, {}, false},
      {"a tune of five notes",
       "runtime/tune-preview.puzzle",
       {{"INTERVALS 2 1000 500", "INTERVALS 5 1000 500 500 500 500"}},
       {0.58f, 0.94f, 1.3f, 1.66f, 2.02f},
       true},
      {"a tune of three",
       "runtime/tune-preview.puzzle",
       {{"INTERVALS 2 1000 500", "INTERVALS 3 1000 500 500"}},
       {0.94f, 1.3f, 1.66f},
       true},
      {"a tune of two", "runtime/tune-preview.puzzle", {}, {1.12f, 1.48f}, true},
      {"a tune longer than the six indicators",
       "runtime/tune-preview.puzzle",
       {{"INTERVALS 2 1000 500", "INTERVALS 7 1000 500 500 500 500 500 500"}},
       {},
       true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    dropPuzzle();
    remakeInterface();
    if (test.puzzle != nullptr) {
      usePuzzle(test.puzzle, test.edits);
    }
    ui().display().setupTuneIndicators();
    for (std::size_t index = 0; index < hud().tuneIndicators.size(); ++index) {
      const UIWidgetTuneIndicator& indicator = hud().tuneIndicators[index];
      if (index < test.indicatorX.size()) {
        EXPECT_FALSE(indicator.hidden()) << index;
        const Vector3 at = indicator.transform().position();
        EXPECT_NEAR(at.x, test.indicatorX[index], 1e-5f) << index;
        EXPECT_FLOAT_EQ(at.y, 0.8f);
        EXPECT_FLOAT_EQ(at.z, -0.6f);
      } else {
        EXPECT_TRUE(indicator.hidden()) << index;
      }
    }
    EXPECT_EQ(hud().preview.hidden(), !test.preview);

    // Undo and Hint show in Inventor mode only, each pairing of buttons on its own plate.
    for (const GameMode mode : {GameMode::Inventor, GameMode::Time, GameMode::Move}) {
      gameFlow().mode = mode;
      ui().display().setupTuneIndicators();
      const bool help = mode == GameMode::Inventor;
      EXPECT_EQ(hud().undo.hidden(), !help);
      EXPECT_EQ(hud().hint.hidden(), !help);
      EXPECT_EQ(hud().preview.hidden(), !test.preview);
      const char* plate = test.preview ? (help ? "meshUIHudPreviewHelp" : "meshUIHudPreview")
                                       : (help ? "meshUIHudQuitHelp" : "meshUIHudQuit");
      EXPECT_EQ(hud().quitFrame.mesh(), assets().findMesh(plate)) << plate;
    }

    // A note lights its own indicator; notes beyond the row light nothing.
    for (const int32_t note : {-1, 0, 2, 4, 5, 6}) {
      ui().display().lightTuneIndicator(note);
    }
    for (std::size_t index = 0; index < hud().tuneIndicators.size(); ++index) {
      const bool lit = index < test.indicatorX.size() && (index == 0 || index == 2 || index == 4);
      EXPECT_EQ(hud().tuneIndicators[index].pulseTimeMs(),
                lit ? 0 : UIWidgetTuneIndicator::PulseLength)
          << index;
    }
  }
}

// Every finished slide counts on the move counter, which the Move challenge fails by; the Move
// challenge's clock shows the moves too, and the counter stops at 999.
TEST_F(InterfaceHudTest, AMoveCountsInEveryModeAndMovesTheClockInTheMoveChallenge) {
  struct Case {
    GameMode mode;
    int32_t clockMoves;
  };
  for (const Case& test :
       {Case{GameMode::Inventor, 0}, Case{GameMode::Time, 0}, Case{GameMode::Move, 3}}) {
    SCOPED_TRACE(static_cast<int>(test.mode));
    playLevel(0, test.mode);
    const int32_t clockBefore = hud().clockHand.target();
    for (int32_t move = 0; move < 3; ++move) {
      ui().display().onMove();
    }
    EXPECT_EQ(ui().display().moveCount(), 3);
    EXPECT_EQ(hud().moveCounter.target(), 3);
    EXPECT_EQ(hud().clockHand.target() - clockBefore, test.clockMoves);
  }
  for (int32_t move = 0; move < 1000; ++move) {
    ui().display().onMove();
  }
  EXPECT_EQ(ui().display().moveCount(), 999);
  EXPECT_EQ(hud().moveCounter.target(), 999);
}

// Before the puzzle of a challenge loads, the clock and the hidden time counter are set for
// the mode and stand still until play starts; the load zeroes the time counter only.
TEST_F(InterfaceHudTest, EachChallengePresetsItsClockAndItStandsUntilPlayStarts) {
  gameFlow().challengeTimeLimit = 45;
  struct Case {
    GameMode mode;
    float clockStart;
    bool counting;
    int32_t limit;
    const char* face;
    float timeCounterPreset;
    float clockAfterOneAndAHalfSeconds;
  };
  const std::vector<Case> cases = {
      {GameMode::Time, -2.0f, true, 45, "matClockTime", -2.0f, -0.5f},
      {GameMode::Move, 0.0f, false, 10, "matClockMoves", -1.0f, 0.0f},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(static_cast<int>(test.mode));
    gameFlow().mode = test.mode;
    ui().startLevel(0);
    EXPECT_FLOAT_EQ(hud().clockHand.getShown(), test.clockStart);
    EXPECT_EQ(hud().clockHand.counting(), test.counting);
    EXPECT_EQ(hud().clockHand.limit(), test.limit);
    EXPECT_EQ(hud().clockFrame.material(), assets().findMaterial(test.face));
    EXPECT_FLOAT_EQ(hud().timeCounter.getShown(), test.timeCounterPreset);
    EXPECT_EQ(hud().moveCounter.target(), 0);

    // The iris closes and the puzzle loads: nothing runs yet.
    advance(1000);
    EXPECT_FLOAT_EQ(hud().clockHand.getShown(), test.clockStart);
    ui().display().reset();
    EXPECT_FLOAT_EQ(hud().timeCounter.getShown(), 0.0f);
    EXPECT_FLOAT_EQ(hud().clockHand.getShown(), test.clockStart);

    ui().display().unpause();
    EXPECT_FALSE(ui().widgets().iris.isClosing()) << "play starts with the iris opening";
    advance(1500);
    EXPECT_NEAR(hud().clockHand.getShown(), test.clockAfterOneAndAHalfSeconds, 1e-3f);
    EXPECT_FLOAT_EQ(ui().display().clockSeconds(), hud().clockHand.getShown())
        << "what the puzzle's failure check reads";
    EXPECT_NEAR(hud().timeCounter.getShown(), 1.5f, 1e-3f) << "the hidden time counter runs";
  }
}

// Pausing freezes the time counter, stops the clock and holds a time notice that was playing;
// play goes on with both, and a notice of the last puzzle does not follow into the next one.
TEST_F(InterfaceHudTest, PauseHoldsTheTimeTheClockAndTheTimeNotice) {
  useSounds();
  playLevel(0, GameMode::Time);
  advance(3000);
  sounds().playSound(TableSound::TimeAwardNotify, false, 1.0f);
  ui().display().pause();
  EXPECT_FALSE(playing(TableSound::TimeAwardNotify));
  const float time = hud().timeCounter.getShown();
  const float clock = hud().clockHand.getShown();
  advance(2000);
  EXPECT_FLOAT_EQ(hud().timeCounter.getShown(), time);
  EXPECT_FLOAT_EQ(hud().clockHand.getShown(), clock);

  ui().display().unpause();
  EXPECT_TRUE(playing(TableSound::TimeAwardNotify)) << "the notice goes on";
  advance(1000);
  EXPECT_NEAR(hud().timeCounter.getShown(), time + 1.0f, 1e-3f);
  EXPECT_NEAR(hud().clockHand.getShown(), clock + 1.0f, 1e-3f);

  // Paused with no notice playing, none is started.
  sounds().stopSound(TableSound::TimeAwardNotify);
  ui().display().pause();
  ui().display().unpause();
  EXPECT_FALSE(playing(TableSound::TimeAwardNotify));

  // A notice held when the level is left stays behind with it.
  sounds().playSound(TableSound::TimeAwardNotify, false, 1.0f);
  ui().display().pause();
  playLevel(0, GameMode::Inventor);
  EXPECT_FALSE(playing(TableSound::TimeAwardNotify));
}

// An Inventor run of the level (gold 10 s and 2 moves, silver 20 s and 4, bronze 30 s and 6):
// each threshold passed turns its wheel a quarter and brings the next threshold up; the time
// notice sounds 5.5 s before each time threshold, the moves notice once one is passed.
TEST_F(InterfaceHudTest, TheInventorDisplayTurnsItsAwardWheelsAsThresholdsPass) {
  useLevels({DisplayTestLevel{}});
  useSounds();
  playLevel(0, GameMode::Inventor);
  EXPECT_EQ(hud().nextTimeThreshold.target(), 10);
  EXPECT_EQ(hud().nextMovesThreshold.target(), 2);
  EXPECT_FLOAT_EQ(hud().timeAwardWheel.angle(), 0.0f);

  advance(4400);
  EXPECT_FALSE(playing(TableSound::TimeAwardNotify));
  advance(160);
  EXPECT_TRUE(playing(TableSound::TimeAwardNotify)) << "5.5 s before the gold time";
  sounds().stopSound(TableSound::TimeAwardNotify);

  for (int32_t move = 0; move < 2; ++move) {
    ui().display().onMove();
  }
  advance(FrameMs);
  EXPECT_FALSE(playing(TableSound::MoveAwardNotify)) << "two moves are still gold";
  ui().display().onMove();
  advance(FrameMs);
  EXPECT_TRUE(playing(TableSound::MoveAwardNotify));
  EXPECT_FLOAT_EQ(hud().moveAwardWheel.targetAngle(), QuarterTurn);
  EXPECT_GT(hud().moveAwardWheel.turnTimeLeftMs(), 400) << "it turns over half a second";
  EXPECT_EQ(hud().nextMovesThreshold.target(), 4);

  // The time wheel turns once the shown time is more than half a second past the threshold.
  advance(10400 - 4560 - 2 * FrameMs);
  EXPECT_FLOAT_EQ(hud().timeAwardWheel.targetAngle(), 0.0f);
  EXPECT_EQ(hud().nextTimeThreshold.target(), 10);
  advance(200);
  EXPECT_FLOAT_EQ(hud().timeAwardWheel.targetAngle(), QuarterTurn);
  EXPECT_EQ(hud().nextTimeThreshold.target(), 20);
  advance(600);
  EXPECT_FLOAT_EQ(hud().timeAwardWheel.angle(), QuarterTurn);

  // The next notice comes 5.5 s before silver.
  EXPECT_FALSE(playing(TableSound::TimeAwardNotify));
  advance(14500 - 11200 + FrameMs);
  EXPECT_TRUE(playing(TableSound::TimeAwardNotify));

  // Once the pause screen's Restart has fired, nothing more is tracked.
  UIWidgetButton& restart = hud().restart;
  restart.onMouse(0x201, 1, 0);
  while (restart.pressClockMs() < 0) {
    advance(FrameMs);
  }
  ASSERT_TRUE(restart.timedEvent(0, 0));
  sounds().stopSound(TableSound::MoveAwardNotify);
  for (int32_t move = 0; move < 5; ++move) {
    ui().display().onMove();
  }
  advance(FrameMs);
  EXPECT_FALSE(playing(TableSound::MoveAwardNotify));
  EXPECT_FLOAT_EQ(hud().moveAwardWheel.targetAngle(), QuarterTurn);

  // The next level starts its tracking afresh.
  restart.reset();
  playLevel(0, GameMode::Inventor);
  EXPECT_FLOAT_EQ(hud().moveAwardWheel.angle(), 0.0f);
  EXPECT_EQ(hud().nextMovesThreshold.target(), 2);
  EXPECT_EQ(hud().moveCounter.target(), 0);
}

// The challenges track no awards.
TEST_F(InterfaceHudTest, TheChallengesTurnNoAwardWheels) {
  useLevels({DisplayTestLevel{}});
  playLevel(0, GameMode::Move);
  for (int32_t move = 0; move < 5; ++move) {
    ui().display().onMove();
  }
  advance(12000);
  EXPECT_FLOAT_EQ(hud().moveAwardWheel.targetAngle(), 0.0f);
  EXPECT_FLOAT_EQ(hud().timeAwardWheel.targetAngle(), 0.0f);
}

// Restart from the pause screen: the Inventor counters roll back to the start and the award
// wheels turn back, the challenge clock runs back to 0; only then is the level asked for again,
// and the display counts as before.
TEST_F(InterfaceHudTest, RestartRollsTheDisplayBackBeforeTheLevelIsAskedForAgain) {
  useLevels({DisplayTestLevel{}});
  LevelProgress completed;
  completed.flags = ProgressFlag::Completed;
  const std::vector<uint8_t> bytes = progressFileBytes(0, {completed});
  writeTempFile("data/Ostrel Studios/Tarn Vee/playerInfo.dat",
                std::string(bytes.begin(), bytes.end()));
  ASSERT_TRUE(progress().load(PlayerProgress::FileName));
  progress().recomputeAwards(levelList());

  struct Case {
    GameMode mode;
    std::vector<const char*> toLevelSelect;
  };
  const std::vector<Case> cases = {
      {GameMode::Inventor, {"title.play"}},
      {GameMode::Time, {"title.challenge", "title.timeChallenge"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(static_cast<int>(test.mode));
    remakeInterface();
    gameFlow().pendingPuzzleName.reset();
    ui().showTitle();
    advance(3000);
    for (const char* button : test.toLevelSelect) {
      ASSERT_TRUE(click(button));
      advance(2000);
    }
    ASSERT_EQ(ui().screen(), Interface3D::Screen::LevelSelect);
    ASSERT_EQ(gameFlow().mode, test.mode);
    ASSERT_TRUE(click("levelSelect.play"));
    advance(200);
    ASSERT_EQ(ui().screen(), Interface3D::Screen::Playing);
    ASSERT_TRUE(gameFlow().pendingPuzzleName.has_value());

    // The main loop loads the puzzle and play starts; past the gold time and the gold moves.
    gameFlow().pendingPuzzleName.reset();
    ui().display().reset();
    ui().display().unpause();
    for (int32_t move = 0; move < 5; ++move) {
      ui().display().onMove();
    }
    advance(12000);
    if (test.mode == GameMode::Inventor) {
      ASSERT_FLOAT_EQ(hud().timeAwardWheel.angle(), QuarterTurn);
      ASSERT_FLOAT_EQ(hud().moveAwardWheel.angle(), 2 * QuarterTurn);
    }
    ASSERT_TRUE(click("hud.pause"));
    advance(2000);
    ASSERT_EQ(ui().screen(), Interface3D::Screen::Paused);
    ASSERT_TRUE(click("hud.restart"));

    int32_t waited = 0;
    bool sawRollingBack = false;
    while (!gameFlow().pendingPuzzleName && waited < 10000) {
      advance(FrameMs);
      waited += FrameMs;
      if (test.mode == GameMode::Inventor) {
        sawRollingBack = sawRollingBack || (hud().timeCounter.target() == 0 &&
                                            hud().timeCounter.wheelPosition(0) != 0.0f);
      } else {
        sawRollingBack =
            sawRollingBack || (hud().clockHand.target() == 0 && hud().clockHand.getShown() > 0.0f);
      }
    }
    ASSERT_TRUE(gameFlow().pendingPuzzleName.has_value()) << "the level is asked for again";
    EXPECT_TRUE(sawRollingBack);
    EXPECT_EQ(ui().screen(), Interface3D::Screen::Playing);
    if (test.mode == GameMode::Inventor) {
      EXPECT_GE(waited, 600 - 100) << "at least 600 ms after the press";
      EXPECT_FLOAT_EQ(hud().timeCounter.getShown(), 0.0f);
      EXPECT_EQ(hud().moveCounter.target(), 0);
      EXPECT_EQ(hud().nextTimeThreshold.target(), 10);
      EXPECT_EQ(hud().nextMovesThreshold.target(), 2);
      EXPECT_FLOAT_EQ(hud().timeAwardWheel.angle(), 0.0f);
      EXPECT_FLOAT_EQ(hud().moveAwardWheel.angle(), 0.0f);
      EXPECT_TRUE(hud().timeCounter.timerMode()) << "the time counter counts again";
      EXPECT_FALSE(hud().timeCounter.rollingMode());
      EXPECT_FALSE(hud().moveCounter.rollingMode());
    } else {
      EXPECT_TRUE(hud().clockHand.counting()) << "the clock counts again";
      EXPECT_FLOAT_EQ(hud().clockHand.getShown(), -2.0f) << "preset for the restart";
    }
    ui().display().reset();
    ui().display().unpause();
    advance(1000);
    EXPECT_NEAR(
        test.mode == GameMode::Inventor ? hud().timeCounter.getShown() : hud().clockHand.getShown(),
        test.mode == GameMode::Inventor ? 1.0f : -1.0f, 1e-3f);
  }
}

}  // namespace
