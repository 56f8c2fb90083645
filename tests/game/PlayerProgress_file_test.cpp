#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "game/PlayerProgress.h"
#include "game/ProgressTestSupport.h"
#include "support/FileSizeLimit.h"

namespace {

// A stored record: its index as the file holds it and its ten numbers.
struct StoredRecord {
  int32_t index = 0;
  // In the order fieldsOf lists them: best time, best moves and attempts for normal play, the same
  // three for the time challenge and for the move challenge, then the flags.
  std::array<int32_t, 10> fields{};
};

void appendLittleEndian(std::string& bytes, int32_t value) {
  // Shifting the unsigned bits gives the same bytes on any machine and for negative values: 0x0102
  // becomes 02 01 00 00, and -1 becomes FF four times.
  const auto bits = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) {
    bytes.push_back(static_cast<char>((bits >> shift) & 0xFF));
  }
}

// The bytes of a progress file, written out by hand: total seconds, the count, the records.
std::string progressBytes(int32_t totalSeconds, int32_t count,
                          const std::vector<StoredRecord>& records) {
  std::string bytes;
  appendLittleEndian(bytes, totalSeconds);
  // The count is a parameter of its own, not the number of records, so that tests can write files
  // whose count is false.
  appendLittleEndian(bytes, count);
  for (const StoredRecord& record : records) {
    appendLittleEndian(bytes, record.index);
    for (int32_t field : record.fields) {
      appendLittleEndian(bytes, field);
    }
  }
  return bytes;
}

// A record nobody has played: -1 for a best time or best moves not yet set, 0 for attempts and
// flags.
constexpr std::array<int32_t, 10> NewRecordFields = {-1, -1, 0, -1, -1, 0, -1, -1, 0, 0};

// The order must stay that of the file, since the results are compared with StoredRecord fields
// position by position.
std::array<int32_t, 10> fieldsOf(const LevelProgress& record) {
  return {record.bestTime,
          record.bestMoves,
          record.attempts,
          record.timeChallengeBestTime,
          record.timeChallengeBestMoves,
          record.timeChallengeAttempts,
          record.moveChallengeBestTime,
          record.moveChallengeBestMoves,
          record.moveChallengeAttempts,
          record.flags};
}

// Three records of distinct numbers, stored with their indexes in order.
std::vector<StoredRecord> threeRecords() {
  std::vector<StoredRecord> records;
  for (int32_t index = 0; index < 3; ++index) {
    StoredRecord record{index, {}};
    for (int32_t field = 0; field < 10; ++field) {
      // Record 1 holds 200 to 209, for instance. No number occurs twice, so a swapped field or
      // record shows up in a comparison.
      record.fields[static_cast<std::size_t>(field)] = 100 * (index + 1) + field;
    }
    records.push_back(record);
  }
  return records;
}

class PlayerProgressFileTest : public ProgressTest {
 protected:
  // Writes to the place where load looks for the player's file, replacing what an earlier round of
  // the test left there.
  void writeProgress(const std::string& bytes) {
    writeTempFile("data/Ostrel Studios/Tarn Vee/playerInfo.dat", bytes);
  }
  std::string savedBytes(std::string_view name = "playerInfo.dat") {
    return readFileBytes(progressPath(name));
  }
};

