/*
 * Checks which spaces the puzzle marks for its unmet position goals and which tile each mark asks
 * for. The tests rewrite the goals of one small row fixture, load it and compare the marks in
 * order as pairs of target space and wanted tile, so {3, 2} wants tile 2 on space 3. One test
 * covers freshly loaded boards, the other makes moves and watches the marks go until the puzzle is
 * solved.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "puzzle/PuzzleRuntimeFixture.h"
#include "puzzle/ViewPuzzle.h"

namespace {

using namespace view_puzzle;

using Edits = std::vector<std::pair<std::string, std::string>>;

// row.puzzle: tiles 0, 1 and 2 on spaces 0, 1 and 2 of the row, space 3 free; its goal asks
// for tile 0 on space 1.
constexpr const char* Goal = "FINISHCONDITION location { tile 0 target 1 }";

class PuzzleGoalMarksTest : public ViewPuzzleTest {
 protected:
  // Loads row.puzzle with its goals replaced, tile 2 named tileMaple.
  void loadGoals(const std::string& goals) {
    // A new Puzzle on each call keeps goals and tile positions from carrying over between cases.
    puzzle = std::make_unique<Puzzle>();
    // The second edit adds a NAME line to the tile at POSITION 2, which lets a tileName goal for
    // tileMaple resolve to tile 2.
    const Edits edits = {
        {"FINISHCONDITIONS 1\n" + std::string(Goal), goals},
        {"POSITION 2\nLAYERCOUNT 1\n", "POSITION 2\nLAYERCOUNT 1\nNAME tileMaple\n"}};
    ASSERT_TRUE(puzzle->load(writeTempFile("row.puzzle", editedFixture(edits)).string(), rules))
        << loggedText();
    puzzle->setHost(&host);
  }
};

TEST_F(PuzzleGoalMarksTest, EachUnmetPositionGoalMarksItsTargetWithTheTileWantedThere) {
  struct Case {
    const char* name;
    std::string goals;
    std::vector<GoalMark> marks;
  };
  // An empty list means no mark at all. In the or case the first group has none of its two goals
  // holding and the second has one, since tile 1 already stands on space 1.
  const std::vector<Case> cases = {
      {"a location goal",
       "FINISHCONDITIONS 1\nFINISHCONDITION location { tile 0 target 1 }",
       {{1, 0}}},
      {"a location goal that holds",
       "FINISHCONDITIONS 1\nFINISHCONDITION location { tile 1 target 1 }",
       {}},
      {"a tile named for a free space",
       "FINISHCONDITIONS 1\nFINISHCONDITION tileName { target 3 name tileMaple }",
       {{3, 2}}},
      {"goals of other kinds and references off the board",
       "FINISHCONDITIONS 4\nFINISHCONDITION powered { TILEID 0 }\n"
       "FINISHCONDITION location { tile 9 target 1 }\n"
       "FINISHCONDITION location { tile 0 target 9 }\n"
       "FINISHCONDITION tileName { target 3 name tileWalnut }",
       {}},
      // The second group already has one goal holding, so it is the one marked.
      {"an or goal",
       "FINISHCONDITIONS 1\nFINISHCONDITION or 2 {\n"
       "  GROUP 2 { FINISHCONDITION location { tile 0 target 3 }"
       " FINISHCONDITION location { tile 1 target 0 } }\n"
       "  GROUP 2 { FINISHCONDITION location { tile 1 target 1 }"
       " FINISHCONDITION tileName { target 3 name tileMaple } }\n}",
       {{3, 2}}},
      {"two location goals in goal order",
       "FINISHCONDITIONS 2\nFINISHCONDITION location { tile 2 target 3 }\n"
       "FINISHCONDITION location { tile 0 target 1 }",
       {{3, 2}, {1, 0}}},
  };
  for (const Case& test : cases) {
    loadGoals(test.goals);
    EXPECT_EQ(puzzle->goalMarks(), test.marks) << test.name;
  }
}

// Tile 1 (pushing tile 2) goes right, then tile 0 steps onto space 1.
TEST_F(PuzzleGoalMarksTest, AMarkGoesOnceItsTileStandsOnItsTarget) {
  loadGoals(
      "FINISHCONDITIONS 2\nFINISHCONDITION location { tile 0 target 1 }\n"
      "FINISHCONDITION location { tile 2 target 3 }");
  EXPECT_EQ(puzzle->goalMarks(), (std::vector<GoalMark>{{1, 0}, {3, 2}}));
  move(1);
  EXPECT_EQ(puzzle->goalMarks(), (std::vector<GoalMark>{{1, 0}}));
  // Tile 0 can step right only now, because the push before it emptied space 1.
  move(0);
  EXPECT_TRUE(puzzle->goalMarks().empty());
  EXPECT_TRUE(puzzle->solved());
}

}  // namespace
