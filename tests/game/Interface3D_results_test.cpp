#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "assets/Animation.h"
#include "audio/SoundIds.h"
#include "game/InterfaceDisplayFixture.h"
#include "game/PlayerProgress.h"

namespace {

using namespace ProgressFlag;

constexpr float QuarterTurn = std::numbers::pi_v<float> / 2.0f;

// The debrief's sounds: the three turns and the three chimes.
constexpr int32_t DebriefSounds[] = {TableSound::AwardRotate90,    TableSound::AwardRotate180,
                                     TableSound::AwardRotate270,   TableSound::AwardChimeBronze,
                                     TableSound::AwardChimeSilver, TableSound::AwardChimeGold};

class InterfaceResultsTest : public InterfaceDisplayTest {
 protected:
  // An Inventor run of level 0 taking that long and that many moves, solved: the puzzle pauses
  // the display and the main loop calls levelComplete once the iris has shut.
  void winInventorRun(int32_t milliseconds, int32_t moves) {
    playLevel(0, GameMode::Inventor);
    advance(milliseconds);
    for (int32_t move = 0; move < moves; ++move) {
      ui().display().onMove();
    }
    advance(FrameMs);
    ui().display().pause();
    ui().levelComplete();
  }

  int32_t lengthOf(const char* animation) {
    const Animation* found = assets().findAnimation(animation);
    return found != nullptr ? found->lastKeyTimeMs() : -1;
  }

  // The debrief sounds that start within the time, each with the time after levelComplete at
  // which it was first heard, frame by frame.
  std::vector<std::pair<int32_t, int32_t>> debriefSoundsHeard(int32_t milliseconds) {
    std::vector<std::pair<int32_t, int32_t>> heard;
    for (int32_t passed = FrameMs; passed <= milliseconds; passed += FrameMs) {
      advance(FrameMs);
      for (const int32_t sound : DebriefSounds) {
        if (playing(sound)) {
          heard.emplace_back(sound, passed);
          sounds().stopSound(sound);
        }
      }
    }
    return heard;
  }

  // The prism's turn as levelComplete set it: about its vertical axis.
  static Matrix4 turnedBy(float angle) {
    Transform turn;
    turn.setRotation({0.0f, 1.0f, 0.0f}, angle);
    return turn.matrix();
  }