TEST_F(PlayerProgressFileTest, TheFileIsTheTotalTheCountAndTheIndexedRecordsLittleEndian) {
  const LevelList levels = levelList({{0}});
  PlayerProgress progress;
  // The values have different bytes, so a wrong byte order cannot go unnoticed. The completion
  // fills record 0 and the attempt makes record 1; both add their seconds to the total.
  ASSERT_TRUE(progress.recordCompletion(levels.level(0), 75, 0x0102));
  ASSERT_TRUE(progress.recordAttempt(GameMode::Time, 1, 0x01020304));
  ASSERT_TRUE(progress.save(PlayerProgress::FileName));
  const std::string saved = savedBytes();
  // Two records make 96 bytes. The first 16 are then compared with literal bytes, so the layout
  // does not rest on progressBytes alone: 75 is 4B, and added to 0x01020304 it gives 4F 03 02 01.
  // The literal holds zero bytes, hence its explicit length.
  ASSERT_EQ(saved.size(), 8u + 44u * 2u);
  // totalSeconds 75 + 0x01020304, two records, then index 0 with its ten numbers.
  EXPECT_EQ(saved.substr(0, 16), std::string("\x4f\x03\x02\x01\x02\x00\x00\x00\x00\x00\x00\x00"
                                             "\x4b\x00\x00\x00",
                                             16));
  EXPECT_EQ(saved,
            progressBytes(75 + 0x01020304, 2,
                          {{0, {75, 0x0102, 1, -1, -1, 0, -1, -1, 0, ProgressFlag::Completed}},
                           {1, {-1, -1, 0, -1, -1, 1, -1, -1, 0, 0}}}));
  EXPECT_EQ(loggedText(), "");
}

// A helped win is kept in the same ten numbers, without a best: a game that knows nothing of
// help reads it as a completion without a time.
TEST_F(PlayerProgressFileTest, AHelpedWinIsWrittenAsACompletionWithoutBests) {
  PlayerProgress progress;
  ASSERT_TRUE(progress.recordHelpedCompletion(1, 40));
  ASSERT_TRUE(progress.save(PlayerProgress::FileName));
  EXPECT_EQ(savedBytes(),
            progressBytes(40, 2,
                          {{0, NewRecordFields},
                           {1, {-1, -1, 1, -1, -1, 0, -1, -1, 0, ProgressFlag::Completed}}}));
  PlayerProgress reread;
  ASSERT_TRUE(reread.load(PlayerProgress::FileName));
  EXPECT_EQ(reread.records(), progress.records());
  EXPECT_EQ(reread.totalSeconds(), 40);
  EXPECT_EQ(loggedText(), "");
}

TEST_F(PlayerProgressFileTest, AnEightByteFileIsAnEmptyProgressWithItsSeconds) {
  // The smallest complete file: a total, a count of 0 and no records.
  writeProgress(progressBytes(4321, 0, {}));
  PlayerProgress progress;
  ASSERT_TRUE(progress.load(PlayerProgress::FileName));
  EXPECT_EQ(progress.totalSeconds(), 4321);
  EXPECT_EQ(progress.recordCount(), 0);
  ASSERT_TRUE(progress.save(PlayerProgress::FileName));
  EXPECT_EQ(savedBytes(), progressBytes(4321, 0, {}));
  EXPECT_EQ(loggedText(), "");
}

// load returns false here as it does for a damaged file, but without a message. A file that exists
// and is empty is reported, as the cutting test shows at length 0.
TEST_F(PlayerProgressFileTest, NoFileLeavesTheProgressEmptyWithoutAWord) {
  PlayerProgress progress;
  EXPECT_FALSE(progress.load(PlayerProgress::FileName));
  EXPECT_EQ(progress.totalSeconds(), 0);
  EXPECT_EQ(progress.recordCount(), 0);
  EXPECT_EQ(loggedText(), "");
}

