#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameProcess.h"

namespace {

using namespace std::chrono_literals;

// The build tree is a game folder with the game's whole data.
const std::string GameFolder = TARN_BINARY_DIR;

// Starts the real game where something it needs is missing, and reads what it said.
class StartupTest : public GameProcessTest {
 protected:
  std::filesystem::path standardError() const { return tempFolder() / "stderr.txt"; }
  std::filesystem::path gameLog() const {
    return tempFolder() / "config" / "Ostrel Studios" / "Tarn Vee" / "log.txt";
  }
  // How often the text holds the part.
  static int countOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size())) {
      ++count;
    }
    return count;
  }
};

// With no X server to show the window on, SDL falls back on a driver that draws nowhere: the
// game says so and ends at once instead of running unseen.
TEST_F(StartupTest, WithNoDisplayTheGameSaysSoAndEnds) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> environment;
    std::vector<std::string> unset;
  };
  const Case cases[] = {
      {"DISPLAY unset", {}, {"DISPLAY"}},
      {"DISPLAY naming no server", {{"DISPLAY", ":4093"}}, {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    start(GameFolder, test.environment, standardError().string(), test.unset);
    EXPECT_EQ(waitForExit(60s), std::optional<int>(1));
    const std::string said = readFileBytes(standardError());
    EXPECT_EQ(countOf(said, "ERROR: No display to show the game on: "), 1) << said;
    EXPECT_NE(said.find("\"offscreen\""), std::string::npos) << said;
    EXPECT_NE(readFileBytes(gameLog()).find("ERROR: No display to show the game on: "),
              std::string::npos);
  }
}

}  // namespace
