/*
 * Checks how the game data folder is chosen, which files it must hold and how the first unreadable
 * one is reported. The fixture builds real folders under the test's temporary folder, and the
 * tests pass those paths in as arguments instead of setting TARN_DATA. Two tests run tables of
 * cases whose names also become folder names, so a name must be unique in its table and valid in a
 * path.
 */
#include "app/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Preferences.h"
#include "support/ProcessObjectsFixture.h"

namespace {

class DataFolderTest : public ProcessObjectsTest {
 protected:
  // A folder under the test's temporary folder, holding data/ when asked.
  std::filesystem::path folder(const std::string& name, bool withData) {
    const std::filesystem::path path = tempFolder() / name;
    // Missing parents are created too, so a nested name such as "none/start" works. An existing
    // data/ is not removed when withData is false.
    std::filesystem::create_directories(withData ? path / "data" : path);
    return path;
  }
};

// Which place wins when several hold data/, and the message when none does.
TEST_F(DataFolderTest, ChoosesTheNamedThenTheStartThenTheInstalledFolder) {
  struct Case {
    const char* name;
    bool named;  // TARN_DATA is set
    bool namedHasData;
    bool startHasData;
    bool installedHasData;
    const char* chosen;  // "named", "start", "installed" or "" for none
    const char* message;
  };
  // The second row separates precedence from fallback: the start and installed folders both hold
  // data/, yet nothing is chosen.
  const Case cases[] = {
      {"named wins", true, true, true, true, "named", "(named by TARN_DATA)"},
      {"a named folder without data is reported, not passed over", true, false, true, true, "",
       "No game data: TARN_DATA names "},
      {"the start folder before the installed one", false, false, true, true, "start",
       "(the start folder)"},
      {"the installed one last", false, false, false, true, "installed", "(the installed game)"},
      {"none", false, false, false, false, "", "No game data: neither the start folder "},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // A subfolder for each case keeps a data/ made for one row from being found by another.
    const std::string prefix = std::string(test.name) + "/";
    DataFolderPlaces places;
    // Stays unset otherwise, which is a different case from a named folder that lacks data/.
    if (test.named) {
      places.named = folder(prefix + "named", test.namedHasData);
    }
    places.start = folder(prefix + "start", test.startHasData);
    places.installed = folder(prefix + "share/tarnvee", test.installedHasData);
    const DataFolderChoice choice = chooseDataFolder(places);

    const std::string chosen = test.chosen;
    const std::filesystem::path expected = chosen == "named"       ? *places.named
                                           : chosen == "start"     ? places.start
                                           : chosen == "installed" ? places.installed
                                                                   : std::filesystem::path();
    EXPECT_EQ(choice.folder, expected);
    EXPECT_NE(choice.message.find(test.message), std::string::npos) << choice.message;
    if (!expected.empty()) {
      // rfind with position 0 matches only at the start of the message, so this checks a prefix,
      // while the check before it accepts its text anywhere.
      EXPECT_EQ(choice.message.rfind("Data folder: " + expected.string(), 0), 0u) << choice.message;
    }
  }
}

// A program whose place is unknown still says where it looked.
TEST_F(DataFolderTest, NoneFoundWithoutAnInstalledFolderNamesTheStartFolder) {
  DataFolderPlaces places;
  places.start = folder("alone", false);
  const DataFolderChoice choice = chooseDataFolder(places);
  EXPECT_TRUE(choice.folder.empty());
  EXPECT_NE(choice.message.find(places.start.string()), std::string::npos) << choice.message;
  EXPECT_NE(choice.message.find("whose place is unknown"), std::string::npos) << choice.message;
}

// The files looked for are those of the player's language, the symbol font's only once.
TEST_F(DataFolderTest, TheRequiredFilesAreThoseOfThePlayersLanguage) {
  Preferences preferences;
  // Stops the test if the language is refused, since the list below holds only for this one.
  ASSERT_TRUE(preferences.setLanguage("german"));
  const std::vector<std::string> files = requiredGameFiles(preferences);
  // Comparing vectors checks order and count as well, so an added, repeated or reordered file
  // fails. Seven of the ten paths lie in the language's folder; the other three are shared.
  const std::vector<std::string> expected = {
      "data/assetLibrary.txt",           "data/loc/german/stringLibrary.txt",
      "data/loc/german/levelInfo.txt",   "data/loc/german/font18black.tga",
      "data/loc/german/font18.txt",      "data/loc/german/font18black-selected.tga",
      "data/loc/german/font28black.tga", "data/loc/german/font28.txt",
      "data/textures/fontSymbols.tga",   "data/textures/fontSymbols24.txt"};
  EXPECT_EQ(files, expected);
}

// The first file that cannot be read is named, with why, in the one message.
TEST_F(DataFolderTest, TheFirstFileThatCannotBeReadIsNamed) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> present;  // file and its bytes
    std::vector<std::string> folders;
    const char* message;  // "" when every file can be read
  };
  const Case cases[] = {
      {"all there", {{"data/a.txt", "a"}, {"data/b.txt", "b"}}, {}, ""},
      {"the first missing", {{"data/b.txt", "b"}}, {}, "data/a.txt is missing."},
      {"an empty one", {{"data/a.txt", "a"}, {"data/b.txt", ""}}, {}, "data/b.txt is empty."},
      {"a folder in its place",
       {{"data/a.txt", "a"}},
       {"data/b.txt"},
       "data/b.txt is a folder, not a file."},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // data/ has to exist before the files are written, because a file stream creates no folders.
    const std::filesystem::path root = folder(test.name, true);
    for (const auto& [file, bytes] : test.present) {
      // The stream is a temporary, closed at the end of the statement, so the bytes are written
      // before the search. Empty bytes still create the file, which sets the empty case apart from
      // the missing one.
      std::ofstream(root / file, std::ios::binary) << bytes;
    }
    for (const std::string& inside : test.folders) {
      std::filesystem::create_directories(root / inside);
    }
    const std::optional<std::string> message =
        findMissingGameFile(root, {"data/a.txt", "data/b.txt"});
    if (std::string(test.message).empty()) {
      EXPECT_FALSE(message.has_value()) << *message;
      continue;
    }
    // A failure here ends the whole test, later rows included, because the checks below
    // dereference the message.
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->rfind("Game data incomplete: " + root.string() + "/", 0), 0u) << *message;
    EXPECT_NE(message->find(test.message), std::string::npos) << *message;
    EXPECT_NE(message->find("TARN_DATA"), std::string::npos) << *message;
  }
}

}  // namespace