// A record's position in the file decides which id it belongs to; the stored index is ignored on
// loading and written anew on saving.
TEST_F(PlayerProgressFileTest, RecordsGoByTheirPlaceAndAreRewrittenIndexedInOrder) {
  const std::string fixture = readFileBytes(fixturePath("progress/out_of_order.dat"));
  writeProgress(fixture);
  PlayerProgress progress;
  ASSERT_TRUE(progress.load(PlayerProgress::FileName));
  EXPECT_EQ(progress.totalSeconds(), 3725);
  ASSERT_EQ(progress.recordCount(), 3);
  // Stored as index 2, 0 and 1, but read in the file's order.
  EXPECT_EQ(progress.record(0).bestTime, 40);
  EXPECT_EQ(progress.record(1).bestTime, 25);
  EXPECT_EQ(progress.record(2).attempts, 1);
  ASSERT_TRUE(progress.save(PlayerProgress::FileName));
  const std::string saved = savedBytes();
  ASSERT_EQ(saved.size(), fixture.size());
  for (std::size_t record = 0; record < 3; ++record) {
    // Records start after the 8-byte head, so record 2 is at byte 96: 4 bytes of index, then 40 of
    // numbers. The index must now equal the position, while the numbers stay as they were in the
    // fixture.
    const std::size_t at = 8 + 44 * record;
    EXPECT_EQ(saved.substr(at, 4), std::string({static_cast<char>(record), 0, 0, 0}));
    EXPECT_EQ(saved.substr(at + 4, 40), fixture.substr(at + 4, 40)) << record;
  }
}

TEST_F(PlayerProgressFileTest, RecordingBeyondTheRecordsGrowsTheTableWithNewRecords) {
  const std::vector<StoredRecord> three = threeRecords();
  writeProgress(progressBytes(10, 3, three));
  PlayerProgress progress;
  ASSERT_TRUE(progress.load(PlayerProgress::FileName));
  // Id 7 needs eight records, so 3 to 6 are created untouched along with it. The 5 seconds bring
  // the total from 10 to 15.
  ASSERT_TRUE(progress.recordAttempt(GameMode::Move, 7, 5));
  ASSERT_EQ(progress.recordCount(), 8);
  ASSERT_TRUE(progress.save(PlayerProgress::FileName));

  std::vector<StoredRecord> expected = three;
  for (int32_t index = 3; index < 7; ++index) {
    expected.push_back({index, NewRecordFields});
  }
  StoredRecord seventh{7, NewRecordFields};
  seventh.fields[8] = 1;  // one Move-challenge attempt
  expected.push_back(seventh);
  EXPECT_EQ(savedBytes(), progressBytes(15, 8, expected));
}

TEST_F(PlayerProgressFileTest, AnIdWithoutARecordReadsAsNothingAchievedAndIsNeverWritten) {
  writeProgress(progressBytes(10, 3, threeRecords()));
  PlayerProgress progress;
  ASSERT_TRUE(progress.load(PlayerProgress::FileName));
  // One below the first record, one past the last, and one far beyond. Reading them gives a
  // default record and must not make the table grow.
  for (int32_t id : {-1, 3, 1000}) {
    EXPECT_EQ(progress.record(id), LevelProgress{}) << id;
    EXPECT_EQ(progress.levelStars(id), 0) << id;
  }
  // A negative id is refused as a whole: even the 30 seconds stay out of the total, which is still
  // 10 below.
  EXPECT_FALSE(progress.recordAttempt(GameMode::Inventor, -1, 30));
  EXPECT_FALSE(progress.recordTimeChallenge(-1, 12, 4));
  EXPECT_FALSE(progress.recordMoveChallenge(-1, 12, 4));
  EXPECT_EQ(progress.record(-1), LevelProgress{});
  EXPECT_EQ(progress.recordCount(), 3);
  EXPECT_EQ(progress.totalSeconds(), 10);
  ASSERT_TRUE(progress.save(PlayerProgress::FileName));
  EXPECT_EQ(savedBytes(), progressBytes(10, 3, threeRecords()));
}