  DebriefWidgets& debrief() { return ui().widgets().debrief; }
};

// A first completion with gold time and silver moves, then the same run again, then a triple
// gold: the prisms start from what was held before and turn only to what the run improves,
// each turn sounding as it starts and chiming as it lands.
TEST_F(InterfaceResultsTest, TheDebriefTurnsEachPrismFromTheAwardHeldBefore) {
  useLevels({DisplayTestLevel{}});
  useSounds();

  winInventorRun(5000, 3);
  EXPECT_EQ(ui().screen(), Interface3D::Screen::Result);
  EXPECT_EQ(debrief().time.target(), 5);
  EXPECT_EQ(debrief().moves.target(), 3);
  for (DebriefPrismWidgets* prism :
       {&debrief().completion, &debrief().timePrism, &debrief().movesPrism}) {
    EXPECT_EQ(prism->prism.transform().matrix(), turnedBy(0.0f)) << "nothing was held before";
  }
  EXPECT_EQ(debrief().completion.holder.custom(), assets().findAnimation("animDebriefRotDone90"));
  EXPECT_EQ(debrief().timePrism.holder.custom(), assets().findAnimation("animDebriefRotTime270"));
  EXPECT_EQ(debrief().movesPrism.holder.custom(), assets().findAnimation("animDebriefRotMoves180"));
  EXPECT_EQ(debrief().board.mesh(), assets().findMesh("meshUIDebrief"));
  EXPECT_TRUE(debrief().tripleGoldStar.hidden());
  EXPECT_EQ(debrief().continueButton.placement().position(), (Vector3{-0.96f, -1.5f, -1.75f}));

  const std::vector<std::pair<int32_t, int32_t>> expected = {
      {TableSound::AwardRotate90, 1200},
      {TableSound::AwardChimeGold, 1200 + lengthOf("animDebriefRotDone90")},
      {TableSound::AwardRotate270, 1950},
      {TableSound::AwardChimeGold, 1950 + lengthOf("animDebriefRotTime270")},
      {TableSound::AwardRotate180, 2700},
      {TableSound::AwardChimeSilver, 2700 + lengthOf("animDebriefRotMoves180")},
  };
  // Each is heard in the first frame (16 ms after levelComplete, 32, ...) at or past its time.
  std::vector<std::pair<int32_t, int32_t>> due;
  due.reserve(expected.size());
  for (const auto& [sound, delay] : expected) {
    due.emplace_back(sound, (delay + FrameMs - 1) / FrameMs * FrameMs);
  }
  auto heard = debriefSoundsHeard(5000);
  const auto byTime = [](const std::pair<int32_t, int32_t>& a,
                         const std::pair<int32_t, int32_t>& b) {
    return std::tie(a.second, a.first) < std::tie(b.second, b.first);
  };
  std::sort(due.begin(), due.end(), byTime);
  std::sort(heard.begin(), heard.end(), byTime);
  EXPECT_EQ(heard, due);

  // Recorded and saved: completed with gold time and silver moves.
  const LevelProgress record = progress().record(0);
  EXPECT_EQ(record.bestTime, 5);
  EXPECT_EQ(record.bestMoves, 3);
  EXPECT_EQ(record.attempts, 1);
  EXPECT_EQ(record.flags, Completed | TimeGold | MovesSilver);
  PlayerProgress saved;
  ASSERT_TRUE(saved.load(PlayerProgress::FileName));
  EXPECT_EQ(saved.record(0), record);

  // The same run again: every prism starts on what is held and none turns or sounds.
  winInventorRun(5000, 3);
  EXPECT_EQ(debrief().completion.prism.transform().matrix(), turnedBy(QuarterTurn));
  EXPECT_EQ(debrief().timePrism.prism.transform().matrix(), turnedBy(3 * QuarterTurn));
  EXPECT_EQ(debrief().movesPrism.prism.transform().matrix(), turnedBy(2 * QuarterTurn));
  // Each face held (completion and gold on +x and -x, silver on +z) is turned to the player.
  const std::pair<const UIWidgetFrame*, Vector3> heldFaces[] = {
      {&debrief().completion.prism, {1, 0, 0}},
      {&debrief().timePrism.prism, {-1, 0, 0}},
      {&debrief().movesPrism.prism, {0, 0, 1}},
  };
  for (const auto& [prism, face] : heldFaces) {
    const Vector3 shown = transformDirection(prism->transform().matrix(), face);
    EXPECT_NEAR(shown.x, 0.0f, 1e-5f);
    EXPECT_NEAR(shown.z, -1.0f, 1e-5f) << "the player looks along +z";
  }
  for (DebriefPrismWidgets* prism :
       {&debrief().completion, &debrief().timePrism, &debrief().movesPrism}) {
    EXPECT_EQ(prism->holder.custom(), assets().findAnimation("animDebriefRot0"));
  }
  EXPECT_TRUE(debriefSoundsHeard(4000).empty());

  // Gold on both: the triple-gold board with its star, and only the moves prism turns.
  winInventorRun(5000, 2);
  EXPECT_EQ(debrief().movesPrism.holder.custom(), assets().findAnimation("animDebriefRotMoves90"));
  EXPECT_EQ(debrief().board.mesh(), assets().findMesh("meshUIDebriefTripleGold"));
  EXPECT_FALSE(debrief().tripleGoldStar.hidden());
  EXPECT_EQ(debrief().continueButton.placement().position(), (Vector3{-0.96f, -2.6f, -1.75f}));
  const auto tripleGold = debriefSoundsHeard(3000);
  ASSERT_EQ(tripleGold.size(), 2u);
  EXPECT_EQ(tripleGold[0], std::make_pair(TableSound::AwardRotate90, 1200));
  EXPECT_EQ(tripleGold[1].first, TableSound::AwardChimeGold);
  EXPECT_TRUE(progress().record(0).has(TripleGold));
  EXPECT_EQ(progress().record(0).attempts, 3);
}

// The debrief says in words what each award came to, how near the next it was, a new best and
// the stars: a first win with gold time and silver moves, then a slower replay in fewer moves.
TEST_F(InterfaceResultsTest, TheDebriefSaysWhatEachAwardCameTo) {
  useLevels({DisplayTestLevel{}});
  const auto words = [this] {
    std::vector<std::string> texts;
    for (const UIWidgetCanvas::Line& line : debrief().words.lines()) {
      texts.push_back(line.text);
    }
    return texts;
  };
  winInventorRun(5000, 3);
  EXPECT_EQ(words(),
            (std::vector<std::string>{"Solved for the first time", "Time 0:05: gold",
                                      "Moves 3: silver, 1 over gold", "Stars: +8, 8 in all"}));
  winInventorRun(25000, 2);
  EXPECT_EQ(words(), (std::vector<std::string>{"Solved again", "Time 0:25: bronze, 5 s over silver",
                                               "Moves 2: gold", "New best move count!",
                                               "Stars: +1, 9 in all"}));
  winInventorRun(40000, 7);
  EXPECT_EQ(words(),
            (std::vector<std::string>{"Solved again", "Time 0:40: 10 s over bronze",
                                      "Moves 7: 1 over bronze", "No new stars: 9 in all"}));
}

// A win after a hint completes the level, turning the completion prism, but earns nothing for
// its gold time and moves, and the debrief says why; the same run without help then earns them
// all.
TEST_F(InterfaceResultsTest, AHelpedWinIsCompletedWithoutTimeOrMovesAwards) {
  useLevels({DisplayTestLevel{}});
  useSounds();
  usePuzzle("runtime/shuttle.puzzle");
  ASSERT_TRUE(puzzle()->showHint(0));

  winInventorRun(5000, 2);
  EXPECT_EQ(debrief().completion.holder.custom(), assets().findAnimation("animDebriefRotDone90"));
  EXPECT_EQ(debrief().timePrism.holder.custom(), assets().findAnimation("animDebriefRot0"));
  EXPECT_EQ(debrief().movesPrism.holder.custom(), assets().findAnimation("animDebriefRot0"));
  EXPECT_EQ(debrief().board.mesh(), assets().findMesh("meshUIDebriefTripleGold"));
  EXPECT_TRUE(debrief().tripleGoldStar.hidden());
  const StringMultiLine* helpText = strings().find("strDebriefHelpUsed");
  ASSERT_NE(helpText, nullptr);
  ASSERT_EQ(debrief().helpNote.lines().size(), helpText->lines().size());
  for (std::size_t line = 0; line < helpText->lines().size(); ++line) {
    EXPECT_EQ(debrief().helpNote.lines()[line].text, helpText->lines()[line]);
  }
  const auto heard = debriefSoundsHeard(4000);
  ASSERT_EQ(heard.size(), 2u) << "the completion's turn and chime only";
  EXPECT_EQ(heard[0], std::make_pair(TableSound::AwardRotate90, 1200));
  const LevelProgress helped = progress().record(0);
  EXPECT_EQ(helped,
            (LevelProgress{.bestTime = -1, .bestMoves = -1, .attempts = 1, .flags = Completed}));
  PlayerProgress saved;
  ASSERT_TRUE(saved.load(PlayerProgress::FileName));
  EXPECT_EQ(saved.record(0), helped);

  dropPuzzle();
  winInventorRun(5000, 2);
  EXPECT_TRUE(debrief().helpNote.lines().empty());
  EXPECT_EQ(debrief().timePrism.holder.custom(), assets().findAnimation("animDebriefRotTime270"));
  EXPECT_EQ(debrief().board.mesh(), assets().findMesh("meshUIDebriefTripleGold"));
  EXPECT_EQ(progress().record(0).flags, Completed | TimeGold | MovesGold | TripleGold);
}

// A won challenge shows its board with the medal and three stars, and records the win by the
// challenge's own measure: the clock's seconds in the Time challenge, the clock's moves in the
// Move challenge. A Time-challenge win before the clock's hand has moved is a win in 0 s, not
// the -1 that stands for no best time.
TEST_F(InterfaceResultsTest, AWonChallengeIsRecordedByItsOwnMeasure) {
  useLevels({DisplayTestLevel{}, DisplayTestLevel{}, DisplayTestLevel{}});
  struct Case {
    int32_t level;
    GameMode mode;
    int32_t playedMs;
    int32_t bestTime;
    int32_t bestMoves;
    int32_t flag;
    const char* words;
  };
  // The Time challenge's clock starts at -2 s: 7 s of play show 5 on it, half a second -1.5.
  for (const Case& test :
       {Case{0, GameMode::Time, 7010, 5, 4, TimeChallengeWon, "Solved in 5 of 30 seconds"},
        Case{1, GameMode::Time, 500, 0, 4, TimeChallengeWon, "Solved in 0 of 30 seconds"},
        Case{2, GameMode::Move, 7010, 7, 4, MoveChallengeWon, "Solved in 4 of 10 moves"}}) {
    SCOPED_TRACE(test.level);
    ChallengeResultWidgets& board = ui().widgets().challengeResult;
    board.successAward.hide();
    for (UIWidgetMesh& star : board.successStars) {
      star.hide();
    }
    playLevel(test.level, test.mode);
    advance(test.playedMs);
    for (int32_t move = 0; move < 4; ++move) {
      ui().display().onMove();
    }
    ui().display().pause();
    ui().levelComplete();
    EXPECT_FALSE(board.successAward.hidden());
    for (const UIWidgetMesh& star : board.successStars) {
      EXPECT_FALSE(star.hidden());
    }
    const LevelProgress record = progress().record(test.level);
    EXPECT_TRUE(record.has(test.flag));
    if (test.mode == GameMode::Time) {
      EXPECT_EQ(record.timeChallengeBestTime, test.bestTime);
      EXPECT_EQ(record.timeChallengeBestMoves, test.bestMoves);
      EXPECT_EQ(record.timeChallengeAttempts, 1);
    } else {
      EXPECT_EQ(record.moveChallengeBestTime, test.bestTime);
      EXPECT_EQ(record.moveChallengeBestMoves, test.bestMoves);
      EXPECT_EQ(record.moveChallengeAttempts, 1);
    }
    EXPECT_FALSE(record.has(Completed)) << "a challenge win is no Inventor completion";
    ASSERT_EQ(board.successWords.lines().size(), 1u);
    EXPECT_EQ(board.successWords.lines()[0].text, test.words);
  }
  EXPECT_EQ(progress().totalStars(), 9) << "three stars for each challenge won";
}

}  // namespace
