/*
 * Runs the built solver program on fixture puzzles and checks its exit status and the JSON it
 * prints. The status tells the outcomes apart: 0 for a solution, 1 for a puzzle that fails to
 * load, 2 for a refused command line and 3 for a search that finds nothing. Solutions are also
 * replayed through the simulator program, so the two tools must agree on what solves a puzzle.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tools/ToolRun.h"

namespace {

class SolveTest : public ToolTest {
 protected:
  // Adds the data folder and the puzzle's path after the options, so a test names just what
  // differs.
  ToolOutput solve(const std::vector<std::string>& options, const std::string& puzzleName) {
    std::vector<std::string> arguments = options;
    arguments.insert(arguments.end(), {"--data", gameFolder(), puzzle(puzzleName)});
    return run(TARN_SOLVE_PROGRAM, arguments);
  }
};

// The clicks are compared as text with the solver's JSON, so their spacing must match too.
struct SolvableCase {
  const char* puzzle;
  const char* mode;
  const char* clicks;
};

TEST_F(SolveTest, FindsTheShortestSolutionAndItPlaysInTheSimulator) {
  for (const SolvableCase test : {SolvableCase{"gear-bridge.puzzle", "inventor", "[6, 3, 4]"},
                                  SolvableCase{"gear-bridge.puzzle", "move", "[6, 3, 4]"},
                                  SolvableCase{"steam-bridge.puzzle", "inventor", "[6, 3, 4]"},
                                  SolvableCase{"tune-gear.puzzle", "inventor", "[1]"}}) {
    const ToolOutput output = solve({"--mode", test.mode}, test.puzzle);
    ASSERT_EQ(output.status, 0) << test.puzzle << "\n" << output.text();
    ASSERT_EQ(output.lines.size(), 1u) << output.text();
    const std::string& result = output.lines[0];
    EXPECT_EQ(jsonField(result, "solved"), "true") << result;
    EXPECT_EQ(jsonField(result, "clicks"), test.clicks) << result;

    std::string commands;
    const std::string clicks = jsonField(result, "clicks");
    int32_t moves = 0;
    // Cuts the numbers out of the array's text. In "[6, 3, 4]" the first pass takes "6" up to the
    // comma at index 2 and sets at to 3; the loop's own step then skips the space and lands on "3"
    // at index 4.
    for (std::size_t at = 1; at < clicks.size(); ++at) {
      const std::size_t end = clicks.find_first_of(",]", at);
      commands += "click " + clicks.substr(at, end - at) + "\nwait 200\n";
      ++moves;
      at = end + 1;
    }
    EXPECT_EQ(jsonField(result, "moves"), std::to_string(moves));
    // The replay uses the solver's mode. Clicks and waits print nothing, so the one line expected
    // is the answer to state.
    const ToolOutput played =
        run(TARN_SIM_PROGRAM, {"--mode", test.mode, "--data", gameFolder(), puzzle(test.puzzle)},
            commands + "wait 5000\nstate\n");
    ASSERT_EQ(played.lines.size(), 1u) << played.text();
    EXPECT_EQ(jsonField(played.lines[0], "solved"), "true") << test.puzzle << " " << test.mode;
  }
}

TEST_F(SolveTest, ReportsWhenNoSolutionLiesWithinTheLimit) {
  // The gear whose place the goal asks for jams there, whatever else moves.
  const ToolOutput jammed = solve({}, "jam.puzzle");
  EXPECT_EQ(jammed.status, 3) << jammed.text();
  ASSERT_EQ(jammed.lines.size(), 1u);
  EXPECT_EQ(jsonField(jammed.lines[0], "solved"), "false");
  EXPECT_EQ(jsonField(jammed.lines[0], "exhausted"), "true") << "every layout was tried";
  // jsonField gives an empty text for a name that is not in the line.
  EXPECT_EQ(jsonField(jammed.lines[0], "clicks"), "");

  // This puzzle takes three clicks, so a limit of 2 stops one short, with layouts still untried.
  const ToolOutput tooFew = solve({"--max-moves", "2"}, "gear-bridge.puzzle");
  EXPECT_EQ(tooFew.status, 3) << tooFew.text();
  ASSERT_EQ(tooFew.lines.size(), 1u);
  EXPECT_EQ(jsonField(tooFew.lines[0], "maxMoves"), "2");
  EXPECT_EQ(jsonField(tooFew.lines[0], "exhausted"), "false");
}

TEST_F(SolveTest, AMoveAtRestStillFailsWhenItsRunOutlastsTheTimeChallengeClock) {
  // tune-slow.puzzle lets every move run 33.5 s. In the Time challenge the clock reaches its
  // 30 s on each of the two first moves, though neither turns the hammer and nothing else on
  // the board can change, so the search goes no further; in the other modes it tries all four
  // layouts.
  const std::pair<const char*, const char*> cases[] = {
      {"inventor", "4"}, {"time", "3"}, {"move", "4"}};
  for (const auto& [mode, layouts] : cases) {
    const ToolOutput output = solve({"--mode", mode}, "tune-slow.puzzle");
    EXPECT_EQ(output.status, 3) << mode << "\n" << output.text();
    ASSERT_EQ(output.lines.size(), 1u) << output.text();
    EXPECT_EQ(jsonField(output.lines[0], "exhausted"), "true") << mode;
    EXPECT_EQ(jsonField(output.lines[0], "layouts"), layouts) << mode;
  }
}

TEST_F(SolveTest, LoadErrorIsReportedLikeTheSimulatorDoes) {
  const ToolOutput output = solve({}, "broken.puzzle");
  EXPECT_EQ(output.status, 1);
  // Calling back() on an empty vector is undefined, so the test must stop here if nothing was
  // printed.
  ASSERT_FALSE(output.lines.empty());
  EXPECT_EQ(output.lines.back(), "{\"loaded\": false}");
  EXPECT_EQ(solve({"--max-moves", "-1"}, "jam.puzzle").status, 2);
}

TEST_F(SolveTest, WrongOptionsAreRefusedBeforeAnySearch) {
  // These go to run directly, since solve would add the folder and puzzle that some of them lack.
  // The missing folder counts as a wrong option, with status 2, and not as a load error.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{},
        {"--size", "640x480", puzzle("jam.puzzle")},
        {puzzle("jam.puzzle"), puzzle("jam.puzzle")},
        {"--max-moves", "1001", puzzle("gear-bridge.puzzle")},
        {"--data", "/no/such/folder", "x.puzzle"}}) {
    const ToolOutput output = run(TARN_SOLVE_PROGRAM, arguments);
    EXPECT_EQ(output.status, 2) << (arguments.empty() ? "" : arguments[0]);
    EXPECT_TRUE(output.lines.empty()) << output.text();
  }
}

}  // namespace
