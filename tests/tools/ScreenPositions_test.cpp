#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/PuzzleSession.h"
#include "common/ToolProcess.h"
#include "game/LevelList.h"
#include "game/PlayerProgress.h"
#include "puzzle/Puzzle.h"
#include "tools/ToolRun.h"

namespace {

// The inspector's screen positions, on the build tree's assembled data folder for the
// interface's screens and on the tools' fixture puzzles for the tiles.
class ScreenPositionsTest : public ToolTest {
 protected:
  ToolOutput positions(const std::vector<std::string>& options,
                       const std::string& size = "640x480") {
    std::vector<std::string> arguments{"--data", TARN_GAME_FOLDER, "--size", size};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return run(TARN_INSPECT_PROGRAM, arguments);
  }

  // The lines of the output that give a widget or a tile.
  static std::vector<std::string> placed(const ToolOutput& output) {
    std::vector<std::string> lines;
    for (const std::string& line : output.lines) {
      // An absent field reads as empty text, so a line with neither field, such as an error, is
      // dropped.
      if (!jsonField(line, "widget").empty() || !jsonField(line, "tile").empty()) {
        lines.push_back(line);
      }
    }
    return lines;
  }

  // The progress file of a player who has won the first level of the game's list.
  std::filesystem::path progressWithTheFirstLevelWon() {
    LevelList levels;
    // An EXPECT and not an ASSERT, which returns without a value and so compiles only in functions
    // that return void.
    EXPECT_TRUE(
        levels.load(std::string(TARN_GAME_FOLDER) + "/data/loc/english/levelInfo.txt", 0, 1000));
    PlayerProgress progress;
    progress.recordCompletion(levels.level(0), 20, 20);
    // The awards follow from the completion just recorded, and the save comes last so that it
    // writes the state after both calls.
    progress.recomputeAwards(&levels);
    EXPECT_TRUE(progress.save(PlayerProgress::FileName));
    // The save is given a bare file name, so this path has to match the folder it lands in; the
    // caller reads the file back through it.
    return tempFolder() / "data" / "Ostrel Studios" / "Tarn Vee" / PlayerProgress::FileName;
  }
};

TEST_F(ScreenPositionsTest, EachWidgetShowsOnItsScreenWhereAClickReachesItAtEveryShape) {
  const struct {
    const char* screen;
    std::vector<std::string> widgets;
  } cases[] = {
      {"main-menu",
       {"title.play", "title.challenge", "title.howto", "title.options", "title.quit"}},
      {"howto-one", {"howto.next", "howto.backPageOne"}},
      {"howto-two", {"howto.previous", "howto.nextPageTwo", "howto.backPageTwo"}},
      {"howto-three", {"howto.previousPageThree", "howto.backPageThree"}},
      {"options", {"options.back"}},
      {"level-select", {"levelSelect.play", "levelSelect.back"}},
      {"playing", {"hud.pause", "hud.undo", "hud.hint"}},
      {"paused", {"hud.resume", "hud.restart", "hud.quit"}},
      {"debrief", {"debrief.continueButton"}},
  };
  // 4:3, 5:4, 16:9 and 21:9.
  const struct {
    const char* size;
    int width;
    int height;
  } sizes[] = {
      {"640x480", 640, 480},
      {"1280x1024", 1280, 1024},
      {"1920x1080", 1920, 1080},
      {"2560x1080", 2560, 1080},
  };
  for (const auto& [size, width, height] : sizes) {
    for (const auto& [screen, widgets] : cases) {
      std::vector<std::string> options{"--screen", screen};
      options.insert(options.end(), widgets.begin(), widgets.end());
      const ToolOutput output = positions(options, size);
      EXPECT_EQ(output.status, 0) << size << " " << screen << ": " << output.text();
      const std::vector<std::string> lines = placed(output);
      ASSERT_EQ(lines.size(), widgets.size()) << size << " " << screen << ": " << output.text();
      for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string& line = lines[index];
        EXPECT_EQ(jsonField(line, "widget"), ::quoted(widgets[index])) << size << " " << line;
        EXPECT_EQ(jsonField(line, "picked"), "true") << size << " " << line;
        const int x = std::stoi(jsonField(line, "x"));
        const int y = std::stoi(jsonField(line, "y"));
        EXPECT_TRUE(x >= 0 && x < width && y >= 0 && y < height) << size << " " << line;
      }
    }
  }
}

