#include "game/PuzzleHandOff.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/InterfaceFixture.h"
#include "game/PuzzleFlow.h"
#include "puzzle/Puzzle.h"

namespace {

// The hand-off over the interface of the build tree's data folder and a puzzle flow with no
// sound or drawing: each pass of the test is one pass of the main loop, the interface's frame
// included.
class PuzzleHandOffTest : public InterfaceTest {
 protected:
  void SetUp() override {
    InterfaceTest::SetUp();
    if (HasFatalFailure()) {
      return;
    }
    flow_.emplace(ui().display(), PuzzleServices{});
    ui().setPuzzleFlow(&*flow_);
    handOff_.emplace(ui(), gameFlow(), *flow_);
  }
  void TearDown() override {
    handOff_.reset();
    flow_.reset();
    InterfaceTest::TearDown();
  }

  // One pass: the hand-off, then a frame with the time, none when the pass took a puzzle.
  bool pass() {
    const bool took = handOff_->runPass();
    flow_->frame(took ? 0 : FrameMs);
    return took;
  }
  // Passes until the iris has shut, at most the time; true when it has.
  bool passUntilIrisShut(int32_t milliseconds) {
    for (int32_t time = 0; time < milliseconds && !ui().display().irisShut(); time += FrameMs) {
      pass();
    }
    return ui().display().irisShut();
  }

  PuzzleFlow& flow() { return *flow_; }

 private:
  std::optional<PuzzleFlow> flow_;
  std::optional<PuzzleHandOff> handOff_;
};

TEST_F(PuzzleHandOffTest, APendingPuzzleIsTakenOnlyOnceTheIrisHasShutOverTheScene) {
  // The iris of a new interface is shut, so the first name is taken in the pass that finds it;
  // after a load, loaded or not, the iris is open again and the next name waits for it.
  struct Case {
    const char* puzzle;
    bool loads;
  };
  for (const Case& test :
       {Case{"runtime/shuttle.puzzle", true}, Case{"runtime/no-such.puzzle", false},
        Case{"runtime/speed.puzzle", true}}) {
    SCOPED_TRACE(test.puzzle);
    clearLogged();
    const Puzzle* before = flow().puzzle();
    gameFlow().pendingPuzzleName = fixturePath(test.puzzle);
    if (!ui().display().irisShut()) {
      // The scene goes on behind the closing iris with the name still waiting.
      EXPECT_FALSE(pass());
      EXPECT_TRUE(ui().display().irisClosing());
      EXPECT_EQ(flow().puzzle(), before);
      EXPECT_TRUE(gameFlow().pendingPuzzleName.has_value());
      ASSERT_TRUE(passUntilIrisShut(3000));
    }
    EXPECT_TRUE(pass()) << "the pass that takes the name has no time, loaded or not";
    EXPECT_FALSE(gameFlow().pendingPuzzleName.has_value());
    EXPECT_EQ(flow().puzzle() != nullptr, test.loads) << loggedText();
    // A puzzle that does not load is the interface's to answer: the iris opens again.
    EXPECT_EQ(loggedText().find("did not load; back to the level select.") != std::string::npos,
              !test.loads);
    EXPECT_FALSE(ui().display().irisClosing());
    EXPECT_FALSE(pass()) << "a taken name is taken once";
    for (int32_t time = 0; time < 1500; time += FrameMs) {
      pass();
    }
  }
}

TEST_F(PuzzleHandOffTest, ALevelsPuzzleCarriesTheLevelsNameForItsNameplate) {
  // A level of the list, started and started over, hands its name to the puzzle it plays; a
  // puzzle named by its file is no level and its plate stays blank.
  ASSERT_NE(levelList(), nullptr);
  ASSERT_GT(levelList()->count(), 0u);
  const std::string first = levelList()->level(0).displayName;
  EXPECT_EQ(first, "First Turn");
  struct Case {
    const char* start;
    std::string expected;
  };
  for (const Case& test :
       {Case{"level", first}, Case{"again", first}, Case{"named file", std::string()}}) {
    SCOPED_TRACE(test.start);
    const std::string start = test.start;
    if (start == "level") {
      ui().startLevel(0);
    } else if (start == "again") {
      ui().restartLevel(0);
    } else {
      ui().startNamedPuzzle(fixturePath("runtime/shuttle.puzzle"));
    }
    ASSERT_TRUE(passUntilIrisShut(3000));
    ASSERT_TRUE(pass());
    ASSERT_NE(flow().puzzle(), nullptr) << loggedText();
    EXPECT_EQ(flow().puzzle()->rules().levelName, test.expected);
    EXPECT_TRUE(gameFlow().pendingLevelName.empty());
    for (int32_t time = 0; time < 1500; time += FrameMs) {
      pass();
    }
  }
}

}  // namespace
