/*
 * Checks that ANIMATION text blocks load into the right keys and that playing them gives the right
 * pose at each time. read() puts a block in a temporary file and passes it through a TokenReader
 * to Animation::load(); the tests then look at the keys, or step update() and read the pose from
 * transform() or matrix(). Motion is given by per-axis channels, timed in frames with angles in
 * degrees, or by POSKEY and ROTKEY lists timed in milliseconds. update() takes the time elapsed
 * since the last call, so the steps within a test build on each other.
 */
#include "assets/Animation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/FileHandle.h"
#include "core/TokenReader.h"
#include "support/ProcessObjectsFixture.h"

namespace {

constexpr float HalfPi = 1.5707964f;

class AnimationTest : public ProcessObjectsTest {
 protected:
  // Reads one animation from the text that follows an "ANIMATION" keyword.
  bool read(const std::string& block, Animation& animation) {
    const auto path = writeTempFile("animation.txt", block);
    FileHandle file;
    // EXPECT, not ASSERT, because a fatal assertion can only be used in a function that returns
    // void.
    EXPECT_TRUE(file.openRead(path.string(), FileLocation::GameFolder, false));
    TokenReader reader(file);
    return animation.load(reader);
  }
};

TEST_F(AnimationTest, ChannelKeysTakeTimeSlopesAndMirroredZ) {
  Animation animation;
  // A channel key is frame, value, in-angle and out-angle: "45 2 45 -45" is the value 2 at frame
  // 45, reached at 45 degrees and left at -45.
  ASSERT_TRUE(
      read("{\n"
           "  NAME animSwing\n"
           "  TX 2 {\n 0 2 0 0\n 45 2 45 -45\n }\n"
           "  TZ 1 {\n 45 2 45 45\n }\n"
           "  RX 1 {\n 3 90 0 0\n }\n"
           "}\n",
           animation));
  EXPECT_EQ(animation.name(), "animSwing");
  EXPECT_TRUE(animation.usesChannels());

  const auto& tx = animation.channelKeys(Animation::TX);
  ASSERT_EQ(tx.size(), 2u);
  // Frames run at 30 a second: 45 x 1000 / 30 = 1500 ms.
  EXPECT_EQ(tx[1].timeMs, 1500);
  EXPECT_FLOAT_EQ(tx[1].value, 2.0f);
  // An angle of 45 degrees is a slope of 1 unit a frame, which is 30 / 1000 = 0.03 per ms.
  EXPECT_NEAR(tx[1].inSlope, 0.03f, 1e-6f);
  EXPECT_NEAR(tx[1].outSlope, -0.03f, 1e-6f);

  const auto& tz = animation.channelKeys(Animation::TZ);
  ASSERT_EQ(tz.size(), 1u);
  // Mirroring z flips the slopes along with the value; a slope left as it was would bend the curve
  // the wrong way.
  EXPECT_FLOAT_EQ(tz[0].value, -2.0f);
  EXPECT_NEAR(tz[0].inSlope, -0.03f, 1e-6f);

  const auto& rx = animation.channelKeys(Animation::RX);
  ASSERT_EQ(rx.size(), 1u);
  EXPECT_EQ(rx[0].timeMs, 100);
  EXPECT_NEAR(rx[0].value, HalfPi, 1e-6f);

  EXPECT_EQ(animation.firstKeyTimeMs(), 0);
  EXPECT_EQ(animation.lastKeyTimeMs(), 1500);
  // With no BLOCKTIME in the block, the last key's time is used.
  EXPECT_EQ(animation.blockTimeMs(), 1500);
}

TEST_F(AnimationTest, ChannelRotationIsTheTransposedEulerProduct) {
  Animation animation;
  // RZ 90 in the file turns to -90 degrees; the transposed matrix turns x onto +y.
  ASSERT_TRUE(read("{ TX 1 { 0 4 0 0 } RZ 1 { 0 90 0 0 } }", animation));
  animation.reset();
  // The x axis turns to (0, 1, 0), then TX moves it by 4, which gives (4, 1, 0).
  const Vector3 turned = transformPoint(animation.matrix(), {1.0f, 0.0f, 0.0f});
  EXPECT_NEAR(turned.x, 4.0f, 1e-5f);
  EXPECT_NEAR(turned.y, 1.0f, 1e-5f);
  EXPECT_NEAR(turned.z, 0.0f, 1e-5f);
  // Both channels have their only key at time 0, so the animation is already over.
  EXPECT_TRUE(animation.update(10));
}

TEST_F(AnimationTest, TwoKeysEaseInAndOut) {
  Animation animation;
  ASSERT_TRUE(
      read("{ NUMKEYS 2 2\n"
           "  POSKEY 0 0 0 0\n  POSKEY 1000 4 0 0\n"
           "  ROTKEY 0 1 0 0 0\n  ROTKEY 1000 1 0 0 0\n}",
           animation));
  animation.reset();
  // Both end slopes are 0, so x = 4 (3 s^2 - 2 s^3). At 250 ms s is 0.25, and 0.1875 - 0.03125 =
  // 0.15625. The last step runs past the end and holds the final key.
  struct Step {
    int32_t elapsedMs;
    float x;
    bool finished;
  } steps[] = {{250, 4.0f * 0.15625f, false},
               {250, 2.0f, false},
               {250, 4.0f * 0.84375f, false},
               {250, 4.0f, true},
               {500, 4.0f, true}};
  for (const Step& step : steps) {
    EXPECT_EQ(animation.update(step.elapsedMs), step.finished);
    EXPECT_NEAR(animation.transform().position().x, step.x, 1e-5f) << animation.timeMs();
  }
}

TEST_F(AnimationTest, InnerKeysGetNeighbourTangents) {
  Animation animation;
  ASSERT_TRUE(read("{ NUMKEYS 3 0 POSKEY 0 0 0 0 POSKEY 500 1 2 0 POSKEY 2000 3 0 0 }", animation));
  const auto& keys = animation.positionKeys();
  EXPECT_EQ(keys[0].tangent, Vector3{});
  // An inner key's slope comes from its neighbours alone: x is (3 - 0) / (2000 - 0), and y is (0 -
  // 0) / 2000 = 0 although the key's own y is 2.
  EXPECT_FLOAT_EQ(keys[1].tangent.x, 3.0f / 2000.0f);
  EXPECT_FLOAT_EQ(keys[1].tangent.y, 0.0f);
  EXPECT_EQ(keys[2].tangent, Vector3{});
  // The curve passes through the inner key.
  animation.reset();
  animation.update(500);
  EXPECT_FLOAT_EQ(animation.transform().position().y, 2.0f);
}

// Values between keys, worked by hand from value = pa + s m0 + s^2 (3 pb - 3 pa - 2 m0 - m1)
// + s^3 (2 pa - 2 pb + m0 + m1), with m0 and m1 the slopes times the segment's length.
TEST_F(AnimationTest, InnerKeySlopeShapesBothSegmentsAroundIt) {
  Animation animation;
  // Key 1's slope is (3 - 0) / 2000 = 0.0015 per ms; the end keys have none.
  ASSERT_TRUE(read("{ NUMKEYS 3 0 POSKEY 0 0 0 0 POSKEY 500 1 0 0 POSKEY 2000 3 0 0 }", animation));
  animation.reset();
  // s restarts at 0 in each segment. At 250 ms it is 0.5, and 0.5625 - 0.15625 = 0.40625; at 875
  // ms it is 375 / 1500 = 0.25.
  struct Sample {
    int32_t timeMs;
    float x;
  } samples[] = {
      // First segment, 500 ms: m0 = 0, m1 = 0.75, so x = 2.25 s^2 - 1.25 s^3.
      {125, 0.12109375f},
      {250, 0.40625f},
      {375, 0.73828125f},
      {500, 1.0f},
      // Second segment, 1500 ms: m0 = 2.25, m1 = 0, so x = 1 + 2.25 s + 1.5 s^2 - 1.75 s^3.
      {875, 1.62890625f},
      {1250, 2.28125f},
      {1625, 2.79296875f},
      {2000, 3.0f},
  };
  for (const Sample& sample : samples) {
    animation.update(sample.timeMs - animation.timeMs());
    EXPECT_NEAR(animation.transform().position().x, sample.x, 1e-5f) << sample.timeMs;
  }
}

// A channel segment leaves its first key with that key's out-slope and reaches the next with
// the next key's in-slope.
TEST_F(AnimationTest, ChannelSegmentUsesTheOutSlopeAndTheNextInSlope) {
  Animation animation;
  // Frames 0 and 3 are 0 and 100 ms apart; 45 degrees is a slope of 0.03 per ms, so over the
  // segment m0 = 3 and m1 = 0: x = 3 s - 3 s^2 + s^3. The unused slopes point the other way.
  ASSERT_TRUE(read("{ TX 2 {\n 0 0 -45 45\n 3 1 0 45\n } }", animation));
  animation.reset();
  // At 50 ms s is 0.5: 1.5 - 0.75 + 0.125 = 0.875.
  struct Sample {
    int32_t timeMs;
    float x;
  } samples[] = {{25, 0.578125f}, {50, 0.875f}, {75, 0.984375f}};
  for (const Sample& sample : samples) {
    animation.update(sample.timeMs - animation.timeMs());
    EXPECT_NEAR(animation.transform().position().x, sample.x, 1e-5f) << sample.timeMs;
  }

  // Rotation channels take their slopes in radians too: RX from 0 to 90 degrees over 100 ms
  // leaving at 45 degrees a frame, m0 = 3 pi / 180 and m1 = 0, is 0.791943 rad at 50 ms.
  Animation turn;
  ASSERT_TRUE(read("{ RX 2 {\n 0 0 0 45\n 3 90 0 0\n } }", turn));
  turn.reset();
  turn.update(50);
  const Vector3 turned = transformPoint(turn.matrix(), {0.0f, 1.0f, 0.0f});
  // The y axis ends up at the turn's angle from where it began, so its y is the cosine, whichever
  // way it turned. The clamp keeps a rounding error beyond 1 from making acos return NaN.
  EXPECT_NEAR(std::acos(std::clamp(turned.y, -1.0f, 1.0f)), 0.791943f, 1e-5f);
  EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
}

TEST_F(AnimationTest, LoopReplaysItsStretchForEver) {
  Animation animation;
  ASSERT_TRUE(read("{ NUMKEYS 2 0 POSKEY 0 0 0 0 POSKEY 3000 3 0 0 LOOP 1000 3000 }", animation));
  animation.reset();
  // The loop is 3000 - 1000 = 2000 ms long. Time 3000 itself is still shown; the next step reaches
  // 4000 and goes back by 2000.
  const int32_t expectedTimes[] = {1000, 2000, 3000, 2000, 3000, 2000};
  for (int32_t expected : expectedTimes) {
    animation.update(1000);
    EXPECT_EQ(animation.timeMs(), expected);
  }
  // From 2000 this reaches 9500, which is 8500 past the loop's start; four whole loops leave 500,
  // so the time is 1500.
  animation.update(7500);
  EXPECT_EQ(animation.timeMs(), 1500);
}

TEST_F(AnimationTest, LoopWithoutLengthHoldsItsEnd) {
  Animation animation;
  ASSERT_TRUE(read("{ NUMKEYS 2 0 POSKEY 0 0 0 0 POSKEY 3000 3 0 0 LOOP 2000 2000 }", animation));
  // The stretch is 2000 - 2000 = 0 ms, so there is no length to wrap by and 2500 is cut back to
  // 2000.
  animation.update(2500);
  EXPECT_EQ(animation.timeMs(), 2000);
}

TEST_F(AnimationTest, DelayAndBlocking) {
  Animation animation;
  ASSERT_TRUE(read("{ NUMKEYS 2 0 POSKEY 0 0 0 0 POSKEY 800 1 0 0 }", animation));
  EXPECT_EQ(animation.blockTimeMs(), 800);
  animation.setDelay(200);
  // The delay uses up 200 of the 250 ms, and the remaining 50 move the animation.
  animation.update(250);
  EXPECT_EQ(animation.timeMs(), 50);
  EXPECT_EQ(animation.delayMs(), 0);
  EXPECT_TRUE(animation.isBlocking());
  // 50 + 750 = 800 is exactly the block time, which still blocks; one more millisecond ends it.
  animation.update(750);
  EXPECT_TRUE(animation.isBlocking());
  animation.update(1);
  EXPECT_FALSE(animation.isBlocking());

  Animation early;
  ASSERT_TRUE(read("{ NUMKEYS 2 0 POSKEY 0 0 0 0 POSKEY 800 1 0 0 BLOCKTIME 300 }", early));
  EXPECT_EQ(early.blockTimeMs(), 300);
  Animation late;
  ASSERT_TRUE(read("{ NUMKEYS 2 0 POSKEY 0 0 0 0 POSKEY 800 1 0 0 BLOCKTIME 9000 }", late));
  // A BLOCKTIME beyond the last key is cut to that key's time.
  EXPECT_EQ(late.blockTimeMs(), 800);
}

TEST_F(AnimationTest, CommentsAndMissingKeyLines) {
  Animation animation;
  ASSERT_TRUE(read("{\n# NUMKEYS 9 9 is a comment\nNUMKEYS 3 1\nPOSKEY 100 1 1 1\n}", animation));
  // NUMKEYS fixes the number of keys; those without a line of their own stay at time 0 with a zero
  // value.
  ASSERT_EQ(animation.positionKeys().size(), 3u);
  EXPECT_EQ(animation.positionKeys()[1].timeMs, 0);
  EXPECT_EQ(animation.positionKeys()[1].value, Vector3{});
  ASSERT_EQ(animation.rotationKeys().size(), 1u);
  // The answer is 100 even though the unfilled key 1 has time 0.
  EXPECT_EQ(animation.firstKeyTimeMs(), 100);
}

TEST_F(AnimationTest, BrokenBlocksFail) {
  // Where the message is null, only the failure itself is checked.
  struct Case {
    const char* block;
    const char* message;
  } cases[] = {
      {"{ SPIN 3 }", "Unrecognized animation property, SPIN\n"},
      {"{ TY 2 { 0 1 0 0 } }", "Error while loading TY keys in ANIMATION\n"},
      {"{ RZ 1 [ 0 1 0 0 ] }", "Error while loading RZ keys in ANIMATION\n"},
      {"{ TX -1 { } }", "Error while loading TX keys in ANIMATION\n"},
      {"{ NUMKEYS -4 2 }", "Error: NUMKEYS count out of range in ANIMATION\n"},
      {"{ NUMKEYS 2 2000000000 }", "Error: NUMKEYS count out of range in ANIMATION\n"},
      {"{ NUMKEYS 2 }", nullptr},
      {"{ NUMKEYS 1 0 POSKEY 10 1 x 0 }", nullptr},
      {"{ LOOP 5 }", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    // Otherwise a message logged by an earlier case could satisfy this one.
    clearLogged();
    Animation animation;
    EXPECT_FALSE(read(c.block, animation)) << c.block;
    if (c.message != nullptr) {
      EXPECT_TRUE(logged(c.message)) << c.block << "\n" << loggedText();
    }
  }
}

TEST_F(AnimationTest, ABlockCutShortKeepsItsKeysAndSaysSo) {
  Animation animation;
  // Only the closing brace is missing, so loading succeeds with a warning; a property cut short,
  // such as "{ LOOP 5 }", fails.
  ASSERT_TRUE(read("{ NUMKEYS 2 0 POSKEY 0 0 0 0 POSKEY 400 1 0 0", animation));
  EXPECT_EQ(animation.lastKeyTimeMs(), 400);
  EXPECT_TRUE(logged("Warning: Unexpected end of file while reading ANIMATION\n"));
}

TEST_F(AnimationTest, KeysBeyondTheCountAreIgnored) {
  Animation animation;
  // The surplus keys are dropped but loading goes on, so the last key time stays 0 rather than
  // 900.
  ASSERT_TRUE(read("{ NUMKEYS 1 0 POSKEY 0 1 0 0 POSKEY 900 2 0 0 ROTKEY 5 1 0 0 0 }", animation));
  EXPECT_EQ(animation.positionKeys().size(), 1u);
  EXPECT_TRUE(animation.rotationKeys().empty());
  EXPECT_EQ(animation.lastKeyTimeMs(), 0);
  EXPECT_TRUE(logged("Warning: POSKEY beyond the NUMKEYS count ignored in ANIMATION\n"));
  EXPECT_TRUE(logged("Warning: ROTKEY beyond the NUMKEYS count ignored in ANIMATION\n"));
  EXPECT_TRUE(animation.update(16));
}

TEST_F(AnimationTest, RotationKeysAreNormalisedBetweenKeys) {
  Animation animation;
  ASSERT_TRUE(
      read("{ NUMKEYS 0 2 ROTKEY 0 1 0 0 0 ROTKEY 1000 0.70710677 0 0.70710677 0 }", animation));
  animation.reset();
  animation.update(500);
  const Quaternion& q = animation.transform().orientation();
  // The keys are no turn and a quarter turn about y, with w first. Their plain average, about
  // (0.854, 0, 0.354, 0), has a squared length of only 0.854, and a quaternion that short would
  // not be a pure rotation.
  EXPECT_NEAR(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z, 1.0f, 1e-5f);
  EXPECT_GT(q.y, 0.0f);
  EXPECT_LT(q.y, 0.70710677f);
}

// The span between the two ends does not fit a signed 32-bit integer, so key times subtracted in
// that type would overflow.
TEST_F(AnimationTest, KeyTimesAtTheEndsOfThe32BitRangePlay) {
  // Inner-key tangents over the whole range, and a channel segment across it.
  for (const char* name :
       {"fuzz/animation-keys-at-range-ends.txt", "fuzz/animation-channel-at-range-ends.txt"}) {
    FileHandle file;
    ASSERT_TRUE(file.openRead(fixturePath(name), FileLocation::GameFolder, false)) << name;
    TokenReader reader(file);
    Animation animation;
    ASSERT_TRUE(animation.load(reader)) << name;
    animation.reset();
    // 16 ms is a tiny part of such a span, so the animation is not finished.
    EXPECT_FALSE(animation.update(16)) << name;
    EXPECT_NEAR(animation.transform().position().x, 1.0f, 1e-3f) << name;
  }
}

}  // namespace
