/*
 * Turns a small workshop puzzle, whole or edited, into a loaded Puzzle and checks what the loader
 * made of it: the parsed sections, the start layout, the log and the return value. A test usually
 * takes the fixture's text through workshopWith, hands it to loadText, which writes it to a
 * temporary file and loads that into a new Puzzle, and then inspects the puzzle member. The log
 * and the sound manager outlast a single load, so a test that compares messages load by load has
 * to clear the log in between. The credits tests load by relative path from a folder of their own,
 * because the path itself affects the result. The last test builds no Puzzle; it scans the words
 * of the shipped files.
 */
#include "puzzle/Puzzle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "assets/StringLibrary.h"
#include "audio/SoundManager.h"
#include "mechanisms/GadgetChime.h"
#include "mechanisms/GadgetGauge.h"
#include "mechanisms/GadgetGear.h"
#include "mechanisms/GadgetPipe.h"
#include "support/ProcessObjectsFixture.h"

namespace {

// One textual replacement in the fixture. The from text should be long enough to be unique, since
// only its first occurrence is replaced.
struct Edit {
  std::string from;
  std::string to;
};

// Holds one puzzle at a time, together with the sound manager that loadText gives it by address.
// Members are destroyed in reverse order of declaration, so keeping sounds above puzzle lets the
// manager outlive the puzzle.
class PuzzleTest : public ProcessObjectsTest {
 protected:
  // Loads the text as a puzzle file, with a sound manager for its SOUND blocks, in the mode.
  bool loadText(const std::string& text, GameMode mode = GameMode::Inventor) {
    // A new Puzzle for each call, so a test that loads in a loop sees no tiles or sections left
    // from the load before. Pointers taken from the earlier puzzle are dead from here on.
    puzzle = std::make_unique<Puzzle>();
    puzzle->setSoundManager(&sounds);
    PuzzleRules rules;
    // The mode decides which of the SCRAMBLE, SCRAMBLETIME and SCRAMBLEMOVES lists gives the tiles
    // their start spaces.
    rules.mode = mode;
    return puzzle->load(writeTempFile("level.puzzle", text).string(), rules);
  }

  // The workshop fixture with each edit's text replaced once.
  std::string workshopWith(const std::vector<Edit>& edits) {
    // The edits run in order, each on the result of the one before, so a later edit can match text
    // that an earlier one put in.
    std::string text = readFileBytes(fixturePath("puzzles/workshop.puzzle"));
    for (const Edit& edit : edits) {
      const std::size_t at = text.find(edit.from);
      // An edit that matches nothing fails the test here; otherwise a changed fixture would
      // quietly load unedited and the case would prove nothing.
      EXPECT_NE(at, std::string::npos) << edit.from;
      // EXPECT_NE does not stop the function, and replace throws when given npos, so the
      // replacement needs a guard of its own.
      if (at != std::string::npos) {
        text.replace(at, edit.from.size(), edit.to);
      }
    }
    return text;
  }

  // Index is the tile, value is the board space it stands on, with -1 for a tile off the board. So
  // {2, -1, 0} puts tile 0 on space 2, leaves tile 1 off and puts tile 2 on space 0.
  std::vector<int32_t> positions() const {
    std::vector<int32_t> result;
    for (const auto& tile : puzzle->tiles()) {
      result.push_back(tile->position());
    }
    return result;
  }

