/*
 * Checks how Preferences reads and writes tarn.ini, one key and value after another, and what it
 * logs on the way. Most tests write a file, load it into a fresh Preferences, then compare the
 * fields, the logged text or the bytes of a new save. Since saves are compared as exact text, a
 * change to a key, its place or its number format shows up here. The logged text gathers up within
 * a test, so loops that compare it clear it before each case.
 */
#include "core/Preferences.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/ProcessObjectsFixture.h"

namespace {

class PreferencesTest : public ProcessObjectsTest {
 protected:
  // Must name the same file as the path spelled out in writeIni, or the tests would read back
  // something other than what they wrote.
  std::filesystem::path iniPath() const {
    return tempFolder() / "config" / "Ostrel Studios" / "Tarn Vee" / "tarn.ini";
  }
  void writeIni(std::string_view contents) {
    writeTempFile("config/Ostrel Studios/Tarn Vee/tarn.ini", contents);
  }
  std::string readIni() const { return readFileBytes(iniPath()); }
};

// The exact bytes of a save with nothing changed: volumes with six decimals, switches as words,
// and the keys in the order save() writes them. A WindowWidth and WindowHeight of 0 stand for no
// remembered size.
constexpr const char* DefaultFile =
    "VolumeMusic 0.750000\n"
    "VolumeEffects 0.750000\n"
    "EnableShadows true\n"
    "EnableFilters true\n"
    "Fullscreen false\n"
    "IntervalImmediate false\n"
    "Resolution 0\n"
    "WindowPosX 0\n"
    "WindowPosY 0\n"
    "Antialiasing 0\n"
    "Language english\n"
    "WindowWidth 0\n"
    "WindowHeight 0\n"
    "ColourShapes false\n";

// The size of 640 by 480 comes from Resolution 0, as no window size is remembered. An absent file
// is a normal case, so nothing may be logged.
TEST_F(PreferencesTest, MissingFileKeepsTheDefaultsSilently) {
  Preferences preferences;
  preferences.load();
  EXPECT_EQ(preferences.width(), 640);
  EXPECT_EQ(preferences.height(), 480);
  EXPECT_FALSE(preferences.fullscreen);
  EXPECT_EQ(preferences.language(), "english");
  EXPECT_EQ(loggedText(), "");
}

// Saves without loading first, so save() itself has to create the missing folders.
TEST_F(PreferencesTest, SavingTheDefaultsWritesFourteenLinesAndCreatesTheFolders) {
  const Preferences preferences;
  ASSERT_TRUE(preferences.save());
  EXPECT_EQ(readIni(), DefaultFile);
  EXPECT_EQ(loggedText(), "");
}

// A tarn.ini the last build wrote loads whole, and the file this build writes back holds the
// last build's lines first and in its order, the new keys after them: the last build's reader,
// which stops at the first key it does not know, reads every setting it had.
TEST_F(PreferencesTest, TheLastBuildsFileLoadsAndStillReadsBackInTheLastBuild) {
  const std::string lastBuild = readFileBytes(fixturePath("preferences/last-build-tarn.ini"));
  writeIni(lastBuild);
  Preferences preferences;
  preferences.load();
  EXPECT_EQ(loggedText(), "");
  EXPECT_FLOAT_EQ(preferences.musicVolume, 0.25f);
  EXPECT_FALSE(preferences.filters);
  EXPECT_TRUE(preferences.fullscreen);
  EXPECT_EQ(preferences.resolution, 2);
  EXPECT_EQ(preferences.windowX, 120);
  EXPECT_EQ(preferences.antialiasing, 4);
  EXPECT_EQ(preferences.language(), "german");
  EXPECT_EQ(preferences.width(), 1024) << "no remembered size: the Resolution's";

  // Only the two size fields change between load and save, so every older line must come back byte
  // for byte.
  preferences.windowWidth = 1600;
  preferences.windowHeight = 900;
  ASSERT_TRUE(preferences.save());
  const std::string written = readIni();
  // Has to stop the test on failure: if the written text were shorter than lastBuild, the substr
  // below would throw.
  ASSERT_TRUE(written.starts_with(lastBuild)) << written;
  EXPECT_EQ(written.substr(lastBuild.size()),
            "WindowWidth 1600\nWindowHeight 900\nColourShapes false\n");
}

TEST_F(PreferencesTest, ResolutionIsClampedAndMapsToItsSize) {
  struct Case {
    const char* file;
    int32_t resolution;
    int32_t width;
    int32_t height;
  };
  const Case cases[] = {
      {"Resolution 7\n", 2, 1024, 768}, {"Resolution -3\n", 0, 640, 480},
      {"Resolution 1\n", 1, 800, 600},  {"Resolution 2\n", 2, 1024, 768},
      {"Resolution 0\n", 0, 640, 480},
  };
  for (const auto& testCase : cases) {
    writeIni(testCase.file);
    // A fresh object for each case, so nothing carries over from the one before, and the volume
    // and shadows checked below must still be the defaults.
    Preferences preferences;
    preferences.load();
    EXPECT_EQ(preferences.resolution, testCase.resolution) << testCase.file;
    EXPECT_EQ(preferences.width(), testCase.width) << testCase.file;
    EXPECT_EQ(preferences.height(), testCase.height) << testCase.file;
    EXPECT_FLOAT_EQ(preferences.musicVolume, 0.75f);
    EXPECT_TRUE(preferences.shadows);
  }
  // Set directly, the field skips the clamp that load() applies. width() and height() then answer
  // 800 by 600 for 5, whereas a 7 read from a file becomes 2 and gives 1024 by 768.
  Preferences outside;
  outside.resolution = 5;
  EXPECT_EQ(outside.width(), 800);
  EXPECT_EQ(outside.height(), 600);
}

// The clamp starts right past the last size: 3 is the first value that becomes 2, -1 the
// first that becomes 0, and numbers beyond 32 bits keep their sign.
TEST_F(PreferencesTest, ResolutionClampBeginsJustPastEachEnd) {
  const std::pair<const char*, int32_t> cases[] = {
      {"3", 2},
      {"-1", 0},
      {"2147483647", 2},
      {"-2147483648", 0},
      {"99999999999999999999", 2},
      {"-99999999999999999999", 0},
  };
  for (const auto& [value, clamped] : cases) {
    writeIni(std::string("Resolution ") + value + "\n");
    Preferences preferences;
    preferences.load();
    EXPECT_EQ(preferences.resolution, clamped) << value;
    EXPECT_EQ(preferences.width(), clamped == 2 ? 1024 : 640) << value;
    EXPECT_EQ(preferences.height(), clamped == 2 ? 768 : 480) << value;
    ASSERT_TRUE(preferences.save());
    // The line end in the searched text matters: without it "Resolution 2" would also be found in
    // an unclamped "Resolution 2147483647".
    EXPECT_NE(readIni().find(std::string("Resolution ") + std::to_string(clamped) + "\n"),
              std::string::npos)
        << value;
  }
}

// The first letter alone decides, in either case: "fish" is false, while "no" and "0" are true.
TEST_F(PreferencesTest, SwitchWordsAreFalseOnlyWhenTheyBeginWithF) {
  const std::pair<const char*, bool> cases[] = {
      {"false", false}, {"FALSE", false}, {"False", false}, {"f", false}, {"fish", false},
      {"true", true},   {"yes", true},    {"0", true},      {"no", true},
  };
  for (const auto& [word, expected] : cases) {
    writeIni(std::string("Fullscreen ") + word + "\nEnableShadows " + word + "\nColourShapes " +
             word + "\n");
    Preferences preferences;
    // Starting from the opposite value proves that load() set the field. Shadows keeps its default
    // of true, so for that switch only the false words show a change.
    preferences.fullscreen = !expected;
    preferences.colourShapes = !expected;
    preferences.load();
    EXPECT_EQ(preferences.fullscreen, expected) << word;
    EXPECT_EQ(preferences.shadows, expected) << word;
    EXPECT_EQ(preferences.colourShapes, expected) << word;
  }
}

// A setting the game does not know (one a later build writes) is reported, the reading goes on
// after it, and the next save keeps its line as it was.
TEST_F(PreferencesTest, AnUnknownSettingIsReportedAndItsLineKeptForTheNextSave) {
  // The unknown line stands between known ones, has two spaces inside its value and ends in CR LF.
  // The spaces must survive, the CR must not, and WindowPosX after it must still be read.
  writeIni("Resolution 1\nFullscreen true\nGamma 2.2  curve\r\nWindowPosX 40\n");
  Preferences preferences;
  preferences.load();
  EXPECT_EQ(preferences.resolution, 1);
  EXPECT_TRUE(preferences.fullscreen);
  EXPECT_EQ(preferences.windowX, 40);
  EXPECT_EQ(loggedText(),
            "Warning: Unknown setting 'Gamma' in preferences file tarn.ini is kept as it is.\n");
  // Changing a known setting shows that the kept line does not hold back the rest of the save.
  // Gamma moves from the middle of the file to the end, after the known keys.
  preferences.windowY = 7;
  ASSERT_TRUE(preferences.save());
  EXPECT_EQ(readIni(),
            "VolumeMusic 0.750000\n"
            "VolumeEffects 0.750000\n"
            "EnableShadows true\n"
            "EnableFilters true\n"
            "Fullscreen true\n"
            "IntervalImmediate false\n"
            "Resolution 1\n"
            "WindowPosX 40\n"
            "WindowPosY 7\n"
            "Antialiasing 0\n"
            "Language english\n"
            "WindowWidth 0\n"
            "WindowHeight 0\n"
            "ColourShapes false\n"
            "Gamma 2.2  curve\n");
  // A second load and save must not double the kept line: its first and last positions in the file
  // are then the same.
  Preferences reread;
  reread.load();
  ASSERT_TRUE(reread.save());
  EXPECT_EQ(readIni().find("Gamma"), readIni().rfind("Gamma"));
}

// A value that is not whole costs only its own line: the setting keeps what it had, the rest
// of the line is skipped with a warning, and every later line is read.
TEST_F(PreferencesTest, ABadValueSkipsItsLineAndTheReadingGoesOn) {
  struct Case {
    const char* line;
    const char* value;
    const char* key;
  };
  // Numbers must be whole words, so "4x" is refused rather than read as 4, and the Fullscreen
  // after it is lost with its line. Window sizes also have a range: 63 and 16385 fall outside it,
  // while 64 is accepted in the window size test below.
  const Case cases[] = {
      {"WindowPosX 1e9", "1e9", "WindowPosX"},
      {"Resolution two", "two", "Resolution"},
      {"Antialiasing 4x Fullscreen true", "4x", "Antialiasing"},
      {"VolumeMusic 0.5.5", "0.5.5", "VolumeMusic"},
      {"VolumeEffects loud", "loud", "VolumeEffects"},
      {"WindowWidth 63", "63", "WindowWidth"},
      {"WindowHeight -480", "-480", "WindowHeight"},
      {"WindowWidth 16385", "16385", "WindowWidth"},
  };
  for (const Case& testCase : cases) {
    clearLogged();
    // WindowPosY is 30 before the bad line and 31 after it, so a reader that gave up at the bad
    // value would leave 30.
    writeIni(std::string("WindowPosY 30\n") + testCase.line + "\nLanguage german\nWindowPosY 31\n");
    Preferences preferences;
    preferences.load();
    EXPECT_EQ(loggedText(), std::string("Warning: Bad value '") + testCase.value + "' for " +
                                testCase.key + " in preferences file tarn.ini; line skipped.\n")
        << testCase.line;
    EXPECT_EQ(preferences.windowX, 0) << testCase.line;
    EXPECT_EQ(preferences.resolution, 0) << testCase.line;
    EXPECT_EQ(preferences.antialiasing, 0) << testCase.line;
    EXPECT_FALSE(preferences.fullscreen) << testCase.line;
    EXPECT_FLOAT_EQ(preferences.musicVolume, 0.75f) << testCase.line;
    EXPECT_FLOAT_EQ(preferences.effectsVolume, 0.75f) << testCase.line;
    EXPECT_EQ(preferences.language(), "german") << testCase.line;
    EXPECT_EQ(preferences.windowY, 31) << testCase.line;
    EXPECT_EQ(preferences.width(), 640) << testCase.line;
    EXPECT_EQ(preferences.height(), 480) << testCase.line;
  }
}

// The remembered size wins only when both its sides are set; otherwise width() and height() fall
// back to the Resolution's size.
TEST_F(PreferencesTest, ARememberedWindowSizeReadsBackAndTakesTheResolutionsPlace) {
  struct Case {
    const char* name;
    int32_t windowWidth;
    int32_t windowHeight;
    int32_t width;  // the size the window is made at
    int32_t height;
  };
  const Case cases[] = {
      {"a dragged window", 1600, 900, 1600, 900},
      {"the smallest", 64, 64, 64, 64},
      {"none remembered", 0, 0, 800, 600},
      // Half a size is no size: the Resolution setting's stands.
      {"only a width", 1280, 0, 800, 600},
  };
  for (const Case& testCase : cases) {
    clearLogged();
    Preferences preferences;
    // Resolution 1 gives 800 by 600, which tells the fallback apart from the default 640 by 480.
    preferences.resolution = 1;
    preferences.windowWidth = testCase.windowWidth;
    preferences.windowHeight = testCase.windowHeight;
    ASSERT_TRUE(preferences.save());
    Preferences reread;
    reread.load();
    EXPECT_EQ(loggedText(), "") << testCase.name;
    // The fields read back as they were saved even when width() ignores them: a lone windowWidth
    // of 1280 stays 1280 while the window is made 800 wide.
    EXPECT_EQ(reread.windowWidth, testCase.windowWidth) << testCase.name;
    EXPECT_EQ(reread.windowHeight, testCase.windowHeight) << testCase.name;
    EXPECT_EQ(reread.width(), testCase.width) << testCase.name;
    EXPECT_EQ(reread.height(), testCase.height) << testCase.name;
  }
}

// A file written before the window kept its size has no size lines: it loads as it always did,
// its Resolution choosing the window, and is written back with the new lines.
TEST_F(PreferencesTest, AFileWithoutAWindowSizeLoadsAsBefore) {
  writeIni(
      "VolumeMusic 0.500000\nVolumeEffects 0.750000\nEnableShadows true\nEnableFilters true\n"
      "Fullscreen false\nIntervalImmediate false\nResolution 2\nWindowPosX 30\nWindowPosY 40\n"
      "Antialiasing 0\nLanguage english\n");
  Preferences preferences;
  preferences.load();
  EXPECT_EQ(loggedText(), "");
  EXPECT_EQ(preferences.resolution, 2);
  EXPECT_EQ(preferences.width(), 1024);
  EXPECT_EQ(preferences.height(), 768);
  EXPECT_EQ(preferences.windowX, 30);
  EXPECT_FLOAT_EQ(preferences.musicVolume, 0.5f);
  ASSERT_TRUE(preferences.save());
  // The resolution, position and antialiasing lines must follow one another directly, so the
  // search checks their order as well as their values.
  EXPECT_NE(readIni().find("Resolution 2\nWindowPosX 30\nWindowPosY 40\nAntialiasing 0\n"),
            std::string::npos);
}

// A language with no folder under data/loc ("klingon", or "German" where the folder is
// "german") would leave the menus blank and the level list empty: English is taken instead.
TEST_F(PreferencesTest, ALanguageThatIsNotInstalledFallsBackToEnglish) {
  const std::filesystem::path languages = tempFolder() / "data" / "loc";
  std::filesystem::create_directories(languages / "english");
  std::filesystem::create_directories(languages / "german");
  const std::pair<const char*, const char*> cases[] = {
      {"german", "german"},
      {"klingon", "english"},
      {"German", "english"},
      {"english", "english"},
  };
  for (const auto& [language, taken] : cases) {
    clearLogged();
    Preferences preferences;
    // setLanguage accepts "klingon", since it judges only the form of the name. Whether the folder
    // exists is checked by keepInstalledLanguage, which therefore has to run after the language is
    // set.
    ASSERT_TRUE(preferences.setLanguage(language));
    preferences.keepInstalledLanguage(languages);
    EXPECT_EQ(preferences.language(), taken) << language;
    const std::string warning = std::string("Warning: Language '") + language +
                                "' is not installed in " + languages.string() +
                                "; using english.\n";
    // A warning is expected only when the language was replaced, and the comparison is exact:
    // "German" differs from "german".
    EXPECT_EQ(loggedText(), std::string(taken) == language ? "" : warning) << language;
  }
}

// A line may hold several keys with their values, and a repeated key overwrites the earlier one:
// WindowPosX is 300, then 310.
TEST_F(PreferencesTest, SavedSettingsReadBackInAnyOrderWithTheLastOneWinning) {
  writeIni(
      "Language german WindowPosY -20 VolumeMusic 0.25\nWindowPosX 300\n"
      "VolumeEffects 1 EnableFilters false IntervalImmediate true Antialiasing 4\n"
      "ColourShapes true\n"
      "WindowPosX 310\n");
  Preferences preferences;
  preferences.load();
  EXPECT_EQ(loggedText(), "");
  // Saving turns every setting into text, so one comparison covers them all, including those the
  // file left out.
  ASSERT_TRUE(preferences.save());
  EXPECT_EQ(readIni(),
            "VolumeMusic 0.250000\n"
            "VolumeEffects 1.000000\n"
            "EnableShadows true\n"
            "EnableFilters false\n"
            "Fullscreen false\n"
            "IntervalImmediate true\n"
            "Resolution 0\n"
            "WindowPosX 310\n"
            "WindowPosY -20\n"
            "Antialiasing 4\n"
            "Language german\n"
            "WindowWidth 0\n"
            "WindowHeight 0\n"
            "ColourShapes true\n");
}

TEST_F(PreferencesTest, MissingValuesKeepTheFieldAndAreReported) {
  // A value is looked for only on its key's own line. Otherwise Resolution would take the word
  // WindowPosY as its value and the lines after it would be misread. The last key has neither a
  // value nor a line end.
  writeIni("WindowPosX 12 Resolution\nWindowPosY\nAntialiasing 2\nFullscreen");
  Preferences preferences;
  preferences.load();
  EXPECT_EQ(preferences.windowX, 12);
  EXPECT_EQ(preferences.resolution, 0);
  EXPECT_EQ(preferences.windowY, 0);
  EXPECT_EQ(preferences.antialiasing, 2);
  EXPECT_EQ(loggedText(),
            "Warning: No value for Resolution in preferences file tarn.ini.\n"
            "Warning: No value for WindowPosY in preferences file tarn.ini.\n"
            "Warning: No value for Fullscreen in preferences file tarn.ini.\n");
}

// A name may have at most 19 characters and must not lead out of its folder, as it becomes part of
// a path in localPath.
TEST_F(PreferencesTest, LanguageMustBeAShortFolderName) {
  const std::pair<const char*, bool> cases[] = {
      {"francais", true},
      {"abcdefghijklmnopqrs", true},    // 19 characters
      {"abcdefghijklmnopqrst", false},  // 20 characters
      {"../../etc", false},
      {"..", false},
      {"loc\\x", false},
  };
  for (const auto& [language, accepted] : cases) {
    clearLogged();
    // The Resolution line after the name shows that a refused language does not end the reading.
    writeIni(std::string("Language ") + language + "\nResolution 1\n");
    Preferences preferences;
    preferences.load();
    EXPECT_EQ(preferences.language(), accepted ? language : "english") << language;
    EXPECT_EQ(preferences.resolution, 1) << language;
    EXPECT_EQ(loggedText().empty(), accepted) << language;
  }
}

TEST_F(PreferencesTest, ALanguageWithANulByteIsRefusedAndNeverSaved) {
  // "Language\t..\0": the word read is "..", then a NUL byte.
  std::ifstream fixture(fixturePath("fuzz/preferences-language-nul.ini"), std::ios::binary);
  // The stream iterators copy every byte, blanks and NUL included, and the string carries its own
  // length, so the NUL reaches the file.
  writeIni(std::string(std::istreambuf_iterator<char>(fixture), {}));
  Preferences preferences;
  preferences.load();
  EXPECT_EQ(preferences.language(), "english");
  EXPECT_NE(loggedText().find("is not a language name; keeping english."), std::string::npos);
  // The length of 5 is needed: without it the string would end at "fr" and hold no NUL at all.
  EXPECT_FALSE(preferences.setLanguage(std::string("fr\0ch", 5)));
  ASSERT_TRUE(preferences.save());
  // The refused name must not come back in any form, neither as the Language value nor as an extra
  // line at the end.
  EXPECT_EQ(readIni(), DefaultFile);
}

// Percent signs are allowed in a language name, so it has to be put in as plain text. If the
// result were used as a format, "%n" and "%x" would be taken as conversions.
TEST_F(PreferencesTest, LocalPathPutsTheLanguageInAsText) {
  Preferences preferences;
  EXPECT_EQ(preferences.localPath("data/loc/%s/stringLibrary.txt"),
            "data/loc/english/stringLibrary.txt");
  ASSERT_TRUE(preferences.setLanguage("%n%x"));
  EXPECT_EQ(preferences.localPath("data/loc/%s/levelInfo.txt"), "data/loc/%n%x/levelInfo.txt");
}

// A failed save must both return false and log the error, so a caller that ignores the result
// still leaves a trace.
TEST_F(PreferencesTest, UnwritableFolderReportsTheSaveFailure) {
  setenv("XDG_CONFIG_HOME", "/proc/no-such-place", 1);
  const Preferences preferences;
  EXPECT_FALSE(preferences.save());
  EXPECT_TRUE(logged("Error opening preferences file tarn.ini for writing.\n"));
}

}  // namespace
