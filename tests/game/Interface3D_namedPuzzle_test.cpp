#include <gtest/gtest.h>

#include <string>

#include "game/GameFlow.h"
#include "game/Interface3D.h"
#include "game/InterfaceFixture.h"
#include "game/LevelList.h"

namespace {

class NamedPuzzleTest : public InterfaceTest {};

TEST_F(NamedPuzzleTest, APuzzleNamedByItsFilePlaysInInventorModeInThePlaceOfTheTitle) {
  ASSERT_NE(levelList(), nullptr);
  ASSERT_GT(levelList()->count(), 2u);
  const std::string third = levelList()->level(2).puzzleFile;
  const struct {
    std::string puzzle;
    int32_t level;
  } cases[] = {
      // A level of the list plays as that level, so its result is its own.
      {third, 2},
      {"tests/mine.puzzle", -1},
  };
  for (const auto& [puzzle, level] : cases) {
    remakeInterface();
    gameFlow().mode = GameMode::Time;
    gameFlow().pendingPuzzleName.reset();
    ui().startNamedPuzzle(puzzle);
    EXPECT_EQ(gameFlow().pendingPuzzleName, puzzle);
    EXPECT_EQ(gameFlow().mode, GameMode::Inventor) << puzzle;
    EXPECT_EQ(ui().currentLevel(), level) << puzzle;
    EXPECT_EQ(ui().screen(), Interface3D::Screen::Playing) << puzzle;
  }

  // Play goes on as after the level select's Play: the display comes in and pauses.
  gameFlow().pendingPuzzleName.reset();
  ui().display().reset();
  ui().display().unpause();
  advance(2000);
  ASSERT_TRUE(click("hud.pause"));
  advance(2000);
  EXPECT_EQ(ui().screen(), Interface3D::Screen::Paused);

  // Restart asks for the same file again, though it is no level of the list.
  ASSERT_TRUE(click("hud.restart"));
  advance(2000);
  EXPECT_EQ(gameFlow().pendingPuzzleName, "tests/mine.puzzle");
  EXPECT_EQ(ui().screen(), Interface3D::Screen::Playing);
}

TEST_F(NamedPuzzleTest, WithoutTheGameFlowNothingIsAskedFor) {
  services().gameFlow = nullptr;
  remakeInterface();
  ui().startNamedPuzzle("tests/mine.puzzle");
  EXPECT_EQ(ui().screen(), Interface3D::Screen::MainMenu);
  EXPECT_FALSE(gameFlow().pendingPuzzleName.has_value());
}

}  // namespace
