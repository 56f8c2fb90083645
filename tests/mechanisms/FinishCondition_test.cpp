/*
 * Reads puzzle goals from short texts and checks the objects, or the refusals, that come out. The
 * keyword after FINISHCONDITION selects the kind of goal, and an "or" goal holds groups of further
 * goals, read the same way. A refused text gives null and a logged message. Finding the chime or
 * pipe that a goal refers to is a separate, later step, because it needs the loaded tiles.
 */
#include "mechanisms/FinishCondition.h"

#include <gtest/gtest.h>

#include <string>

#include "mechanisms/GadgetChime.h"
#include "mechanisms/GadgetPipe.h"
#include "mechanisms/Tile.h"
#include "support/OpenTextFile.h"
#include "support/ProcessObjectsFixture.h"

namespace {

class FinishConditionTest : public ProcessObjectsTest {
 protected:
  // The reader is gone when this returns, so the goal has to own everything it took from the text.
  // Null means the text was refused.
  std::unique_ptr<FinishCondition> read(const std::string& text) {
    OpenTextFile file(writeTempFile("goal.txt", text));
    return readFinishCondition(file.reader);
  }
};

TEST_F(FinishConditionTest, ReadsEveryKind) {
  auto powered = read("FINISHCONDITION powered { TILEID 4 }");
  ASSERT_NE(powered, nullptr);
  EXPECT_EQ(powered->getType(), ConditionType::Powered);
  EXPECT_EQ(static_cast<ConditionPowered&>(*powered).tile, 4);

  auto tune = read(
      "FINISHCONDITION tune {\n CHIMETILE 2 1\n WINDOWSIZE 2000\n TIMEERROR 40\n"
      " INTERVALS 3 0 500 500\n ENABLED false\n}");
  ASSERT_NE(tune, nullptr);
  // The cast is unchecked and holds only because the keyword "tune" yields this type.
  const auto& playTune = static_cast<ConditionPlayTune&>(*tune);
  EXPECT_EQ(playTune.chimeTile, 2);
  EXPECT_EQ(playTune.chimeLayer, 1);
  EXPECT_EQ(playTune.windowSize, 2000);
  EXPECT_EQ(playTune.timeError, 40);
  // The leading 3 in the text is the count and is not stored; the three numbers after it are.
  EXPECT_EQ(playTune.intervals, (std::vector<int32_t>{0, 500, 500}));
  EXPECT_FALSE(playTune.enabled);

  auto speed = read("FINISHCONDITION speed { tile 3 comparison lessThan -0.5 }");
  ASSERT_NE(speed, nullptr);
  // The comparison is kept as a single letter, and the number after the word becomes the value, so
  // one property fills two fields.
  EXPECT_EQ(static_cast<ConditionSpeed&>(*speed).comparison, 'l');
  EXPECT_FLOAT_EQ(static_cast<ConditionSpeed&>(*speed).value, -0.5f);

  auto named = read("FINISHCONDITION tileName { target 5 name tileCrank }");
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(static_cast<ConditionTileName&>(*named).name, "tileCrank");

  // These kinds are checked by type alone. An "or" with a count of 0 and an empty block is a valid
  // goal.
  struct Kind {
    const char* text;
    ConditionType type;
  } kinds[] = {
      {"FINISHCONDITION noTouch { TIME 3000 }", ConditionType::NoTouch},
      {"FINISHCONDITION pressurized { PIPETILE 1 2 }", ConditionType::Pressurized},
      {"FINISHCONDITION leakCount { NUMLEAKS 0 }", ConditionType::LeakCount},
      {"FINISHCONDITION location { tile 1 target 6 }", ConditionType::Location},
      {"FINISHCONDITION or 0 { }", ConditionType::Or},
      // A block may end with the file.
      {"FINISHCONDITION leakCount { NUMLEAKS 2", ConditionType::LeakCount},
  };
  for (const Kind& kind : kinds) {
    auto condition = read(kind.text);
    ASSERT_NE(condition, nullptr) << kind.text;
    EXPECT_EQ(condition->getType(), kind.type);
  }
  // Covers every read above: a valid text must not cause even a warning.
  EXPECT_EQ(loggedText(), "");
}

TEST_F(FinishConditionTest, OrGroupsHoldTheirItems) {
  // Both counts come before their braces: 2 groups, then 0 and 2 items. The second group's last
  // item is itself an "or", which brings its own count.
  auto either = read(
      "FINISHCONDITION or 2 {\n"
      "  GROUP 0 { }\n"
      "  GROUP 2 {\n"
      "    FINISHCONDITION powered { TILEID 1 }\n"
      "    FINISHCONDITION or 1 { GROUP 1 { FINISHCONDITION leakCount { NUMLEAKS 0 } } }\n"
      "  }\n"
      "}");
  ASSERT_NE(either, nullptr) << loggedText();
  const auto& groups = static_cast<ConditionOr&>(*either).groups;
  ASSERT_EQ(groups.size(), 2u);
  // An empty group is kept rather than dropped, so the group with two goals stays at index 1.
  EXPECT_TRUE(groups[0].empty());
  ASSERT_EQ(groups[1].size(), 2u);
  EXPECT_EQ(groups[1][1]->getType(), ConditionType::Or);
}

TEST_F(FinishConditionTest, BrokenGoalsAreRefused) {
  // Each text breaks one rule and names the message that must be among those logged. Groups and
  // items are counted from 0 in the messages. The INTERVALS count of 100000 is refused for its
  // range, although only two numbers follow it, while a count of 3 with two numbers fails as a
  // plain read error.
  struct Case {
    std::string text;
    const char* message;
  } cases[] = {
      {"FINISH powered { TILEID 1 }", "Error while loading finish conditions\n"},
      {"FINISHCONDITION", "Error while loading finish conditions\n"},
      {"FINISHCONDITION spinning { }", "Unrecognized FinishCondition type: spinning\n"},
      {"FINISHCONDITION powered TILEID 1 }", "Expected '{'\n"},
      {"FINISHCONDITION powered { TILE 1 }", "Unrecognized property in ConditionPowered, TILE\n"},
      {"FINISHCONDITION tune { NOTES 3 }", "Unrecognized property in ConditionPlayTune, NOTES\n"},
      {"FINISHCONDITION noTouch { WAIT 3 }", "Unrecognized property in ConditionNoTouch, WAIT\n"},
      {"FINISHCONDITION pressurized { PIPE 3 }",
       "Unrecognized property in ConditionPressurized, PIPE\n"},
      {"FINISHCONDITION leakCount { LEAKS 3 }",
       "Unrecognized property in ConditionLeakCount, LEAKS\n"},
      {"FINISHCONDITION speed { velocity 3 }",
       "Warning: Unrecognized property in ConditionSpeed, velocity\n"},
      // A misspelt comparison would leave the goal without one, and such a goal always holds.
      {"FINISHCONDITION speed { tile 1 comparison greaterThen 0.5 }",
       "Unrecognized comparison in ConditionSpeed, greaterThen\n"},
      {"FINISHCONDITION location { place 3 }",
       "Unrecognized property in ConditionLocation, place\n"},
      {"FINISHCONDITION tileName { title x }",
       "Unrecognized property in ConditionTileName, title\n"},
      {"FINISHCONDITION tune { INTERVALS 100000 1 2 }",
       "Error: INTERVALS count 100000 out of range in ConditionPlayTune\n"},
      {"FINISHCONDITION tune { INTERVALS 3 0 500 }", "Error while loading FinishConditions\n"},
      {"FINISHCONDITION powered { TILEID one }", "Error while loading FinishConditions\n"},
      {"FINISHCONDITION or { }", "Syntax error while reading Finish Condition OR\n"},
      {"FINISHCONDITION or 0 { GROUP", "Expected '}' while reading Finish Condition OR\n"},
      {"FINISHCONDITION or 1 { SET 1 { } }", "Error while loading FinishCondition group 0\n"},
      {"FINISHCONDITION or 2 { GROUP 0 { } GROUP 1 { FINISH powered { } } }",
       "Error while loading FinishCondition group 1, item 0\n"},
      {"FINISHCONDITION or 1 { GROUP 1 { FINISHCONDITION leakCount { } }",
       "Expected '}' while reading Finish Condition OR\n"},
  };
  for (const Case& c : cases) {
    // Without this a message left by an earlier case could satisfy the check of a later one.
    clearLogged();
    // Null is expected in every case, also where the message is worded as a warning.
    EXPECT_EQ(read(c.text), nullptr) << c.text;
    EXPECT_TRUE(logged(c.message)) << c.text << "\n" << loggedText();
  }
}

TEST_F(FinishConditionTest, DeeplyNestedGroupsAreRefused) {
  std::string text;
  // 40 levels go well past the limit of 16. None of the blocks is closed: the depth is refused on
  // the way in, before a missing brace could be noticed.
  for (int depth = 0; depth < 40; ++depth) {
    text += "FINISHCONDITION or 1 { GROUP 1 { ";
  }
  EXPECT_EQ(read(text), nullptr);
  EXPECT_TRUE(logged("Error: Finish Condition OR nested more than 16 deep\n"));
}

TEST_F(FinishConditionTest, TuneAndPipeGoalsFindTheirGadgets) {
  // Layer 1 holds both a chime and a gauge and layer 2 a pipe, so a search has to match the layer
  // and the kind of gadget. Layer 0 is left empty for the failing case below.
  OpenTextFile file(
      writeTempFile("tile.txt",
                    "POSITION 0 LAYERCOUNT 3 GADGET chime { LAYER 1 } GADGET gauge { LAYER 1 }"
                    " GADGET pipe { LAYER 2 }"));
  std::vector<std::unique_ptr<Tile>> tiles;
  tiles.push_back(std::make_unique<Tile>());
  ASSERT_TRUE(tiles[0]->load(file.reader, GadgetServices{}));

  auto tune = read("FINISHCONDITION tune { CHIMETILE 0 1 }");
  tune->setGadgets(tiles);
  // gadget() counts in the order of the text: 0 is the chime, 1 the gauge, 2 the pipe.
  EXPECT_EQ(static_cast<ConditionPlayTune&>(*tune).chime, tiles[0]->gadget(0));
  auto pressure = read("FINISHCONDITION pressurized { PIPETILE 0 1 }");
  pressure->setGadgets(tiles);
  // The gauge is what a pressure goal finds on layer 1: the chime there is passed over, and the
  // pipe is on another layer.
  EXPECT_EQ(static_cast<ConditionPressurized&>(*pressure).pipe, tiles[0]->gadget(1));

  // With a single tile, index 1 is just past the end and -1 before the start. The other two name a
  // valid tile but a layer without a fitting gadget: layer 2 has only the pipe, layer 0 nothing.
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"FINISHCONDITION tune { CHIMETILE 1 1 }",
       "Warning: chimeTile out of bounds in ConditionPlayTune::setGadgets\n"},
      {"FINISHCONDITION tune { CHIMETILE 0 2 }",
       "Warning: chime not found in ConditionPlayTune::setGadgets\n"},
      {"FINISHCONDITION pressurized { PIPETILE -1 1 }",
       "Warning: pipeTile out of bounds in ConditionPressurized::setGadgets\n"},
      {"FINISHCONDITION pressurized { PIPETILE 0 0 }",
       "Warning: pipe not found in ConditionPressurized::setGadgets\n"},
  };
  for (const Case& c : cases) {
    clearLogged();
    // These texts are well formed and load; the bad reference shows only once the tiles are there
    // to be searched.
    auto condition = read(c.text);
    condition->setGadgets(tiles);
    EXPECT_TRUE(logged(c.message)) << c.text;
  }
}

}  // namespace
