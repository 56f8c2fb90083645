#include "mechanisms/PowerNetwork.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "mechanisms/GadgetGauge.h"
#include "mechanisms/GadgetHammer.h"
#include "mechanisms/GadgetPipe.h"
#include "mechanisms/NetworkTestPuzzle.h"

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

class PowerNetworkTest : public NetworkTest {
 protected:
  // Runs frames of the engines and the spin as the puzzle update does.
  void runFrames(int32_t frames, int32_t frameMs, bool hold = false) {
    for (int32_t frame = 0; frame < frames; ++frame) {
      for (const GadgetReference& engine : puzzle->engines()) {
        easeEngine(tile(engine.tile), frameMs, hold);
      }
      for (const std::unique_ptr<Tile>& each : puzzle->tiles()) {
        advanceSpin(*each, frameMs);
      }
      for (const std::unique_ptr<Tile>& each : puzzle->tiles()) {
        each->update(identity(), frameMs);
      }
    }
  }
};

TEST_F(PowerNetworkTest, TrainsTakeTheirDriverAndRatio) {
  // The driving tile of each tile by index (nothing: no driver), and its ratio.
  struct Case {
    const char* file;
    bool jams;
    std::vector<std::optional<int32_t>> drivers;
    std::vector<float> ratios;
  } cases[] = {
      {"gear-pair.puzzle", false, {0, 0}, {1.0f, -1.0f}},
      {"gear-train.puzzle", false, {0, 0, 0}, {1.0f, -0.5f, 1.0f}},
      {"gear-small-pair.puzzle", false, {0, 0}, {1.0f, -1.0f / 3.0f}},
      {"gear-too-far.puzzle", false, {0, std::nullopt}, {1.0f, 1.0f}},
      {"gear-layers.puzzle", false, {0, std::nullopt}, {1.0f, 1.0f}},
      {"gear-overlap.puzzle", true, {0, std::nullopt}, {1.0f, 1.0f}},
      {"gear-loop-four.puzzle", false, {0, 0, 0, 0}, {1.0f, -1.0f, -1.0f, 1.0f}},
      {"gear-loop-three.puzzle", true, {0, 0, 0}, {1.0f, -1.0f, 1.0f}},
      {"gear-engines-meet.puzzle", true, {0, 1}, {1.0f, 1.0f}},
      // Tile 0 stands on the right but comes first in the engine list, so it drives the
      // train; the other engine's walk meets the train and jams.
      {"gear-engines-train.puzzle", true, {0, 0, 2}, {1.0f, -1.0f, 1.0f}},
  };
  for (const Case& c : cases) {
    load(c.file);
    EXPECT_EQ(jammed, c.jams) << c.file;
    for (std::size_t index = 0; index < c.drivers.size(); ++index) {
      const TilePower& power = tile(static_cast<int32_t>(index)).power;
      const Tile* expected = c.drivers[index] ? &tile(*c.drivers[index]) : nullptr;
      EXPECT_EQ(power.driver, expected) << c.file << " tile " << index;
      EXPECT_FLOAT_EQ(power.ratio, c.ratios[index]) << c.file << " tile " << index;
    }
  }
}

TEST_F(PowerNetworkTest, DrivenGearsTurnAtTheirRatioOfTheEngineSpeed) {
  load("gear-train.puzzle");
  ASSERT_FALSE(jammed);
  EXPECT_TRUE(tile(0).power.engineRunning);
  runFrames(25, 20);  // 500 ms: the 400 ms ease is over
  EXPECT_FLOAT_EQ(tile(0).power.speed, 2.0f);
  EXPECT_FLOAT_EQ(tile(1).power.speed, -1.0f);
  EXPECT_FLOAT_EQ(tile(2).power.speed, 2.0f);
  for (int32_t index = 0; index < 3; ++index) {
    EXPECT_GE(tile(index).power.angle, 0.0f);
    EXPECT_LE(tile(index).power.angle, 2.0f * Pi);
  }
}