TEST_F(ScreenPositionsTest, TheBoardsShowWholeAndCentredInWideWindows) {
  // Each screen's boards; together they span the screen's layout, which is centred across the
  // window, except for the in-game display, which keeps to its side.
  const struct {
    const char* screen;
    std::vector<std::string> boards;
    bool centred;
  } cases[] = {
      {"main-menu", {"title.titleBoard", "title.menuBoard"}, true},
      {"level-select",
       {"inventorDetails.0.innerBoard", "inventorDetails.0.awardsPanel", "levelSelect.board"},
       true},
      {"playing", {"hud.timerFrame", "hud.counterFrame", "hud.quitFrame", "hud.pauseFrame"}, false},
  };
  const struct {
    const char* size;
    double width;
    double height;
  } sizes[] = {{"1920x1080", 1920, 1080}, {"2560x1080", 2560, 1080}};
  for (const auto& [size, width, height] : sizes) {
    for (const auto& [screen, boards, centred] : cases) {
      std::vector<std::string> options{"--screen", screen};
      options.insert(options.end(), boards.begin(), boards.end());
      const ToolOutput output = positions(options, size);
      EXPECT_EQ(output.status, 0) << size << " " << screen << ": " << output.text();
      const std::vector<std::string> lines = placed(output);
      ASSERT_EQ(lines.size(), boards.size()) << size << " " << screen << ": " << output.text();
      double spanLeft = width;
      double spanRight = 0.0;
      for (const std::string& line : lines) {
        ASSERT_FALSE(jsonField(line, "left").empty()) << size << " " << line;
        const double left = std::stod(jsonField(line, "left"));
        const double right = std::stod(jsonField(line, "right"));
        EXPECT_GE(left, 0.0) << size << " " << line;
        EXPECT_GE(std::stod(jsonField(line, "top")), 0.0) << size << " " << line;
        EXPECT_LE(right, width) << size << " " << line;
        EXPECT_LE(std::stod(jsonField(line, "bottom")), height) << size << " " << line;
        spanLeft = std::min(spanLeft, left);
        spanRight = std::max(spanRight, right);
      }
      if (centred) {
        EXPECT_NEAR((spanLeft + spanRight) / 2.0, width / 2.0, width * 0.01)
            << size << " " << screen;
      }
    }
  }
}

// On the pause the in-game display keeps the left and the level's details stand beside it: every
// button the player can press there and every board shows whole in the window, no two buttons
// share a spot, and neither details board covers a plate of the display.
TEST_F(ScreenPositionsTest, ThePauseKeepsItsButtonsAndBoardsApartAndWhole) {
  const std::vector<std::string> buttons = {"hud.resume", "hud.restart", "hud.quit",
                                            "sharedInventorDetails.frontFlip"};
  const std::vector<std::string> plates = {"hud.quitFrame", "hud.pauseFrame",
                                           "hud.pauseButtonFrame"};
  const std::vector<std::string> details = {"inventorDetails.0.innerBoard",
                                            "inventorDetails.0.awardsPanel"};
  struct Box {
    std::string name;
    double left, top, right, bottom;
  };
  const auto apart = [](const Box& one, const Box& other) {
    return one.right <= other.left || other.right <= one.left || one.bottom <= other.top ||
           other.bottom <= one.top;
  };
  const struct {
    const char* size;
    double width;
    double height;
  } sizes[] = {{"640x480", 640, 480},
               {"1280x1024", 1280, 1024},
               {"1920x1080", 1920, 1080},
               {"2560x1080", 2560, 1080}};
  for (const auto& [size, width, height] : sizes) {
    std::vector<std::string> options{"--screen", "paused"};
    for (const auto* group : {&buttons, &plates, &details}) {
      options.insert(options.end(), group->begin(), group->end());
    }
    const ToolOutput output = positions(options, size);
    EXPECT_EQ(output.status, 0) << size << ": " << output.text();
    const std::vector<std::string> lines = placed(output);
    ASSERT_EQ(lines.size(), options.size() - 2) << size << ": " << output.text();
    std::vector<Box> boxes;
    for (const std::string& line : lines) {
      ASSERT_FALSE(jsonField(line, "left").empty()) << size << " " << line;
      const Box box{jsonField(line, "widget"), std::stod(jsonField(line, "left")),
                    std::stod(jsonField(line, "top")), std::stod(jsonField(line, "right")),
                    std::stod(jsonField(line, "bottom"))};
      EXPECT_TRUE(box.left >= 0.0 && box.top >= 0.0 && box.right <= width && box.bottom <= height)
          << size << " " << line;
      boxes.push_back(box);
    }
    const std::size_t plateStart = buttons.size();
    const std::size_t detailsStart = plateStart + plates.size();
    for (std::size_t one = 0; one < plateStart; ++one) {
      EXPECT_EQ(jsonField(lines[one], "picked"), "true") << size << " " << lines[one];
      for (std::size_t other = one + 1; other < plateStart; ++other) {
        EXPECT_TRUE(apart(boxes[one], boxes[other]))
            << size << " " << boxes[one].name << " and " << boxes[other].name;
      }
    }
    for (std::size_t board = detailsStart; board < boxes.size(); ++board) {
      for (std::size_t plate = plateStart; plate < detailsStart; ++plate) {
        EXPECT_TRUE(apart(boxes[board], boxes[plate]))
            << size << " " << boxes[board].name << " and " << boxes[plate].name;
      }
    }
  }
}