  SoundManager sounds;
  std::unique_ptr<Puzzle> puzzle;
};

// A puzzle loaded with no sound manager (no sound device could be opened) reads past its
// SOUND blocks instead of stopping at them.
TEST_F(PuzzleTest, LoadsWithoutASoundManager) {
  // Built by hand, because loadText would set a sound manager.
  puzzle = std::make_unique<Puzzle>();
  const std::string path =
      writeTempFile("level.puzzle", readFileBytes(fixturePath("puzzles/workshop.puzzle"))).string();
  ASSERT_TRUE(puzzle->load(path)) << loggedText();
  // The occluder shows that the load really went on beyond the sounds and did not merely return
  // true.
  EXPECT_EQ(puzzle->occluders().size(), 1u);
}

// Checks values and also identity: references between sections are compared by address, so a copy
// with equal contents would fail. The indexes and the unchecked casts below depend on the order of
// tiles, gadgets and conditions in the workshop file, so reordering that file means changing them
// too.
TEST_F(PuzzleTest, ReadsEverySectionOfTheWorkshop) {
  ASSERT_TRUE(loadText(readFileBytes(fixturePath("puzzles/workshop.puzzle")))) << loggedText();
  EXPECT_EQ(puzzle->eye(), (Vector3{0, 1.5f, -9}));
  EXPECT_EQ(puzzle->lookAt(), (Vector3{-1.1f, 0, 0}));
  EXPECT_FLOAT_EQ(puzzle->yaw(), -0.1f);
  EXPECT_FLOAT_EQ(puzzle->pitch(), 0.2f);
  EXPECT_EQ(puzzle->background(), "data/textures/workshopWall.tga");
  ASSERT_EQ(puzzle->boardSpaces().size(), 4u);
  EXPECT_EQ(puzzle->boardSpaces()[1].rightAxis, (Vector3{1, 0, 0}));
  EXPECT_EQ(puzzle->conditions().size(), 2u);
  EXPECT_EQ(puzzle->actions().size(), 3u);
  EXPECT_EQ(puzzle->models().size(), 2u);
  EXPECT_EQ(puzzle->textures().size(), 1u);
  ASSERT_EQ(puzzle->materials().size(), 1u);
  // The material points into the puzzle's own texture list, so that list must not move its
  // elements once materials have been read.
  EXPECT_EQ(puzzle->materials()[0].baseTexture(), &puzzle->textures()[0]);
  ASSERT_EQ(puzzle->animations().size(), 1u);
  EXPECT_EQ(puzzle->animations()[0].name(), "animLift");
  EXPECT_EQ(sounds.customSoundCount(), 1);
  EXPECT_EQ(puzzle->occluders().size(), 1u);

  // Inventor mode starts from the SCRAMBLE layout.
  ASSERT_EQ(puzzle->tiles().size(), 3u);
  EXPECT_EQ(positions(), (std::vector<int32_t>{1, 0, 2}));
  const auto& tiles = puzzle->tiles();
  // The board's view must be the inverse of positions(): tile 0 is on space 1, so space 1 points
  // at tile 0, and space 0 points at tile 1. Three tiles on four spaces leave space 3 null.
  EXPECT_EQ(puzzle->boardSpaces()[0].tile, tiles[1].get());
  EXPECT_EQ(puzzle->boardSpaces()[1].tile, tiles[0].get());
  EXPECT_EQ(puzzle->boardSpaces()[3].tile, nullptr);
  // The location is that of space 1, where the scramble puts tile 0, and not that of space 0, its
  // POSITION in the file.
  EXPECT_EQ(tiles[0]->location(), (Vector3{-0.5f, 0, 0}));
  EXPECT_EQ(tiles[0]->name(), "tileEngine");

  // A reference names the tile first and the gadget on it second: {0, 0} is the gear on tile 0,
  // and {2, 0} below is the pipe on tile 2.
  EXPECT_EQ(puzzle->engines(), (std::vector<GadgetReference>{{0, 0}}));
  EXPECT_FLOAT_EQ(tiles[0]->power.engineSpeed, 2.0f);
  EXPECT_EQ(puzzle->steamSources(), (std::vector<GadgetReference>{{2, 0}}));
  ASSERT_EQ(puzzle->gauges().size(), 1u);
  EXPECT_EQ(puzzle->gauges()[0], tiles[2]->gadget(1));
  // The gear is on tile 0 and its gauge on tile 2, so this link reaches forward to a tile that
  // comes later in the file.
  EXPECT_EQ(static_cast<const GadgetGear*>(tiles[0]->gadget(0))->steamGauge(), puzzle->gauges()[0]);
  // A gauge is itself a GadgetPipe, which is why it can stand in the pipe's list of links.
  EXPECT_EQ(static_cast<const GadgetPipe*>(tiles[2]->gadget(0))->linkedPipes(),
            (std::vector<GadgetPipe*>{puzzle->gauges()[0]}));

  // Tiles 0 and 1 share the first model: two gadgets that name one mesh get the same object.
  EXPECT_EQ(tiles[0]->gadget(0)->mesh(), &puzzle->models()[0]);
  EXPECT_EQ(tiles[1]->gadget(0)->mesh(), &puzzle->models()[0]);
  EXPECT_EQ(tiles[2]->gadget(0)->mesh(), &puzzle->models()[1]);
  EXPECT_EQ(tiles[1]->gadget(0)->material(), &puzzle->materials()[0]);

  EXPECT_TRUE(puzzle->hasPlayTune());
  EXPECT_EQ(puzzle->tuneIndicatorCount(), 3);
  // The tune condition holds a pointer to the chime gadget itself, the third gadget on tile 2. The
  // cast is right only while the tune is the second condition in the file.
  EXPECT_EQ(static_cast<const ConditionPlayTune&>(*puzzle->conditions()[1]).chime,
            tiles[2]->gadget(2));
}

// Inventor reads SCRAMBLE and Time reads SCRAMBLETIME, whose -1 takes tile 1 off the board. Where
// a mode finds no layout of its own, the tiles stay at their POSITION values, as the Move case and
// the last check show with {0, 1, 2}.
TEST_F(PuzzleTest, EachModeTakesItsOwnStartLayout) {
  struct Case {
    GameMode mode;
    std::vector<int32_t> positions;
  } cases[] = {
      {GameMode::Inventor, {1, 0, 2}},
      {GameMode::Time, {2, -1, 0}},
      // The Move layout stands after CHECKSUM and is never read.
      {GameMode::Move, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(loadText(readFileBytes(fixturePath("puzzles/workshop.puzzle")), c.mode))
        << loggedText();
    EXPECT_EQ(positions(), c.positions) << static_cast<int>(c.mode);
  }
  // Time mode without a SCRAMBLETIME section keeps the tiles' POSITION values.
  ASSERT_TRUE(loadText(workshopWith({{"SCRAMBLETIME 2 -1 0\n", ""}}), GameMode::Time));
  EXPECT_EQ(positions(), (std::vector<int32_t>{0, 1, 2}));
}

// An unknown mesh or material name is no reason to refuse the puzzle: the gadget stays, its
// pointer is null, and the log gets one line for the name and one for the tile. Code that uses a
// gadget's mesh or material must therefore expect null.
TEST_F(PuzzleTest, AGadgetWhoseMeshOrMaterialIsMissingIsReportedAndThePuzzleStillLoads) {
  ASSERT_TRUE(loadText(workshopWith(
      {{"MESHID meshBoiler", "MESHID meshKettle"}, {"MATERIAL 0\n", "MATERIAL matSteel\n"}})))
      << loggedText();
  for (const char* message :
       {"The material 'matSteel' could not be found for this tile.\n",
        "Warning loading puzzle file.  Tile 1 keeps gadgets without their mesh or material.\n",
        "The mesh 'meshKettle' could not be found for this tile.\n",
        "Warning loading puzzle file.  Tile 2 keeps gadgets without their mesh or material.\n"}) {
    EXPECT_TRUE(logged(message)) << message << loggedText();
  }
  // The warning must name only the affected tiles, and tile 0 was not edited.
  EXPECT_FALSE(logged(
      "Warning loading puzzle file.  Tile 0 keeps gadgets without their mesh or material.\n"));
  EXPECT_EQ(puzzle->tiles()[1]->gadget(0)->material(), nullptr);
  EXPECT_EQ(puzzle->tiles()[2]->gadget(0)->mesh(), nullptr);
}

// The zoom, animation, sound and occluder sections are optional. The three tiles at the end show
// that the loader still finds the sections that follow the gaps.
TEST_F(PuzzleTest, OptionalPartsMayBeLeftOut) {
  const std::string bare = workshopWith({{"ZOOMAT 0 0.5 0\nZOOM 4.5\n", ""},
                                         {"SOUNDCOUNT 1\n", ""},
                                         {"SOUND { WAVFILE data/sounds/chimeLow.wav }\n", ""}});
  std::string noExtras = bare;
  for (const char* section : {"ANIMATIONCOUNT", "OCCLUDERCOUNT"}) {
    // Cuts from the keyword up to the blank line that closes its section, leaving the blank line
    // in place. A keyword that is not there makes erase throw, so a renamed section cannot slip
    // through.
    const std::size_t start = noExtras.find(section);
    const std::size_t end = noExtras.find("\n\n", start);
    noExtras.erase(start, end - start);
  }
  ASSERT_TRUE(loadText(noExtras)) << loggedText();
  EXPECT_TRUE(puzzle->animations().empty());
  EXPECT_TRUE(puzzle->occluders().empty());
  EXPECT_EQ(puzzle->eye(), (Vector3{0, 1.5f, -9}));
  EXPECT_EQ(puzzle->tiles().size(), 3u);
}

// Each case breaks one thing and names the last message the loader must log. Counts are checked by
// what follows: TILECOUNT 4 with three tiles fails at tile 3, counted from 0. On a board of four
// spaces 4 is the first bad index, and -1 is the one negative value a scramble accepts, so -2
// fails. The SCRAMBLED case needs two edits: with the layout's keyword unknown, tile 2 falls back
// to its POSITION, and the 9 there is off the board. Links between spaces must run both ways and
// agree on sliding.
TEST_F(PuzzleTest, BrokenFilesFailWithTheStepsMessage) {
  struct Case {
    std::vector<Edit> edits;
    std::string message;
  } cases[] = {
      {{{"#tarn-puzzle v1.0", "#tarn-puzzle v1.1"}}, "Expected file header #tarn-puzzle v1.0\n"},
      {{{"#tarn-puzzle v1.0", "#tarn-puzzles v1.0"}}, "Expected file header #tarn-puzzle v1.0\n"},
      {{{"CAMERA 0 1.5 -9", "CAMERA 0 1.5"}}, "Error loading puzzle file.  Expected 'CAMERA'\n"},
      {{{"CAMERA 0 1.5 -9", "CAMERAS 0 1.5 -9"}},
       "Error loading puzzle file.  Expected 'CAMERA'\n"},
      {{{"LOOKAT -1.1 0 0", "LOOKAT -1.1 0"}}, "Error loading puzzle file.  Expected 'LOOKAT'\n"},
      {{{"LOOKAT -1.1 0 0\n", "LOOKAT -1.1 0 0\n# zoom comes next\n"}},
       "Error loading puzzle file.  Expected 'CAMERAROTATE'\n"},
      {{{"ZOOMAT 0 0.5 0", "ZOOMAT 0 0.5"}},
       "Unexpected end of puzzle file while reading ZOOMAT\n"},
      {{{"ZOOM 4.5", "ZOOM"}}, "Unexpected end of puzzle file while reading ZOOM\n"},
      {{{"CAMERAROTATE -0.1 0.2", "CAMERAROTATE -0.1"}},
       "Unexpected end of puzzle file while reading CAMERAROTATE\n"},
      {{{"CAMERAROTATE", "CAMERATURN"}}, "Error loading puzzle file.  Expected 'CAMERAROTATE'\n"},
      {{{"BACKGROUND", "BACKDROP"}}, "Error loading puzzle file.  Expected 'BACKGROUND'\n"},
      {{{"BOARDCOUNT 4", "BOARDCOUNT four"}},
       "Error loading puzzle file.  Expected 'BOARDCOUNT'\n"},
      {{{"BOARDCOUNT 4", "BOARDCOUNT -4"}}, "Error loading puzzle file.  Expected 'BOARDCOUNT'\n"},
      {{{"BOARDCOUNT 4", "BOARDCOUNT 5"}},
       "Error loading puzzle file.  Unexpected end of file while reading board "
       "configuration.\n"},
      {{{"1.5 0 0   1000", "1.5 0 0   100"}},
       "Error loading puzzle file.  Unexpected end of file while reading board "
       "configuration.\n"},
      {{{" 2 -1 -1 -1", " 4 -1 -1 -1"}},
       "Error loading puzzle file.  Board neighbor ID out of bounds.\n"},
      {{{" 2 -1 -1 -1", " -7 -1 -1 -1"}},
       "Error loading puzzle file.  Board neighbor ID out of bounds.\n"},
      {{{"FINISHCONDITIONS 2", "FINISHCONDITION 2"}},
       "Error loading puzzle file.  Expected 'FINISHCONDITIONS'\n"},
      {{{"FINISHCONDITION powered", "FINISHCONDITION powerd"}},
       "Error while loading FinishConditions\n"},
      {{{"FINISHACTIONS 3", "FINISHACTIONS three"}},
       "Error loading puzzle file.  Expected 'FINISHACTIONS'\n"},
      {{{"pause 4000", "wait 4000"}}, "Unknown FinishAction.\n"},
      {{{"MODELCOUNT 2", "MODELS 2"}}, "Error loading puzzle file.  Expected 'MODELCOUNT'\n"},
      {{{"TEXTURECOUNT 1", "TEXTURECOUNT 2"}}, "Error reading texture.\n"},
      {{{"TEXTURECOUNT 1", "TEXTURE_COUNT 1"}},
       "Error loading puzzle file.  Expected 'TEXTURECOUNT'\n"},
      {{{"MATERIALCOUNT 1", "MATERIALCOUNT 2"}}, "Error reading material.\n"},
      {{{"MATERIALCOUNT 1", "MATERIALS 1"}},
       "Error loading puzzle file.  Expected 'MATERIALCOUNT'\n"},
      {{{"ANIMATIONCOUNT 1", "ANIMATIONCOUNT"}},
       "Error loading puzzle file while reading 'ANIMATIONCOUNT'\n"},
      {{{"ANIMATIONCOUNT 1", "ANIMATIONCOUNT 2"}},
       "Error loading puzzle file while reading ANIMATION\n"},
      {{{"NUMKEYS 2 0", "NUMKEYS 2 0 SPIN"}},
       "Error loading puzzle file while reading ANIMATION\n"},
      {{{"SOUNDCOUNT 1", "SOUNDCOUNT x"}},
       "Error loading puzzle file while reading 'SOUNDCOUNT'\n"},
      {{{"SOUND { WAVFILE", "SOUND ( WAVFILE"}}, "Error loading sounds.\n"},
      {{{"OCCLUDERCOUNT 1", "OCCLUDERCOUNT -1"}},
       "Error loading puzzle file while reading 'OCCLUDERCOUNT'\n"},
      {{{"OCCLUDER 4 {", "OCCLUDER 3 {"}}, "Error loading occluders.\n"},
      {{{"TILECOUNT 3", "TILES 3"}}, "Error loading puzzle file.  Expected 'TILECOUNT'\n"},
      {{{"TILECOUNT 3", "TILECOUNT 4"}},
       "Error loading puzzle file while reading gadgets, tile 3\n"},
      {{{"NAME tileEngine\nGADGET gear", "NAME tileEngine\nGADGET sprocket"}},
       "Error loading puzzle file while reading gadgets, tile 0\n"},
      {{{"SCRAMBLE 1 0 2", "SCRAMBLE 1 0 4"}}, "Scramble position out of bounds\n"},
      {{{"SCRAMBLE 1 0 2", "SCRAMBLE 1 0 -2"}}, "Scramble position out of bounds\n"},
      {{{"SCRAMBLE 1 0 2", "SCRAMBLE 1 0"}},
       "Unexpected end of file while reading scramble order\n"},
      {{{"SCRAMBLE 1 0 2", "SCRAMBLED 1 0 2"}, {"POSITION 2\n", "POSITION 9\n"}},
       "Error loading puzzle file.  Tile 2 position 9 is off the board.\n"},
      {{{"1.5 0 0   1000", "1.5 0 0   0000"}}, "Slide inconsistency between boardspaces 2 and 3\n"},
      {{{" 2 -1 -1 -1", "-1 -1 -1 -1"}}, "No return link from boardspace 2 to 3\n"},
  };
  for (const Case& c : cases) {
    // Without this, a load that fails silently would be judged by the message of the case before
    // it.
    clearLogged();
    EXPECT_FALSE(loadText(workshopWith(c.edits))) << c.edits[0].to;
    // Only the last message counts, as a load may log others before it. An empty log is compared
    // as an empty string, because back() on an empty vector is undefined.
    const std::vector<std::string>& messages = loggedMessages();
    EXPECT_EQ(messages.empty() ? std::string() : messages.back(), c.message)
        << c.edits[0].to << "\n"
        << loggedText();
  }
  Puzzle missing;
  EXPECT_FALSE(missing.load((tempFolder() / "nowhere.puzzle").string()));
  EXPECT_EQ(loggedMessages().back(),
            "Error opening file " + (tempFolder() / "nowhere.puzzle").string() + "\n");
}

// The edits move the Move layout ahead of CHECKSUM, where it is read. In the first text the word
// CHECKSUM stands where the third number should be, which counts as a list that ended early; in
// the second the list is complete but 7 lies beyond spaces 0 to 3. A bad list fails the load and
// does not fall back to POSITION.
TEST_F(PuzzleTest, ShortScrambleListBeforeTheChecksum) {
  EXPECT_FALSE(loadText(workshopWith({{"CHECKSUM 12 34 56\nSCRAMBLEMOVES 0 1 3",
                                       "SCRAMBLEMOVES 0 1 CHECKSUM 1 2 3"}}),
                        GameMode::Move));
  EXPECT_EQ(loggedMessages().back(), "Unexpected end of file while reading scramble order\n");
  EXPECT_FALSE(loadText(workshopWith({{"CHECKSUM 12 34 56\nSCRAMBLEMOVES 0 1 3",
                                       "SCRAMBLEMOVES 0 1 7 CHECKSUM 1 2 3"}}),
                        GameMode::Move));
  EXPECT_EQ(loggedMessages().back(), "Scramble position out of bounds\n");
}

// Both tiles keep position 1, but a space has room for one pointer and the later tile takes it. So
// a tile's position alone does not prove that its space points back at it.
TEST_F(PuzzleTest, TheLaterOfTwoTilesOnOneSpaceStandsThere) {
  ASSERT_TRUE(loadText(workshopWith({{"SCRAMBLE 1 0 2", "SCRAMBLE 1 1 2"}}))) << loggedText();
  const auto& tiles = puzzle->tiles();
  EXPECT_EQ(positions(), (std::vector<int32_t>{1, 1, 2}));
  EXPECT_EQ(puzzle->boardSpaces()[1].tile, tiles[1].get());
  EXPECT_EQ(puzzle->boardSpaces()[0].tile, nullptr);
  // Nothing places the earlier tile.
  EXPECT_EQ(tiles[0]->location(), (Vector3{}));
}

// Tries every seventh length from the empty file upwards. A cut before the chime gadget must fail;
// after it the load may succeed, as the layouts that follow are optional, and there the test asks
// only that the load returns.
TEST_F(PuzzleTest, ATruncatedFileFailsCleanlyWhereverItIsCut) {
  const std::string text = readFileBytes(fixturePath("puzzles/workshop.puzzle"));
  const std::size_t lastGadget = text.find("GADGET chime");
  for (std::size_t length = 0; length < text.size(); length += 7) {
    const bool loaded = loadText(text.substr(0, length));
    if (length < lastGadget) {
      EXPECT_FALSE(loaded) << text.substr(0, length);
    }
  }
}

// Every word of the workshop in turn replaced by a hostile value: whatever is read, the load
// either fails or leaves every tile on the board or off it, never beyond it.
TEST_F(PuzzleTest, HostileValuesAnywhereNeverReachOutsideTheBoard) {
  // Each variant starts from this unchanged text, so exactly one word differs and a failure can be
  // traced to it.
  const std::string text = readFileBytes(fixturePath("puzzles/workshop.puzzle"));
  // The numbers are a negative below -1, both ends of the 32-bit range and one value too large for
  // it. The marks put a comment or a block's brace where another word was expected.
  const char* const hostile[] = {"-2", "2147483647", "-2147483648", "99999999999", "#", "}", "{"};
  std::size_t start = text.find_first_not_of(" \n");
  while (start != std::string::npos) {
    // The last word may have no separator after it; find_first_of then gives npos, on which substr
    // would throw. Clamped to the size, it gives an empty tail and the search below ends the loop.
    const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
    for (const char* value : hostile) {
      const std::string variant = text.substr(0, start) + value + text.substr(end);
      // Refusing the file is a valid outcome; only a puzzle that did load has to keep its tiles in
      // range.
      if (!loadText(variant)) {
        continue;
      }
      for (const auto& tile : puzzle->tiles()) {
        EXPECT_GE(tile->position(), -1) << variant;
        EXPECT_LT(tile->position(), static_cast<int32_t>(puzzle->boardSpaces().size()));
      }
    }
    start = text.find_first_not_of(" \n", end);
  }
}

// Runs with a temporary game folder as the working directory, so that the credits can be loaded by
// the same relative path the loader compares against.
class CreditsTest : public PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    ASSERT_TRUE(strings.load(fixturePath("puzzles/credits-strings.txt")));
    // The working directory belongs to the whole process, so it is kept here and put back in
    // TearDown; later tests would otherwise resolve relative paths from the temporary folder.
    previousFolder = std::filesystem::current_path();
    std::filesystem::create_directories(tempFolder() / "game/data/puzzles");
    std::filesystem::copy_file(fixturePath("puzzles/credits.puzzle"),
                               tempFolder() / "game/data/puzzles/credits.puzzle");
    std::filesystem::current_path(tempFolder() / "game");
  }
  void TearDown() override {
    // Goes back before the base class tears down, so that its clean-up does not run from inside
    // the temporary folder.
    std::filesystem::current_path(previousFolder);
    PuzzleTest::TearDown();
  }

