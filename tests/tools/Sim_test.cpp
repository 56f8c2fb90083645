#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tools/ToolRun.h"

namespace {

class SimTest : public ToolTest {
 protected:
  ToolOutput sim(const std::vector<std::string>& options, const std::string& puzzleName,
                 const std::string& commands) {
    std::vector<std::string> arguments = options;
    arguments.insert(arguments.end(), {"--data", gameFolder(), puzzle(puzzleName)});
    return run(TARN_SIM_PROGRAM, arguments, commands);
  }

  // The tile objects of a state line, one string each.
  static std::vector<std::string> tiles(const std::string& state) {
    std::vector<std::string> found;
    const std::string list = jsonField(state, "tiles");
    for (std::size_t start = list.find('{'); start != std::string::npos;
         start = list.find('{', start + 1)) {
      found.push_back(list.substr(start, list.find('}', start) - start + 1));
    }
    return found;
  }
};

TEST_F(SimTest, ThreeMovesBridgeTheGearsAndSolveThePuzzle) {
  const ToolOutput output = sim({}, "gear-bridge.puzzle",
                                "state\n"
                                "click 6\nwait 200\n"
                                "click 3\nwait 200\nstate\n"
                                "click 4\nwait 200\nstate\n");
  ASSERT_EQ(output.status, 0) << output.text();
  ASSERT_EQ(output.lines.size(), 3u) << output.text();
  EXPECT_EQ(jsonField(output.lines[0], "solved"), "false");
  EXPECT_EQ(jsonField(output.lines[0], "moves"), "0");
  EXPECT_EQ(jsonField(output.lines[1], "solved"), "false");
  EXPECT_EQ(jsonField(output.lines[1], "moves"), "2");

  const std::string& solved = output.lines[2];
  EXPECT_EQ(jsonField(solved, "solved"), "true") << solved;
  EXPECT_EQ(jsonField(solved, "failed"), "false");
  EXPECT_EQ(jsonField(solved, "moves"), "3");
  const std::vector<std::string> tileStates = tiles(solved);
  ASSERT_EQ(tileStates.size(), 7u);
  EXPECT_EQ(jsonField(tileStates[0], "engineRunning"), "true");
  // Four meshes from the engine: the fixed gear turns its way at its ratio.
  EXPECT_EQ(jsonField(tileStates[1], "driver"), "0");
  EXPECT_EQ(jsonField(tileStates[1], "ratio"), "1");
  EXPECT_EQ(jsonField(tileStates[4], "position"), "2") << "the lower gear came up";
  EXPECT_EQ(jsonField(tileStates[6], "position"), "4") << "the block went down";
  EXPECT_EQ(jsonField(tileStates[5], "driver"), "null");
}

TEST_F(SimTest, JammedMoveIsTakenBackAndNotCounted) {
  const ToolOutput output = sim({}, "jam.puzzle",
                                "click 1\nwait 10\nstate\nwait 300\nstate\n"
                                "click 3\nwait 300\nstate\n");
  ASSERT_EQ(output.status, 0) << output.text();
  ASSERT_EQ(output.lines.size(), 3u) << output.text();
  for (const std::string& state : {output.lines[0], output.lines[1]}) {
    EXPECT_EQ(jsonField(state, "moves"), "0") << state;
    EXPECT_EQ(jsonField(tiles(state)[1], "position"), "0") << "the gear bumped back";
  }
  EXPECT_EQ(jsonField(output.lines[2], "moves"), "1");
  EXPECT_EQ(jsonField(tiles(output.lines[2])[3], "position"), "1");
  EXPECT_EQ(jsonField(output.lines[2], "solved"), "false");
}

TEST_F(SimTest, TurningGearLiftsTheHammerAndPlaysTheTune) {
  const ToolOutput output =
      sim({}, "tune-gear.puzzle", "click 1\nwait 300\nstate\nwait 3000\nstate\nlog\n");
  ASSERT_EQ(output.status, 0) << output.text();
  ASSERT_GE(output.lines.size(), 3u) << output.text();
  const std::string& turning = output.lines[0];
  EXPECT_EQ(jsonField(turning, "solved"), "false");
  const std::string pegGear = tiles(turning)[1];
  EXPECT_EQ(jsonField(pegGear, "driver"), "0");
  EXPECT_EQ(jsonField(pegGear, "speed"), "-3.1415927") << "a driven gear turns backwards";
  EXPECT_EQ(jsonField(output.lines[1], "solved"), "true") << output.text();
  EXPECT_NE(jsonField(output.lines[1], "finishTime"), "0");
  // The puzzle's one sound was read and loaded without complaint.
  for (std::size_t line = 2; line < output.lines.size(); ++line) {
    EXPECT_EQ(output.lines[line].find("Error"), std::string::npos) << output.lines[line];
  }
}

TEST_F(SimTest, QuietGoalCountsTheSimulatedTimeSinceTheLastClick) {
  // Two simulated seconds pass in a few real milliseconds: on the machine's clock the board
  // would still be freshly touched at the third strike.
  const ToolOutput output = sim({}, "tune-quiet.puzzle", "click 1\nwait 2000\nstate\n");
  ASSERT_EQ(output.status, 0) << output.text();
  ASSERT_EQ(output.lines.size(), 1u) << output.text();
  EXPECT_EQ(jsonField(output.lines[0], "solved"), "true") << output.text();
}

struct SeenStateCase {
  const char* commands;  // played after the load, before the state is printed
  std::vector<std::pair<const char*, const char*>> fields;  // field name, value shown
};

TEST_F(SimTest, StateShowsTheBalloonsTheCameraAndTheIrisAsThePlayerSeesThem) {
  // Tile 1's click joins the gauge to the source and solves the puzzle; its finish sequence
  // starts after the slide's 150 ms, turns the camera in its first second and closes the iris
  // at 1.5 s, 1.66 s after the click.
  const SeenStateCase cases[] = {
      // Loaded: the iris starts to open, the camera is where the file puts it, the balloon is
      // empty.
      {"",
       {{"closing", "false"},
        {"openness", "0"},
        {"shut", "false"},
        {"yaw", "0"},
        {"pitch", "0"},
        {"size", "0.4"},
        {"inflating", "false"}}},
      {"wait 1000\n", {{"openness", "1000"}, {"size", "0.4"}}},
      // Half way through the turn; the iris is still opening and the balloon filling.
      {"click 1\nwait 670\n",
       {{"solved", "true"},
        {"yaw", "0.75"},
        {"pitch", "0.15"},
        {"openness", "670"},
        {"inflating", "true"},
        {"size", "0.79201156"}}},
      // The turn is over; the iris closes from 1.66 s and is shut a second later.
      {"click 1\nwait 1200\n",
       {{"yaw", "1.5"}, {"pitch", "0.3"}, {"closing", "false"}, {"openness", "1000"}}},
      {"click 1\nwait 2000\n", {{"closing", "true"}, {"openness", "660"}, {"shut", "false"}}},
      {"click 1\nwait 3000\n", {{"closing", "true"}, {"openness", "0"}, {"shut", "true"}}},
  };
  for (const SeenStateCase& test : cases) {
    const ToolOutput output =
        sim({}, "balloon-finale.puzzle", std::string(test.commands) + "state\n");
    ASSERT_EQ(output.lines.size(), 1u) << test.commands << "\n" << output.text();
    for (const auto& [field, value] : test.fields) {
      EXPECT_EQ(jsonField(output.lines[0], field), value) << test.commands << " " << field;
    }
  }
}

struct ChallengeCase {
  const char* mode;
  const char* beforeLimit;  // commands that stop just short of the limit
  const char* atLimit;      // the command that reaches it
  bool fails;
};

TEST_F(SimTest, ChallengesFailWhenTheClockOrTheMovesRunOut) {
  // Tile 5 is the block on space 3: each click slides it between spaces 3 and 4.
  std::string nineMoves;
  for (int move = 0; move < 9; ++move) {
    nineMoves += "click 5\nwait 200\n";
  }
  const std::string tenthMove = "click 5\nwait 10\n";
  const ChallengeCase cases[] = {
      // The Time clock starts at -2 s when the puzzle opens and fails at 30 s shown; the
      // interface moves the clock after the puzzle's update, which sees it a frame later.
      {"time", "wait 31990\n", "wait 20\n", true},
      {"move", nineMoves.c_str(), tenthMove.c_str(), true},
      {"inventor", nineMoves.c_str(), "wait 32000\nclick 5\nwait 10\n", false},
  };
  for (const ChallengeCase& test : cases) {
    const ToolOutput output =
        sim({"--mode", test.mode}, "gear-bridge.puzzle",
            std::string(test.beforeLimit) + "state\n" + test.atLimit + "state\n");
    ASSERT_EQ(output.lines.size(), 2u) << test.mode << "\n" << output.text();
    EXPECT_EQ(jsonField(output.lines[0], "failed"), "false") << test.mode;
    EXPECT_EQ(jsonField(output.lines[1], "failed"), test.fails ? "true" : "false") << test.mode;
    EXPECT_EQ(jsonField(output.lines[1], "solved"), "false") << test.mode;
  }
}

TEST_F(SimTest, LoadErrorPrintsTheLogAndFails) {
  for (const char* name : {"broken.puzzle", "missing.puzzle"}) {
    const ToolOutput output = sim({}, name, "state\n");
    EXPECT_EQ(output.status, 1) << name;
    ASSERT_GE(output.lines.size(), 2u) << output.text();
    EXPECT_EQ(output.lines.back(), "{\"loaded\": false}");
    EXPECT_EQ(output.lines[output.lines.size() - 2],
              "\"Error loading puzzle data file data/puzzles/" + std::string(name) + "\\n\"");
    EXPECT_EQ(output.lines.front(),
              "\"Loading puzzle data/puzzles/" + std::string(name) + ".\\n\"");
  }
  const ToolOutput broken = sim({}, "broken.puzzle", "");
  EXPECT_NE(broken.text().find("Unexpected end of file while reading board configuration"),
            std::string::npos)
      << broken.text();
}

TEST_F(SimTest, BadCommandsAreAnsweredAndTheRunGoesOn) {
  const ToolOutput output = sim(
      {}, "jam.puzzle", "jump\nwait -5\nwait\nclick x\nclick 1 2\nstate now\n\nstate\nlog\nlog\n");
  ASSERT_EQ(output.status, 0);
  ASSERT_EQ(output.lines.size(), 8u) << output.text();
  for (std::size_t line = 0; line < 6; ++line) {
    EXPECT_TRUE(output.lines[line].starts_with("{\"error\": ")) << output.lines[line];
  }
  EXPECT_EQ(jsonField(output.lines[6], "moves"), "0");
  EXPECT_EQ(output.lines[7], "\"Loading puzzle data/puzzles/jam.puzzle.\\n\"")
      << "the second log has nothing new";
}

TEST_F(SimTest, WrongOptionsAreRefused) {
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{},
                                                    {"--mode", "fast", puzzle("jam.puzzle")},
                                                    {"--mode"},
                                                    {puzzle("jam.puzzle"), puzzle("jam.puzzle")},
                                                    {"--max-moves", "3", puzzle("jam.puzzle")},
                                                    {"--data", "/no/such/folder", "x.puzzle"}}) {
    const ToolOutput output = run(TARN_SIM_PROGRAM, arguments, "state\n");
    EXPECT_EQ(output.status, 2) << (arguments.empty() ? "" : arguments[0]);
    EXPECT_TRUE(output.lines.empty());
  }
}

}  // namespace
