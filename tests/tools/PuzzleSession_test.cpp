#include "common/PuzzleSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "assets/ParticleManager.h"
#include "audio/CSound.h"
#include "audio/SoundManager.h"
#include "common/JsonWriter.h"
#include "common/ToolProcess.h"
#include "mechanisms/GadgetBalloon.h"
#include "mechanisms/GadgetChime.h"
#include "mechanisms/GadgetPipe.h"
#include "mechanisms/GadgetScroller.h"
#include "puzzle/Puzzle.h"
#include "puzzle/PuzzleRules.h"
#include "tools/ToolRun.h"

namespace {

// A session started from a copy of the puzzle as read must play exactly as one that read the
// file, even on a session where another candidate played before: that is what lets the
// solver try each layout from a copy.
class PuzzleSessionCopyTest : public ToolTest {
 protected:
  void SetUp() override {
    ToolTest::SetUp();
    before_ = std::filesystem::current_path();
  }
  void TearDown() override {
    std::filesystem::current_path(before_);
    ToolTest::TearDown();
  }

 private:
  std::filesystem::path before_;
};

// What the state line leaves out: the camera and the finish sequence's board placement, the
// notes shown, the emitters venting, and every chime's strikes, balloon's size, scroller's
// roll, pipe's emitters and attached animation.
std::string innerState(PuzzleSession& session, const ParticleManager* particles) {
  const Puzzle& puzzle = *session.puzzle();
  JsonWriter json;
  json.beginObject().member("yaw", puzzle.yaw()).member("pitch", puzzle.pitch());
  json.key("board").beginArray();
  for (const float value : puzzle.finishTransform().m) {
    json.number(value);
  }
  json.endArray().key("notes").beginArray();
  for (const int32_t note : session.hud().notes()) {
    json.number(static_cast<int64_t>(note));
  }
  json.endArray();
  if (particles != nullptr) {
    json.member("venting", particles->activeEmitters(ParticleKind::Steam));
  }
  json.key("gadgets").beginArray();
  for (const auto& tile : puzzle.tiles()) {
    for (const auto& gadget : tile->gadgets()) {
      json.beginObject().member("animated", gadget->animation() != nullptr);
      if (gadget->getType() == GadgetType::Chime) {
        const auto& chime = static_cast<const GadgetChime&>(*gadget);
        json.member("strikes", chime.strikeCount())
            .member("sinceStrike", chime.history(0))
            .member("lastInterval", chime.history(1));
      } else if (gadget->getType() == GadgetType::Balloon) {
        json.member("size", static_cast<const GadgetBalloon&>(*gadget).size());
      } else if (gadget->getType() == GadgetType::Pipe || gadget->getType() == GadgetType::Gauge) {
        const auto& pipe = static_cast<const GadgetPipe&>(*gadget);
        json.key("emitters").beginArray();
        for (int32_t opening = 0; opening < 4; ++opening) {
          json.number(static_cast<int64_t>(pipe.emitter(opening)));
        }
        json.endArray();
      } else if (gadget->getType() == GadgetType::Scroller) {
        json.member("roll", static_cast<const GadgetScroller&>(*gadget).position());
      }
      json.endObject();
    }
  }
  json.endArray().endObject();
  return json.text();
}

// Plays the steps ("click T", "wait MS", "look"; separated by ';') and gives what each "look"
// saw: the state line and the inner state, with the emitters of the particle manager.
std::vector<std::string> play(PuzzleSession& session, const std::string& steps,
                              const ParticleManager* particles) {
  std::vector<std::string> seen;
  std::istringstream list(steps);
  for (std::string step; std::getline(list, step, ';');) {
    std::istringstream words(step);
    std::string command;
    int64_t value = 0;
    words >> command >> value;
    if (command == "click") {
      session.click(static_cast<int32_t>(value));
    } else if (command == "wait") {
      session.wait(value);
    } else if (command == "look") {
      seen.push_back(session.stateJson());
      seen.push_back(innerState(session, particles));
    } else {
      ADD_FAILURE() << "unknown step " << step;
    }
  }
  return seen;
}

struct CopyCase {
  const char* what;
  std::string puzzle;
  GameMode mode;
  // Where the tiles stand when the candidate starts.
  BoardLayout layout;
  // What another candidate played on the copy's session first.
  const char* earlier;
  // What both play.
  const char* steps;
};

TEST_F(PuzzleSessionCopyTest, CopyPlaysExactlyLikeAFreshLoad) {
  constexpr const char* SteamBridgeSteps =
      "look; click 6; wait 200; look; click 3; wait 200; click 4; wait 400; look; wait 3500; "
      "look";
  const CopyCase cases[] = {
      {"gears and an engine, from a layout after a move",
       puzzle("gear-bridge.puzzle"),
       GameMode::Inventor,
       {2, -1, 3, 5, 6, 4, 0, 1},
       "click 3; wait 200; click 4; wait 3000",
       "look; click 4; wait 300; look; click 3; wait 200; click 4; wait 600; look"},
      {"steam, an engine it powers, a balloon and the finish sequence, in Move mode",
       puzzle("steam-bridge.puzzle"),
       GameMode::Move,
       {2, 6, 3, 5, -1, 4, 0, 1},
       "click 6; wait 200; click 3; wait 200; click 4; wait 4000",
       SteamBridgeSteps},
      {"the same after a candidate that left its pipes venting",
       puzzle("steam-bridge.puzzle"),
       GameMode::Inventor,
       {2, 6, 3, 5, -1, 4, 0, 1},
       "click 6; wait 200; click 3; wait 1000",
       SteamBridgeSteps},
      {"a hammer lifted by pegs playing the tune",
       puzzle("tune-gear.puzzle"),
       GameMode::Inventor,
       {1, -1, -1, -1, 0, 2, 3},
       "click 1; wait 4000",
       "look; click 1; wait 1200; look; wait 2000; look"},
      {"a hammer striking whatever chime stands on its space",
       fixturePath("chimes/hammer-dynamic.puzzle"),
       GameMode::Time,
       {0, 1, 2, -1},
       "wait 3000",
       "look; wait 1500; look"},
  };
  for (const CopyCase& test : cases) {
    SCOPED_TRACE(test.what);
    ToolProcess process;
    ASSERT_TRUE(process.enterGameFolder(gameFolder()));
    ASSERT_TRUE(process.startGame());
    std::vector<std::string> expected;
    {
      PuzzleSession fresh(process, test.mode);
      ASSERT_TRUE(fresh.load(test.puzzle, &test.layout));
      expected = play(fresh, test.steps, process.content().particleManager.get());
    }
    // Read after the fresh session has let go of the puzzle's sounds, as the solver reads it.
    PuzzleRules rules;
    rules.mode = test.mode;
    Puzzle loaded;
    loaded.setSoundManager(process.soundManager());
    loaded.setGadgetServices(process.puzzleServices().gadgetServices());
    ASSERT_TRUE(loaded.load(test.puzzle, rules));

    PuzzleSession copied(process, test.mode);
    ASSERT_TRUE(copied.loadCopy(loaded, test.layout));
    play(copied, test.earlier, process.content().particleManager.get());
    ASSERT_TRUE(copied.loadCopy(loaded, test.layout));
    const std::vector<std::string> seen =
        play(copied, test.steps, process.content().particleManager.get());
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t look = 0; look < seen.size(); ++look) {
      EXPECT_EQ(seen[look], expected[look]) << "look " << look / 2;
    }
    // The sounds the read gave the sound manager stay made from one copy to the next.
    for (int32_t sound = 0; sound < process.soundManager()->customSoundCount(); ++sound) {
      EXPECT_NE(process.soundManager()->customSlot(sound)->sound, nullptr) << sound;
    }
  }
}