  // The cast is unchecked, so the index must be that of a pause; in the credits these are 0 and 3,
  // and the fades are 2 and 4.
  int32_t pauseTime(std::size_t index) const {
    return static_cast<const FinishActionPause&>(*puzzle->actions()[index]).time;
  }
  const FinishActionFadeAudio& fade(std::size_t index) const {
    return static_cast<const FinishActionFadeAudio&>(*puzzle->actions()[index]);
  }

  StringLibrary strings;
  std::filesystem::path previousFolder;
};

TEST_F(CreditsTest, TheLastPauseAndFadeFollowTheScrollersText) {
  puzzle = std::make_unique<Puzzle>();
  // The strings must be set before the load, because the last pause and fade are worked out from
  // the scroller's text while loading.
  puzzle->setGadgetServices({.strings = &strings});
  ASSERT_TRUE(puzzle->load("data/puzzles/credits.puzzle")) << loggedText();
  // Ten lines: ((220 + 46) / 300 - 1) / 0.1 = -1.1333 s.
  EXPECT_EQ(pauseTime(3), 5867);
  // The pause above is 7000 less 1133.3, rounded to 5867. This start is 7500 after that value, and
  // the fade lasts 500. The first pause and fade are checked as well, since only the last of each
  // may follow the text.
  EXPECT_EQ(fade(4).start, 13367);
  EXPECT_EQ(fade(4).end, 13867);
  EXPECT_EQ(pauseTime(0), 1000);
  EXPECT_EQ(fade(2).start, 0);
  EXPECT_EQ(fade(2).end, 100);

  // The rule belongs to that path only.
  puzzle = std::make_unique<Puzzle>();
  puzzle->setGadgetServices({.strings = &strings});
  // This opens the same file, but the leading ./ makes the path a different string, so the times
  // written in the file stay: 2000 for the pause and 500 for the fade's start.
  ASSERT_TRUE(puzzle->load("./data/puzzles/credits.puzzle"));
  EXPECT_EQ(pauseTime(3), 2000);
  EXPECT_EQ(fade(4).start, 500);
}

