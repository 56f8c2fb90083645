/*
 * Checks a fixed pool of particle emitters: how slots are handed out and freed, how many particles
 * a time step yields, and how those particles move, age, fade and are counted by kind. A test
 * starts emitters through the manager, pushes time forward with update() in milliseconds, then
 * reads the state back through the const emitter pointer. Emission draws from a random table
 * shared across the process, so exact values depend on the draw order. Stopping and releasing
 * differ: a stopped emitter needs later updates to give up its slot, while a released one gives it
 * up at once.
 */
#include "assets/ParticleManager.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string_view>
#include <vector>

#include "core/RandomTable.h"
#include "core/TypedCommands.h"
#include "support/ProcessObjectsFixture.h"

namespace {

// What pipes ask for when they vent.
constexpr int32_t PipeCount = 20;
constexpr int32_t PipeLifetime = 300;

class ParticleManagerTest : public ProcessObjectsTest {
 protected:
  // Adds an emitter at the origin blowing up the z axis.
  int32_t add(int32_t startDelay, ParticleKind kind = ParticleKind::Steam,
              int32_t count = PipeCount) {
    // The result is the slot index, or -1 when the pool is full, so callers that go on to use the
    // emitter count on a free slot.
    return manager.addEmitter(count, PipeLifetime, {1, 2, 3}, {0, 0, 0.1f}, startDelay, kind);
  }

  // Counts by remaining life, because a ring slot keeps its particle's data after death. The index
  // must lie inside the pool: emitter() returns null outside it and the result is used unchecked.
  // A freed emitter has no particles and gives 0.
  int32_t liveParticles(int32_t index) const {
    const ParticleEmitter* emitter = manager.emitter(index);
    int32_t live = 0;
    for (int32_t slot = 0; slot < emitter->particleCount(); ++slot) {
      live += emitter->particles()[slot].life > 0 ? 1 : 0;
    }
    return live;
  }

  // Feeds the word one character at a time, as typing would. The cast through unsigned char keeps
  // a negative char from reaching onChar() as a negative code.
  void typeCommand(std::string_view word) {
    for (const char character : word) {
      commands.onChar(static_cast<unsigned char>(character), TypedCommandTargets{});
    }
  }

