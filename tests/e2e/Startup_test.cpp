#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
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
  // A game folder whose data/ links to every file of the build's, less those to leave out and
  // with those given written in their place.
  std::string gameFolderWith(const std::string& name, const std::vector<std::string>& leftOut,
                             const std::vector<std::pair<std::string, std::string>>& written) {
    namespace fs = std::filesystem;
    const fs::path folder = tempFolder() / name;
    const fs::path data = fs::path(GameFolder) / "data";
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
      const fs::path relative = fs::path("data") / fs::relative(entry.path(), data);
      if (entry.is_directory()) {
        fs::create_directories(folder / relative);
      } else if (std::find(leftOut.begin(), leftOut.end(), relative.string()) == leftOut.end()) {
        fs::create_symlink(entry.path(), folder / relative);
      }
    }
    for (const auto& [file, bytes] : written) {
      fs::remove(folder / file);
      std::ofstream(folder / file, std::ios::binary) << bytes;
    }
    return folder.string();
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

// With no sound device to open the game plays on, silent: its window comes up and stays, the
// log says why there is no sound, and a close ends the game as usual.
TEST_F(StartupTest, WithoutASoundDeviceTheGamePlaysOnSilent) {
  start(GameFolder, {{"ALSOFT_DRIVERS", "no-such-driver"}}, standardError().string());
  const auto window = waitForWindow("Tarn Vee");
  ASSERT_TRUE(window.has_value()) << readFileBytes(standardError());
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (readFileBytes(gameLog()).find("Starting main render loop.") == std::string::npos &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(100ms);
  }
  const std::string log = readFileBytes(gameLog());
  EXPECT_EQ(countOf(log, "No sound device could be opened: the game plays without sound.\n"), 1)
      << log;
  EXPECT_NE(log.find("Starting main render loop."), std::string::npos) << log;
  EXPECT_EQ(waitForExit(1s), std::nullopt) << "the game ended by itself";
  closeWindow(*window);
  EXPECT_EQ(waitForExit(60s), std::optional<int>(0));
}

// A data folder without a file the game cannot run without, or with one that is not what it
// should be, is named in one message and the game ends with status 1 instead of standing black.
// Where the check comes before the window, the display is taken away (as the installed game's
// check does), so that the message box cannot hold the game.
TEST_F(StartupTest, AMissingOrDamagedGameFileIsNamedOnceAndEndsTheGame) {
  std::string library = readFileBytes(std::filesystem::path(GameFolder) / "data/assetLibrary.txt");
  ASSERT_GT(library.size(), 4000u);
  std::string noise(4096, '\0');
  for (std::size_t index = 0; index < noise.size(); ++index) {
    noise[index] = static_cast<char>((index * 7919 + 13) % 251);
  }
  struct Case {
    const char* name;
    std::vector<std::string> leftOut;
    std::vector<std::pair<std::string, std::string>> written;
    bool beforeTheWindow;
    const char* message;
  };
  const Case cases[] = {
      {"no asset library",
       {"data/assetLibrary.txt"},
       {},
       true,
       "Game data incomplete: FOLDER/data/assetLibrary.txt is missing."},
      {"an empty asset library",
       {},
       {{"data/assetLibrary.txt", ""}},
       true,
       "Game data incomplete: FOLDER/data/assetLibrary.txt is empty."},
      {"no large font",
       {"data/loc/english/font28black.tga"},
       {},
       true,
       "Game data incomplete: FOLDER/data/loc/english/font28black.tga is missing."},
      {"no level list",
       {"data/loc/english/levelInfo.txt"},
       {},
       true,
       "Game data incomplete: FOLDER/data/loc/english/levelInfo.txt is missing."},
      {"a cut asset library",
       {},
       {{"data/assetLibrary.txt", library.substr(0, 3000)}},
       false,
       "Game data damaged: FOLDER/data/assetLibrary.txt is cut short"},
      {"a random asset library",
       {},
       {{"data/assetLibrary.txt", noise}},
       false,
       "Game data damaged: FOLDER/data/assetLibrary.txt is cut short"},
  };
  int number = 0;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const std::string folder =
        gameFolderWith("game" + std::to_string(number++), test.leftOut, test.written);
    start(folder, {}, standardError().string(),
          test.beforeTheWindow ? std::vector<std::string>{"DISPLAY"} : std::vector<std::string>{});
    EXPECT_EQ(waitForExit(60s), std::optional<int>(1));
    std::string message = test.message;
    message.replace(message.find("FOLDER"), 6, folder);
    const std::string said = readFileBytes(standardError());
    EXPECT_EQ(countOf(said, message), 1) << said;
    EXPECT_EQ(countOf(said, "Game data "), 1) << said;
  }
  // The empty data folder of an installation that lost its files.
  const std::filesystem::path empty = tempFolder() / "empty";
  std::filesystem::create_directories(empty / "data");
  start(GameFolder, {{"TARN_DATA", empty.string()}}, standardError().string(), {"DISPLAY"});
  EXPECT_EQ(waitForExit(60s), std::optional<int>(1));
  const std::string said = readFileBytes(standardError());
  EXPECT_EQ(countOf(said, "Game data incomplete: " + empty.string() +
                              "/data/assetLibrary.txt is missing."),
            1)
      << said;
}

}  // namespace