// The keywords an older build's readers know: the puzzle's sections, tiles, gadgets and their
// kinds, goals, models, textures, materials, animations, occluders and sounds. Its gadget reader
// fails the whole puzzle at any other word, and players may run it on this build's data folder,
// so no shipped puzzle may use a keyword outside this set.
constexpr std::string_view OlderBuildKeywords =
    "AMBIENT ANIMATE ANIMATION ANIMATIONCOUNT BACKGROUND BASEID BLOCKTIME BOARDCOUNT BUMPID "
    "BUMPINESS CAMERA CAMERAROTATE CHECKSUM CHIMETILE COLOR CUBEMAP CUBEMAPID DIFFUSE "
    "DYNAMICCHIME EDIT EFFECT EMIT ENABLED ENGINESPEED FINISHACTIONS FINISHCONDITION "
    "FINISHCONDITIONS GADGET GROUP HIGHLIGHT IGNORELEAKS INTERVALS LAYER LAYERCONNECT "
    "LAYERCOUNT LIBBASEID LIBBUMPID LIBCUBEMAPID LIBMATERIAL LIBMESH LIBSTRING LOCALIZED "
    "LOOKAT LOOP MATCHCOLOR MATERIAL MATERIALCOUNT MESH MESHID MODEL MODELCOUNT NAME NOFADE "
    "NUMKEYS NUMLEAKS OCCLUDER OCCLUDERCOUNT OPENING_D OPENING_L OPENING_R OPENING_U PEGS "
    "PIPETILE POSITION POSKEY POWERANGLE POWERSOURCE REFLECTANCE REFLECTION_CLARITY RELEASE "
    "RINGVECTOR ROTATE ROTKEY RX RY RZ SCALE SCRAMBLE SCRAMBLEMOVES SCRAMBLETIME SOUND "
    "SOUNDCOUNT SOUNDID SOURCE SPECULAR SPHEREMAPID STARTSOUND STATIC STEAMPOWER TEETH "
    "TEXTURE TEXTURECOUNT TILECOUNT TILEID TIME TIMEERROR TRANSLATE TX TXFILE TXTRANSFORM TY "
    "TYPE TZ VISIBLE VOLUME WAVFILE WINDOWSIZE ZOOM ZOOMAT";
