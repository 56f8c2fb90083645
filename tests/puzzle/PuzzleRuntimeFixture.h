#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "math/Matrix4.h"
#include "puzzle/Puzzle.h"
#include "puzzle/PuzzleHost.h"
#include "puzzle/PuzzleRules.h"
#include "support/ProcessObjectsFixture.h"

// The game flow as the puzzle sees it: a move counter, a clock the test sets and an iris that
// only records what it was asked.
class RecordingHost : public PuzzleHost {
 public:
  void onMove() override { ++moves; }
  void pause() override { paused = true; }
  int32_t moveCount() const override { return moves; }
  float clockSeconds() const override { return clock; }
  void showNote(int32_t soundId) override { notes.push_back(soundId); }
  void closeIris() override {
    ++closeRequests;
    closing = true;
  }
  bool irisClosing() const override { return closing; }
  bool irisShut() const override { return shut; }
  // The display's own steps belong to the puzzle flow, which these tests do not run.
  void reset() override {}
  void unpause() override {}
  void advance(int32_t) override {}

  int32_t moves = 0;
  bool paused = false;
  float clock = 0.0f;
  std::vector<int32_t> notes;
  int32_t closeRequests = 0;
  bool closing = false;
  bool shut = false;
};

// A puzzle from tests/fixtures played with the recording host, frame by frame.
class PuzzleRuntimeTest : public ProcessObjectsTest {
 protected:
  Puzzle& load(const std::string& name) { return loadFixture("runtime/" + name); }

  // Loads a puzzle by its path under tests/fixtures.
  Puzzle& loadFixture(const std::string& relativePath) {
    puzzle = std::make_unique<Puzzle>();
    puzzle->setSoundManager(puzzleSounds);
    EXPECT_TRUE(puzzle->load(fixturePath(relativePath), rules)) << relativePath << "\n"
                                                                << loggedText();
    puzzle->setHost(&host);
    return *puzzle;
  }

  // Loads the fixture with one piece of its text replaced.
  Puzzle& loadEdited(const std::string& name, const std::string& from, const std::string& to) {
    return loadWithEdits(name, {{from, to}});
  }

  // Loads the fixture with each piece of its text replaced, in order.
  Puzzle& loadWithEdits(const std::string& name,
                        const std::vector<std::pair<std::string, std::string>>& edits) {
    std::string text = readFileBytes(fixturePath("runtime/" + name));
    for (const auto& [from, to] : edits) {
      const size_t at = text.find(from);
      EXPECT_NE(at, std::string::npos) << from;
      if (at != std::string::npos) {
        text.replace(at, from.size(), to);
      }
    }
    puzzle = std::make_unique<Puzzle>();
    puzzle->setSoundManager(puzzleSounds);
    EXPECT_TRUE(puzzle->load(writeTempFile(name, text).string(), rules)) << name << "\n"
                                                                         << loggedText();
    puzzle->setHost(&host);
    return *puzzle;
  }

  // Runs frames of the given length until the milliseconds have passed.
  void run(int32_t milliseconds, int32_t frameMs = 10) {
    for (int32_t passed = 0; passed < milliseconds; passed += frameMs) {
      puzzle->update(Matrix4{}, frameMs);
    }
  }

  // Clicks the tile and runs frames until the move and its cooldown are over.
  void move(int32_t tile) {
    puzzle->click(tile);
    run(200);
  }

  int32_t positionOf(int32_t tile) const {
    return puzzle->tiles()[static_cast<size_t>(tile)]->position();
  }

  const Tile* tileOnSpace(int32_t space) const {
    return puzzle->boardSpaces()[static_cast<size_t>(space)].tile;
  }

  // The rules and the sound manager every load of the test gives the puzzle; no sound manager
  // unless the test has one.
  PuzzleRules rules;
  SoundManager* puzzleSounds = nullptr;
  std::unique_ptr<Puzzle> puzzle;
  RecordingHost host;
};
