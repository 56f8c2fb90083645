#include "mechanisms/GadgetHammer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "assets/ParticleManager.h"
#include "audio/SoundManager.h"
#include "mechanisms/GadgetChime.h"
#include "mechanisms/NetworkTestPuzzle.h"
#include "mechanisms/PowerNetwork.h"
#include "mechanisms/StrikeEvents.h"
#include "mechanisms/StrikeHistory.h"
#include "mechanisms/Tile.h"
#include "puzzle/Puzzle.h"
#include "support/OpenTextFile.h"
#include "support/ProcessObjectsFixture.h"

namespace {

constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr int32_t FrameMs = 16;
// The gear stands on space 3, the hammer beside it; the chime tile is elsewhere.
constexpr int32_t GearSpace = 3;

// A board of three tiles: a gear with the pegs given, a hammer driven from space 3 striking
// the chime of tile 2 on layer 1, and that chime.
std::string hammerBoard(const std::string& pegs, const std::string& hammerKeywords) {
  return "POSITION 3 LAYERCOUNT 1 GADGET gear { PEGS " + pegs +
         " }\n"
         "POSITION 4 LAYERCOUNT 1 GADGET hammer { POWERSOURCE 3 " +
         hammerKeywords +
         " }\n"
         "POSITION 5 LAYERCOUNT 2 GADGET geometry { } GADGET chime { LAYER 1 }\n";
}

// The board a dynamic chime looks at: the chimes standing on spaces by index.
class BoardEvents : public StrikeEvents {
 public:
  Gadget* gadgetOnLayer(int32_t space, int32_t layer) const override {
    for (const Tile* tile : tiles) {
      if (tile->position() != space) {
        continue;
      }
      for (const auto& gadget : tile->gadgets()) {
        if (gadget && gadget->layer() == layer) {
          return gadget.get();
        }
      }
    }
    return nullptr;
  }
  void chimeStruck(const GadgetChime&) override { ++heard; }
  std::vector<const Tile*> tiles;
  int32_t heard = 0;
};

class GadgetHammerTest : public ProcessObjectsTest {
 protected:
  void build(const std::string& pegs, const std::string& hammerKeywords = "CHIMETILE 2 1") {
    OpenTextFile text(writeTempFile("hammer.txt", hammerBoard(pegs, hammerKeywords)));
    for (int index = 0; index < 3; ++index) {
      tiles.push_back(std::make_unique<Tile>());
      ASSERT_TRUE(tiles.back()->load(text.reader, GadgetServices{})) << loggedText();
    }
    for (const auto& tile : tiles) {
      tile->wireGadgets(tiles);
    }
    events.tiles = {tiles[0].get(), tiles[1].get(), tiles[2].get()};
    connectStrikeEvents(tiles, &events);
    gear().power.driver = &gear();
    hammer().setSource(&gear(), 0);
    lowestSwing = 0.0f;
    highestSwing = 0.0f;
  }

  Tile& gear() { return *tiles[0]; }
  GadgetHammer& hammer() { return *static_cast<GadgetHammer*>(tiles[1]->gadget(0)); }
  GadgetChime& chime() { return *static_cast<GadgetChime*>(tiles[2]->gadget(1)); }

  // Turns the gear at the speed for the time, frame by frame as the puzzle does: the spin
  // first, then the tiles' updates. Returns the gear angles at which the hammer struck.
  std::vector<float> turn(float speed, int32_t totalMs) {
    std::vector<float> strikeAngles;
    for (int32_t elapsed = 0; elapsed < totalMs; elapsed += FrameMs) {
      TilePower& power = gear().power;
      power.speed = speed;
      if (power.driver != nullptr) {
        power.angle = wrapSpinAngle(power.angle + speed * static_cast<float>(FrameMs) / 1000.0f);
      }
      const int32_t strikesBefore = chime().strikeCount();
      for (const auto& tile : tiles) {
        tile->update(identity(), FrameMs);
      }
      lowestSwing = std::min(lowestSwing, tiles[1]->power.angle);
      highestSwing = std::max(highestSwing, tiles[1]->power.angle);
      if (chime().strikeCount() != strikesBefore) {
        strikeAngles.push_back(gear().power.angle);
      }
    }
    return strikeAngles;
  }

