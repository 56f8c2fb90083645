#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// Xlib comes last: its macros and type names (None, Time, Window) would clash with ours.
#include <X11/cursorfont.h>
#include <X11/extensions/Xfixes.h>

#include "GameProcess.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The build tree is a game folder: the game and the tools read its data/.
const std::string GameFolder = TARN_BINARY_DIR;
// The window the game opens with the default settings.
constexpr const char* WindowSize = "640x480";
// Where the pointer rests between looks at a place: the window's top left corner, where no
// widget and no tile shows on any screen, so the game shows the arrow there.
constexpr int RestX = 2;
constexpr int RestY = 2;
// How long a place must keep showing the hand before it is clicked: longer than any board
// takes to swing in or out, so a widget passing on its way is never taken for the one wanted.
constexpr auto SteadyHand = 2500ms;

// A pixel of the window, from its top left.
struct Point {
  int x = 0;
  int y = 0;
};

// The numbers after "key": in the JSON text, in order (one for a number, each of an array of
// numbers).
std::vector<int> jsonNumbers(const std::string& text, const std::string& key) {
  std::vector<int> numbers;
  const std::regex member("\"" + key + "\": (\\[[-0-9, ]*\\]|-?[0-9]+)");
  for (auto match = std::sregex_iterator(text.begin(), text.end(), member);
       match != std::sregex_iterator(); ++match) {
    std::istringstream values(std::regex_replace((*match)[1].str(), std::regex("[\\[\\],]"), " "));
    int value = 0;
    while (values >> value) {
      numbers.push_back(value);
    }
  }
  return numbers;
}

// Each line of the text on its own.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    lines.push_back(line);
  }
  return lines;
}

// A cursor as the display shows it.
struct CursorImage {
  int width = 0;
  int height = 0;
  int hotX = 0;
  int hotY = 0;
  std::vector<unsigned long> pixels;
  bool operator==(const CursorImage&) const = default;
};

// Plays the first level of the level list through the game's own window as a player would,
// with the pointer and the buttons of the X display, then looks at the progress the game
// wrote and at what a second run of the game makes of it.
class FirstLevelTest : public GameProcessTest {
 protected:
  void SetUp() override {
    GameProcessTest::SetUp();
    if (IsSkipped()) {
      return;
    }
    int eventBase = 0;
    int errorBase = 0;
    ASSERT_TRUE(XFixesQueryExtension(display_, &eventBase, &errorBase))
        << "the display cannot show which cursor it shows";
    ASSERT_EQ(runProgram({"xdotool", "version"}).status, 0)
        << "xdotool is missing (scripts/install-deps.sh installs it)";
    hand_ = handCursor();
  }

