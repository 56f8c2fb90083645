#include "mechanisms/TuneNotes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mechanisms/FinishCondition.h"
#include "mechanisms/FinishConditionCheck.h"
#include "mechanisms/GadgetChime.h"
#include "support/OpenTextFile.h"
#include "support/ProcessObjectsFixture.h"

namespace {

constexpr TuneNote W = TuneNote::Waiting;
constexpr TuneNote P = TuneNote::Played;
constexpr TuneNote X = TuneNote::Wrong;

class TuneNotesTest : public ProcessObjectsTest {
 protected:
  std::unique_ptr<FinishCondition> read(const std::string& text) {
    OpenTextFile file(writeTempFile("goal.txt", text));
    return readFinishCondition(file.reader);
  }
};

// The tune of three notes 500 ms apart after a silence of a second, struck after the quiet
// with the given gaps and then left for a while: what the display shows then.
struct NotesCase {
  const char* what;
  int32_t quietMs;
  std::vector<int32_t> gaps;
  int32_t afterMs;
  std::vector<TuneNote> shown;
};

TEST_F(TuneNotesTest, NotesLightInOrderAndTheOneThatWentWrongIsMarked) {
  const std::vector<NotesCase> cases = {
      {"nothing struck", -1, {}, 0, {W, W, W}},
      {"the first note", 2000, {}, 100, {P, W, W}},
      {"two in time", 2000, {500}, 100, {P, P, W}},
      {"within the error", 2000, {540}, 0, {P, P, W}},
      {"the whole tune", 2000, {500, 500}, 0, {P, P, P}},
      {"the second too soon", 2000, {300}, 0, {P, X, W}},
      {"the third too late", 2000, {500, 700}, 0, {P, P, X}},
      {"the second never came", 2000, {}, 800, {P, X, W}},
      {"long after it went wrong", 2000, {}, 2500, {W, W, W}},
      {"struck again and again too soon", 400, {400}, 0, {X, W, W}},
      {"a new try after the quiet", 2000, {500, 500, 1500}, 0, {P, W, W}},
  };
  for (const NotesCase& test : cases) {
    SCOPED_TRACE(test.what);
    GadgetChime chime;
    if (test.quietMs >= 0) {
      // A strike long ago, then the quiet before the tune.
      chime.strike(true);
      chime.update(test.quietMs, Matrix4{});
      chime.strike(true);
    }
    for (const int32_t gap : test.gaps) {
      chime.update(gap, Matrix4{});
      chime.strike(true);
    }
    chime.update(test.afterMs, Matrix4{});
    auto condition =
        read("FINISHCONDITION tune { WINDOWSIZE 2000 TIMEERROR 50 INTERVALS 3 0 500 500 }");
    ASSERT_NE(condition, nullptr);
    auto& tune = static_cast<ConditionPlayTune&>(*condition);
    tune.chime = &chime;
    EXPECT_EQ(tuneNotes(tune), test.shown);
  }
}

// A tune whose gaps differ shows them in the order of play, the oldest gap first, and the
// time after its last note counts: the goal holds exactly when every note shows played.
TEST_F(TuneNotesTest, AnUnevenTuneIsReadInTheOrderItIsPlayed) {
  auto condition =
      read("FINISHCONDITION tune { WINDOWSIZE 3000 TIMEERROR 50 INTERVALS 2 1000 500 }");
  ASSERT_NE(condition, nullptr);
  auto& tune = static_cast<ConditionPlayTune&>(*condition);
  GadgetChime chime;
  tune.chime = &chime;
  EXPECT_EQ(tuneNotes(tune), (std::vector<TuneNote>{W, W}));
  chime.update(3000, Matrix4{});
  chime.strike(true);
  EXPECT_EQ(tuneNotes(tune), (std::vector<TuneNote>{P, W}));
  chime.update(500, Matrix4{});
  chime.strike(true);
  chime.update(900, Matrix4{});
  EXPECT_EQ(tuneNotes(tune), (std::vector<TuneNote>{P, P}));
  EXPECT_FALSE(conditionHolds(tune, ConditionContext{}));
  chime.update(100, Matrix4{});
  EXPECT_EQ(tuneNotes(tune), (std::vector<TuneNote>{P, P}));
  EXPECT_TRUE(conditionHolds(tune, ConditionContext{}));
}

TEST_F(TuneNotesTest, ATuneWithoutItsChimeWaits) {
  auto condition = read("FINISHCONDITION tune { WINDOWSIZE 2000 INTERVALS 3 0 500 500 }");
  ASSERT_NE(condition, nullptr);
  EXPECT_EQ(tuneNotes(static_cast<ConditionPlayTune&>(*condition)),
            (std::vector<TuneNote>{W, W, W}));
}

}  // namespace