// Wherever the file is cut, the whole records before the cut are kept, the cut is reported,
// and the next save copies the file as it was beside it before writing the records back.
TEST_F(PlayerProgressFileTest, AFileCutAnywhereKeepsEveryWholeRecordAndACopyOfItself) {
  const std::vector<StoredRecord> three = threeRecords();
  const std::string whole = progressBytes(777, 3, three);
  // The whole file has 140 bytes, so this tries lengths 0 to 139. A cut between two records, such
  // as at 52, counts as damage too, because the count still says three.
  for (std::size_t length = 0; length < whole.size(); ++length) {
    clearLogged();
    // An existing copy is never replaced, so one left from the previous length would make this
    // round compare the wrong bytes.
    std::filesystem::remove(progressPath("playerInfo.dat.damaged"));
    const std::string cut = whole.substr(0, length);
    writeProgress(cut);

    PlayerProgress progress;
    EXPECT_FALSE(progress.load(PlayerProgress::FileName)) << length;
    EXPECT_EQ(loggedMessages(),
              std::vector<std::string>{"Unexpected end of file in playerInfo.dat\n"})
        << length;
    // The total needs only its own 4 bytes, so it is kept even when the count is cut off.
    EXPECT_EQ(progress.totalSeconds(), length >= 4 ? 777 : 0) << length;
    // At length 100, for example, 92 bytes follow the head: two whole records are kept and the
    // last 4 bytes are dropped. Below 8 the subtraction would wrap round, hence the test first.
    const std::size_t kept = length >= 8 ? (length - 8) / 44 : 0;
    ASSERT_EQ(progress.recordCount(), static_cast<int32_t>(kept)) << length;
    for (std::size_t record = 0; record < kept; ++record) {
      EXPECT_EQ(fieldsOf(progress.record(static_cast<int32_t>(record))), three[record].fields);
    }

    ASSERT_TRUE(progress.save(PlayerProgress::FileName)) << length;
    const std::vector<StoredRecord> keptRecords(three.begin(),
                                                three.begin() + static_cast<std::ptrdiff_t>(kept));
    // The saved count is the number of records kept, not the three the damaged file claimed, so
    // the rewritten file is consistent again.
    EXPECT_EQ(savedBytes(),
              progressBytes(progress.totalSeconds(), static_cast<int32_t>(kept), keptRecords))
        << length;
    // An empty file holds nothing to keep.
    EXPECT_EQ(std::filesystem::exists(progressPath("playerInfo.dat.damaged")), length > 0);
    if (length > 0) {
      // The copy holds the cut bytes exactly, including the partial record that the rewritten file
      // no longer has.
      EXPECT_EQ(savedBytes("playerInfo.dat.damaged"), cut) << length;
    }
  }
}

TEST_F(PlayerProgressFileTest, TheDamagedCopyIsMadeOnceAndNeverWrittenOver) {
  const std::string firstCut = readFileBytes(fixturePath("progress/cut_in_third_record.dat"));
  writeProgress(firstCut);
  PlayerProgress progress;
  EXPECT_FALSE(progress.load(PlayerProgress::FileName));
  ASSERT_TRUE(progress.save(PlayerProgress::FileName));
  // By the second save the file on disk has been repaired. Copying again would replace the damaged
  // bytes with the repaired ones.
  ASSERT_TRUE(progress.save(PlayerProgress::FileName));

  // A later damaged file leaves the first copy as it is.
  writeProgress(progressBytes(5, 2, {threeRecords()[0]}));
  PlayerProgress later;
  EXPECT_FALSE(later.load(PlayerProgress::FileName));
  ASSERT_TRUE(later.save(PlayerProgress::FileName));
  // The second damaged file gets no copy of its own; its one whole record is still read and saved.
  EXPECT_EQ(savedBytes("playerInfo.dat.damaged"), firstCut);
  EXPECT_EQ(savedBytes(), progressBytes(5, 1, {threeRecords()[0]}));
}

// The count says more records, or fewer than none, than the bytes hold: the records there
// are read, and nothing is made for the ones that are not.
TEST_F(PlayerProgressFileTest, ACountTheFileCannotHoldReadsTheRecordsItHolds) {
  // One record too many, counts whose size in bytes no longer fits 32 bits, and negative ones. At
  // 44 bytes a record, a billion records would take 44 billion bytes, so the loader must not trust
  // the count for its table size.
  for (int32_t count : {4, 1'000'000'000, 0x7FFFFFFF, -1, -2'000'000'000}) {
    clearLogged();
    writeProgress(progressBytes(60, count, threeRecords()));
    PlayerProgress progress;
    EXPECT_FALSE(progress.load(PlayerProgress::FileName)) << count;
    EXPECT_EQ(progress.recordCount(), 3) << count;
    EXPECT_TRUE(logged("Unexpected end of file in playerInfo.dat\n")) << count;
  }
}