  // Runs a tool of the build on the build's game folder; its output, after a failure if it
  // did not succeed.
  std::string tool(const std::string& program, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {program, "--data", GameFolder});
    const ProgramOutput output = runProgram(arguments);
    EXPECT_EQ(output.status, 0) << program << " said: " << output.text;
    return output.text;
  }

  // Where the widgets show on the screen, as the inspector walks there.
  std::vector<Point> widgetPoints(const std::string& screen, const std::vector<std::string>& names,
                                  std::vector<std::string> options = {}) {
    options.insert(options.end(), {"--size", WindowSize, "--screen", screen});
    options.insert(options.end(), names.begin(), names.end());
    return points(tool(TARN_INSPECT_PROGRAM, options), names.size());
  }

  // The points in the JSON lines of a position listing.
  static std::vector<Point> points(const std::string& text, std::size_t count) {
    std::vector<Point> found;
    for (const std::string& line : linesOf(text)) {
      const std::vector<int> x = jsonNumbers(line, "x");
      const std::vector<int> y = jsonNumbers(line, "y");
      if (x.size() == 1 && y.size() == 1) {
        found.push_back({x[0], y[0]});
      }
    }
    EXPECT_EQ(found.size(), count) << text;
    return found;
  }

  CursorImage shownCursor() {
    CursorImage shown;
    if (XFixesCursorImage* image = XFixesGetCursorImage(display_)) {
      shown.width = image->width;
      shown.height = image->height;
      shown.hotX = image->xhot;
      shown.hotY = image->yhot;
      shown.pixels.assign(image->pixels, image->pixels + image->width * image->height);
      XFree(image);
    }
    return shown;
  }

  // The system's hand cursor, which the game shows over what a click would move or press: the
  // test shows it over a little window of its own and reads it back.
  CursorImage handCursor() {
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    const Window probe =
        XCreateWindow(display_, DefaultRootWindow(display_), 0, 0, 16, 16, 0, CopyFromParent,
                      InputOutput, CopyFromParent, CWOverrideRedirect, &attributes);
    const Cursor cursor = XCreateFontCursor(display_, XC_hand2);
    XDefineCursor(display_, probe, cursor);
    XMapRaised(display_, probe);
    XSync(display_, False);
    XWarpPointer(display_, 0, probe, 0, 0, 0, 0, 8, 8);
    XSync(display_, False);
    CursorImage hand = shownCursor();
    XDestroyWindow(display_, probe);
    XFreeCursor(display_, cursor);
    XSync(display_, False);
    return hand;
  }

  bool handShown() { return shownCursor() == hand_; }

  void movePointer(Point point) {
    ASSERT_EQ(runProgram({"xdotool", "mousemove", "--window", std::to_string(window_),
                          std::to_string(point.x), std::to_string(point.y)})
                  .status,
              0);
  }

  // Waits up to the time for the cursor to be the hand (or not).
  bool waitForCursor(bool hand, std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    do {
      if (handShown() == hand) {
        return true;
      }
      std::this_thread::sleep_for(20ms);
    } while (Clock::now() < deadline);
    return false;
  }

  // One fresh look: the pointer goes to rest until the game shows the arrow, then to the point;
  // true when the game then shows the hand there. Coming from the arrow, a hand seen can only
  // be the game's answer to the pointer at the point.
  bool handAt(Point point) {
    movePointer({RestX, RestY});
    if (!waitForCursor(false, 3s)) {
      return false;
    }
    movePointer(point);
    return waitForCursor(true, 3s);
  }

  // Looks at the point again and again until it has shown the hand for a while: what the
  // game shows there is in place and ready for a click.
  void waitUntilSteady(Point point, const std::string& what) {
    const auto deadline = Clock::now() + 120s;
    // When the looks began that have all shown the hand; none yet while steady is false.
    bool steady = false;
    Clock::time_point steadySince = Clock::now();
    while (Clock::now() < deadline) {
      const auto lookedAt = Clock::now();
      if (!handAt(point)) {
        steady = false;
        continue;
      }
      if (!steady) {
        steady = true;
        steadySince = lookedAt;
      }
      if (Clock::now() - steadySince >= SteadyHand) {
        return;
      }
    }
    FAIL() << "the hand never stayed over " << what << " at (" << point.x << ", " << point.y
           << "); the game said: " << readFileBytes(gameLog_);
  }

  // Clicks the point once it is steady; the pointer is there already.
  void clickWhenSteady(Point point, const std::string& what) {
    ASSERT_NO_FATAL_FAILURE(waitUntilSteady(point, what));
    ASSERT_EQ(runProgram({"xdotool", "click", "1"}).status, 0);
  }

  // True once the game has written the line (from its start) to its log, waited for up to the
  // time.
  bool logged(const std::regex& line, std::chrono::seconds limit) {
    const auto deadline = Clock::now() + limit;
    do {
      for (const std::string& logged : linesOf(readFileBytes(gameLog_))) {
        if (std::regex_search(logged, line)) {
          return true;
        }
      }
      std::this_thread::sleep_for(100ms);
    } while (Clock::now() < deadline);
    return false;
  }

  // Waits for the game to write the line to its log.
  void waitForLogLine(const std::regex& line, const std::string& what) {
    ASSERT_TRUE(logged(line, 120s))
        << "the game never said " << what << ": " << readFileBytes(gameLog_);
  }

  // Types the word into the game's window, with the keyboard given to it first, until the game
  // logs the line it answers with: a window another program opens meanwhile may take the
  // keyboard away.
  void typeUntilLogged(const std::string& word, const std::regex& answer, const std::string& what) {
    for (int attempt = 0; attempt < 8; ++attempt) {
      ASSERT_EQ(runProgram({"xdotool", "windowfocus", std::to_string(window_)}).status, 0);
      ASSERT_EQ(runProgram({"xdotool", "type", "--delay", "50", word}).status, 0);
      if (logged(answer, 15s)) {
        return;
      }
    }
    FAIL() << "the game never said " << what << ": " << readFileBytes(gameLog_);
  }

  // Presses the key (by its X name) in the game's window, the keyboard given to it first, then
  // lets the game answer for the time.
  void pressKey(const std::string& key, std::chrono::milliseconds answer = 600ms) {
    ASSERT_EQ(runProgram({"xdotool", "windowfocus", "--sync", std::to_string(window_)}).status, 0);
    ASSERT_EQ(runProgram({"xdotool", "key", key}).status, 0);
    std::this_thread::sleep_for(answer);
  }

  // Starts the game with every log line on its standard error, which goes to a file, and
  // waits for its window.
  void startGame(const std::string& run) {
    gameLog_ = tempFolder() / ("game-" + run + ".log");
    start(GameFolder, {{"TARN_VERBOSE", "1"}}, gameLog_.string());
    const auto window = waitForWindow("Tarn Vee");
    ASSERT_TRUE(window.has_value()) << "no window titled Tarn Vee appeared";
    window_ = *window;
  }

  // The tile the game's hint lit last, as it says in its log once the hint's answer has come
  // after the count of answers seen so far; nothing when no answer came within the time.
  std::optional<int> nextHintedTile(std::size_t answersSeen, std::chrono::seconds limit) {
    const std::regex answer("^Hint: tile ([0-9]+) is the one to click next\\.$");
    const auto deadline = Clock::now() + limit;
    do {
      std::vector<int> tiles;
      for (const std::string& line : linesOf(readFileBytes(gameLog_))) {
        std::smatch found;
        if (std::regex_search(line, found, answer)) {
          tiles.push_back(std::stoi(found[1].str()));
        }
      }
      if (tiles.size() > answersSeen) {
        return tiles.back();
      }
      std::this_thread::sleep_for(100ms);
    } while (Clock::now() < deadline);
    return std::nullopt;
  }

  // The progress file's record of the completed level, as the inspector prints it; empty
  // when none is completed.
  std::string completedRecord() {
    const std::string progress = tool(TARN_INSPECT_PROGRAM, {progressFile().string()});
    for (const std::string& record :
         linesOf(std::regex_replace(progress, std::regex("\\}"), "}\n"))) {
      if (record.find("\"Completed\"") != std::string::npos) {
        return record;
      }
    }
    return {};
  }

  // Waits for the progress file, which a win writes as the iris shuts over the solved level.
  void waitForProgress() {
    const auto deadline = Clock::now() + 120s;
    while (!std::filesystem::exists(progressFile()) && Clock::now() < deadline) {
      std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(std::filesystem::exists(progressFile()))
        << "no progress was written: " << readFileBytes(gameLog_);
  }

  std::filesystem::path progressFile() const {
    return tempFolder() / "data" / "Ostrel Studios" / "Tarn Vee" / "playerInfo.dat";
  }

  CursorImage hand_;
  Window window_ = 0;
  std::filesystem::path gameLog_;
};

