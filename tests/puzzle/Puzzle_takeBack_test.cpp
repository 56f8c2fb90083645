#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "mechanisms/GadgetGauge.h"
#include "puzzle/PuzzleRuntimeFixture.h"

namespace {

// What a move changes and a taken-back move must give back: where every tile stands, which
// tile drives it and how fast it turns, which engines run, and each gauge's steam.
struct MachineState {
  std::vector<int32_t> positions;
  std::vector<int32_t> drivers;
  std::vector<float> ratios;
  std::vector<bool> engines;
  std::vector<int32_t> gaugeColours;
  std::vector<bool> gaugesPressurized;
  friend bool operator==(const MachineState&, const MachineState&) = default;
};

void PrintTo(const MachineState& state, std::ostream* out) {
  *out << "positions";
  for (const int32_t position : state.positions) *out << ' ' << position;
  *out << " drivers";
  for (const int32_t driver : state.drivers) *out << ' ' << driver;
  *out << " ratios";
  for (const float ratio : state.ratios) *out << ' ' << ratio;
  *out << " engines";
  for (const bool engine : state.engines) *out << ' ' << engine;
  *out << " gauges";
  for (std::size_t gauge = 0; gauge < state.gaugeColours.size(); ++gauge) {
    *out << ' ' << state.gaugeColours[gauge] << (state.gaugesPressurized[gauge] ? "p" : "");
  }
}

class PuzzleTakeBackTest : public PuzzleRuntimeTest {
 protected:
  MachineState state() const {
    MachineState state;
    const auto& tiles = puzzle->tiles();
    for (const auto& tile : tiles) {
      state.positions.push_back(tile->position());
      int32_t driver = -1;
      for (std::size_t index = 0; index < tiles.size(); ++index) {
        if (tiles[index].get() == tile->power.driver) {
          driver = static_cast<int32_t>(index);
        }
      }
      state.drivers.push_back(driver);
      state.ratios.push_back(tile->power.ratio);
      state.engines.push_back(tile->power.engineRunning);
    }
    for (const GadgetGauge* gauge : puzzle->gauges()) {
      state.gaugeColours.push_back(static_cast<int32_t>(gauge->colour()));
      state.gaugesPressurized.push_back(gauge->isPressurized());
    }
    return state;
  }

  // Clicks tiles in a fixed walk until that many moves were made, with the machine's state
  // before each one; the walk picks its tiles with a small congruential sequence from a seed.
  std::vector<MachineState> makeMoves(int32_t moves, uint32_t seed) {
    std::vector<MachineState> before;
    const auto tileCount = static_cast<uint32_t>(puzzle->tiles().size());
    for (int32_t attempt = 0; static_cast<int32_t>(before.size()) < moves && attempt < 200;
         ++attempt) {
      const MachineState now = state();
      const int32_t counted = host.moves;
      seed = seed * 1103515245u + 12345u;
      move(static_cast<int32_t>((seed >> 16) % tileCount));
      run(1000);
      if (host.moves > counted) {
        before.push_back(now);
      }
    }
    return before;
  }
};

TEST_F(PuzzleTakeBackTest, TakingBackMovesGivesBackTheBoardAndItsMachinesMoveByMove) {
  struct Case {
    const char* puzzle;
    int32_t moves;
    uint32_t seed;
  };
  for (const Case test :
       {Case{"tools/data/puzzles/gear-bridge.puzzle", 4, 1},
        Case{"tools/data/puzzles/steam-bridge.puzzle", 5, 2}, Case{"runtime/push-jam.puzzle", 3, 0},
        Case{"runtime/steam-leak.puzzle", 6, 3}}) {
    SCOPED_TRACE(test.puzzle);
    loadFixture(test.puzzle);
    host.moves = 0;
    // The networks as the puzzle flow computes them after a load.
    bool jammed = false;
    puzzle->recomputeNetworks(jammed);
    puzzle->refreshSteam();
    run(1000);
    const std::vector<MachineState> before = makeMoves(test.moves, test.seed);
    ASSERT_EQ(static_cast<int32_t>(before.size()), test.moves) << "the walk made too few moves";
    for (int32_t back = 1; back <= test.moves; ++back) {
      ASSERT_TRUE(puzzle->takeBackMove()) << back;
      // A taken-back move slides as a move does: the next waits for its slide.
      EXPECT_FALSE(puzzle->takeBackMove());
      run(1000);
      EXPECT_EQ(state(), before[static_cast<std::size_t>(test.moves - back)]) << back;
      // The counter counts every move made, the taken-back ones too.
      EXPECT_EQ(host.moves, test.moves + back);
    }
    EXPECT_FALSE(puzzle->takeBackMove()) << "no move is left to take back";
    EXPECT_TRUE(puzzle->playState().helpUsed);
  }
}

TEST_F(PuzzleTakeBackTest, ChallengesTakeNeitherATakenBackMoveNorAHint) {
  for (const GameMode mode : {GameMode::Time, GameMode::Move, GameMode::Inventor}) {
    rules.mode = mode;
    loadFixture("tools/data/puzzles/gear-bridge.puzzle");
    host.moves = 0;
    run(1000);
    ASSERT_EQ(makeMoves(1, 1).size(), 1u);
    const MachineState moved = state();
    const bool inventor = mode == GameMode::Inventor;
    EXPECT_EQ(puzzle->showHint(0), inventor);
    EXPECT_EQ(puzzle->isHighlighted(0), inventor);
    EXPECT_EQ(puzzle->takeBackMove(), inventor);
    EXPECT_EQ(puzzle->playState().helpUsed, inventor);
    if (!inventor) {
      EXPECT_EQ(state(), moved);
      EXPECT_EQ(host.moves, 1);
    }
  }
}

TEST_F(PuzzleTakeBackTest, AHintStaysLitUntilTheBoardChanges) {
  loadFixture("tools/data/puzzles/gear-bridge.puzzle");
  run(1000);
  ASSERT_TRUE(puzzle->showHint(6));
  EXPECT_TRUE(puzzle->isHighlighted(6));
  run(1000);
  EXPECT_TRUE(puzzle->isHighlighted(6)) << "time alone does not put it out";
  move(6);
  EXPECT_FALSE(puzzle->isHighlighted(6));
  ASSERT_TRUE(puzzle->showHint(3));
  run(1000);
  ASSERT_TRUE(puzzle->takeBackMove());
  EXPECT_FALSE(puzzle->isHighlighted(3));
  EXPECT_FALSE(puzzle->showHint(99)) << "no such tile";
}

}  // namespace