// A count below the records the file holds is damage as a cut is: every whole record is kept,
// the file is copied aside at the next save, and that save writes them all back.
TEST_F(PlayerProgressFileTest, RecordsPastTheCountAreKeptAndTheFileCopiedAside) {
  const std::vector<StoredRecord> three = threeRecords();
  for (int32_t count : {0, 1, 2}) {
    clearLogged();
    std::filesystem::remove(progressPath("playerInfo.dat.damaged"));
    const std::string damaged = progressBytes(60, count, three);
    writeProgress(damaged);
    PlayerProgress progress;
    EXPECT_FALSE(progress.load(PlayerProgress::FileName)) << count;
    EXPECT_TRUE(progress.loadedDamaged()) << count;
    ASSERT_EQ(progress.recordCount(), 3) << count;
    EXPECT_EQ(fieldsOf(progress.record(2)), three[2].fields) << count;
    EXPECT_EQ(loggedMessages(),
              std::vector<std::string>{"Record count " + std::to_string(count) +
                                       " in playerInfo.dat is below the 3 records it holds\n"})
        << count;
    ASSERT_TRUE(progress.save(PlayerProgress::FileName)) << count;
    EXPECT_EQ(savedBytes(), progressBytes(60, 3, three)) << count;
    EXPECT_EQ(savedBytes("playerInfo.dat.damaged"), damaged) << count;
  }
}

// Bytes past the last record that make no whole record are a cut record.
TEST_F(PlayerProgressFileTest, BytesPastTheLastWholeRecordAreDamage) {
  writeProgress(progressBytes(60, 3, threeRecords()) + "abc");
  PlayerProgress progress;
  EXPECT_FALSE(progress.load(PlayerProgress::FileName));
  EXPECT_EQ(progress.recordCount(), 3);
  EXPECT_TRUE(logged("Unexpected end of file in playerInfo.dat\n"));
}

// While the copy of a damaged file cannot be written (here the copy does not fit where the
// smaller new file would), the damaged file is the only copy there is: it is not replaced, and
// the save says so. Once there is room the copy is made and the file written.
TEST_F(PlayerProgressFileTest, ADamagedFileIsNotReplacedWhileItsCopyCannotBeWritten) {
  const std::string damaged = readFileBytes(fixturePath("progress/cut_in_third_record.dat"));
  writeProgress(damaged);
  PlayerProgress progress;
  EXPECT_FALSE(progress.load(PlayerProgress::FileName));
  const std::size_t newSize = 8 + 44 * 2;
  ASSERT_LT(newSize, damaged.size());
  clearLogged();
  bool saved = true;
  {
    const FileSizeLimit limit(newSize);
    saved = progress.save(PlayerProgress::FileName);
  }
  EXPECT_FALSE(saved);
  EXPECT_TRUE(logged("Error writing file playerInfo.dat.damaged: File too large\n"));
  EXPECT_TRUE(
      logged("Progress not saved: the damaged playerInfo.dat stays as it is until "
             "playerInfo.dat.damaged can be written\n"));
  EXPECT_EQ(savedBytes(), damaged);
  EXPECT_FALSE(std::filesystem::exists(progressPath("playerInfo.dat.damaged")));

  ASSERT_TRUE(progress.save(PlayerProgress::FileName));
  EXPECT_EQ(savedBytes("playerInfo.dat.damaged"), damaged);
  EXPECT_EQ(savedBytes().size(), newSize);
}

