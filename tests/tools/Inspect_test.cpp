/*
 * Runs the inspect tool on game files and checks its exit status and the JSON lines it prints.
 * Each test takes fixture files or writes its own into the temporary folder, runs the tool and
 * picks fields out of a line with jsonField, which gives a value's raw JSON text, so an expected
 * string carries its own quotes. Status 0 means that what was inspected passed, 1 that something
 * failed, and 2 that a level list named on the command line could not be used. The number of lines
 * is asserted before a line is indexed, because reading a line that was not printed would run past
 * the vector.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tools/ToolRun.h"

namespace {

// Tests on the shared fixture game go through inspect(); those that need a data folder of their
// own, a level list or --all call run() with the whole command line.
class InspectTest : public ToolTest {
 protected:
  // The files follow the data folder in the order given, and a test with several files matches
  // output lines to them by index.
  ToolOutput inspect(const std::vector<std::string>& files) {
    std::vector<std::string> arguments{"--data", gameFolder()};
    arguments.insert(arguments.end(), files.begin(), files.end());
    return run(TARN_INSPECT_PROGRAM, arguments);
  }
};

// One file and what its line must say. The fields pair a name with the raw JSON text of its value,
// so a number is written 8 and a string "\"obj\"" with quotes; fields that are not listed are not
// compared. The one flag, passes, sets both the expected exit status and the line's own "passed"
// value.
struct FileCase {
  std::string file;
  const char* kind;
  std::vector<std::pair<const char*, const char*>> fields;
  bool passes;
};

// A file can fail without being unreadable: the level list gives its two levels but names puzzles
// that are not there, and the ADPCM sound is described but not playable. The cases therefore name
// the field that shows the reason as well as the verdict.
TEST_F(InspectTest, EachFileIsReadByTheGamesReaderForItsKind) {
  // The numbers can be checked by hand: a cube has 8 corners and 6 sides of two triangles, so 12
  // faces; an 8 by 8 texture halves through 4, 2 and 1, so 4 levels; 4410 bytes of 16-bit mono
  // sound are 2205 samples, a tenth of a second at 22050 per second. In the logs a newline is
  // written \\n because the JSON holds it escaped, as a backslash and an n.
  const std::vector<FileCase> cases = {
      {puzzle("gear-bridge.puzzle"),
       "puzzle",
       {{"spaces", "8"},
        {"tiles", "7"},
        {"goals", "1"},
        {"engines", "1"},
        {"log", "[\"Loading puzzle data/puzzles/gear-bridge.puzzle.\\n\"]"}},
       true},
      // A scroller's text the string library lacks is only reported while the puzzle loads.
      {puzzle("signs.puzzle"),
       "puzzle",
       {{"log",
         "[\"Loading puzzle data/puzzles/signs.puzzle.\\n\", \"Warning: Couldn't find string "
         "strMissingSign in string library\\n\"]"}},
       false},
      // The Inventor layout is fine; the Move challenge's start layout is not.
      {puzzle("bad-challenge.puzzle"),
       "puzzle",
       {{"loaded", "false"},
        {"log",
         "[\"Loading puzzle data/puzzles/bad-challenge.puzzle.\\n\", \"Scramble position out of "
         "bounds\\n\", \"Error loading puzzle data file data/puzzles/bad-challenge.puzzle\\n\"]"}},
       false},
      {puzzle("tune-gear.puzzle"), "puzzle", {{"hasPlayTune", "true"}, {"sounds", "1"}}, true},
      {puzzle("broken.puzzle"), "puzzle", {{"loaded", "false"}}, false},
      {fixturePath("assets/cube.obj"),
       "mesh",
       {{"format", "\"obj\""},
        {"vertices", "8"},
        {"faces", "12"},
        {"bounds", "{\"min\": [-1, -1, -1], \"max\": [1, 1, 1]}"}},
       true},
      {fixturePath("assets/dxt1-mipmaps.dds"),
       "texture",
       {{"width", "8"}, {"height", "8"}, {"format", "\"DXT1\""}, {"mipLevels", "4"}},
       true},
      {fixturePath("tools/data/textures/wall.tga"),
       "texture",
       {{"width", "2"}, {"format", "\"RGB8\""}, {"mipLevels", "1"}},
       true},
      {fixturePath("assets/rle.tga"), "texture", {{"loaded", "false"}}, false},
      {fixturePath("assets/font.txt"), "fontMap", {{"glyphs", "128"}, {"imageWidth", "32"}}, true},
      {fixturePath("puzzles/credits-strings.txt"), "stringLibrary", {{"strings", "1"}}, true},
      {fixturePath("levels/base.txt"),
       "levelList",
       {{"levels", "2"},
        {"missingPuzzles",
         "[\"data/puzzles/firstGear.puzzle\", \"data/puzzles/steamWorks.puzzle\"]"}},
       false},
      {fixturePath("tools/data/sounds/note.wav"),
       "wav",
       {{"channels", "1"},
        {"samplesPerSecond", "22050"},
        {"bitsPerSample", "16"},
        {"dataSize", "4410"}},
       true},
      {fixturePath("audio/tone_ima_adpcm.wav"), "wav", {{"playable", "false"}}, false},
      {fixturePath("audio/music_loop.ogg"),
       "ogg",
       {{"channels", "2"}, {"samplesPerSecond", "22050"}, {"seconds", "1"}},
       true},
      {fixturePath("audio/cut_in_headers.ogg"), "ogg", {{"loaded", "false"}}, false},
  };
  for (const FileCase& test : cases) {
    // One run per file, so that the exit status is this file's verdict and not that of a group.
    const ToolOutput output = inspect({test.file});
    ASSERT_EQ(output.lines.size(), 1u) << test.file << "\n" << output.text();
    const std::string& line = output.lines[0];
    EXPECT_EQ(output.status, test.passes ? 0 : 1) << line;
    EXPECT_EQ(jsonField(line, "kind"), quoted(test.kind)) << line;
    EXPECT_EQ(jsonField(line, "passed"), test.passes ? "true" : "false") << line;
    for (const auto& [name, value] : test.fields) {
      EXPECT_EQ(jsonField(line, name), value) << test.file << " " << name;
    }
  }
}

// The files keep the names tarn.ini and playerInfo.dat and differ by folder, so the good, faulty
// and cut ones stand side by side without overwriting each other.
TEST_F(InspectTest, PreferencesAndPlayerProgressAreReadOrRefusedByName) {
  const std::string good = writeTempFile("good/tarn.ini", "Language deutsch\nResolution 2\n");
  const std::string bad = writeTempFile("bad/tarn.ini", "Resolution 1\nColour blue\n");
  // The string is built from a length because a literal passed as text would end at its first zero
  // byte.
  const std::string progress = writeTempFile("save/playerInfo.dat", std::string(8, '\0'));

  const ToolOutput goodOutput = inspect({good});
  ASSERT_EQ(goodOutput.lines.size(), 1u);
  EXPECT_EQ(goodOutput.status, 0) << goodOutput.text();
  EXPECT_EQ(jsonField(goodOutput.lines[0], "language"), "\"deutsch\"");
  // The file gives the resolution as the index 2; the width shown is what that index selects, so
  // this checks that the setting was interpreted and not just echoed.
  EXPECT_EQ(jsonField(goodOutput.lines[0], "width"), "1024");

  const ToolOutput badOutput = inspect({bad});
  ASSERT_EQ(badOutput.lines.size(), 1u);
  EXPECT_EQ(badOutput.status, 1);
  // The message is looked for in the whole line, so the check does not depend on the field that
  // carries it.
  EXPECT_NE(badOutput.lines[0].find("Unknown setting 'Colour' in preferences file"),
            std::string::npos)
      << badOutput.lines[0];

  // Eight bytes of no seconds and no records.
  const ToolOutput progressOutput = inspect({progress});
  ASSERT_EQ(progressOutput.lines.size(), 1u);
  EXPECT_EQ(progressOutput.status, 0) << progressOutput.text();
  EXPECT_EQ(jsonField(progressOutput.lines[0], "kind"), "\"playerProgress\"");
  EXPECT_EQ(jsonField(progressOutput.lines[0], "records"), "0");

  // Eight bytes more make no whole record: the file is damaged.
  const std::string cut = writeTempFile("cut/playerInfo.dat", std::string(16, '\0'));
  const ToolOutput cutOutput = inspect({cut});
  ASSERT_EQ(cutOutput.lines.size(), 1u);
  EXPECT_EQ(cutOutput.status, 1) << cutOutput.text();
  EXPECT_NE(cutOutput.lines[0].find("Unexpected end of file in playerInfo.dat"), std::string::npos)
      << cutOutput.lines[0];
}

TEST_F(InspectTest, AProgressFileShowsItsTotalsAndEachRecordWithTheFlagsItHas) {
  const std::filesystem::path save = tempFolder() / "save";
  // The folder must exist before the copy, since copy_file does not create parent folders.
  std::filesystem::create_directories(save);
  // The fixture takes the name playerInfo.dat in the copy, the name under which the game keeps its
  // progress.
  std::filesystem::copy_file(fixturePath("progress/out_of_order.dat"), save / "playerInfo.dat");
  const ToolOutput output = inspect({(save / "playerInfo.dat").string()});
  ASSERT_EQ(output.lines.size(), 1u) << output.text();
  EXPECT_EQ(output.status, 0) << output.text();
  const std::string& line = output.lines[0];
  // The size agrees with the records: 8 bytes come before them, and the other 132 make three
  // records of 44 bytes, eleven 4-byte values each.
  EXPECT_EQ(jsonField(line, "bytes"), "140");
  EXPECT_EQ(jsonField(line, "totalSeconds"), "3725");
  EXPECT_EQ(jsonField(line, "records"), "3");
  const std::string records = jsonField(line, "progress");
  // A best result of -1 means that there is none yet, as in both challenges here, which have 0
  // attempts. Searching for the record's text leaves the order of the records free.
  EXPECT_NE(records.find("{\"puzzleId\": 0, \"bestTime\": 40, \"bestMoves\": 12, \"attempts\": 5, "
                         "\"timeChallengeBestTime\": -1, \"timeChallengeBestMoves\": -1, "
                         "\"timeChallengeAttempts\": 0, \"moveChallengeBestTime\": -1, "
                         "\"moveChallengeBestMoves\": -1, \"moveChallengeAttempts\": 0, "
                         "\"flags\": [\"Completed\", \"TimeSilver\", \"MovesSilver\"]}"),
            std::string::npos)
      << records;
  EXPECT_NE(records.find("\"flags\": [\"Completed\", \"TimeGold\", \"MovesGold\", "
                         "\"TripleGold\", \"TimeChallengeWon\", \"MoveChallengeWon\"]"),
            std::string::npos)
      << records;
  EXPECT_NE(records.find("\"puzzleId\": 2, \"bestTime\": -1"), std::string::npos) << records;
  // A record without flags shows an empty list, not a missing field.
  EXPECT_NE(records.find("\"flags\": []}"), std::string::npos) << records;
  // No level list, no stars and no table.
  EXPECT_EQ(jsonField(line, "statistics"), "");
}

TEST_F(InspectTest, AProgressFileIsShownAgainstTheLevelListGiven) {
  const std::filesystem::path save = tempFolder() / "save";
  std::filesystem::create_directories(save);
  std::filesystem::copy_file(fixturePath("progress/out_of_order.dat"), save / "playerInfo.dat");
  // The first number of a level's line is its puzzle's id. The list puts puzzle 1 before puzzle 0,
  // so matching records to levels by position instead of by id would swap the two rows below.
  const std::string levels = writeTempFile("levels/levelInfo.txt",
                                           "#tarn-levels v1.0 2\n"
                                           "1 0 30 40 50 9 10 11 \"a.puzzle\" \"Gears\" \"\"\n"
                                           "0 0 40 50 60 9 10 11 \"b.puzzle\" \"Steam\" \"\"\n")
                                 .string();
  const ToolOutput output = run(TARN_INSPECT_PROGRAM, {"--data", gameFolder(), "--levels", levels,
                                                       (save / "playerInfo.dat").string()});
  ASSERT_EQ(output.lines.size(), 1u) << output.text();
  EXPECT_EQ(output.status, 0) << output.text();
  const std::string& line = output.lines[0];
  // Puzzle 1 keeps its 16 stars; puzzle 0 has 3 for its completion, 2 for its silver moves
  // and 3 for the gold time its best of 40 s earns against this list, beside its silver.
  EXPECT_EQ(jsonField(line, "totalStars"), "24");
  const std::string table = jsonField(line, "statistics");
  // The quotes at both ends are part of the text sought, so the whole row is compared, with its
  // padding and its escaped newline.
  EXPECT_NE(table.find("\"               Gears    2  0:25   9 G ..G ..G *    3 0:18 G    4 08 G "
                       "\\n\""),
            std::string::npos)
      << table;
  // This is puzzle 0: 5 attempts, a best of 0:40 and 12 moves. Its time shows S from the stored
  // flag and G because 40 s meets the list's first limit of 40; its moves keep only the stored S,
  // as 12 is over the list's 9, 10 and 11. The challenges, never attempted, show dashes for the -1
  // results.
  EXPECT_NE(table.find("\"               Steam    5  0:40  12 G .SG .S. .    0 -:-- .    0 -- . "
                       "\\n\""),
            std::string::npos)
      << table;
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds.
  EXPECT_NE(table.find("\"Total puzzle time: 1:02:05\\n\""), std::string::npos) << table;

  // A level list that cannot be read stops the run before the named file is shown, even though
  // that file exists.
  const ToolOutput missing =
      run(TARN_INSPECT_PROGRAM, {"--data", gameFolder(), "--levels", "nowhere.txt", levels});
  EXPECT_EQ(missing.status, 2);
  EXPECT_TRUE(missing.lines.empty()) << missing.text();
}

// The tools start as the game does: the level list of the preferences' language, then every
// expansion pack, so a progress file in the data folder is shown against the pack's levels too.
TEST_F(InspectTest, AllShowsAProgressFileAgainstTheGamesLevelsWithTheExpansionPacks) {
  const std::filesystem::path game = tempFolder() / "packed";
  // No preferences file is written here, so the list is expected in the english folder. Writing it
  // also makes the data folder that the progress file is copied into below.
  writeTempFile("packed/data/loc/english/levelInfo.txt",
                "#tarn-levels v1.0 1\n"
                "1 0 30 40 50 9 10 11 \"data/puzzles/gear-bridge.puzzle\" \"Gears\" \"\"\n");
  // The progress file has no record for puzzle 50, so this row can come only from the pack's list.
  writeTempFile("packed/data/expansionPack1.txt",
                "#tarn-levels v1.0 1\n"
                "50 0 30 40 50 9 10 11 \"data/puzzles/gear-bridge.puzzle\" \"Bonus Gears\" \"\"\n");
  std::filesystem::copy_file(fixturePath("progress/out_of_order.dat"),
                             game / "data" / "playerInfo.dat");
  const ToolOutput output = run(TARN_INSPECT_PROGRAM, {"--data", game.string(), "--all"});
  std::string progress;
  // The progress line is found by its kind, as --all prints lines for other files too. The run's
  // status is left unchecked: the puzzle that both lists name is not in this folder.
  for (const std::string& line : output.lines) {
    if (jsonField(line, "kind") == "\"playerProgress\"") {
      progress = line;
    }
  }
  ASSERT_FALSE(progress.empty()) << output.text();
  const std::string table = jsonField(progress, "statistics");
  EXPECT_NE(table.find("Gears    2  0:25"), std::string::npos) << table;
  EXPECT_NE(table.find("Bonus Gears"), std::string::npos)
      << "the pack's level is listed: " << table;
  EXPECT_EQ(output.text().find("startUp"), std::string::npos) << "both lists read cleanly";
}

// The game's reader keeps the whole records and says where the file ends; the inspector only
// looks, so the file stays as it is and no copy is made beside it.
TEST_F(InspectTest, ACutProgressFileIsShownAsTheGameReadsItAndLeftAlone) {
  const std::filesystem::path save = tempFolder() / "save";
  std::filesystem::create_directories(save);
  const std::filesystem::path file = save / "playerInfo.dat";
  std::filesystem::copy_file(fixturePath("progress/cut_in_third_record.dat"), file);
  const ToolOutput output = inspect({file.string()});
  ASSERT_EQ(output.lines.size(), 1u) << output.text();
  EXPECT_EQ(output.status, 1);
  const std::string& line = output.lines[0];
  // The two whole records are still counted although the file as a whole counts as not loaded.
  EXPECT_EQ(jsonField(line, "records"), "2");
  EXPECT_EQ(jsonField(line, "log"), "[\"Unexpected end of file in playerInfo.dat\\n\"]");
  EXPECT_EQ(jsonField(line, "loaded"), "false");
  EXPECT_EQ(readFileBytes(file), readFileBytes(fixturePath("progress/cut_in_third_record.dat")));
  // One entry in the folder means the file itself and no copy beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(save),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(InspectTest, InterfaceFontMapsAreReadWithEachOfTheirImagesInAnyLanguage) {
  const std::filesystem::path game = tempFolder() / "game";
  const std::filesystem::path language = game / "data" / "loc" / "deutsch";
  std::filesystem::create_directories(language);
  // One map serves several images, and just the plain black one is copied in. Both entries below
  // therefore report the map's 128 glyphs but differ in whether their image loaded, and the
  // missing image is enough to fail the file.
  std::filesystem::copy_file(fixturePath("assets/font.txt"), language / "font18.txt");
  std::filesystem::copy_file(fixturePath("assets/font.tga"), language / "font18black.tga");
  const ToolOutput output =
      run(TARN_INSPECT_PROGRAM, {"--data", game.string(), "data/loc/deutsch/font18.txt"});
  ASSERT_EQ(output.lines.size(), 1u) << output.text();
  EXPECT_EQ(output.status, 1) << "the selected font's image is missing";
  const std::string fonts = jsonField(output.lines[0], "fonts");
  EXPECT_NE(fonts.find("{\"image\": \"data/loc/deutsch/font18black.tga\", \"glyphs\": 128, "
                       "\"imageLoaded\": true"),
            std::string::npos)
      << fonts;
  EXPECT_NE(fonts.find("{\"image\": \"data/loc/deutsch/font18black-selected.tga\", "
                       "\"glyphs\": 128, \"imageLoaded\": false"),
            std::string::npos)
      << fonts;
}

TEST_F(InspectTest, AssetLibraryListsEveryTextureNameALookupMissesAndEveryUnreadableImage) {
  const std::filesystem::path game = tempFolder() / "game";
  // The cube and the wall are named by full path, so they load although this game folder lacks
  // them; gone.tga exists nowhere under it.
  writeTempFile("game/data/assetLibrary.txt",
                "MODELCOUNT 1\n"
                "MODEL { MESH " +
                    fixturePath("assets/cube.obj") +
                    " NAME meshCube }\n"
                    "TEXTURECOUNT 2\n"
                    "TEXTURE { TXFILE " +
                    fixturePath("tools/data/textures/wall.tga") +
                    " NAME txWall }\n"
                    "TEXTURE { TXFILE data/textures/gone.tga NAME txGone }\n"
                    "MATERIALCOUNT 4\n"
                    "MATERIAL { NAME matWall BASEID txWall }\n"
                    "MATERIAL { NAME matLost LIBBASEID txNowhere }\n"
                    "MATERIAL { NAME matOther BASEID txElsewhere }\n"
                    "MATERIAL { NAME matShiny BASEID 0 CUBEMAPID txNoCube }\n");
  const ToolOutput output =
      run(TARN_INSPECT_PROGRAM, {"--data", game.string(), "data/assetLibrary.txt"});
  EXPECT_EQ(output.status, 1);
  // The library is also loaded at start-up, as in the game, which shows its lines first.
  ASSERT_EQ(output.lines.size(), 2u) << output.text();
  EXPECT_TRUE(output.lines[0].starts_with("{\"startUp\": [")) << output.lines[0];
  const std::string& line = output.lines[1];
  EXPECT_EQ(jsonField(line, "meshes"), "1");
  EXPECT_EQ(jsonField(line, "textures"), "2");
  EXPECT_EQ(jsonField(line, "materials"), "4");
  // The names come in the order of the materials. The wall is found, and the base 0 of the last
  // material is not reported as a missing name, which leaves three.
  EXPECT_EQ(jsonField(line, "missingNames"), "[\"txNowhere\", \"txElsewhere\", \"txNoCube\"]");
  // A texture is reported here even though no material uses it, and it still counts among the two
  // textures above.
  EXPECT_EQ(jsonField(line, "unreadableTextures"), "[\"data/textures/gone.tga\"]");
  // The library itself was read, so it counts as loaded; the missing names and the unreadable
  // image are what fail the run.
  EXPECT_EQ(jsonField(line, "loaded"), "true");
}

TEST_F(InspectTest, OneFailedFileFailsTheRunButEveryFileIsShown) {
  // The faulty file stands in the middle, so the third line proves that the run goes on after a
  // failure.
  const ToolOutput output =
      inspect({puzzle("jam.puzzle"), puzzle("broken.puzzle"), fixturePath("assets/cube.obj")});
  EXPECT_EQ(output.status, 1);
  ASSERT_EQ(output.lines.size(), 3u) << output.text();
  EXPECT_EQ(jsonField(output.lines[0], "passed"), "true");
  EXPECT_EQ(jsonField(output.lines[1], "passed"), "false");
  EXPECT_EQ(jsonField(output.lines[2], "passed"), "true");
}

TEST_F(InspectTest, AllChecksTheWholeDataFolderOrSaysThereIsNone) {
  const std::filesystem::path empty = tempFolder() / "empty";
  // The folder exists but is empty, so what is missing is the data folder inside it and not the
  // folder given.
  std::filesystem::create_directories(empty);
  const ToolOutput none = run(TARN_INSPECT_PROGRAM, {"--data", empty.string(), "--all"});
  EXPECT_EQ(none.status, 1);
  ASSERT_EQ(none.lines.size(), 1u) << none.text();
  EXPECT_NE(jsonField(none.lines[0], "error").find("no data folder"), std::string::npos);

  // The fixtures' folder holds three faulty puzzles and none of the fixed sounds.
  const ToolOutput all = run(TARN_INSPECT_PROGRAM, {"--data", gameFolder(), "--all"});
  EXPECT_EQ(all.status, 1);
  // The files are expected in order of path, since line n of the output is compared with entry n
  // here.
  const std::pair<const char*, bool> files[] = {{"data/loc/english/stringLibrary.txt", true},
                                                {"data/puzzles/bad-challenge.puzzle", false},
                                                {"data/puzzles/balloon-finale.puzzle", true},
                                                {"data/puzzles/broken.puzzle", false},
                                                {"data/puzzles/gear-bridge.puzzle", true},
                                                {"data/puzzles/jam.puzzle", true},
                                                {"data/puzzles/signs.puzzle", false},
                                                {"data/puzzles/steam-bridge.puzzle", true},
                                                {"data/puzzles/tune-gear.puzzle", true},
                                                {"data/puzzles/tune-quiet.puzzle", true},
                                                {"data/puzzles/tune-slow.puzzle", true},
                                                {"data/sounds/note.wav", true},
                                                {"data/textures/wall.tga", true}};
  // Two lines follow the thirteen files: one for the fixed sounds and one for the summary.
  ASSERT_EQ(all.lines.size(), std::size(files) + 2) << all.text();
  for (std::size_t line = 0; line < std::size(files); ++line) {
    EXPECT_EQ(jsonField(all.lines[line], "file"), quoted(files[line].first));
    EXPECT_EQ(jsonField(all.lines[line], "passed"), files[line].second ? "true" : "false")
        << all.lines[line];
  }
  const std::size_t fixedSounds = std::size(files);
  EXPECT_EQ(jsonField(all.lines[fixedSounds], "kind"), "\"fixedSounds\"");
  EXPECT_NE(all.lines[fixedSounds].find("Error while loading ambient0.ogg\\n"), std::string::npos);
  // The fixed sounds count as a failure but not as a file: three faulty puzzles and the sounds
  // make 4 failed beside 13 files. A fixture added to the game folder changes the table above and
  // these totals together.
  EXPECT_EQ(jsonField(all.lines[fixedSounds + 1], "summary"),
            "{\"files\": 13, \"failed\": 4, \"skipped\": [], \"passed\": false}");
}

}  // namespace