TEST_F(PuzzleSessionCopyTest, LayoutThatDoesNotFitLeavesNoPuzzle) {
  ToolProcess process;
  ASSERT_TRUE(process.enterGameFolder(gameFolder()));
  ASSERT_TRUE(process.startGame());
  Puzzle loaded;
  loaded.setSoundManager(process.soundManager());
  loaded.setGadgetServices(process.puzzleServices().gadgetServices());
  ASSERT_TRUE(loaded.load(puzzle("gear-bridge.puzzle")));
  PuzzleSession session(process, GameMode::Inventor);
  ASSERT_TRUE(session.loadCopy(loaded, {2, 6, 3, 5, -1, 4, 0, 1}));
  EXPECT_FALSE(session.loadCopy(loaded, {0, 1, 2}));
  EXPECT_EQ(session.puzzle(), nullptr);
  EXPECT_FALSE(session.loadCopy(loaded, {2, 6, 3, 5, -1, 4, 0, 9}));
  EXPECT_EQ(session.puzzle(), nullptr);
  EXPECT_TRUE(session.loadCopy(loaded, {2, 6, 3, 5, -1, 4, 0, 1}));
  EXPECT_EQ(session.layout(), (BoardLayout{2, 6, 3, 5, -1, 4, 0, 1}));
}

}  // namespace