TEST_F(FirstLevelTest, ThePlayerSolvesTheFirstLevelFromTheTitleAndTheNextRunKnowsIt) {
  // What the tools of the build know: the first level, its shortest solution, where its tiles
  // and the buttons on the way show.
  const std::string levels = tool(TARN_INSPECT_PROGRAM, {"data/loc/english/levelInfo.txt"});
  std::smatch first;
  ASSERT_TRUE(std::regex_search(levels, first, std::regex("\"puzzles\": \\[\"([^\"]+)\"")))
      << levels;
  const std::string puzzle = first[1].str();
  const std::vector<int> clicks = jsonNumbers(tool(TARN_SOLVE_PROGRAM, {puzzle}), "clicks");
  ASSERT_FALSE(clicks.empty()) << puzzle << " has no solution";
  std::vector<std::string> tilePointArguments = {"--size", WindowSize, "--tile-points", puzzle};
  for (const int tile : clicks) {
    tilePointArguments.push_back(std::to_string(tile));
  }
  const std::string tilePoints = tool(TARN_INSPECT_PROGRAM, tilePointArguments);
  // A click through a widget of the in-game display would reach the widget too.
  EXPECT_EQ(tilePoints.find("\"covered\": true"), std::string::npos) << tilePoints;
  const std::vector<Point> tiles = points(tilePoints, clicks.size());
  const std::vector<Point> menu = widgetPoints("main-menu", {"title.play", "title.quit"});
  const std::vector<Point> select =
      widgetPoints("level-select", {"levelSelect.play", "levelSelect.back"});
  ASSERT_FALSE(HasFailure());

  ASSERT_NO_FATAL_FAILURE(startGame("first"));
  ASSERT_NO_FATAL_FAILURE(clickWhenSteady(menu[0], "the title's Play"));
  ASSERT_NO_FATAL_FAILURE(clickWhenSteady(select[0], "the level select's Play"));
  ASSERT_NO_FATAL_FAILURE(
      waitForLogLine(std::regex("^Loading puzzle " + puzzle + "\\."), "that it loads " + puzzle));
  for (std::size_t click = 0; click < tiles.size(); ++click) {
    ASSERT_NO_FATAL_FAILURE(clickWhenSteady(tiles[click], "tile " + std::to_string(clicks[click])));
  }

  // A solved level is recorded as the iris shuts over it, before the debrief comes in.
  ASSERT_NO_FATAL_FAILURE(waitForProgress());
  const std::string completed = completedRecord();
  ASSERT_FALSE(completed.empty()) << "no level is recorded as completed";
  EXPECT_EQ(jsonNumbers(completed, "bestMoves"), std::vector<int>{static_cast<int>(clicks.size())});
  EXPECT_EQ(jsonNumbers(completed, "attempts"), std::vector<int>{1});
  const std::vector<int> seconds = jsonNumbers(completed, "bestTime");
  ASSERT_EQ(seconds.size(), 1u) << completed;

  // The debrief shows the run's result; its Continue sits where that result puts it.
  const std::string won = std::to_string(seconds[0]) + "," + std::to_string(clicks.size());
  const std::vector<Point> debrief =
      widgetPoints("debrief", {"debrief.continueButton"}, {"--won", won});
  ASSERT_EQ(debrief.size(), 1u);
  ASSERT_NO_FATAL_FAILURE(clickWhenSteady(debrief[0], "the debrief's Continue"));
  ASSERT_NO_FATAL_FAILURE(clickWhenSteady(select[1], "the level select's Back"));
  ASSERT_NO_FATAL_FAILURE(clickWhenSteady(menu[1], "the title's Quit"));
  EXPECT_EQ(waitForExit(60s), std::optional<int>(0)) << readFileBytes(gameLog_);

  // The next run reads the progress at its start: the statistics word shows the won level's
  // stars in its table.
  ASSERT_NO_FATAL_FAILURE(startGame("second"));
  ASSERT_NO_FATAL_FAILURE(waitUntilSteady(menu[1], "the title's Quit"));
  ASSERT_NO_FATAL_FAILURE(typeUntilLogged("myscore", std::regex("^Total stars: [1-9][0-9]*$"),
                                          "that the player has stars"));
  const std::string secondLog = readFileBytes(gameLog_);
  EXPECT_EQ(secondLog.find("Unexpected end of file"), std::string::npos) << secondLog;
  ASSERT_NO_FATAL_FAILURE(clickWhenSteady(menu[1], "the title's Quit"));
  EXPECT_EQ(waitForExit(60s), std::optional<int>(0)) << readFileBytes(gameLog_);
}