// A folder that cannot be written (read-only, or missing) fails the save with the system's
// words for why, and leaves the progress in hand for the next save.
TEST_F(PlayerProgressFileTest, ASaveIntoAFolderThatCannotBeMadeSaysWhy) {
  writeTempFile("blocked", "a file where the data folder should be");
  setenv("XDG_DATA_HOME", (tempFolder() / "blocked").c_str(), 1);
  PlayerProgress progress;
  ASSERT_TRUE(progress.recordAttempt(GameMode::Inventor, 0, 20));
  EXPECT_FALSE(progress.save(PlayerProgress::FileName));
  EXPECT_TRUE(logged("Error writing file playerInfo.dat: Not a directory\n"));
  setenv("XDG_DATA_HOME", (tempFolder() / "data").c_str(), 1);
  ASSERT_TRUE(progress.save(PlayerProgress::FileName));
  EXPECT_EQ(savedBytes().size(), 8u + 44u);
}

// A run killed after writing the new file beside the old one and before putting it in place
// leaves the temporary file: the old file is what the next start reads, and the next save goes
// through as usual.
TEST_F(PlayerProgressFileTest, ASaveKilledBeforeItsRenameLeavesTheEarlierFileAsItWas) {
  const std::string earlier = progressBytes(100, 3, threeRecords());
  writeProgress(earlier);
  const std::string newer = progressBytes(200, 8, {});
  // The leftover announces 200 seconds against 100 in the real file, so a load that picked it up
  // would be noticed.
  writeTempFile("data/Ostrel Studios/Tarn Vee/playerInfo.dat.tmp", newer.substr(0, 50));

  PlayerProgress progress;
  ASSERT_TRUE(progress.load(PlayerProgress::FileName));
  EXPECT_EQ(progress.totalSeconds(), 100);
  EXPECT_EQ(progress.recordCount(), 3);
  EXPECT_EQ(savedBytes(), earlier);

  ASSERT_TRUE(progress.recordAttempt(GameMode::Inventor, 0, 20));
  ASSERT_TRUE(progress.save(PlayerProgress::FileName));
  // The save is not held up by the leftover, and none remains once it is done.
  EXPECT_FALSE(std::filesystem::exists(progressPath("playerInfo.dat.tmp")));
  PlayerProgress reread;
  ASSERT_TRUE(reread.load(PlayerProgress::FileName));
  // The 20 seconds are added to the earlier file's 100, not to the leftover's 200.
  EXPECT_EQ(reread.totalSeconds(), 120);
  EXPECT_EQ(reread.records(), progress.records());
}

// The disk fills up at any byte of the new file: the save fails with the writer's message and
// the earlier file stays whole and loadable; the progress in hand is saved once there is room.
TEST_F(PlayerProgressFileTest, ASaveOnAFullDiskLeavesTheEarlierFileAsItWas) {
  const std::string earlier = progressBytes(100, 3, threeRecords());
  writeProgress(earlier);
  PlayerProgress progress;
  ASSERT_TRUE(progress.load(PlayerProgress::FileName));
  ASSERT_TRUE(progress.recordAttempt(GameMode::Inventor, 7, 20));
  const std::size_t newSize = 8 + 44 * 8;
  for (std::size_t room = 0; room < newSize; room += 7) {
    clearLogged();
    bool saved = true;
    {
      const FileSizeLimit limit(room);
      saved = progress.save(PlayerProgress::FileName);
    }
    EXPECT_FALSE(saved) << room;
    EXPECT_TRUE(logged("Error writing file playerInfo.dat: File too large\n")) << room;
    EXPECT_EQ(savedBytes(), earlier) << room;
    PlayerProgress reread;
    EXPECT_TRUE(reread.load(PlayerProgress::FileName)) << room;
    EXPECT_EQ(reread.recordCount(), 3) << room;
  }
  ASSERT_TRUE(progress.save(PlayerProgress::FileName));
  EXPECT_EQ(savedBytes().size(), newSize);
}

}  // namespace