  std::vector<std::unique_ptr<Tile>> tiles;
  BoardEvents events;
  float lowestSwing = 0.0f;
  float highestSwing = 0.0f;
};

TEST_F(GadgetHammerTest, PegATurningForwardLiftsAndStrikesOncePerRevolution) {
  build("A");
  // 8 s at +1 rad/s from angle 0: the peg passes at 0 and again at 2 pi.
  const std::vector<float> strikes = turn(1.0f, 8000);
  ASSERT_EQ(strikes.size(), 2u);
  for (float angle : strikes) {
    // The hammer falls 0.7 rad (0.7 s) after the peg, within one frame of travel.
    EXPECT_NEAR(angle, 0.7f, 0.017f);
  }
  EXPECT_NEAR(lowestSwing, -0.5f, 0.01f);
  EXPECT_EQ(highestSwing, 0.0f);
  EXPECT_EQ(events.heard, 2);
}

TEST_F(GadgetHammerTest, TheLiftStartsJustBeforeThePeg) {
  build("A");
  gear().power.angle = TwoPi - 0.4f;
  turn(1.0f, 64);  // to 2 pi - 0.336: still resting
  EXPECT_EQ(tiles[1]->power.angle, 0.0f);
  turn(1.0f, 64);  // to 2 pi - 0.272: lifting, the peg 0.3 rad ahead
  EXPECT_LT(tiles[1]->power.angle, 0.0f);
  EXPECT_NEAR(tiles[1]->power.angle, -(0.3f - 0.272f) / 2.0f, 0.001f);
}

TEST_F(GadgetHammerTest, EveryPegStrikesOnceAtItsOwnAngle) {
  struct Case {
    const char* pegs;
    float speed;
    std::vector<float> strikeAngles;  // within one frame of travel
  } cases[] = {
      {"A", 1.0f, {0.7f}},
      {"AC", 1.0f, {0.7f, std::numbers::pi_v<float> + 0.7f}},
      {"DBCA", 1.0f, {0.7f, TwoPi / 4.0f + 0.7f, TwoPi / 2.0f + 0.7f, 3.0f * TwoPi / 4.0f + 0.7f}},
      {"A", -1.0f, {TwoPi - 0.7f}},
      {"BD", -1.0f, {TwoPi / 4.0f - 0.7f, 3.0f * TwoPi / 4.0f - 0.7f}},
      {"none", 1.0f, {}},
  };
  for (const Case& c : cases) {
    tiles.clear();
    build(c.pegs);
    // Start just past the lift of a peg at 0, then one full turn.
    gear().power.angle = c.speed > 0.0f ? 0.75f : TwoPi - 0.75f;
    std::vector<float> strikes = turn(c.speed, 6284);
    std::sort(strikes.begin(), strikes.end());
    ASSERT_EQ(strikes.size(), c.strikeAngles.size()) << c.pegs << " at " << c.speed;
    for (std::size_t index = 0; index < strikes.size(); ++index) {
      EXPECT_NEAR(strikes[index], c.strikeAngles[index], 0.017f) << c.pegs << " " << index;
    }
  }
}

TEST_F(GadgetHammerTest, BackwardTurningGearsLiftTheOtherWay) {
  build("A");
  gear().power.angle = 0.75f;
  turn(-1.0f, 2000);
  EXPECT_NEAR(highestSwing, 0.5f, 0.01f);
  EXPECT_EQ(lowestSwing, 0.0f);
}

TEST_F(GadgetHammerTest, PowerAngleTurnsThePegPosition) {
  build("A", "POWERANGLE 1.0 CHIMETILE 2 1");
  gear().power.angle = 0.0f;
  // The peg meets the hammer when angle + 1 reaches 2 pi, so the strike falls at 2 pi - 0.3.
  const std::vector<float> strikes = turn(1.0f, 6284);
  ASSERT_EQ(strikes.size(), 1u);
  EXPECT_NEAR(strikes[0], TwoPi - 0.3f, 0.017f);
}

TEST_F(GadgetHammerTest, OffItsPowerSourceTheHammerRestsAndStrikesNoMore) {
  build("DBCA");
  gear().power.angle = 0.75f;
  EXPECT_EQ(turn(1.0f, 3200).size(), 2u);
  gear().setPosition(GearSpace + 1);
  EXPECT_TRUE(turn(1.0f, 7000).size() <= 1u);  // a raised hammer may fall once
  EXPECT_EQ(tiles[1]->power.angle, 0.0f);
  EXPECT_TRUE(turn(1.0f, 7000).empty());
  gear().setPosition(GearSpace);
  // A peg already past the hammer when it comes back is skipped, so a turn and a bit.
  EXPECT_GE(turn(1.0f, 7000).size(), 4u);
}

TEST_F(GadgetHammerTest, WithoutDriverOrSourceTheHammerRests) {
  build("A");
  gear().power.angle = 0.2f;
  turn(1.0f, 160);
  ASSERT_LT(tiles[1]->power.angle, -0.2f);
  gear().power.driver = nullptr;
  EXPECT_EQ(turn(1.0f, 16).size(), 1u);  // falling from the peg strikes once
  EXPECT_EQ(tiles[1]->power.angle, 0.0f);
  EXPECT_TRUE(turn(1.0f, 7000).empty());

  tiles.clear();
  build("A");
  hammer().setSource(nullptr, -1);
  EXPECT_TRUE(turn(1.0f, 7000).empty());
  EXPECT_EQ(lowestSwing, 0.0f);
}

TEST_F(GadgetHammerTest, AGearStandingStillLeavesTheHammerRaised) {
  build("A");
  gear().power.angle = 0.2f;
  turn(1.0f, 160);
  const float raised = tiles[1]->power.angle;
  ASSERT_LT(raised, -0.2f);
  EXPECT_TRUE(turn(0.0f, 2000).empty());
  EXPECT_EQ(tiles[1]->power.angle, raised);
  // Turning on, the same peg goes on lifting and then lets go.
  EXPECT_EQ(turn(1.0f, 1000).size(), 1u);
}

TEST_F(GadgetHammerTest, ADynamicChimeIsTheOneOnItsSpaceAtTheStrike) {
  build("A", "DYNAMICCHIME 5 1");
  EXPECT_EQ(hammer().chime(), nullptr);
  EXPECT_TRUE(loggedMessages().empty()) << loggedText();
  gear().power.angle = 0.75f;
  EXPECT_EQ(turn(1.0f, 6284).size(), 1u);
  EXPECT_EQ(events.heard, 1);
  // With the chime tile moved away the strike finds nothing and rings no chime.
  tiles[2]->setPosition(6);
  hammer().strike();
  EXPECT_EQ(chime().strikeCount(), 1);
  tiles[2]->setPosition(5);
  hammer().strike();
  EXPECT_EQ(chime().strikeCount(), 2);
}

TEST_F(GadgetHammerTest, AnUnresolvedStaticChimeStrikesSilently) {
  build("A", "CHIMETILE 2 7");
  EXPECT_TRUE(logged("Warning: chime not found in GadgetHammer::initChime\n"));
  gear().power.angle = 0.75f;
  turn(1.0f, 6284);
  EXPECT_EQ(chime().strikeCount(), 0);
  EXPECT_EQ(events.heard, 0);
}

TEST_F(GadgetHammerTest, HugePowerAnglesFromAFileStillSwing) {
  build("A", "POWERANGLE 1e30 CHIMETILE 2 1");
  turn(1.0f, 6284);
  EXPECT_GE(lowestSwing, -0.5f);
}

// The hammer on a whole board: the engine eases up, the power pass gives the hammer its
// source, and each frame the engines ease, every tile spins and then every tile updates.
class HammerPuzzleTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    puzzle.setSoundManager(&sounds);
    puzzle.setGadgetServices(gadgetServices);
  }

  // Reads the fixture and recomputes the networks once, as a load does.
  void load(const std::string& name) {
    ASSERT_TRUE(puzzle.load(fixturePath("chimes/" + name))) << loggedText();
    recompute();
  }

  void recompute() {
    bool jammed = false;
    puzzle.recomputeNetworks(jammed);
    EXPECT_FALSE(jammed);
  }

  // Moves a tile to a free space and recomputes, as a move does.
  void moveTile(int32_t tile, int32_t to) {
    std::vector<BoardSpace>& spaces = puzzle.boardSpaces();
    Tile& moved = *puzzle.tiles()[static_cast<std::size_t>(tile)];
    spaces[static_cast<std::size_t>(moved.position())].tile = nullptr;
    spaces[static_cast<std::size_t>(to)].tile = &moved;
    moved.setPosition(to);
    recompute();
  }

  // Plays frames for the time; returns the engine's angle at each strike.
  std::vector<float> play(int32_t totalMs) {
    std::vector<float> strikeAngles;
    const GadgetChime& chime = this->chime();
    for (int32_t elapsed = 0; elapsed < totalMs; elapsed += FrameMs) {
      const int32_t strikesBefore = chime.strikeCount();
      for (const GadgetReference& engine : puzzle.engines()) {
        easeEngine(*puzzle.tiles()[static_cast<std::size_t>(engine.tile)], FrameMs, false);
      }
      for (const auto& tile : puzzle.tiles()) {
        advanceSpin(*tile, FrameMs);
      }
      for (const auto& tile : puzzle.tiles()) {
        tile->update(identity(), FrameMs);
      }
      if (chime.strikeCount() != strikesBefore) {
        strikeAngles.push_back(puzzle.tiles()[0]->power.angle);
      }
    }
    return strikeAngles;
  }

  // The chime of tile 2: its last gadget.
  const GadgetChime& chime() const {
    const Tile& tile = *puzzle.tiles()[2];
    return static_cast<const GadgetChime&>(*tile.gadget(tile.layerCount() - 1));
  }

  Puzzle puzzle;
};