// The game from the keys alone, through its real window: the title's Play, the level select's
// Play, a tile slid with the cursor, the pause, its Quit (the attempt recorded), back to the
// title and its Quit, which ends the game. Escape on the title does nothing.
TEST_F(FirstLevelTest, TheGameIsPlayedAndLeftFromTheKeysAlone) {
  const std::vector<Point> menu = widgetPoints("main-menu", {"title.play"});
  ASSERT_FALSE(HasFailure());
  ASSERT_NO_FATAL_FAILURE(startGame("keys"));
  // The title is in once its Play answers the pointer; the pointer then goes where no widget
  // is, so that the keys alone choose.
  ASSERT_NO_FATAL_FAILURE(waitUntilSteady(menu[0], "the title's Play"));
  ASSERT_NO_FATAL_FAILURE(movePointer({RestX, RestY}));
  ASSERT_TRUE(waitForCursor(false, 3s));

  ASSERT_NO_FATAL_FAILURE(pressKey("Escape", 2s));
  // The first Enter shows the focus on Play, the second presses it.
  ASSERT_NO_FATAL_FAILURE(pressKey("Return"));
  ASSERT_NO_FATAL_FAILURE(pressKey("Return", 4s));
  ASSERT_NO_FATAL_FAILURE(pressKey("Return"));
  ASSERT_NO_FATAL_FAILURE(pressKey("Return"));
  ASSERT_NO_FATAL_FAILURE(waitForLogLine(std::regex("^Loading puzzle "), "that it loads a puzzle"));
  std::this_thread::sleep_for(4s);
  ASSERT_NO_FATAL_FAILURE(pressKey("Down"));
  ASSERT_NO_FATAL_FAILURE(pressKey("Return", 2s));
  ASSERT_NO_FATAL_FAILURE(pressKey("Escape", 3s));
  // Resume, Restart, Quit.
  for (int tab = 0; tab < 3; ++tab) {
    ASSERT_NO_FATAL_FAILURE(pressKey("Tab"));
  }
  ASSERT_NO_FATAL_FAILURE(pressKey("Return", 5s));
  ASSERT_TRUE(std::filesystem::exists(progressFile()))
      << "quitting the level recorded no attempt: " << readFileBytes(gameLog_);
  const std::string progress = tool(TARN_INSPECT_PROGRAM, {progressFile().string()});
  EXPECT_NE(progress.find("\"attempts\": 1"), std::string::npos) << progress;

  // Back to the title, and round from Play to Quit.
  ASSERT_NO_FATAL_FAILURE(pressKey("Escape", 4s));
  ASSERT_NO_FATAL_FAILURE(pressKey("Return"));
  ASSERT_NO_FATAL_FAILURE(pressKey("Up"));
  ASSERT_NO_FATAL_FAILURE(pressKey("Return"));
  EXPECT_EQ(waitForExit(60s), std::optional<int>(0)) << readFileBytes(gameLog_);
}

