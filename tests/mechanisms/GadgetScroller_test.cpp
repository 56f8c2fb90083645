/*
 * Tests the motion of a scroller without any GL context: how its speed changes, where the roll
 * stops and when the band of text held by the texture moves. Each test sets a speed and then feeds
 * fixed 16 ms frames to update(). One unit of position is 300 rows, the height of the visible
 * window, and a line takes 22 rows.
 */
#include "mechanisms/GadgetScroller.h"

#include <gtest/gtest.h>

#include <string>

#include "assets/StringMultiLine.h"

namespace {

constexpr int32_t FrameMs = 16;

// A text of the given number of lines.
StringMultiLine textOfLines(int lines) {
  // The first line is always there, so a count of 0 still gives one line.
  std::string text = "line";
  for (int line = 1; line < lines; ++line) {
    text += "\nline";
  }
  return StringMultiLine(text);
}

// Rounds up to whole frames: 1000 ms runs 63 frames, which is 1008 ms.
void run(GadgetScroller& scroller, int32_t totalMs) {
  for (int32_t elapsed = 0; elapsed < totalMs; elapsed += FrameMs) {
    scroller.update(FrameMs, identity());
  }
}

TEST(GadgetScrollerTest, AcceleratesToTheSpeedAskedForAndBrakesTwiceAsHard) {
  const StringMultiLine text = textOfLines(200);
  GadgetScroller scroller;
  scroller.setText(&text);
  run(scroller, 1000);
  EXPECT_EQ(scroller.velocity(), 0.0f);
  EXPECT_EQ(scroller.position(), 0.0f);

  scroller.setSpeed(0.5f);
  EXPECT_EQ(scroller.mode(), GadgetScroller::Mode::ScrollingForward);
  EXPECT_EQ(scroller.maxSpeed(), 0.5f);
  run(scroller, 1008);  // 63 frames
  EXPECT_NEAR(scroller.velocity(), 63 * FrameMs * 0.0002f, 1e-5f);
  run(scroller, 2000);
  // Reaching 0.5 takes 2500 ms, and 157 steps of 0.0032 would give 0.5024, so equality shows that
  // the speed is capped.
  EXPECT_EQ(scroller.velocity(), 0.5f);
  const float cruising = scroller.position();
  run(scroller, 1008);
  EXPECT_NEAR(scroller.position() - cruising, 0.5f * 1.008f, 1e-4f);

  scroller.setSpeed(0.0f);
  EXPECT_EQ(scroller.mode(), GadgetScroller::Mode::Stopping);
  EXPECT_EQ(scroller.maxSpeed(), 0.5f);
  run(scroller, 496);  // 31 frames
  // Braking takes 0.0004 per ms, so 31 frames remove 0.1984 and leave 0.3016.
  EXPECT_NEAR(scroller.velocity(), 0.5f - 31 * FrameMs * 0.0004f, 1e-5f);
  run(scroller, 1000);
  EXPECT_EQ(scroller.velocity(), 0.0f);

  scroller.setSpeed(-0.25f);
  EXPECT_EQ(scroller.mode(), GadgetScroller::Mode::ScrollingBack);
  EXPECT_EQ(scroller.maxSpeed(), 0.25f);
  run(scroller, 3000);
  EXPECT_EQ(scroller.velocity(), -0.25f);
  scroller.setSpeed(0.0f);
  run(scroller, 640);
  EXPECT_EQ(scroller.velocity(), 0.0f);
}

TEST(GadgetScrollerTest, TheRollStopsAtTheEndsOfTheText) {
  struct Case {
    int lines;  // 0: no text
    float lastPosition;
  } cases[] = {
      {0, 0.0f},
      {10, 0.0f},  // (10 x 22 + 46) / 300 - 1 is below 0: the text fits
      {11, 0.0f},
      {30, (30 * 22 + 46) / 300.0f - 1.0f},  // about 1.353
  };
  for (const Case& c : cases) {
    const StringMultiLine text = textOfLines(c.lines);
    GadgetScroller scroller;
    // No text has to mean no setText() call, since textOfLines(0) is not empty.
    if (c.lines > 0) {
      scroller.setText(&text);
    }
    EXPECT_NEAR(scroller.lastPosition(), c.lastPosition, 1e-6f) << c.lines;
    scroller.setSpeed(1.0f);
    run(scroller, 20000);
    EXPECT_NEAR(scroller.position(), c.lastPosition, 1e-6f) << c.lines;
    scroller.setSpeed(-1.0f);
    run(scroller, 20000);
    EXPECT_EQ(scroller.position(), 0.0f) << c.lines;
  }
}

TEST(GadgetScrollerTest, TheTextureBandMovesWhenTheWindowLeavesIt) {
  const StringMultiLine text = textOfLines(200);
  GadgetScroller scroller;
  scroller.setText(&text);
  EXPECT_EQ(scroller.origin(), 0);
  EXPECT_EQ(scroller.windowStart(), 0);
  EXPECT_EQ(scroller.windowEnd(), 490);
  EXPECT_TRUE(scroller.needsRedraw());
  scroller.setSpeed(1.0f);
  // The band moves once the window's bottom reaches row 491, at position 191 / 300.
  int32_t lastOrigin = 0;
  int moves = 0;
  for (int frame = 0; frame < 2000; ++frame) {
    scroller.update(FrameMs, identity());
    // Truncated to a whole row: position 0.645 gives 193.5, so top is 193.
    const auto top = static_cast<int32_t>(scroller.position() * 300.0f);
    if (scroller.origin() != lastOrigin) {
      ++moves;
      // For top 192 the origin becomes 86 and the window limits 108 and 576. The lower limit is
      // one line below the origin, the upper one 490 rows below it.
      EXPECT_EQ(scroller.origin(), top - 106);
      EXPECT_EQ(scroller.windowStart(), top - 84);
      EXPECT_EQ(scroller.windowEnd(), top + 384);
      if (moves == 1) {
        EXPECT_GT(scroller.position(), 191.0f / 300.0f);
        // Taking back the last frame's step gives the position before it, which shows that the
        // band moved on the first frame past the threshold.
        EXPECT_LT(scroller.position() - scroller.velocity() * 0.016f, 191.0f / 300.0f);
      }
      lastOrigin = scroller.origin();
    }
    // After every update the 300 visible rows must lie inside the limits, or the window would show
    // rows that the band does not hold.
    EXPECT_GE(top, scroller.windowStart());
    EXPECT_LE(top + 300, scroller.windowEnd() + 1);
  }
  EXPECT_GT(moves, 10);
  // Without a texture nothing can be drawn, so the redraw stays due.
  EXPECT_TRUE(scroller.needsRedraw());
}

}  // namespace
