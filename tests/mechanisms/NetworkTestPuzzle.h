#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/ParticleManager.h"
#include "audio/SoundManager.h"
#include "mechanisms/Tile.h"
#include "puzzle/Puzzle.h"
#include "support/ProcessObjectsFixture.h"

// A test that plays a whole board: a sound manager (no device) and a particle pool for the
// puzzle and its gadgets to be given.
class BoardTest : public ProcessObjectsTest {
 protected:
  SoundManager sounds;
  ParticleManager particles;
  const GadgetServices gadgetServices{.particles = &particles};
};

// A test on one of the small puzzles under tests/fixtures/mechanisms, read with the puzzle
// reader.
class NetworkTest : public BoardTest {
 protected:
  void TearDown() override {
    puzzle.reset();
    BoardTest::TearDown();
  }

  // Reads the fixture puzzle and recomputes its networks once, as a load does.
  Puzzle& load(const std::string& name) {
    puzzle = std::make_unique<Puzzle>();
    puzzle->setSoundManager(&sounds);
    puzzle->setGadgetServices(gadgetServices);
    EXPECT_TRUE(puzzle->load(fixturePath("mechanisms/" + name))) << name << "\n" << loggedText();
    jammed = false;
    puzzle->recomputeNetworks(jammed);
    return *puzzle;
  }

  // Moves the tile on one space onto another, free space and recomputes, as a move does.
  void moveTile(int32_t from, int32_t to) {
    std::vector<BoardSpace>& spaces = puzzle->boardSpaces();
    Tile* tile = spaces[static_cast<std::size_t>(from)].tile;
    ASSERT_NE(tile, nullptr);
    ASSERT_EQ(spaces[static_cast<std::size_t>(to)].tile, nullptr);
    spaces[static_cast<std::size_t>(to)].tile = tile;
    spaces[static_cast<std::size_t>(from)].tile = nullptr;
    tile->setPosition(to);
    jammed = false;
    puzzle->recomputeNetworks(jammed);
  }

  Tile& tile(int32_t index) const { return *puzzle->tiles()[static_cast<std::size_t>(index)]; }

  // How often the last recompute demanded the puzzle sound.
  int32_t demands(int32_t sound) const {
    return sounds.customEntries()[static_cast<std::size_t>(sound)].requestCount;
  }

  std::unique_ptr<Puzzle> puzzle;
  bool jammed = false;
};