TEST_F(ScreenPositionsTest, TheDebriefPlacesItsContinueByTheResultWon) {
  // The first level's golds are 7 s and 3 moves: a triple gold has its board's longer face.
  const auto continueY = [this](const char* won) {
    const ToolOutput output =
        positions({"--screen", "debrief", "--won", won, "debrief.continueButton"});
    const std::vector<std::string> lines = placed(output);
    EXPECT_EQ(lines.size(), 1u) << output.text();
    // The 0 only gives the lambda something to return: the count check above has by then failed
    // the test.
    return lines.empty() ? 0 : std::stoi(jsonField(lines[0], "y"));
  };
  const int tripleGold = continueY("7,3");
  // Each comparison misses a single gold by one, first the time (8 s for 7) and then the moves (4
  // for 3), so either miss alone must give the button a smaller y.
  EXPECT_GT(tripleGold, continueY("8,3"));
  EXPECT_GT(tripleGold, continueY("7,4"));
}

TEST_F(ScreenPositionsTest, TheChallengesOpenForAPlayerWithStarsAndTheWalkSavesNothing) {
  // A new player's Challenge button is locked: the way ends on the main menu.
  const ToolOutput locked = positions({"--screen", "challenge-menu", "title.moveChallenge"});
  EXPECT_EQ(locked.status, 1);
  // Guards the back() below, which is undefined on an empty vector.
  ASSERT_FALSE(locked.lines.empty());
  EXPECT_NE(jsonField(locked.lines.back(), "error").find("locked"), std::string::npos)
      << locked.text();

  const std::filesystem::path file = progressWithTheFirstLevelWon();
  // Read before the first run that is given the file, so the comparison at the end covers all
  // three runs.
  const std::string before = readFileBytes(file);
  const ToolOutput open =
      positions({"--screen", "challenge-menu", "--progress", file.string(), "title.moveChallenge"});
  EXPECT_EQ(open.status, 0) << open.text();
  ASSERT_EQ(placed(open).size(), 1u) << open.text();
  EXPECT_EQ(jsonField(placed(open)[0], "picked"), "true");
  // A win and a lost challenge would be recorded; the player's file stays as it was.
  for (const char* screen : {"debrief", "failure"}) {
    // No widget is named: the run is only the walk to the screen, and its status tells whether it
    // got there.
    const ToolOutput walked = positions({"--screen", screen, "--progress", file.string()});
    EXPECT_EQ(walked.status, 0) << screen << ": " << walked.text();
  }
  EXPECT_EQ(readFileBytes(file), before);
}

