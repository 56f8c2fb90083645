// Reads the input as the player's progress file, as start-up does, then uses it as play does:
// the awards recomputed against a level list, the stars, locks and statistics table, a result
// recorded and the file saved and read back. The table made must be bounded by the file's
// size, a damaged file must be copied aside exactly as read, and what is saved must read back
// as what was held (aborts otherwise).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzInput.h"
#include "game/LevelList.h"
#include "game/PlayerProgress.h"

namespace {

constexpr const char* ProgressFolder = "data/Ostrel Studios/Tarn Vee/";

// Levels on the first puzzle ids and on one far beyond what a small file holds, with awards
// to earn and stars to need.
constexpr const char* LevelListText =
    "#tarn-levels v1.0 3\n"
    "0 0 60 90 120 10 14 20 \"a.puzzle\" \"First\" \"\"\n"
    "1 3 30 45 60 8 12 16 \"b.puzzle\" \"A level name longer than twenty\" \"\"\n"
    "900 10 5 10 15 4 6 8 \"c.puzzle\" \"Far\" \"\"\n";

std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void fail(const char* what) {
  std::fprintf(stderr, "progress: %s\n", what);
  std::abort();
}

LevelList& levelList() {
  static LevelList levels = [] {
    const std::string text(LevelListText);
    LevelList list;
    list.load(
        writeFuzzInput(reinterpret_cast<const uint8_t*>(text.data()), text.size(), "levelInfo.txt"),
        0, 1000);
    return list;
  }();
  return levels;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  prepareFuzzProcess();
  levelList();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path folder = fuzzFolder() + ProgressFolder;
  std::error_code ignored;
  std::filesystem::remove(folder / "playerInfo.dat.damaged", ignored);
  writeFuzzInput(data, size, std::string(ProgressFolder) + PlayerProgress::FileName);

  PlayerProgress progress;
  const bool whole = progress.load(PlayerProgress::FileName);
  if (size >= 8 && static_cast<std::size_t>(progress.recordCount()) > (size - 8) / 44) {
    fail("more records than the file holds");
  }
  const LevelList& levels = levelList();
  progress.recomputeAwards(&levels);
  for (int32_t index = -1; index <= static_cast<int32_t>(levels.count()); ++index) {
    for (const GameMode mode : {GameMode::Inventor, GameMode::Time, GameMode::Move}) {
      isLocked(index, mode, false, &progress, &levels);
    }
  }
  for (const LevelInfo& level : levels.levels()) {
    progress.levelStars(level.puzzleId);
  }
  progress.statisticsLines(levels);
  challengesLocked(&progress);

  progress.recordCompletion(levels.level(0), static_cast<int32_t>(size % 200),
                            static_cast<int32_t>(size % 30));
  progress.recordTimeChallenge(1, 12, 9);
  progress.recordMoveChallenge(1, 40, 7);
  progress.recordAttempt(GameMode::Time, 2, 3);
  progress.recomputeAwards(&levels);
  if (!progress.save(PlayerProgress::FileName)) {
    fail("the save failed");
  }
  if (!whole && size > 0 &&
      fileBytes(folder / "playerInfo.dat.damaged") !=
          std::string(reinterpret_cast<const char*>(data), size)) {
    fail("the damaged file was not copied aside as read");
  }
  PlayerProgress again;
  if (!again.load(PlayerProgress::FileName) || again.records() != progress.records() ||
      again.totalSeconds() != progress.totalSeconds()) {
    fail("the saved file reads back differently");
  }
  return 0;
}