TEST_F(PowerNetworkTest, RunningTrainsDemandTheirGearSounds) {
  load("gear-train.puzzle");
  // The engine itself and the two gears it drives.
  EXPECT_EQ(puzzle->newlyTurningLinks(), 3);
  EXPECT_EQ(demands(0), 1);
  EXPECT_EQ(demands(1), 2);

  // Without the middle gear nothing is driven; the engine alone still turns.
  std::vector<BoardSpace>& spaces = puzzle->boardSpaces();
  spaces[1].tile = nullptr;
  tile(1).setPosition(-1);
  puzzle->recomputeNetworks(jammed);
  EXPECT_EQ(puzzle->newlyTurningLinks(), 1);
  EXPECT_EQ(demands(0), 1);
  EXPECT_EQ(demands(1), 0);
  EXPECT_EQ(tile(2).power.driver, nullptr);
}

TEST_F(PowerNetworkTest, GearsBecomeTheSourceOfHammersBesideThem) {
  load("gear-hammers.puzzle");
  EXPECT_FALSE(jammed);
  for (int32_t index : {1, 2}) {
    const auto* hammer = static_cast<const GadgetHammer*>(tile(index).gadget(0));
    EXPECT_EQ(hammer->sourceTile(), &tile(0)) << index;
    EXPECT_EQ(hammer->sourceGadget(), 0) << index;
  }
  // A hammer's tile is not driven by the gear beside it.
  EXPECT_EQ(tile(1).power.driver, nullptr);
}

TEST_F(PowerNetworkTest, TestOnlyMeshingGivesNoDrive) {
  load("gear-layers.puzzle");
  bool testJam = false;
  int32_t teethA = 0;
  int32_t teethB = 0;
  EXPECT_FALSE(puzzle->gearsMesh(0, 1, testJam, teethA, teethB, true));

  load("gear-pair.puzzle");
  tile(1).power.driver = nullptr;
  tile(1).power.ratio = 0.0f;
  const int32_t links = puzzle->newlyTurningLinks();
  EXPECT_TRUE(puzzle->gearsMesh(0, 1, testJam, teethA, teethB, true));
  EXPECT_TRUE(puzzle->gearsMesh(1, 0, testJam, teethA, teethB, true));
  EXPECT_FALSE(testJam);
  EXPECT_EQ(tile(1).power.driver, nullptr);
  EXPECT_EQ(tile(1).power.ratio, 0.0f);
  EXPECT_EQ(puzzle->newlyTurningLinks(), links);
  // Outside the board or onto an empty space nothing meshes.
  EXPECT_FALSE(puzzle->gearsMesh(0, -1, testJam, teethA, teethB, true));
  EXPECT_FALSE(puzzle->gearsMesh(0, 7, testJam, teethA, teethB, true));
}

TEST_F(PowerNetworkTest, NewlyDrivenTileTurnsLessThanHalfAToothIntoPlace) {
  load("gear-pair.puzzle");
  // Take the gear off, let the engine turn to some angle, then put the gear back.
  std::vector<BoardSpace>& spaces = puzzle->boardSpaces();
  spaces[1].tile = nullptr;
  tile(1).setPosition(-1);
  puzzle->recomputeNetworks(jammed);
  runFrames(37, 20);
  const float engineAngle = tile(0).power.angle;
  ASSERT_GT(engineAngle, 0.1f);
  tile(1).power.angle = 0.3f;

  spaces[1].tile = &tile(1);
  tile(1).setPosition(1);
  puzzle->recomputeNetworks(jammed);
  ASSERT_FALSE(jammed);
  const TilePower& driven = tile(1).power;
  const float halfTooth = Pi / 8.0f;
  EXPECT_EQ(driven.turnTimeLeftMs, 150);
  EXPECT_LT(std::fabs(driven.pendingTurn), halfTooth);

  // Turned into place (the engine held still), the teeth sit half a tooth apart.
  tile(0).power.speed = 0.0f;
  tile(0).power.engineRunning = false;
  tile(0).power.lastRunning = false;
  const float turn = driven.pendingTurn;
  for (int32_t frame = 0; frame < 10; ++frame) {
    tile(1).update(identity(), 15);
  }
  EXPECT_NEAR(driven.angle, 0.3f + turn, 1e-5f);
  EXPECT_NEAR(driven.pendingTurn, 0.0f, 1e-6f);
  const float phaseA = (1.0f - engineAngle / (2.0f * Pi)) * 8.0f;
  const float phaseB = driven.angle * 8.0f / (2.0f * Pi);
  const float offset = phaseB - phaseA;
  EXPECT_NEAR(offset - std::floor(offset), 0.5f, 1e-4f);
}