TEST_F(ScreenPositionsTest, EachClickedTileIsPickedWhereItShowsBeforeItsClick) {
  // The first level of the game's list, on the shortest solution the solver finds.
  LevelList levels;
  ASSERT_TRUE(
      levels.load(std::string(TARN_GAME_FOLDER) + "/data/loc/english/levelInfo.txt", 0, 1000));
  const std::string level = levels.level(0).puzzleFile;
  // The solver's last line carries the click list, which is passed on to the inspector and then
  // replayed.
  const ToolOutput solved = run(TARN_SOLVE_PROGRAM, {"--data", TARN_GAME_FOLDER, level});
  ASSERT_EQ(solved.status, 0) << solved.text();
  std::vector<std::string> arguments{"--data",  TARN_GAME_FOLDER, "--size",
                                     "640x480", "--tile-points",  level};
  std::vector<int32_t> clicks;
  std::string list = jsonField(solved.lines.back(), "clicks");
  for (char& character : list) {
    // Blanks out the list's punctuation so that a stream can read the numbers: "[6, 3, 4]" becomes
    // 6, 3 and 4 with spaces around them.
    character = (character == ',' || character == '[' || character == ']') ? ' ' : character;
  }
  std::istringstream tiles(list);
  // The failed read at the end of the text stops the loop. Each tile goes into both lists, so
  // click n, argument n and output line n stay in step.
  for (int32_t tile = 0; tiles >> tile;) {
    clicks.push_back(tile);
    arguments.push_back(std::to_string(tile));
  }
  // With no clicks the checks below would loop over nothing.
  ASSERT_FALSE(clicks.empty()) << solved.text();
  const ToolOutput output = run(TARN_INSPECT_PROGRAM, arguments);
  ASSERT_EQ(output.status, 0) << output.text();
  const std::vector<std::string> lines = placed(output);
  ASSERT_EQ(lines.size(), clicks.size()) << output.text();

  // Played again here: a press on each point, taken as the window procedure takes it, moves
  // that tile, and the clicks solve the puzzle.
  ToolProcess process;
  // The process is declared before the session that is built on it, so it is destroyed after it.
  ASSERT_TRUE(process.enterGameFolder(TARN_GAME_FOLDER));
  ASSERT_TRUE(process.startGame());
  PuzzleSession session(process, GameMode::Inventor);
  ASSERT_TRUE(session.load(level));
  // Must match the --size given to the inspector, or its points would refer to another window.
  const platform::Viewport window{0, 0, 640, 480};
  for (std::size_t click = 0; click < clicks.size(); ++click) {
    const std::string& line = lines[click];
    EXPECT_EQ(jsonField(line, "click"), std::to_string(click));
    EXPECT_EQ(jsonField(line, "tile"), std::to_string(clicks[click]));
    const int32_t x = std::stoi(jsonField(line, "x"));
    const int32_t y = std::stoi(jsonField(line, "y"));
    // The point lies inside the tile: its neighbours pick it too.
    for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      // Five picks, the point and its four direct neighbours: for (100, 200) also x 99 and 101, y
      // 199 and 201. They come before the click because each point is given for the board as it
      // shows at that moment.
      EXPECT_EQ(session.puzzle()->pick(x + dx, y + dy, window), clicks[click]) << line;
    }
    // Clicks what the point picks, not the tile from the list, so the solved puzzle at the end
    // depends on the points themselves.
    session.click(session.puzzle()->pick(x, y, window));
    // Gives the move time to run before the next point is tried on the changed board.
    session.wait(1000);
  }
  EXPECT_TRUE(session.puzzle()->solved());
}

// The part of a footprint a line of --framing gives, 0 to 1; -1 when the line has none.
double part(const std::string& line, std::string_view name) {
  const std::string value = jsonField(line, name);
  return value.empty() ? -1.0 : std::stod(value);
}

TEST_F(ScreenPositionsTest, FramingFindsWhatTheDisplayCoversAndWhatTheWindowCutsOff) {
  // The fixture's empty space lies under the pause housing, its framed block in the window's
  // middle and its last block half over the right edge, in every mode's display.
  const std::string fixture = fixturePath("tools/framing.puzzle");
  const ToolOutput output = positions({"--framing", fixture});
  ASSERT_EQ(output.status, 0) << output.text();
  std::vector<std::string> modes;
  for (const std::string& line : output.lines) {
    if (jsonField(line, "puzzle").empty()) {
      continue;
    }
    EXPECT_EQ(jsonField(line, "puzzle"), ::quoted(fixture)) << line;
    const std::string mode = jsonField(line, "mode");
    const std::string tile = jsonField(line, "tile");
    const std::string space = jsonField(line, "space");
    if (!jsonField(line, "worst").empty()) {
      modes.push_back(mode);
      EXPECT_GE(part(line, "covered"), 0.95) << line;
      EXPECT_NEAR(part(line, "offScreen"), 0.5, 0.05) << line;
    } else if (tile.empty() && space == "2") {
      EXPECT_GE(part(line, "covered"), 0.95) << line;
      EXPECT_EQ(part(line, "offScreen"), 0.0) << line;
    } else if (tile == "3" || !jsonField(line, "frame").empty()) {
      EXPECT_EQ(part(line, "covered"), 0.0) << line;
      EXPECT_EQ(part(line, "offScreen"), 0.0) << line;
    } else if (tile == "4") {
      EXPECT_EQ(part(line, "covered"), 0.0) << line;
      EXPECT_NEAR(part(line, "offScreen"), 0.5, 0.05) << line;
    }
  }
  EXPECT_EQ(modes, (std::vector<std::string>{"\"inventor\"", "\"time\"", "\"move\""}))
      << output.text();
}

