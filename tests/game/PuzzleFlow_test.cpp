#include "game/PuzzleFlow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/AssetLibrary.h"
#include "audio/SoundManager.h"
#include "game/PuzzleGraphics.h"
#include "math/Matrix4.h"
#include "puzzle/Puzzle.h"
#include "puzzle/PuzzleHost.h"
#include "support/ProcessObjectsFixture.h"

namespace {

// The in-game display as the flow drives it: it records the flow's own calls in order and
// has an iris the test opens and shuts.
class FlowHost : public PuzzleHost {
 public:
  void onMove() override { ++moves; }
  void pause() override {}
  int32_t moveCount() const override { return moves; }
  float clockSeconds() const override { return 0.0f; }
  void showNote(int32_t) override {}
  void closeIris() override {}
  bool irisClosing() const override { return false; }
  bool irisShut() const override { return shut; }
  void reset() override { calls.emplace_back("reset"); }
  void unpause() override { calls.emplace_back("unpause"); }
  void advance(int32_t elapsedMs) override {
    calls.push_back("advance " + std::to_string(elapsedMs));
  }

  int32_t moves = 0;
  bool shut = false;
  std::vector<std::string> calls;
};

class PuzzleFlowTest : public ProcessObjectsTest {
 protected:
  static std::string shuttle() { return fixturePath("runtime/shuttle.puzzle"); }