  ParticleManager manager;
  TypedCommands commands;
};

TEST_F(ParticleManagerTest, StartsWithEveryEmitterFree) {
  for (int32_t index = 0; index < ParticleManager::EmitterCount; ++index) {
    const ParticleEmitter* emitter = manager.emitter(index);
    // Asserted rather than expected, since the lines below dereference the pointer.
    ASSERT_NE(emitter, nullptr);
    EXPECT_TRUE(emitter->isFree());
    EXPECT_FALSE(emitter->isActive());
    EXPECT_EQ(emitter->particleCount(), 0);
  }
  EXPECT_EQ(manager.activeEmitters(ParticleKind::Steam), 0);
  EXPECT_EQ(manager.activeEmitters(ParticleKind::Fire), 0);
  EXPECT_EQ(manager.steamTexture(), nullptr);
  EXPECT_EQ(manager.fireTexture(), nullptr);
}

TEST_F(ParticleManagerTest, PoolOfFiftyRefusesTheNextAndReusesTheLowestFreedSlot) {
  for (int32_t index = 0; index < ParticleManager::EmitterCount; ++index) {
    ASSERT_EQ(add(150), index);
  }
  EXPECT_EQ(add(150), -1);
  EXPECT_EQ(manager.activeEmitters(ParticleKind::Steam), 50);

  // The higher slot is freed first, so a pool that reused slots in order of release would hand out
  // 31 next; the lowest free slot, 17, must come first.
  manager.releaseEmitter(31);
  manager.releaseEmitter(17);
  EXPECT_EQ(manager.activeEmitters(ParticleKind::Steam), 48);
  EXPECT_EQ(add(150, ParticleKind::Fire), 17);
  EXPECT_EQ(add(150), 31);
  EXPECT_EQ(add(150), -1);

  // A stopped emitter keeps its slot until an update finds none of its particles alive.
  manager.stopEmitter(5);
  EXPECT_EQ(add(150), -1);
  // The emitter is still inside its 150 ms delay and has emitted nothing, so even an update of 0
  // ms finds no live particle and frees the slot.
  manager.update(0);
  EXPECT_EQ(add(150), 5);
  // All 50 slots are taken again, and slot 17 was restarted as fire, which leaves 49 for steam.
  EXPECT_EQ(manager.activeEmitters(ParticleKind::Steam), 49);
  EXPECT_EQ(manager.activeEmitters(ParticleKind::Fire), 1);
}

TEST_F(ParticleManagerTest, StartKeepsAtMostTwentyParticlesAndSizesFromTheDirection) {
  struct Case {
    int32_t asked;
    int32_t kept;
  };
  for (const Case& testCase : {Case{25, 20}, Case{20, 20}, Case{7, 7}, Case{0, 0}}) {
    ParticleManager pool;
    // The direction (0, 3, 4) has length 5, so the expected spread of 1.0 is a fifth of the length
    // and the size scale of 32.5 is 6.5 times it.
    const int32_t index =
        pool.addEmitter(testCase.asked, 300, {}, {0, 3, 4}, 0, ParticleKind::Steam);
    ASSERT_EQ(index, 0);
    const ParticleEmitter* emitter = pool.emitter(index);
    EXPECT_EQ(emitter->particleCount(), testCase.kept) << testCase.asked;
    EXPECT_FLOAT_EQ(emitter->spread(), 1.0f);
    EXPECT_FLOAT_EQ(emitter->sizeScale(), 32.5f);
    // With 20 particles kept, 1000 ms owes 20 x 1000 / 300 = 66 particles, more than three times
    // round the ring, so the next slot must have wrapped. With none kept it has to stay at 0.
    pool.update(1000);
    EXPECT_LE(emitter->nextSlot(), testCase.kept);
  }
}

TEST_F(ParticleManagerTest, OutOfPoolIndicesChangeNothing) {
  const int32_t index = add(0);
  // -1 is also what addEmitter() returns when it refuses, so a caller that passes that result on
  // must do no harm. EmitterCount is the first index past the end.
  for (const int32_t outside : {-1, ParticleManager::EmitterCount, 1000}) {
    manager.stopEmitter(outside);
    manager.releaseEmitter(outside);
    manager.placeEmitter(outside, {9, 9, 9}, {1, 1, 1});
    manager.setEmitterColour(outside, 0xFFFFFF);
    EXPECT_EQ(manager.emitter(outside), nullptr);
  }
  EXPECT_TRUE(manager.emitter(index)->isActive());
  EXPECT_EQ(manager.activeEmitters(ParticleKind::Steam), 1);
}

// At 16 ms a steady emitter of 20 particles living 300 ms owes 20 x 16 / 300 = 1.067
// particles: one comes out and the rest is carried to the next frame. The new particle takes
// eight draws of the shared table, in a fixed order.
TEST_F(ParticleManagerTest, SixteenMillisecondsEmitOneParticleFromTheTable) {
  // The three direction components differ, as do those of the origin, so a mix-up of axes shows in
  // the checks below.
  const int32_t index =
      manager.addEmitter(20, 300, {1, 2, 3}, {0.1f, 0.2f, 0.3f}, 0, ParticleKind::Steam);
  manager.setEmitterColour(index, 0x00D82020);
  manager.update(16);

  const ParticleEmitter* emitter = manager.emitter(index);
  EXPECT_EQ(liveParticles(index), 1);
  EXPECT_EQ(emitter->nextSlot(), 1);
  EXPECT_NEAR(emitter->accumulator(), 20.0f * 16.0f / 300.0f - 1.0f, 1e-5f);

  // A second table replays the sequence from its start, which matches only if nothing drew from
  // the shared one earlier in this test.
  RandomTable table;
  std::vector<float> draws;
  draws.reserve(8);
  for (int draw = 0; draw < 8; ++draw) {
    // Taking away a half centres the draw on zero, so jitter and spin can go either way.
    draws.push_back(table.next() - 0.5f);
  }
  const float spread = emitter->spread();
  const Particle& particle = emitter->particles()[0];
  // The spread scales the random part only; the direction is added afterwards and the sum is
  // multiplied by 30. Draws 0 to 2 go to velocity, 3 to 5 to position, 6 to the angle and 7 to the
  // spin, so reordering them in the emitter changes every value here.
  EXPECT_FLOAT_EQ(particle.velocity.x, (draws[0] * spread + 0.1f) * 30.0f);
  EXPECT_FLOAT_EQ(particle.velocity.y, (draws[1] * spread + 0.2f) * 30.0f);
  EXPECT_FLOAT_EQ(particle.velocity.z, (draws[2] * spread + 0.3f) * 30.0f);
  // The first particle of a frame starts at the origin itself, give or take its jitter.
  EXPECT_FLOAT_EQ(particle.position.x, draws[3] / 40.0f + 1.0f);
  EXPECT_FLOAT_EQ(particle.position.y, draws[4] / 40.0f + 2.0f);
  EXPECT_FLOAT_EQ(particle.position.z, draws[5] / 40.0f + 3.0f);
  EXPECT_FLOAT_EQ(particle.angle, 2.0f * draws[6] * std::numbers::pi_v<float>);
  EXPECT_FLOAT_EQ(particle.angularSpeed, draws[7] * 10.0f);
  EXPECT_EQ(particle.life, 300);
  EXPECT_EQ(particle.colour, 0x00D82020u);
  // The next draw of the shared table is the ninth.
  EXPECT_EQ(randomValue(), table.next());

  // Sixteen frames owe 17.07 particles in all, and none has lived 300 ms yet.
  for (int frame = 0; frame < 15; ++frame) {
    manager.update(16);
  }
  EXPECT_EQ(liveParticles(index), 17);
}

TEST_F(ParticleManagerTest, ParticlesEmittedTogetherSpreadAlongTheirPathAndWrapTheRing) {
  const int32_t index = manager.addEmitter(4, 100, {}, {0, 0, 1}, 0, ParticleKind::Steam);
  // 4 x 150 / 100 = 6 particles in one frame: the ring of four wraps and the last two win.
  manager.update(150);
  const ParticleEmitter* emitter = manager.emitter(index);
  // The six particles go to slots 0, 1, 2, 3, 0, 1, which leaves slot 2 as the next to be written.
  EXPECT_EQ(emitter->nextSlot(), 2);
  EXPECT_FLOAT_EQ(emitter->accumulator(), 0.0f);
  // Particle j of n starts j / n of the way along the frame's flight; slot 1 holds j = 5.
  const Particle& last = emitter->particles()[1];
  // The frame lasts 0.15 s, so j = 5 starts 5/6 of the way along that flight at its own velocity.
  // The margin of 0.0125 is the largest position jitter, 0.5 / 40.
  EXPECT_GT(last.position.z, last.velocity.z * (5.0f / 6.0f) * 0.15f - 0.0125f);
  EXPECT_LT(last.position.z, last.velocity.z * (5.0f / 6.0f) * 0.15f + 0.0125f);
}

TEST_F(ParticleManagerTest, StartDelayIsWaitedOutBeforeTheFirstEmission) {
  const int32_t index = add(150);
  struct Step {
    int32_t delayLeft;
    bool emitted;
  };
  // The second update takes the delay from 50 to -50 and still emits nothing: the 50 ms overshoot
  // is not made up. Only an update that begins with the delay run out emits, and it leaves the
  // delay at -50.
  for (const Step& step : {Step{50, false}, Step{-50, false}, Step{-50, true}}) {
    manager.update(100);
    EXPECT_EQ(manager.emitter(index)->startDelay(), step.delayLeft);
    EXPECT_EQ(liveParticles(index) > 0, step.emitted);
  }
}

TEST_F(ParticleManagerTest, LiveParticlesMoveSlowSpinAndAge) {
  const int32_t index = add(0);
  manager.update(16);
  // A copy, because the next update changes the particle in place.
  const Particle before = manager.emitter(index)->particles()[0];
  // Stopping ends emission, so the updates below only move and age what is already there.
  manager.stopEmitter(index);
  manager.update(100);
  // A reference, so the checks after each later update read the current state without fetching the
  // particle again.
  const Particle& after = manager.emitter(index)->particles()[0];
  // The step uses the velocity from before the slowdown, so moving comes first and the drop to 0.7
  // over these 100 ms follows.
  EXPECT_FLOAT_EQ(after.position.x, before.position.x + before.velocity.x * 0.1f);
  EXPECT_FLOAT_EQ(after.position.z, before.position.z + before.velocity.z * 0.1f);
  EXPECT_FLOAT_EQ(after.velocity.z, before.velocity.z * 0.7f);
  EXPECT_FLOAT_EQ(after.angle, before.angle + before.angularSpeed * 0.1f);
  EXPECT_EQ(after.life, 200);
  // Life never goes below zero, and a dead particle stays where it died.
  manager.update(250);
  // 200 ms were left and 250 passed, so without the clamp life would read -50.
  EXPECT_EQ(after.life, 0);
  const Particle dead = after;
  manager.update(16);
  EXPECT_EQ(after.position, dead.position);
}

TEST_F(ParticleManagerTest, UpdateOfZeroMillisecondsChangesNothing) {
  const int32_t index = add(0);
  for (int frame = 0; frame < 5; ++frame) {
    manager.update(16);
  }
  // Five frames owe 5 x 1.067 = 5.33 particles, so the copied emitter has live particles and a
  // fraction in its accumulator that a faulty zero step could disturb.
  const ParticleEmitter before = *manager.emitter(index);
  manager.update(0);
  const ParticleEmitter* after = manager.emitter(index);
  EXPECT_EQ(after->accumulator(), before.accumulator());
  EXPECT_EQ(after->nextSlot(), before.nextSlot());
  for (int32_t slot = 0; slot < after->particleCount(); ++slot) {
    EXPECT_EQ(after->particles()[slot].position, before.particles()[slot].position);
    EXPECT_EQ(after->particles()[slot].velocity, before.particles()[slot].velocity);
    EXPECT_EQ(after->particles()[slot].life, before.particles()[slot].life);
  }
}

// A stopped emitter leaves the active count at once, keeps its particles alive until the last
// one's life runs out, and frees its slot at the update after that.
TEST_F(ParticleManagerTest, StoppedEmitterPlaysOutThenFreesItself) {
  const int32_t index = add(0);
  // 160 ms owe 10.67 particles, so ten come out, one a frame. A particle does not age in the
  // update that emits it, so the oldest now has 300 - 9 x 16 = 156 ms left.
  for (int frame = 0; frame < 10; ++frame) {
    manager.update(16);
  }
  const int32_t live = liveParticles(index);
  ASSERT_GT(live, 0);
  manager.stopEmitter(index);
  EXPECT_EQ(manager.activeEmitters(ParticleKind::Steam), 0);
  // A second stop must not take the emitter off the active count again, which would leave -1.
  manager.stopEmitter(index);
  EXPECT_EQ(manager.activeEmitters(ParticleKind::Steam), 0);

  const ParticleEmitter* emitter = manager.emitter(index);
  manager.update(100);
  // After 100 ms the oldest still has 56 ms left, so none has died.
  EXPECT_EQ(liveParticles(index), live);
  EXPECT_FALSE(emitter->isFree());
  // The newest particle was born with 300 ms and has had 100 of them.
  manager.update(199);
  // The newest goes from 200 ms to 1, while the one before it had only 184 and is gone.
  EXPECT_EQ(liveParticles(index), 1);
  manager.update(1);
  EXPECT_EQ(liveParticles(index), 0);
  // The update in which the last particle dies does not free the slot; the next one, finding none
  // alive, does.
  EXPECT_FALSE(emitter->isFree());
  manager.update(16);
  EXPECT_TRUE(emitter->isFree());
  EXPECT_EQ(emitter->particleCount(), 0);
  EXPECT_EQ(manager.activeEmitters(ParticleKind::Steam), 0);
}

TEST_F(ParticleManagerTest, ReleaseDropsParticlesAtOnceAndCountsOnlyAnActiveEmitter) {
  const int32_t running = add(0);
  const int32_t stopped = add(0, ParticleKind::Fire);
  manager.update(100);
  manager.stopEmitter(stopped);
  EXPECT_EQ(manager.activeEmitters(ParticleKind::Fire), 0);

  manager.releaseEmitter(running);
  // This emitter left the active count when it was stopped, so neither this release nor the
  // repeated one may lower it further.
  manager.releaseEmitter(stopped);
  manager.releaseEmitter(stopped);
  EXPECT_EQ(manager.activeEmitters(ParticleKind::Steam), 0);
  EXPECT_EQ(manager.activeEmitters(ParticleKind::Fire), 0);
  for (const int32_t index : {running, stopped}) {
    EXPECT_TRUE(manager.emitter(index)->isFree());
    EXPECT_EQ(manager.emitter(index)->particleCount(), 0);
  }
}

TEST_F(ParticleManagerTest, EmittersStartedAfterThePoolEmptiedStillEmit) {
  // The pool empties by a release, a release of a free slot and a stopped emitter freeing
  // itself; whatever is started afterwards still moves on with every update.
  manager.releaseEmitter(add(0));
  const int32_t stopped = add(0);
  manager.update(16);
  manager.stopEmitter(stopped);
  // Uses up the whole life of the one particle emitted above; the update after it then frees the
  // slot.
  manager.update(PipeLifetime);
  manager.update(16);
  ASSERT_TRUE(manager.emitter(stopped)->isFree());
  manager.releaseEmitter(stopped);

  const int32_t first = add(0);
  const int32_t second = add(0);
  manager.update(16);
  EXPECT_EQ(liveParticles(first), 1);
  EXPECT_EQ(liveParticles(second), 1);
  manager.releaseEmitter(first);
  manager.update(16);
  // Two frames owe 2.13 particles, so a second one shows that releasing the other emitter did not
  // halt this one.
  EXPECT_EQ(liveParticles(second), 2);
}

TEST_F(ParticleManagerTest, PlacedAndRecolouredEmittersChangeOnlyNewParticles) {
  const int32_t index = add(0);
  manager.setEmitterColour(index, 0x00FFFFFF);
  manager.update(16);
  const float sizeScale = manager.emitter(index)->sizeScale();
  manager.placeEmitter(index, {10, 0, 0}, {0, 0, 5});
  manager.setEmitterColour(index, 0x00D82020);
  manager.update(16);

  const ParticleEmitter* emitter = manager.emitter(index);
  EXPECT_EQ(emitter->origin(), (Vector3{10, 0, 0}));
  // The new direction is fifty times as long, yet the size scale stays as it was set at the start.
  EXPECT_FLOAT_EQ(emitter->sizeScale(), sizeScale);
  const Particle& old = emitter->particles()[0];
  const Particle& fresh = emitter->particles()[1];
  EXPECT_EQ(old.colour, 0x00FFFFFFu);
  EXPECT_LT(old.position.x, 2.0f);
  EXPECT_EQ(fresh.colour, 0x00D82020u);
  EXPECT_NEAR(fresh.position.x, 10.0f, 0.1f);
  // The new direction gives about 5 x 30 = 150, where the old one would give only about 3.
  EXPECT_GT(fresh.velocity.z, 100.0f);
}

TEST_F(ParticleManagerTest, FireSwitchStartsEveryNewEmitterAsFire) {
  // The manager reads the settings through this pointer, so words typed later take effect without
  // setting it again.
  manager.setDrawSettings(&commands.drawSettings());
  typeCommand("emberup");
  ASSERT_TRUE(commands.drawSettings().fireSwitch);
  const int32_t index = add(150, ParticleKind::Steam);
  EXPECT_EQ(manager.emitter(index)->kind(), ParticleKind::Fire);
  // The count follows the kind the emitter really started with, not the steam that was asked for.
  EXPECT_EQ(manager.activeEmitters(ParticleKind::Fire), 1);
  EXPECT_EQ(manager.activeEmitters(ParticleKind::Steam), 0);

  // Turning it off touches only emitters started afterwards.
  typeCommand("emberdwn");
  const int32_t steam = add(150, ParticleKind::Steam);
  EXPECT_EQ(manager.emitter(steam)->kind(), ParticleKind::Steam);
  EXPECT_EQ(manager.emitter(index)->kind(), ParticleKind::Fire);
  manager.stopEmitter(index);
  EXPECT_EQ(manager.activeEmitters(ParticleKind::Fire), 0);
  EXPECT_EQ(manager.activeEmitters(ParticleKind::Steam), 1);
}

TEST_F(ParticleManagerTest, ParticlesGrowAndFadeOverTheirLife) {
  const int32_t steam = manager.addEmitter(20, 300, {}, {0, 0, 2}, 0, ParticleKind::Steam);
  const int32_t fire = manager.addEmitter(20, 300, {}, {0, 0, 2}, 0, ParticleKind::Fire);
  struct Case {
    int32_t emitter;
    int32_t life;
    float sizeFraction;
    std::array<uint8_t, 4> colour;
  };
  // The size fraction is 0.6 - 0.4 x life / 300, so a particle grows from 0.2 at birth towards
  // 0.6; the factor 13 is 6.5 times the direction's length of 2. Fire ignores the particle's
  // colour and darkens from white at full alpha, while steam keeps its colour and fades its alpha.
  // At life 1 the fading value is 255 / 300, which truncates to 0.
  const Case cases[] = {
      {fire, 150, 0.4f, {127, 127, 127, 255}},  // 150 x 255 / 300 = 127.5, truncated
      {fire, 300, 0.2f, {255, 255, 255, 255}},
      {fire, 1, 0.6f - 0.4f / 300.0f, {0, 0, 0, 255}},
      {steam, 300, 0.2f, {216, 32, 32, 255}},
      {steam, 150, 0.4f, {216, 32, 32, 127}},
      {steam, 1, 0.6f - 0.4f / 300.0f, {216, 32, 32, 0}},
  };
  for (const Case& testCase : cases) {
    Particle particle;
    particle.life = testCase.life;
    // The top byte is not part of the colour.
    particle.colour = 0xAAD82020u;
    const ParticleEmitter* emitter = manager.emitter(testCase.emitter);
    EXPECT_FLOAT_EQ(emitter->drawSize(particle), testCase.sizeFraction * 13.0f) << testCase.life;
    EXPECT_EQ(emitter->drawColour(particle), testCase.colour) << testCase.life;
  }
}

}  // namespace