// The framing at the smallest window, 4:3, and at the wider shapes players use, up to the
// largest: 16:10, 16:9, 21:9 and a 4K screen.
class EveryLevelFramingTest : public ScreenPositionsTest,
                              public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryLevelFramingTest, EveryLevelShowsItsBoardClearOfTheDisplayInEveryMode) {
  // A player must see the whole face of every block and click anywhere on it: a sliver along
  // an edge may lie under the display or past the window's edge, and a gadget hanging over a
  // block's edge is not counted. A frame may be nicked a little more; a sign is read like a
  // block.
  constexpr double MostOfABlock = 0.02;
  constexpr double MostOfAFrame = 0.05;
  std::vector<std::string> arguments{"--framing"};
  const std::string game = TARN_GAME_FOLDER;
  std::vector<std::pair<std::string, int32_t>> lists{{game + "/data/loc/english/levelInfo.txt", 0}};
  for (const auto& entry : std::filesystem::directory_iterator(game + "/data")) {
    if (entry.path().filename().string().starts_with("expansionPack")) {
      lists.emplace_back(entry.path().string(), 50);
    }
  }
  for (const auto& [list, lowestId] : lists) {
    LevelList levels;
    ASSERT_TRUE(levels.load(list, lowestId, 1000)) << list;
    for (std::size_t level = 0; level < levels.count(); ++level) {
      arguments.push_back(levels.level(level).puzzleFile);
    }
  }
  ASSERT_GT(lists.size(), 1u) << "no expansion pack in " << game;
  const ToolOutput output = positions(arguments, GetParam());
  ASSERT_EQ(output.status, 0) << output.text();
  std::size_t looked = 0;
  for (const std::string& line : output.lines) {
    if (!jsonField(line, "worst").empty()) {
      ++looked;
      continue;
    }
    if (jsonField(line, "puzzle").empty()) {
      continue;
    }
    const double most = jsonField(line, "frame").empty() ? MostOfABlock : MostOfAFrame;
    EXPECT_LE(part(line, "covered"), most) << line;
    EXPECT_LE(part(line, "offScreen"), most) << line;
  }
  EXPECT_EQ(looked, 3 * (arguments.size() - 1)) << output.text();
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, EveryLevelFramingTest,
                         ::testing::Values("640x480", "1440x900", "1920x1080", "2560x1080",
                                           "3840x2160"),
                         [](const ::testing::TestParamInfo<const char*>& shape) {
                           return std::string(shape.param);
                         });

TEST_F(ScreenPositionsTest, WrongRequestsAreRefused) {
  const struct {
    std::vector<std::string> arguments;
    int status;
  } cases[] = {
      {{"--screen", "main-menu", "title.play"}, 2},  // no --size
      {{"--size", "640", "--screen", "main-menu", "title.play"}, 2},
      {{"--size", "0x480", "--screen", "main-menu", "title.play"}, 2},
      {{"--size", "640x480", "--won", "7", "--screen", "debrief", "title.play"}, 2},
      {{"--size", "640x480", "--won", "7,3", "data/loc/english/levelInfo.txt"}, 2},
      {{"--size", "640x480", "--tile-points", "data/puzzles/first-turn.puzzle", "six"}, 2},
      {{"--size", "640x480", "--screen", "the-end", "title.play"}, 1},
      {{"--size", "640x480", "--screen", "main-menu", "title.nothing"}, 1},
      {{"--size", "640x480", "--tile-points", "data/puzzles/no-such.puzzle"}, 1},
      {{"--size", "640x480", "--framing"}, 2},
      {{"--framing", "data/puzzles/first-turn.puzzle"}, 2},
      {{"--size", "640x480", "--framing", "--tile-points", "data/puzzles/first-turn.puzzle"}, 2},
      {{"--size", "640x480", "--framing", "data/puzzles/no-such.puzzle"}, 1},
  };
  for (const auto& [arguments, status] : cases) {
    std::vector<std::string> withData{"--data", TARN_GAME_FOLDER};
    withData.insert(withData.end(), arguments.begin(), arguments.end());
    const ToolOutput output = run(TARN_INSPECT_PROGRAM, withData);
    EXPECT_EQ(output.status, status)
        << arguments[0] << " " << arguments[1] << ": " << output.text();
  }
}

}  // namespace