  FlowHost host;
  SoundManager sounds;
  PuzzleFlow flow{host, PuzzleServices{&sounds, nullptr, nullptr}};
};

TEST_F(PuzzleFlowTest, LoadResetsTheDisplayThenLetsItRunAndRunsAFrameWithNoTime) {
  PuzzleRules rules;
  rules.mode = GameMode::Time;
  rules.timeLimitSeconds = 12;
  ASSERT_TRUE(flow.load(shuttle(), rules)) << loggedText();
  EXPECT_EQ(host.calls, (std::vector<std::string>{"reset", "unpause", "advance 0"}));
  EXPECT_EQ(loggedMessages().front(), "Loading puzzle " + shuttle() + ".\n");
  ASSERT_NE(flow.puzzle(), nullptr);
  EXPECT_EQ(flow.puzzle()->rules().mode, GameMode::Time);
  EXPECT_EQ(flow.puzzle()->rules().timeLimitSeconds, 12);
  EXPECT_EQ(flow.layout(), (BoardLayout{0, 1, -1}));

  flow.unload();
  EXPECT_EQ(flow.puzzle(), nullptr);
}

struct FailedLoadCase {
  const char* file;
  BoardLayout layout;  // empty: the start layout
  const char* lastMessage;
};

TEST_F(PuzzleFlowTest, FailedLoadLeavesNoPuzzleAndTheDisplayAsItWas) {
  // The puzzle with a sound reads its SOUND block before the layout is found not to fit.
  const FailedLoadCase cases[] = {
      {"runtime/no-such.puzzle", {}, "Error loading puzzle data file %s\n"},
      {"runtime/sound-finale.puzzle",
       {0},
       "Error: a layout of 1 spaces does not fit a board of 2.\n"},
      {"runtime/sound-finale.puzzle",
       {-1, 3},
       "Error: the layout names tile 3, which the puzzle does not have.\n"},
  };

  for (const FailedLoadCase& test : cases) {
    ASSERT_TRUE(flow.load(shuttle(), PuzzleRules{}));
    host.calls.clear();
    EXPECT_FALSE(flow.load(fixturePath(test.file), PuzzleRules{},
                           test.layout.empty() ? nullptr : &test.layout))
        << test.lastMessage;
    std::string expected = test.lastMessage;
    if (const std::size_t at = expected.find("%s"); at != std::string::npos) {
      expected.replace(at, 2, fixturePath(test.file));
    }
    EXPECT_EQ(loggedMessages().back(), expected);
    EXPECT_EQ(flow.puzzle(), nullptr) << "the puzzle before is unloaded too";
    EXPECT_TRUE(host.calls.empty()) << host.calls.front();
    EXPECT_EQ(sounds.customSoundCount(), 0) << "nothing of the failed puzzle stays";
  }
}

// A puzzle whose gadgets need a mesh the asset library lacks would be played with them
// invisible: it fails to load as a missing puzzle does.
TEST_F(PuzzleFlowTest, APuzzleNeedingAMeshTheLibraryLacksFailsToLoad) {
  AssetLibrary assets;
  PuzzleFlow withLibrary{host, PuzzleServices{.sounds = &sounds, .assets = &assets}};
  const std::string path = fixturePath("tools/framing.puzzle");
  EXPECT_FALSE(withLibrary.load(path, PuzzleRules{}));
  EXPECT_EQ(withLibrary.puzzle(), nullptr);
  EXPECT_TRUE(
      logged("Error loading puzzle file: tile 0 needs mesh meshTileA, which the asset "
             "library lacks\n"));
  EXPECT_EQ(loggedMessages().back(), "Error loading puzzle data file " + path + "\n");
}

TEST_F(PuzzleFlowTest, AGivenLayoutTakesThePlaceOfTheStartLayout) {
  const BoardLayout layout{-1, 0, 1};
  ASSERT_TRUE(flow.load(shuttle(), PuzzleRules{}, &layout)) << loggedText();
  EXPECT_EQ(flow.layout(), layout);
  EXPECT_EQ(flow.puzzle()->tiles()[1]->position(), 2);
}

TEST_F(PuzzleFlowTest, ClicksReachTheBoardOnlyWhileTheIrisIsNotShut) {
  ASSERT_TRUE(flow.load(shuttle(), PuzzleRules{}));
  host.shut = true;
  flow.click(1);
  EXPECT_TRUE(flow.settled()) << "no click waits";
  host.shut = false;
  flow.click(1);
  EXPECT_FALSE(flow.settled());
  for (int32_t frame = 0; frame < 20; ++frame) {
    flow.frame(10);
  }
  EXPECT_TRUE(flow.settled());
  EXPECT_EQ(flow.layout(), (BoardLayout{0, -1, 1}));
  EXPECT_EQ(host.moves, 1);
  EXPECT_EQ(host.calls.back(), "advance 10");
}

// The game's drawing as the flow calls it, written into the display's record so the two
// orders show together.
class FlowGraphics : public PuzzleGraphics {
 public:
  explicit FlowGraphics(FlowHost& host) : host_(host) {}
  void createGraphics(Puzzle& puzzle) override {
    host_.calls.push_back(
        std::string("create graphics") +
        (puzzle.leakCount() == 0 && puzzle.newlyTurningLinks() == 0 ? "" : " after the recompute"));
  }
  // Turns the camera so the load's update can be seen to use its rotation.
  void computeCamera(Puzzle& puzzle) override {
    host_.calls.emplace_back("camera");
    puzzle.turnCamera(0.5f, 0.0f);
    puzzle.computeCameraMatrices(platform::Viewport{0, 0, 640, 480});
  }
  void releaseGraphics(Puzzle& /*puzzle*/) override {
    host_.calls.emplace_back("release graphics");
  }

 private:
  FlowHost& host_;
};

TEST_F(PuzzleFlowTest, TheGamesGraphicsComeAfterTheReadAndGoAtUnloadAndItsLoopRunsTheFrames) {
  FlowGraphics graphics(host);
  PuzzleFlow game(host, PuzzleServices{&sounds, nullptr, nullptr, &graphics, true});
  ASSERT_TRUE(game.load(fixturePath("runtime/speed.puzzle"), PuzzleRules{})) << loggedText();
  // The graphics are made before the networks are recomputed (nothing turns yet), the camera
  // before the 200 ms update, and the main loop runs the pass's frame itself.
  EXPECT_EQ(host.calls,
            (std::vector<std::string>{"create graphics", "reset", "camera", "unpause"}));
  EXPECT_NE(game.puzzle()->cameraRotation(), Matrix4{}) << "the camera the update turns with";

  host.calls.clear();
  game.unload();
  EXPECT_EQ(host.calls, (std::vector<std::string>{"release graphics"}));
}

}  // namespace
