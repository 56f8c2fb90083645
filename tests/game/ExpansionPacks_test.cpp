/*
 * Checks how expansion packs are found in the data folder and appended to a level list, using
 * small list files written for each test. Every test runs with the temporary folder as its working
 * directory, because loadExpansionPacks takes no path and the tests expect it to read data/
 * relative to there. Tests that need main levels load them first, then add the packs and compare
 * the puzzle ids in list order. The log is compared as well, so an unexpected message fails a test
 * just as a missing one does.
 */
#include "game/ExpansionPacks.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/LevelList.h"
#include "support/ProcessObjectsFixture.h"

namespace {

// Runs in the temporary folder, which plays the game folder with its data/ inside.
class ExpansionPacksTest : public ProcessObjectsTest {
 protected:
  // The old working directory is saved before the switch, since it belongs to the whole process
  // and TearDown has to restore it for later tests.
  void SetUp() override {
    ProcessObjectsTest::SetUp();
    previousFolder_ = std::filesystem::current_path();
    std::filesystem::current_path(tempFolder());
  }
  void TearDown() override {
    std::filesystem::current_path(previousFolder_);
    ProcessObjectsTest::TearDown();
  }

  // Writes a list holding one level: the header, the count 1, then the id, seven numbers and three
  // quoted texts. The file name doubles as the second text, which is how it turns up in the
  // message about a level left out.
  void writePack(const std::string& name, int32_t id) {
    writeTempFile("data/" + name, "#tarn-levels v1.0\n1\n" + std::to_string(id) +
                                      " 0 1 2 3 4 5 6 \"p.puzzle\" \"" + name + "\" \"d\"\n");
  }

  static std::vector<int32_t> ids(const LevelList& list) {
    std::vector<int32_t> result;
    for (const auto& level : list.levels()) {
      result.push_back(level.puzzleId);
    }
    return result;
  }

 private:
  std::filesystem::path previousFolder_;
};

TEST_F(ExpansionPacksTest, PacksAreReadInByteOrderOfTheirNamesAfterTheMainList) {
  // Byte order is not numeric order: '.' sorts before '0', so Pack1 precedes Pack10, which
  // precedes Pack2, and 'B' comes before 'a'.
  writePack("expansionPack3.txt", 53);
  writePack("expansionPack1.txt", 51);
  writePack("expansionPack2.txt", 52);
  writePack("expansionPack10.txt", 60);
  writePack("expansionPackB.txt", 62);
  writePack("expansionPacka.txt", 63);
  // Three entries that must not count as packs: a name going on after .txt, another prefix, and a
  // folder with a fitting name.
  writePack("expansionPack1.txt.old", 70);
  writePack("otherPack.txt", 71);
  std::filesystem::create_directories(tempFolder() / "data" / "expansionPack0.txt");

  EXPECT_EQ(
      findExpansionPacks("data"),
      (std::vector<std::string>{"expansionPack1.txt", "expansionPack10.txt", "expansionPack2.txt",
                                "expansionPack3.txt", "expansionPackB.txt", "expansionPacka.txt"}));

  LevelList list;
  writePack("main.txt", 7);
  ASSERT_TRUE(list.load("data/main.txt", 0, 1000));
  loadExpansionPacks(list);
  EXPECT_EQ(ids(list), (std::vector<int32_t>{7, 51, 60, 52, 53, 62, 63}));
  EXPECT_EQ(list.level(1).puzzleFile, "p.puzzle");
  EXPECT_EQ(loggedText(), "");
}

// A pack's puzzle ids run from 50 to 1000, both ends kept; one outside would share another
// level's record: it is reported and left out, and the other packs are read on.
TEST_F(ExpansionPacksTest, PackIdsOutsideFiftyToAThousandAreReportedAndLeftOut) {
  const struct {
    int32_t written;
    bool kept;
  } cases[] = {{40, false}, {49, false}, {50, true}, {1000, true}, {1001, false}};
  for (const auto& [written, kept] : cases) {
    // Without this, a message from the previous id would still be in the log compared below.
    clearLogged();
    writePack("expansionPack1.txt", written);
    writePack("expansionPack2.txt", 52);
    LevelList list;
    loadExpansionPacks(list);
    EXPECT_EQ(ids(list), kept ? (std::vector<int32_t>{written, 52}) : (std::vector<int32_t>{52}))
        << written;
    EXPECT_EQ(loggedText(),
              kept ? ""
                   : "ERROR: Puzzles in data/expansionPack1.txt must have an index between 50 and "
                     "1000; level " +
                         std::to_string(written) + " (expansionPack1.txt) left out\n")
        << written;
  }
}

// A pack cut inside its second level is left out whole; the main levels and the other packs
// stay.
TEST_F(ExpansionPacksTest, ABrokenPackIsLeftOutAndTheRestOfTheListStays) {
  writePack("main.txt", 7);
  writePack("expansionPack1.txt", 51);
  // The count promises two levels, but the second ends after its id and two numbers. Level 52 is
  // complete and still must not reach the list.
  writeTempFile("data/expansionPack2.txt",
                "#tarn-levels v1.0\n2\n52 0 1 2 3 4 5 6 \"a\" \"b\" \"c\"\n53 0 1\n");
  writePack("expansionPack3.txt", 54);
  LevelList list;
  ASSERT_TRUE(list.load("data/main.txt", 0, 1000));
  loadExpansionPacks(list);
  EXPECT_EQ(ids(list), (std::vector<int32_t>{7, 51, 54}));
  EXPECT_EQ(loggedMessages(),
            (std::vector<std::string>{
                "Unexpected end of file while reading unlock/moves/time in "
                "data/expansionPack2.txt\n",
                "Warning: Expansion pack data/expansionPack2.txt is damaged and left out\n"}));
}

TEST_F(ExpansionPacksTest, NothingIsReadWithoutPacks) {
  LevelList list;
  // The log is checked only at the end, so this call must stay silent too.
  loadExpansionPacks(list);  // no data folder at all
  EXPECT_EQ(list.count(), 0u);

  writePack("main.txt", 7);
  ASSERT_TRUE(list.load("data/main.txt", 0, 1000));
  loadExpansionPacks(list);  // a data folder and no packs
  EXPECT_EQ(ids(list), (std::vector<int32_t>{7}));
  EXPECT_EQ(loggedText(), "");
}

}  // namespace