// The gadget kinds it makes, named after GADGET.
constexpr std::string_view OlderBuildGadgetKinds =
    "geometry chime gear hammer pipe gauge balloon scroller";
// The goal kinds it makes, named after FINISHCONDITION.
constexpr std::string_view OlderBuildConditionKinds =
    "powered tune noTouch pressurized leakCount speed location tileName or";

// The words of a list, one set.
std::set<std::string, std::less<>> wordsOf(std::string_view list) {
  // Splits at white space. The lists are adjacent string literals joined into one, so each line
  // but the last must end in a space, or its last word would fuse with the first word of the next
  // line.
  std::istringstream stream{std::string(list)};
  std::set<std::string, std::less<>> words;
  for (std::string word; stream >> word;) {
    words.insert(word);
  }
  return words;
}

// The file's keywords are its words in capitals, outside comments; the word after PEGS names
// pegs by their letters, and the words after GADGET and FINISHCONDITION are kinds.
TEST(ShippedPuzzles, UseOnlyKeywordsAnOlderBuildReads) {
  // Three separate sets, since a word is judged by where it stands: a gadget kind is not accepted
  // as a goal kind, nor the other way round.
  const std::set<std::string, std::less<>> keywords = wordsOf(OlderBuildKeywords);
  const std::set<std::string, std::less<>> gadgetKinds = wordsOf(OlderBuildGadgetKinds);
  const std::set<std::string, std::less<>> conditionKinds = wordsOf(OlderBuildConditionKinds);
  // Reads the real data folder of the source tree, not the test fixtures, so a newly added puzzle
  // is checked without being listed here. Subfolders are not entered.
  const std::filesystem::path folder = std::filesystem::path(TARN_SOURCE_DIR) / "data/puzzles";
  int puzzles = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".puzzle") {
      continue;
    }
    ++puzzles;
    std::istringstream lines(readFileBytes(entry.path().string()));
    std::string line;
    // Lives outside the line loop, so a GADGET at the end of one line still governs the first word
    // of the next, and starts empty for each file.
    std::string previous;
    while (std::getline(lines, line)) {
      // With no # in the line, find gives npos and substr keeps the whole line.
      std::istringstream words(line.substr(0, line.find('#')));
      std::string word;
      while (words >> word) {
        // A keyword has at least two characters, starts with a capital and goes on in capitals,
        // digits or underscores: OPENING_D and TX count, while R, 12 and tileEngine do not. The
        // casts are needed because these character tests are undefined for negative char values.
        const bool capitals =
            word.size() > 1 && std::isupper(static_cast<unsigned char>(word[0])) &&
            std::all_of(word.begin(), word.end(), [](char letter) {
              return std::isupper(static_cast<unsigned char>(letter)) ||
                     std::isdigit(static_cast<unsigned char>(letter)) || letter == '_';
            });
        // The kinds are tested before the capitals rule, because they are mostly in lower case: an
        // unknown kind such as sprocket would not look like a keyword and would pass unnoticed.
        if (previous == "GADGET") {
          EXPECT_TRUE(gadgetKinds.contains(word)) << entry.path().filename() << ": " << word;
        } else if (previous == "FINISHCONDITION") {
          EXPECT_TRUE(conditionKinds.contains(word)) << entry.path().filename() << ": " << word;
        } else if (capitals && previous != "PEGS") {
          // Peg letters such as RG would look like a keyword, so the word right after PEGS is
          // exempt.
          EXPECT_TRUE(keywords.contains(word)) << entry.path().filename() << ": " << word;
        }
        // Set for each word, numbers included, so the special treatment after GADGET,
        // FINISHCONDITION or PEGS covers exactly one word.
        previous = word;
      }
    }
  }
  // An empty folder would pass every check above without reading anything, so at least 21 puzzles
  // must have been found.
  EXPECT_GT(puzzles, 20);
}

}  // namespace
