/*
 * Runs the main loop's passes against a real GL context and counts how many frames reach the fake
 * window after various size, show and paint messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainLoopRig.h"
#include "platform/WindowMessages.h"
#include "support/GlContext.h"

namespace {

using namespace platform;

// Each case's loop draws into the test's GL context through a fake window that says it exists.
class MainLoopGlTest : public GlContextTest {};

TEST_F(MainLoopGlTest, AWindowThatCannotBeSeenPresentsNoFrames) {
  const WindowMessage minimized{WM_SIZE, SIZE_MINIMIZED, 0};
  const WindowMessage restored{WM_SIZE, SIZE_RESTORED, 0};
  const WindowMessage hidden{WM_SHOWWINDOW, 0, 0};
  const WindowMessage shown{WM_SHOWWINDOW, 1, 0};
  const WindowMessage exposed{WM_PAINT, 0, 0};
  // Hidden and minimised are separate states, and either one stops frames. Restoring clears only
  // the second, so a window that is also hidden still presents 0, while a paint message is enough
  // to end the minimised state.
  struct Case {
    const char* name;
    std::vector<WindowMessage> messages;
    int presented;  // in the three passes after the messages are taken
  } cases[] = {
      {"shown from the start", {}, 3},
      {"minimised", {minimized}, 0},
      {"hidden", {hidden}, 0},
      {"minimised and restored", {minimized, restored}, 3},
      {"hidden and shown again", {hidden, shown}, 3},
      {"minimised, then exposed", {minimized, exposed}, 3},
      {"hidden and minimised, then only restored", {hidden, minimized, restored}, 0},
      {"hidden and minimised, then shown and restored", {hidden, minimized, shown, restored}, 3},
  };
  // A new rig for each case keeps one case's window state out of the next.
  for (const auto& c : cases) {
    MainLoopRig rig;
    rig.window.existing = true;
    rig.window.queue.assign(c.messages.begin(), c.messages.end());
    ASSERT_TRUE(rig.loop.runPass()) << c.name;
    // The first pass takes the queued messages and may present a frame itself, so the count starts
    // again before the three measured passes.
    rig.window.presented = 0;
    for (int pass = 0; pass < 3; ++pass) {
      ASSERT_TRUE(rig.loop.runPass()) << c.name;
    }
    EXPECT_EQ(rig.window.presented, c.presented) << c.name;
    EXPECT_TRUE(noGlError()) << c.name;
  }
}

}  // namespace
