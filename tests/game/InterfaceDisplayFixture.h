#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/SoundDevice.h"
#include "audio/SoundManager.h"
#include "game/InterfaceFixture.h"
#include "game/LevelList.h"
#include "game/PuzzleFlow.h"
#include "platform/AudioBackend.h"
#include "puzzle/Puzzle.h"

// One level of a test's own level list.
struct DisplayTestLevel {
  std::string name = "Level";
  std::string description;
  // The level's place in the list when -1.
  int32_t puzzleId = -1;
  int32_t starsRequired = 0;
  int32_t timeGold = 10;
  int32_t timeSilver = 20;
  int32_t timeBronze = 30;
  int32_t movesGold = 2;
  int32_t movesSilver = 4;
  int32_t movesBronze = 6;
};

// The interface tests of the in-game display, the result boards and the panels' texts: on top
// of the game around the interface, a level list, a loaded puzzle and a sound manager of the
// test's own, and a level played as the main loop plays it, without the puzzle's frames.
class InterfaceDisplayTest : public InterfaceTest {
 protected:
  void TearDown() override {
    puzzles_.reset();
    InterfaceTest::TearDown();
  }

  // Makes the levels, with puzzle ids 0, 1, ... unless they name one, the game's level list, read
  // by the game's own reader, and the interface again with it; the test fails when it cannot be
  // read.
  void useLevels(const std::vector<DisplayTestLevel>& levels) {
    std::string text = "#tarn-levels v1.0 " + std::to_string(levels.size()) + "\n";
    for (std::size_t index = 0; index < levels.size(); ++index) {
      const DisplayTestLevel& level = levels[index];
      for (const int32_t number :
           {level.puzzleId != -1 ? level.puzzleId : static_cast<int32_t>(index),
            level.starsRequired, level.timeGold, level.timeSilver, level.timeBronze,
            level.movesGold, level.movesSilver, level.movesBronze}) {
        text += std::to_string(number) + " ";
      }
      text += "\"data/puzzles/first-turn.puzzle\" \"" + level.name + "\" \"" + level.description +
              "\"\n";
    }
    levels_ = std::make_unique<LevelList>();
    ASSERT_TRUE(levels_->load(writeTempFile("levelInfo.txt", text).string(), 0, 1000)) << text;
    services().levels = levels_.get();
    progress().recomputeAwards(levels_.get());
    remakeInterface();
  }

  // Loads a puzzle of tests/fixtures, with each piece of its text replaced in order, through a
  // puzzle flow of the interface's own (no sound, no drawing) as the puzzle played.
  void usePuzzle(const std::string& relativePath,
                 const std::vector<std::pair<std::string, std::string>>& edits = {}) {
    std::string text = readFileBytes(fixturePath(relativePath));
    for (const auto& [from, to] : edits) {
      const std::size_t at = text.find(from);
      ASSERT_NE(at, std::string::npos) << from;
      text.replace(at, from.size(), to);
    }
    puzzles_ = std::make_unique<PuzzleFlow>(ui().display(), PuzzleServices{});
    ui().setPuzzleFlow(puzzles_.get());
    ASSERT_TRUE(puzzles_->load(writeTempFile("test.puzzle", text).string(), PuzzleRules{}))
        << loggedText();
  }
  // The puzzle usePuzzle loaded; null without one.
  Puzzle* puzzle() { return puzzles_ != nullptr ? puzzles_->puzzle() : nullptr; }
  // No puzzle is played any more.
  void dropPuzzle() {
    ui().setPuzzleFlow(nullptr);
    puzzles_.reset();
  }

  // Gives the game a sound manager with the data folder's sounds over a headless device whose
  // clock never moves (a sound once played reads as playing until it is stopped), and makes
  // the interface again with it.
  void useSounds() {
    device_ = std::make_unique<SoundDevice>(std::make_unique<platform::HeadlessAudioBackend>());
    ASSERT_GE(device_->initialize(), 0);
    ASSERT_GE(device_->setPrimaryBufferFormat(2, 22050, 16), 0);
    sounds_ = std::make_unique<SoundManager>();
    ASSERT_TRUE(sounds_->loadSounds(*device_)) << loggedText();
    services().sounds = sounds_.get();
    remakeInterface();
  }

  SoundManager& sounds() { return *sounds_; }
  // True while the table sound plays.
  bool playing(int32_t soundId) const {
    const SoundSlot* slot = sounds_->tableSlot(soundId);
    return slot != nullptr && slot->sound != nullptr && slot->sound->isPlaying();
  }

  // A level played as the main loop starts it: the level asked for in the mode, the puzzle
  // "loaded" (the display reset for it) and play started.
  void playLevel(int32_t index, GameMode mode) {
    gameFlow().mode = mode;
    ui().startLevel(index);
    ui().display().reset();
    ui().display().unpause();
  }

  HudWidgets& hud() { return ui().widgets().hud; }

 private:
  std::unique_ptr<LevelList> levels_;
  std::unique_ptr<PuzzleFlow> puzzles_;
  std::unique_ptr<SoundDevice> device_;
  std::unique_ptr<SoundManager> sounds_;
};