TEST_F(HammerPuzzleTest, AnEngineWithPegAStrikesOncePerRevolution) {
  load("hammer-peg.puzzle");
  const auto& hammer = static_cast<const GadgetHammer&>(*puzzle.tiles()[1]->gadget(0));
  EXPECT_EQ(hammer.sourceTile(), puzzle.tiles()[0].get());
  EXPECT_EQ(hammer.chime(), &chime());
  const std::vector<float> strikes = play(14000);
  // Up to speed after 400 ms, the engine turns 1 rad/s: strikes at 0.7 rad, then every 2 pi s.
  ASSERT_EQ(strikes.size(), 3u);
  for (float angle : strikes) {
    EXPECT_NEAR(angle, 0.7f, 0.017f);
  }
  EXPECT_NEAR(chime().history(1), 6283, FrameMs);
  EXPECT_NEAR(chime().history(2), 6283, FrameMs);
}

TEST_F(HammerPuzzleTest, OffItsPowerSourceTheEngineLiftsNothing) {
  load("hammer-peg.puzzle");
  play(1000);
  ASSERT_EQ(chime().strikeCount(), 1);
  // Space 3 is beside the hammer too, but not the space it is driven from.
  moveTile(0, 3);
  EXPECT_TRUE(play(14000).empty());
  EXPECT_EQ(puzzle.tiles()[1]->power.angle, 0.0f);
  moveTile(0, 0);
  EXPECT_EQ(play(7000).size(), 1u);
}

TEST_F(HammerPuzzleTest, ADynamicChimeRingsOnlyWhileAChimeStandsOnItsSpace) {
  load("hammer-dynamic.puzzle");
  // The space is empty: the strikes find no chime.
  play(7000);
  EXPECT_EQ(chime().strikeCount(), 0);
  moveTile(2, 2);
  EXPECT_EQ(play(6284).size(), 1u);
  // The first strike it ever heard: before it, the quiet the history starts with.
  EXPECT_GT(chime().history(1), StrikeHistory::QuietMs);
  moveTile(2, 3);
  EXPECT_TRUE(play(7000).empty());
}

}  // namespace