// The player solves the first level asking only the hint: H lights the tile to click next, and
// each click goes where the lit tile shows. The level is won in the shortest solution's clicks
// and recorded as a helped win, with no best time.
TEST_F(FirstLevelTest, ThePlayerSolvesTheFirstLevelByTheHintAlone) {
  const std::string levels = tool(TARN_INSPECT_PROGRAM, {"data/loc/english/levelInfo.txt"});
  std::smatch first;
  ASSERT_TRUE(std::regex_search(levels, first, std::regex("\"puzzles\": \\[\"([^\"]+)\"")))
      << levels;
  const std::string puzzle = first[1].str();
  const std::vector<int> shortest = jsonNumbers(tool(TARN_SOLVE_PROGRAM, {puzzle}), "clicks");
  ASSERT_FALSE(shortest.empty()) << puzzle << " has no solution";
  const std::vector<Point> menu = widgetPoints("main-menu", {"title.play"});
  const std::vector<Point> select = widgetPoints("level-select", {"levelSelect.play"});
  ASSERT_FALSE(HasFailure());

  ASSERT_NO_FATAL_FAILURE(startGame("hinted"));
  ASSERT_NO_FATAL_FAILURE(clickWhenSteady(menu[0], "the title's Play"));
  ASSERT_NO_FATAL_FAILURE(clickWhenSteady(select[0], "the level select's Play"));
  ASSERT_NO_FATAL_FAILURE(
      waitForLogLine(std::regex("^Loading puzzle " + puzzle + "\\."), "that it loads " + puzzle));
  std::vector<int> hinted;
  while (hinted.size() < shortest.size()) {
    // The keyboard is given to the window before each press: another program's window may
    // have taken it.
    std::optional<int> tile;
    for (int attempt = 0; attempt < 8 && !tile; ++attempt) {
      ASSERT_EQ(runProgram({"xdotool", "windowfocus", std::to_string(window_)}).status, 0);
      ASSERT_EQ(runProgram({"xdotool", "key", "h"}).status, 0);
      tile = nextHintedTile(hinted.size(), 15s);
    }
    ASSERT_TRUE(tile.has_value()) << "no hint came after " << hinted.size()
                                  << " clicks: " << readFileBytes(gameLog_);
    hinted.push_back(*tile);
    // Where the lit tile shows: the hinted clicks so far played from the start.
    std::vector<std::string> arguments = {"--size", WindowSize, "--tile-points", puzzle};
    for (const int click : hinted) {
      arguments.push_back(std::to_string(click));
    }
    const std::vector<Point> shown = points(tool(TARN_INSPECT_PROGRAM, arguments), hinted.size());
    ASSERT_EQ(shown.size(), hinted.size());
    ASSERT_NO_FATAL_FAILURE(clickWhenSteady(shown.back(), "hinted tile " + std::to_string(*tile)));
  }

  ASSERT_NO_FATAL_FAILURE(waitForProgress());
  const std::string completed = completedRecord();
  ASSERT_FALSE(completed.empty()) << "the hinted clicks did not win the level: "
                                  << readFileBytes(gameLog_);
  EXPECT_EQ(jsonNumbers(completed, "bestTime"), std::vector<int>{-1})
      << "a helped win has no best time: " << completed;
}

}  // namespace
