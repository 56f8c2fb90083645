// The room the boards' lettering has: every label of every board and plate, in every language
// the generator paints, keeps a margin clear of its block's brass rim, of the sockets, recesses
// and papers beside it and of the other labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/UIArt.h"

namespace {

// Board units of plain wood round every label: at 640 x 480 a unit of a board shows as some 50
// pixels, so about three pixels, and one beside a button's ring.
constexpr LabelMargins Margins{0.03f, 0.02f};

// A block of 4 x 2 with a socket on the left and a paper on the right, and one label.
BoardSpec boardWith(const BoardLabel& label) {
  BoardSpec board;
  board.slabs = {{-2.0f, -1.0f, 2.0f, 1.0f, -0.1f, 0.1f}};
  board.front.sockets = {{-1.4f, 0.0f, 0.3f}};
  board.front.papers = {{0.4f, -0.8f, 1.8f, 0.8f}};
  board.front.labels = {label};
  return board;
}

TEST(BoardLabelRoomTest, ALabelThatTouchesWhatIsBesideItIsFound) {
  struct Case {
    const char* what;
    BoardLabel label;
    std::vector<std::string> crowded;
  };
  const std::vector<Case> cases = {
      {"clear of everything", {"Play", -0.95f, 0.0f, 0.2f, 0, {}}, {}},
      {"wholly on the paper", {"Note", 1.1f, 0.0f, 0.2f, 1, {}}, {}},
      {"on the socket's ring", {"Play", -1.1f, 0.0f, 0.2f, 0, {}}, {"\"Play\" crowds a socket"}},
      {"across the paper's edge",
       {"Long words", 0.4f, 0.0f, 0.2f, 1, {}},
       {"\"Long words\" crowds a paper's edge"}},
      {"up to the rim", {"Top", -0.3f, 0.85f, 0.2f, 0, {}}, {"\"Top\" reaches its board's rim"}},
      {"a translation shrunk into its room", {"Spielen", -0.95f, 0.0f, 0.2f, 0, "Play"}, {}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(crowdedLabels(boardWith(test.label), Margins), test.crowded) << test.what;
  }

  BoardSpec twoLabels = boardWith({"Play", -0.95f, 0.0f, 0.2f, 0, {}});
  twoLabels.front.labels.push_back({"Play", -0.95f, -0.2f, 0.2f, 0, {}});
  EXPECT_EQ(crowdedLabels(twoLabels, Margins),
            std::vector<std::string>{"\"Play\" crowds \"Play\""});
  // The back is seen turned over: a label low on the back stands on the block's lower half.
  BoardSpec back = boardWith({"Play", -0.95f, 0.0f, 0.2f, 0, {}});
  back.slabs = {{-2.0f, 0.0f, 2.0f, 1.0f, -0.1f, 0.1f}};
  back.front.labels.clear();
  back.back.labels = {{"Back", -0.5f, -0.5f, 0.2f, 0, {}}};
  EXPECT_TRUE(crowdedLabels(back, Margins).empty());
}

// A translated label shrinks to stay within a little over its English label's width: the box
// the check measures is the one painted.
TEST(BoardLabelRoomTest, ALabelsBoxIsTheLetteringPainted) {
  const BoardRecess english = labelBox({"Play", 0.0f, 0.0f, 0.2f, 0, {}});
  EXPECT_GT(english.x1 - english.x0, 0.3f);
  EXPECT_NEAR(english.y1 - english.y0, 0.2f + 0.236f * 0.2f / 0.729f, 1e-4f) << "y descends";
  const BoardRecess shrunk = labelBox({"Schnell und mehr", 0.0f, 0.0f, 0.2f, 0, "Play"});
  EXPECT_NEAR(shrunk.y1 - shrunk.y0, 0.7f * 0.2f, 1e-4f) << "no descender, at its smallest";
  const BoardRecess centred = labelBox({"Play", 1.0f, 0.0f, 0.2f, 1, {}});
  EXPECT_NEAR(0.5f * (centred.x0 + centred.x1), 1.0f, 1e-4f);
  const BoardRecess right = labelBox({"Play", 1.0f, 0.0f, 0.2f, 2, {}});
  EXPECT_NEAR(right.x1, 1.0f, 1e-4f);
}

TEST(BoardLabelRoomTest, EveryLabelOfEveryBoardKeepsClearOfItsRoomInEveryLanguage) {
  for (const std::string& language : boardLanguages()) {
    std::vector<LetteredBoards> pictures = interfaceLetteredBoards(language);
    for (LetteredBoards& plates : hudLetteredBoards(language)) {
      pictures.push_back(std::move(plates));
    }
    for (const LetteredBoards& picture : pictures) {
      for (std::size_t board = 0; board < picture.boards.size(); ++board) {
        EXPECT_EQ(crowdedLabels(picture.boards[board], Margins), std::vector<std::string>{})
            << language << " " << picture.picture << " board " << board;
      }
    }
  }
}

}  // namespace