TEST_F(PowerNetworkTest, SteamEngineWaitsThenEasesUpWhenItsGaugeFills) {
  load("steam-engine.puzzle");
  EXPECT_FALSE(jammed);
  EXPECT_FALSE(tile(2).power.engineRunning);
  EXPECT_EQ(puzzle->newlyTurningLinks(), 0);
  EXPECT_EQ(demands(2), 0);
  runFrames(10, 50);
  EXPECT_EQ(tile(2).power.speed, 0.0f);
  EXPECT_EQ(tile(3).power.speed, 0.0f);

  moveTile(2, 1);  // the gauge joins the source
  ASSERT_TRUE(static_cast<GadgetGauge*>(tile(1).gadget(0))->isPressurized());
  EXPECT_TRUE(tile(2).power.engineRunning);
  EXPECT_EQ(tile(2).power.startDelayMs, 150);
  EXPECT_EQ(puzzle->newlyTurningLinks(), 2);
  EXPECT_EQ(demands(2), 1);

  runFrames(3, 50);  // the start delay
  EXPECT_EQ(tile(2).power.speed, 0.0f);
  runFrames(4, 50);  // half of the ease
  EXPECT_GT(tile(2).power.speed, 0.5f);
  EXPECT_LT(tile(2).power.speed, 2.0f);
  runFrames(4, 50);
  EXPECT_FLOAT_EQ(tile(2).power.speed, 2.0f);
  EXPECT_FLOAT_EQ(tile(3).power.speed, -2.0f);

  moveTile(1, 2);  // the gauge loses its steam and the engine spins down
  EXPECT_FALSE(tile(2).power.engineRunning);
  runFrames(10, 50);
  EXPECT_FLOAT_EQ(tile(2).power.speed, 0.0f);
}

TEST_F(PowerNetworkTest, VeryLongBoardsAreWalkedWithoutRunningOutOfStack) {
  // One row of spaces, each tile with a gear and a straight pipe: an engine and a source at
  // the left end drive and feed the whole row.
  constexpr int32_t Length = 30000;
  std::string text =
      "#tarn-puzzle v1.0\nCAMERA 0 0 -10\nLOOKAT 0 0 0\nCAMERAROTATE 0 0\nBACKGROUND none\n";
  text += "BOARDCOUNT " + std::to_string(Length) + "\n";
  for (int32_t index = 0; index < Length; ++index) {
    text += std::to_string(index - 1) + " " + std::to_string(index + 1 < Length ? index + 1 : -1) +
            " -1 -1 1 0 0 0 " + std::to_string(index) + " 0 0 0000\n";
  }
  text += "FINISHCONDITIONS 0 FINISHACTIONS 0 MODELCOUNT 0 TEXTURECOUNT 0 MATERIALCOUNT 0\n";
  text += "TILECOUNT " + std::to_string(Length) + "\n";
  for (int32_t index = 0; index < Length; ++index) {
    text += "POSITION " + std::to_string(index) + " LAYERCOUNT 2 GADGET gear { LAYER 0" +
            (index == 0 ? " ENGINESPEED 1" : "") + " } GADGET pipe { LAYER 1" +
            (index == 0 ? " SOURCE true COLOR 2" : " OPENING_L -0.5 0 0 -1 0 0") +
            " OPENING_R 0.5 0 0 1 0 0 }\n";
  }
  Puzzle longBoard;
  ASSERT_TRUE(longBoard.load(writeTempFile("long.puzzle", text).string())) << loggedText();
  bool longJam = false;
  longBoard.recomputeNetworks(longJam);
  EXPECT_FALSE(longJam);
  const TilePower& last = longBoard.tiles().back()->power;
  EXPECT_EQ(last.driver, longBoard.tiles().front().get());
  EXPECT_EQ(last.ratio, Length % 2 == 0 ? -1.0f : 1.0f);
  // The far end of the row is open.
  EXPECT_EQ(longBoard.leakCount(), 1);
  EXPECT_EQ(static_cast<const GadgetPipe*>(longBoard.tiles().back()->gadget(1))->colour(), 2);
}

