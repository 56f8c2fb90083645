#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/LevelList.h"
#include "support/ProcessObjectsFixture.h"

// One level of a test's level list: its puzzle id, the stars it needs and its thresholds.
struct TestLevel {
  int32_t puzzleId = 0;
  int32_t starsRequired = 0;
  int32_t timeGold = 60;
  int32_t timeSilver = 90;
  int32_t timeBronze = 120;
  int32_t movesGold = 10;
  int32_t movesSilver = 14;
  int32_t movesBronze = 20;
  std::string name = "Level";
};

// The tests of progress and awards, with level lists made for each test and read by the
// game's own reader.
class ProgressTest : public ProcessObjectsTest {
 protected:
  // Writes the levels as a level list file and reads it; the test fails when it cannot.
  LevelList levelList(const std::vector<TestLevel>& levels) {
    std::string text = "#tarn-levels v1.0 " + std::to_string(levels.size()) + "\n";
    for (const TestLevel& level : levels) {
      for (int32_t number :
           {level.puzzleId, level.starsRequired, level.timeGold, level.timeSilver, level.timeBronze,
            level.movesGold, level.movesSilver, level.movesBronze}) {
        text += std::to_string(number) + " ";
      }
      text += "\"data/puzzles/test.puzzle\" \"" + level.name + "\" \"\"\n";
    }
    LevelList list;
    EXPECT_TRUE(list.load(writeTempFile("levelInfo.txt", text).string(), 0, 1000)) << text;
    return list;
  }

  // The progress file's path in the roaming user folder.
  std::filesystem::path progressPath(std::string_view name = "playerInfo.dat") const {
    return tempFolder() / "data" / "Ostrel Studios" / "Tarn Vee" / name;
  }
};
