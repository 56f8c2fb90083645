/*
 * Reads level list files, taken from the fixtures or written on the spot, and checks which levels
 * end up in the list, what load returns and, in several tests, the exact log text. The two numbers
 * given to load are the lowest and highest level id accepted from that file. Loads into one list
 * add up, so a test can read a main list first and a pack on top of it. Where one test makes
 * several loads, the log is cleared or its length noted between them, so that messages are matched
 * to the right load.
 */
#include "game/LevelList.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/ProcessObjectsFixture.h"

namespace {

class LevelListTest : public ProcessObjectsTest {
 protected:
  // The view is turned into a string first because a string literal and a string_view cannot be
  // joined with +.
  static std::string levels(std::string_view name) {
    return fixturePath("levels/" + std::string(name));
  }

  // Ids come out in list order, so comparing the result checks the order and the number of levels
  // as well as which ones were kept.
  static std::vector<int32_t> ids(const LevelList& list) {
    std::vector<int32_t> result;
    for (const auto& level : list.levels()) {
      result.push_back(level.puzzleId);
    }
    return result;
  }
};

TEST_F(LevelListTest, ReadsEveryFieldWithOrWithoutTheByteOrderMark) {
  for (const char* name : {"base.txt", "base_no_mark.txt"}) {
    LevelList list;
    ASSERT_TRUE(list.load(levels(name), 0, 1000)) << name;
    // Stops the test here on a wrong count, since level(0) and level(1) below need two levels.
    ASSERT_EQ(list.count(), 2u) << name;
    const LevelInfo& first = list.level(0);
    EXPECT_EQ(first.puzzleId, 0);
    EXPECT_EQ(first.starsRequired, 0);
    EXPECT_EQ(first.timeGold, 60);
    EXPECT_EQ(first.timeSilver, 90);
    EXPECT_EQ(first.timeBronze, 120);
    EXPECT_EQ(first.movesGold, 10);
    EXPECT_EQ(first.movesSilver, 14);
    EXPECT_EQ(first.movesBronze, 20);
    EXPECT_EQ(first.puzzleFile, "data/puzzles/firstGear.puzzle");
    EXPECT_EQ(first.displayName, "First Gear");
    // The empty line between the two sentences must survive as a line of its own.
    EXPECT_EQ(first.description.lines(),
              (std::vector<std::string>{"Turn the wheel.", "", "Then rest."}));
    const LevelInfo& second = list.level(1);
    EXPECT_EQ(second.puzzleId, 7);
    EXPECT_EQ(second.starsRequired, 3);
    EXPECT_EQ(second.movesBronze, 16);
    EXPECT_EQ(second.displayName, "Steam Works");
    EXPECT_EQ(second.description.lines(),
              (std::vector<std::string>{"Let the steam", "reach the whistle."}));
    EXPECT_EQ(loggedText(), "") << name;
  }
}

// An id outside the range would be moved onto a record another level has, whose stars would
// then count twice: such a level is left out and the others are read.
TEST_F(LevelListTest, PacksAppendAfterTheMainListAndLevelsOutsideTheirIdsAreLeftOut) {
  LevelList list;
  ASSERT_TRUE(list.load(levels("base.txt"), 0, 1000));
  // Still succeeds although its level 10 is below 50. The range applies to the file being read, so
  // ids 0 and 7 from the main list stay.
  ASSERT_TRUE(list.load(levels("pack_low_id.txt"), 50, 1000));
  EXPECT_EQ(ids(list), (std::vector<int32_t>{0, 7}));
  const std::string path = levels("pack_low_id.txt");
  EXPECT_EQ(loggedText(), "ERROR: Puzzles in " + path +
                              " must have an index between 50 and 1000; level 10 (Low Number) "
                              "left out\n");
  clearLogged();
  const auto highAndLow = writeTempFile(
      "levels.txt",
      "#tarn-levels v1.0\n3\n1001 0 1 2 3 4 5 6 \"a\" \"High\" \"c\"\n"
      "1000 0 1 2 3 4 5 6 \"a\" \"Top\" \"c\"\n-1 0 1 2 3 4 5 6 \"a\" \"Low\" \"c\"\n");
  LevelList edges;
  // Both ends of the range count as inside: 1000 is kept, while 1001 and -1 are left out with one
  // message each. The first level is a rejected one, so this also shows that reading goes on after
  // it.
  ASSERT_TRUE(edges.load(highAndLow.string(), 0, 1000));
  EXPECT_EQ(ids(edges), (std::vector<int32_t>{1000}));
  EXPECT_EQ(loggedMessages().size(), 2u);

  // The same id is fine in a main list.
  LevelList main;
  ASSERT_TRUE(main.load(path, 0, 1000));
  EXPECT_EQ(ids(main), (std::vector<int32_t>{10}));
}

TEST_F(LevelListTest, FailuresBeforeTheLevelsLeaveTheListAsItWas) {
  struct Case {
    const char* file;
    const char* message;  // %s is the path; empty for none
  };
  const Case cases[] = {
      {"missing.txt", ""},
      {"wrong_header.txt", "Error: Expected header #tarn-levels v1.0 while reading %s.\n"},
      {"no_count.txt", "Unexpected end of file while reading numLevels in %s\n"},
      {"pack_empty.txt", ""},
  };
  for (const auto& testCase : cases) {
    LevelList list;
    // A fresh list with two levels in it, so that a failed load that cleared or changed the list
    // would show.
    ASSERT_TRUE(list.load(levels("base.txt"), 0, 1000));
    loggedText();
    // Messages logged from this index on belong to the load under test, whatever earlier loads
    // have left in the log.
    const std::size_t before = loggedMessages().size();
    EXPECT_FALSE(list.load(levels(testCase.file), 50, 1000)) << testCase.file;
    EXPECT_EQ(ids(list), (std::vector<int32_t>{0, 7})) << testCase.file;
    std::string expected(testCase.message);
    // Two cases expect silence and have no %s; replacing at npos would throw.
    if (const auto at = expected.find("%s"); at != std::string::npos) {
      expected.replace(at, 2, levels(testCase.file));
    }
    const auto& messages = loggedMessages();
    std::string added;
    for (std::size_t index = before; index < messages.size(); ++index) {
      added += messages[index];
    }
    EXPECT_EQ(added, expected) << testCase.file;
  }
}

// A list that breaks off is reported and keeps its whole levels before the cut, as the
// progress file does; the lists read before it stay as they were.
TEST_F(LevelListTest, AListThatBreaksOffKeepsItsWholeLevels) {
  struct Case {
    const char* file;
    const char* message;
    // The ids after both loads: 0 and 7 from the main list, then the pack's whole levels.
    std::vector<int32_t> ids;
  };
  const Case cases[] = {
      {"pack_breaks.txt",
       "Unexpected end of file while reading text data in %s\n",
       {0, 7, 51, 52, 53, 54}},
      {"pack_short_numbers.txt",
       "Unexpected end of file while reading unlock/moves/time in %s\n",
       {0, 7, 60}},
  };
  for (const auto& testCase : cases) {
    clearLogged();
    LevelList list;
    ASSERT_TRUE(list.load(levels("base.txt"), 0, 1000));
    EXPECT_FALSE(list.load(levels(testCase.file), 50, 1000)) << testCase.file;
    EXPECT_EQ(ids(list), testCase.ids) << testCase.file;
    std::string expected(testCase.message);
    expected.replace(expected.find("%s"), 2, levels(testCase.file));
    // Comparing the full list of messages also proves that the cut is reported once.
    EXPECT_EQ(loggedMessages(), std::vector<std::string>{expected}) << testCase.file;
  }
}

TEST_F(LevelListTest, AnotherVersionWordIsReportedAndTheLevelsAreRead) {
  LevelList list;
  // A different version only earns a warning and load still succeeds, unlike the wrong header
  // above, which fails it.
  ASSERT_TRUE(list.load(levels("other_version.txt"), 50, 1000));
  EXPECT_EQ(ids(list), (std::vector<int32_t>{60}));
  EXPECT_EQ(loggedText(),
            "Warning: Unexpected language pack version.  Expected v1.0, found v2.3\n");
}

TEST_F(LevelListTest, QuotedTextsKeepMultiByteCharactersAndWindowsLineEnds) {
  // The lead byte E6 announces two more bytes, so the quote byte after it is part of the
  // character, not the end of the name.
  const auto path =
      writeTempFile("levels.txt",
                    "#tarn-levels v1.0\r\n1\r\n3 0 1 2 3 4 5 6 \"p.puzzle\" \"\xe6\x22\x41 gate\" "
                    "\"one\r\ntwo\"\r\n");
  LevelList list;
  ASSERT_TRUE(list.load(path.string(), 0, 1000));
  ASSERT_EQ(list.count(), 1u);
  // Had the 0x22 byte closed the text, the name would be the single byte E6 and the rest would be
  // read as the next fields.
  EXPECT_EQ(list.level(0).displayName, "\xe6\x22\x41 gate");
  // The carriage return goes with the line feed: "one" must not keep a trailing \r.
  EXPECT_EQ(list.level(0).description.lines(), (std::vector<std::string>{"one", "two"}));
}

TEST_F(LevelListTest, AHugeCountRunsOutWithTheFile) {
  const auto path = writeTempFile(
      "levels.txt", "#tarn-levels v1.0\n2147483647\n3 0 1 2 3 4 5 6 \"a\" \"b\" \"c\"\n");
  LevelList list;
  // The count is the largest int32_t but the file holds one level, so reading fails at the second
  // and keeps the first. Making room for the whole count beforehand would ask for over two billion
  // entries.
  EXPECT_FALSE(list.load(path.string(), 0, 1000));
  EXPECT_EQ(ids(list), (std::vector<int32_t>{3}));
}

}  // namespace
