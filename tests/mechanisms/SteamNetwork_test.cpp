#include "mechanisms/SteamNetwork.h"

#include <gtest/gtest.h>

#include "mechanisms/GadgetGauge.h"
#include "mechanisms/GadgetPipe.h"
#include "mechanisms/NetworkTestPuzzle.h"

namespace {

class SteamNetworkTest : public NetworkTest {
 protected:
  // The cast is unchecked, so the indices must name a gadget that really is a pipe in the loaded
  // fixture.
  GadgetPipe& pipe(int32_t tileIndex, int32_t gadgetIndex = 0) const {
    return *static_cast<GadgetPipe*>(tile(tileIndex).gadget(gadgetIndex));
  }
  GadgetGauge& gauge(int32_t tileIndex, int32_t gadgetIndex = 0) const {
    return *static_cast<GadgetGauge*>(tile(tileIndex).gadget(gadgetIndex));
  }
  // The emitter venting at a pipe's opening, or null when it does not vent there.
  const ParticleEmitter* vent(int32_t tileIndex, int32_t opening, int32_t gadgetIndex = 0) {
    // An opening without an emitter holds -1, which is not a slot in the pool and so is caught
    // before the lookup.
    const int32_t index = pipe(tileIndex, gadgetIndex).emitter(opening);
    return index == -1 ? nullptr : particles.emitter(index);
  }
};

TEST_F(SteamNetworkTest, JoinedLineSatisfiesItsGauge) {
  load("steam-line.puzzle");
  puzzle->refreshSteam();
  EXPECT_EQ(puzzle->leakCount(), 0);
  EXPECT_TRUE(pipe(1).pressurized());
  EXPECT_EQ(pipe(1).colour(), 1);
  EXPECT_EQ(pipe(1).neighbour(OpeningLeft), &pipe(0));
  EXPECT_EQ(pipe(1).neighbour(OpeningRight), &gauge(2));
  EXPECT_EQ(gauge(2).leakCount(), 0);
  EXPECT_TRUE(gauge(2).isPressurized());
  EXPECT_EQ(particles.activeEmitters(ParticleKind::Steam), 0);
}

TEST_F(SteamNetworkTest, MixedColoursSatisfyOrVentAtTheRelease) {
  load("steam-mix.puzzle");
  puzzle->refreshSteam();
  EXPECT_EQ(puzzle->leakCount(), 0);
  // Steam of colours 1 and 2 reaches this gauge from the two sources and combines to 3.
  EXPECT_EQ(gauge(1).colour(), 3);
  EXPECT_TRUE(gauge(1).isPressurized());
  EXPECT_EQ(gauge(1).releaseEmitter(), -1);
  // Sources keep their own colour.
  EXPECT_EQ(pipe(0).colour(), 1);
  EXPECT_EQ(pipe(2).colour(), 2);

  EXPECT_EQ(gauge(4).colour(), 3);
  // This gauge also receives colour 3, and the board has no leaks, so it is not an open end that
  // holds it back. Its steam escapes at the release, which leakCount() does not include.
  EXPECT_FALSE(gauge(4).isPressurized());
  const ParticleEmitter* release = particles.emitter(gauge(4).releaseEmitter());
  ASSERT_NE(release, nullptr);
  EXPECT_TRUE(release->isActive());
  EXPECT_EQ(release->colour(), 0xFF8000u);
  EXPECT_EQ(release->kind(), ParticleKind::Steam);
  EXPECT_EQ(release->origin(), (Vector3{0, 0.5f, 0}));
  EXPECT_EQ(particles.activeEmitters(ParticleKind::Steam), 1);

  // Each frame the release point follows the tile: the tile's matrix carries it.
  tile(4).update(identity(), 16);
  // The refresh placed the emitter at (0, 0.5, 0); the tile's update carries it to (1, -0.5, 0)
  // without another refresh.
  EXPECT_EQ(release->origin(), (Vector3{1.0f, -0.5f, 0}));
}

// With the colour shapes on, a source shows its colour's mark, a gauge the mark it wants on its
// dial and, only while steam reaches it, the mark of what it gets: the player can read a wrong
// mix at the gauge without telling the colours apart.
TEST_F(SteamNetworkTest, MarksShowTheSourcesColourAndWhatAGaugeWantsAndGets) {
  struct Plate {
    uint8_t colour;
    bool small;
  };
  const struct {
    const char* puzzle;
    int32_t tile;
    std::vector<Plate> plates;
  } cases[] = {
      {"steam-line.puzzle", 0, {{1, false}}},
      {"steam-line.puzzle", 1, {}},
      {"steam-mix.puzzle", 1, {{3, true}, {3, false}}},
      {"steam-mix.puzzle", 4, {{1, true}, {3, false}}},
      {"steam-dry-gauges.puzzle", 2, {{1, true}}},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(std::string(entry.puzzle) + " tile " + std::to_string(entry.tile));
    load(entry.puzzle);
    const std::vector<SymbolPlate> plates = pipe(entry.tile).symbolPlates();
    ASSERT_EQ(plates.size(), entry.plates.size());
    for (std::size_t index = 0; index < plates.size(); ++index) {
      EXPECT_EQ(plates[index].colour, entry.plates[index].colour) << index;
      EXPECT_EQ(plates[index].small, entry.plates[index].small) << index;
    }
  }
}

TEST_F(SteamNetworkTest, OpenOpeningsLeakAndVent) {
  struct Case {
    const char* file;
    int32_t leaks;
    int32_t ventingTile;
    int32_t ventingOpening;
    uint32_t colour;
    ParticleKind kind;
  } cases[] = {
      // The neighbour has no left opening: the source vents where it stands.
      {"steam-unjoined.puzzle", 1, 0, OpeningRight, 0xD82020, ParticleKind::Steam},
      // The pipe's right end faces the edge of the board.
      {"steam-edge.puzzle", 1, 1, OpeningRight, 0x4040FF, ParticleKind::Steam},
      {"fire-edge.puzzle", 1, 1, OpeningRight, 0x4040FF, ParticleKind::Fire},
  };
  for (const Case& c : cases) {
    load(c.file);
    puzzle->refreshSteam();
    EXPECT_EQ(puzzle->leakCount(), c.leaks) << c.file;
    // A count of exactly one shows that no other opening on the board vents as well.
    EXPECT_EQ(particles.activeEmitters(c.kind), 1) << c.file;
    const ParticleEmitter* emitter = vent(c.ventingTile, c.ventingOpening);
    ASSERT_NE(emitter, nullptr) << c.file;
    EXPECT_EQ(emitter->kind(), c.kind) << c.file;
    EXPECT_EQ(emitter->colour(), c.colour) << c.file;
    EXPECT_EQ(emitter->particleCount(), GadgetPipe::VentParticles);
    EXPECT_EQ(emitter->lifetime(), GadgetPipe::VentLifetimeMs);
    EXPECT_EQ(emitter->startDelay(), GadgetPipe::VentStartDelayMs);
    puzzle.reset();  // the pipes free their emitters
    // The pool belongs to the fixture and is still there after the puzzle is gone, so zero means
    // the emitters were given back. It also lets the next case start its count from nothing.
    EXPECT_EQ(particles.activeEmitters(c.kind), 0) << c.file;
  }
}

TEST_F(SteamNetworkTest, FullParticlePoolLeavesTheOpeningWaiting) {
  // Every slot is taken before the puzzle loads, so its open pipe finds no emitter to use.
  for (int32_t index = 0; index < ParticleManager::EmitterCount; ++index) {
    particles.addEmitter(20, 300, {}, {1, 0, 0}, 0, ParticleKind::Steam);
  }
  load("steam-edge.puzzle");
  puzzle->refreshSteam();
  EXPECT_EQ(pipe(1).emitter(OpeningRight), -1);

  // Slot 7 is now the only free one. The next refresh tries the waiting opening again without a
  // recompute, and getting index 7 proves that it took this slot.
  particles.releaseEmitter(7);
  puzzle->refreshSteam();
  EXPECT_EQ(pipe(1).emitter(OpeningRight), 7);
}

TEST_F(SteamNetworkTest, IgnoredLeaksStillVentAndCountForTheBoard) {
  load("steam-ignore-leaks.puzzle");
  puzzle->refreshSteam();
  // Both lines have one open opening, at tiles 1 and 4, and the board counts the two alike. Only
  // the gauges differ: gauge 2 reports 0 leaks and is satisfied, gauge 5 reports 1 and is not.
  EXPECT_EQ(puzzle->leakCount(), 2);
  EXPECT_TRUE(gauge(2).isPressurized());
  EXPECT_EQ(gauge(2).leakCount(), 0);
  EXPECT_FALSE(gauge(5).isPressurized());
  EXPECT_EQ(gauge(5).leakCount(), 1);
  EXPECT_NE(vent(1, OpeningUp), nullptr);
  EXPECT_NE(vent(4, OpeningUp), nullptr);
}

TEST_F(SteamNetworkTest, GaugeWithoutSteamIsSatisfiedOnlyByNothing) {
  load("steam-dry-gauges.puzzle");
  EXPECT_EQ(gauge(0).colour(), 0);
  // isPressurized() tells whether the gauge is satisfied, not whether steam is present, so it can
  // hold at colour 0.
  EXPECT_TRUE(gauge(0).isPressurized());
  EXPECT_EQ(gauge(1).leakCount(), 1);
  EXPECT_FALSE(gauge(1).isPressurized());
  EXPECT_FALSE(gauge(2).isPressurized());
  puzzle->refreshSteam();
  // Gauge 1 counts a leak, yet an open opening that no steam reaches gets no emitter.
  EXPECT_EQ(particles.activeEmitters(ParticleKind::Steam), 0);
}

TEST_F(SteamNetworkTest, BrokenPathStopsVentingAndStartsItsSoundsAgain) {
  load("steam-engine.puzzle");
  puzzle->refreshSteam();
  EXPECT_EQ(demands(0), 1);  // the source's first steam
  EXPECT_EQ(demands(1), 0);
  ASSERT_NE(vent(0, OpeningRight), nullptr);

  // The arguments are board spaces, while gauge() takes a tile index: the gauge stays tile 1
  // wherever it stands.
  moveTile(2, 1);  // the gauge joins the source
  puzzle->refreshSteam();
  // The source had steam before the move, so it does not ask for its start sound again; only the
  // newly reached gauge does.
  EXPECT_EQ(demands(0), 0);
  EXPECT_EQ(demands(1), 1);
  EXPECT_EQ(vent(0, OpeningRight), nullptr);
  EXPECT_EQ(particles.activeEmitters(ParticleKind::Steam), 0);

  moveTile(1, 2);  // broken: the gauge loses its steam, the source vents again
  puzzle->refreshSteam();
  // pressurized() asks about the steam itself, unlike isPressurized(), which a dry gauge can pass.
  EXPECT_FALSE(gauge(1).pressurized());
  EXPECT_EQ(demands(1), 0);
  EXPECT_NE(vent(0, OpeningRight), nullptr);

  moveTile(2, 1);  // steam returns, and with it the gauge's start sound
  // The demands come from the recompute inside moveTile(), so no refresh is needed before reading
  // them.
  EXPECT_EQ(demands(1), 1);
  EXPECT_EQ(demands(0), 0);
}

TEST_F(SteamNetworkTest, CrossedLayerLinksCountEachLeakOnce) {
  load("steam-crossed-gauges.puzzle");
  EXPECT_EQ(puzzle->leakCount(), 1);
  EXPECT_EQ(gauge(0, 0).colour(), 1);
  EXPECT_EQ(gauge(1, 1).colour(), 1);
  // Each gauge's count reaches the other gauge's network through a layer link, and still
  // finds the one open opening exactly once.
  EXPECT_EQ(gauge(0, 0).leakCount(), 1);
  EXPECT_EQ(gauge(1, 1).leakCount(), 1);
  EXPECT_FALSE(gauge(0, 0).isPressurized());

  VisitPass visits;
  visits.start();
  EXPECT_EQ(pipe(1, 0).countLeaks(visits), 1);
  // What has been counted is remembered in the pass, so a second call sharing it adds nothing.
  EXPECT_EQ(pipe(1, 0).countLeaks(visits), 0);  // everything was counted in this pass
}

TEST_F(SteamNetworkTest, PipesJoinNeedsFacingOpeningsOnOneLayer) {
  load("steam-crossed-gauges.puzzle");
  struct Case {
    int32_t from;
    int32_t to;
    int32_t direction;
    bool joins;
  } cases[] = {
      {0, 1, Right, true}, {1, 0, Left, true},    {0, 1, Left, false},  {1, 0, Right, false},
      {0, 1, Down, false}, {0, -1, Right, false}, {0, 9, Right, false},
  };
  // The direction must point from the first place to the second: 0 to 1 joins to the right but not
  // to the left. The targets -1 and 9 offer nothing to join and must give false.
  for (const Case& c : cases) {
    EXPECT_EQ(puzzle->pipesJoin(c.from, c.to, c.direction), c.joins)
        << c.from << " " << c.to << " " << c.direction;
  }
}

TEST_F(SteamNetworkTest, TileMovedToAnotherSourceCarriesOnlyItsColour) {
  load("steam-switch-source.puzzle");
  // Tile 1 is the gauge that wants yellow, tile 4 the plain pipe; -1 = no release steam.
  struct Step {
    // The from and to values are board spaces, and -1 in the first row means that the board is
    // checked as loaded.
    int32_t gaugeFrom;
    int32_t gaugeTo;
    int32_t pipeFrom;
    int32_t pipeTo;
    uint8_t gaugeColour;
    bool gaugeSatisfied;
    // Wider than the colour it holds, so that -1 cannot be mistaken for a 32-bit colour.
    int64_t releaseColour;
    uint8_t pipeColour;
    int32_t pipeVentOpening;
    uint32_t pipeVentColour;
  } steps[] = {
      {-1, -1, -1, -1, 1, false, 0xD82020, 4, OpeningRight, 0x4040FF},
      {1, 2, 5, 6, 2, true, -1, 1, OpeningLeft, 0xD82020},
      {2, 1, 6, 5, 1, false, 0xD82020, 4, OpeningRight, 0x4040FF},
      {1, 2, 5, 6, 2, true, -1, 1, OpeningLeft, 0xD82020},
  };
  int32_t stepIndex = 0;
  for (const Step& step : steps) {
    if (step.gaugeFrom != -1) {
      moveTile(step.gaugeFrom, step.gaugeTo);
      moveTile(step.pipeFrom, step.pipeTo);
    }
    // Each move recomputes the networks, but the emitters are refreshed once, after both tiles
    // have reached their places.
    puzzle->refreshSteam();
    // Each row leaks at the moving tile's free end and at the source it left.
    EXPECT_EQ(puzzle->leakCount(), 4) << "step " << stepIndex;
    EXPECT_EQ(gauge(1).colour(), step.gaugeColour) << "step " << stepIndex;
    EXPECT_EQ(gauge(1).leakCount(), 0) << "step " << stepIndex;
    // With no leaks counted for the gauge in any row, its colour alone decides: 2 satisfies it and
    // 1 does not.
    EXPECT_EQ(gauge(1).isPressurized(), step.gaugeSatisfied) << "step " << stepIndex;
    if (step.releaseColour == -1) {
      EXPECT_EQ(gauge(1).releaseEmitter(), -1) << "step " << stepIndex;
    } else {
      const ParticleEmitter* release = particles.emitter(gauge(1).releaseEmitter());
      ASSERT_NE(release, nullptr) << "step " << stepIndex;
      EXPECT_EQ(release->colour(), static_cast<uint32_t>(step.releaseColour))
          << "step " << stepIndex;
    }
    EXPECT_EQ(pipe(4).colour(), step.pipeColour) << "step " << stepIndex;
    const ParticleEmitter* open = vent(4, step.pipeVentOpening);
    ASSERT_NE(open, nullptr) << "step " << stepIndex;
    EXPECT_EQ(open->colour(), step.pipeVentColour) << "step " << stepIndex;
    // Sources keep their own colour whatever reaches them.
    EXPECT_EQ(pipe(0).colour(), 1);
    EXPECT_EQ(pipe(2).colour(), 2);
    EXPECT_EQ(pipe(3).colour(), 4);
    EXPECT_EQ(pipe(5).colour(), 1);
    ++stepIndex;
  }
}

TEST_F(SteamNetworkTest, GaugeIsNotHeldBackByAnotherGaugesOpenEnd) {
  load("steam-two-gauges.puzzle");
  // The two open ends are the ones counted by gauges 2 and 5. Gauge 4 feeds gauge 5 and still
  // counts 0, so an open end beyond the next gauge is not held against it.
  EXPECT_EQ(puzzle->leakCount(), 2);
  struct Case {
    int32_t tile;
    int32_t leaks;
    bool satisfied;
  } cases[] = {
      // Fed from the source between them.
      {0, 0, true},
      {2, 1, false},
      // The left gauge passes the steam on to the right one.
      {4, 0, true},
      {5, 1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gauge(c.tile).colour(), 1) << "tile " << c.tile;
    EXPECT_EQ(gauge(c.tile).leakCount(), c.leaks) << "tile " << c.tile;
    EXPECT_EQ(gauge(c.tile).isPressurized(), c.satisfied) << "tile " << c.tile;
  }
}

}  // namespace