TEST_F(PowerNetworkTest, EngineEasesOverFourHundredMillisecondsAndHoldSpinsItDown) {
  Tile engine;
  engine.power.engineSpeed = 4.0f;
  engine.power.engineRunning = true;
  struct Step {
    int32_t elapsedMs;
    bool hold;
    float speed;
  } steps[] = {
      {100, false, 1.0f},  // a quarter of the 400 ms
      {100, false, 2.0f},  // a third of what is left
      {200, false, 4.0f},  // the rest
      {100, false, 4.0f},  // steady
      {100, true, 3.0f},   // hold: easing down again
      {1000, true, 0.0f},
  };
  for (const Step& step : steps) {
    easeEngine(engine, step.elapsedMs, step.hold);
    EXPECT_FLOAT_EQ(engine.power.speed, step.speed) << step.elapsedMs;
  }

  // The spin keeps the angle within one turn, both ways.
  Tile driven;
  driven.power.driver = &engine;
  engine.power.speed = 4.0f;
  driven.power.ratio = -1.0f;
  driven.power.angle = 0.5f;
  advanceSpin(driven, 250);
  EXPECT_NEAR(driven.power.angle, 0.5f - 1.0f + 2.0f * Pi, 1e-5f);
  driven.power.ratio = 2.0f;
  advanceSpin(driven, 500);
  EXPECT_NEAR(driven.power.angle, 0.5f - 1.0f + 4.0f, 1e-5f);
  Tile alone;
  alone.power.speed = 3.0f;
  advanceSpin(alone, 1000);
  EXPECT_EQ(alone.power.angle, 0.0f);
  EXPECT_EQ(alone.power.speed, 3.0f);
}

TEST_F(PowerNetworkTest, ALongFrameEndsTheEaseAndTheSpinStaysWithinOneTurn) {
  // 40 s is more than a 16-bit count of milliseconds holds.
  Tile engine;
  engine.power.engineSpeed = 4.0f;
  engine.power.engineRunning = true;
  easeEngine(engine, 40000, false);
  EXPECT_EQ(engine.power.speed, 4.0f);
  EXPECT_LE(engine.power.easeTimeLeftMs, 0);

  // Steps of more than one turn a frame, both ways.
  struct Case {
    float ratio;
    int32_t elapsedMs;
    float angle;
  } cases[] = {
      {2.0f, 2000, 0.5f + 16.0f - 4.0f * Pi},
      {-2.0f, 2000, 0.5f - 16.0f + 6.0f * Pi},
      {1.0f, 100000, std::fmod(0.5f + 400.0f, 2.0f * Pi)},
      {-1.0f, 250, 0.5f - 1.0f + 2.0f * Pi},
  };
  for (const Case& c : cases) {
    Tile driven;
    driven.power.driver = &engine;
    driven.power.ratio = c.ratio;
    driven.power.angle = 0.5f;
    advanceSpin(driven, c.elapsedMs);
    EXPECT_NEAR(driven.power.angle, c.angle, 1e-4f) << c.ratio << " " << c.elapsedMs;
    EXPECT_GE(driven.power.angle, 0.0f);
    EXPECT_LE(driven.power.angle, 2.0f * Pi);
  }
}

}  // namespace
