/*
 * Checks how a frame moves between closed, intro, open, extro and custom animation, how it passes
 * updates and picks on to its children, and how the iris opens and shuts. The fixture writes three
 * short animations to files, reads them back and lends them to one frame attached to a context, in
 * which a frame that starts to play takes the focus. Tests then advance time by calling update and
 * read back state, blocking and position. The picking tests must first play an intro, since a new
 * frame is collapsed and cannot be hit.
 */
#include "ui/UIWidgetFrame.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "WidgetTestAssets.h"
#include "core/ProcessObjects.h"
#include "support/ProcessObjectsFixture.h"
#include "ui/UIWidgetButton.h"
#include "ui/UIWidgetIris.h"
#include "ui/UIWidgetKnob.h"
#include "ui/WidgetContext.h"
#include "ui/WidgetPick.h"

namespace {

using namespace widget_test;

// The eye stands at z = -10 and looks towards +z, so a smaller z is nearer. The ray meets (x, y)
// only at z = 0; a ray to (2, 1) passes z = -1 at (1.8, 0.9), which the target sizes below allow
// for.
WidgetRay rayTo(float x, float y) {
  WidgetRay ray{{0, 0, -10}, Vector3{x, y, 0} - Vector3{0, 0, -10}};
  normalize(ray.direction);
  return ray;
}

// A frame whose intro moves it up by 2 over 400 ms and blocks input for the first 250 ms, and
// whose extro moves it 3 to the right over 300 ms, blocking until its end.
class UIWidgetFrameTest : public ProcessObjectsTest {
 protected:
  void SetUp() override {
    ProcessObjectsTest::SetUp();
    intro = readAnimation(tempFolder() / "intro.txt", moveBlock(400, 0, 2, 0, 250));
    extro = readAnimation(tempFolder() / "extro.txt", moveBlock(300, 3, 0, 0));
    // One unit along z over 200 ms, blocking input for the first 100.
    custom = readAnimation(tempFolder() / "custom.txt", moveBlock(200, 0, 0, 1, 100));
    // A fatal failure here keeps the test body from running, so no test plays an animation that
    // was not read.
    ASSERT_TRUE(intro && extro && custom);
    frame.setIntro(intro.get());
    frame.setExtro(extro.get());
    frame.attachContext(&context);
  }

  // Advances in whole steps: a total of 0 makes no update at all, and one that is not a multiple
  // of the step runs on to the next multiple.
  void run(UIWidget& widget, int32_t totalMs, int32_t stepMs = 50) {
    for (int32_t time = 0; time < totalMs; time += stepMs) {
      widget.update(stepMs, false);
    }
  }

  // The frame is handed plain pointers to these. Declared before it, they are destroyed after it.
  std::unique_ptr<Animation> intro;
  std::unique_ptr<Animation> extro;
  std::unique_ptr<Animation> custom;
  UIWidgetFrame frame;
  WidgetContext context;
};

TEST_F(UIWidgetFrameTest, TheIntroOpensTheFrameBlockingInputForItsBlockTimeThenTheExtroClosesIt) {
  EXPECT_EQ(frame.getType(), WidgetType::Frame);
  EXPECT_EQ(frame.getState(), UIWidgetFrame::Closed);
  EXPECT_TRUE(frame.collapsed());

  frame.playIntro(false);
  EXPECT_EQ(frame.getState(), UIWidgetFrame::Intro);
  EXPECT_FALSE(frame.collapsed());
  EXPECT_EQ(context.focusWidget, &frame);
  struct Step {
    int32_t atMs;
    int32_t state;
    bool animating;
  };
  // The block time is inclusive: at 250 ms input is still blocked, at 300 it is free although the
  // intro plays on until 400.
  const std::vector<Step> introSteps = {
      {0, UIWidgetFrame::Intro, true},   {200, UIWidgetFrame::Intro, true},
      {250, UIWidgetFrame::Intro, true}, {300, UIWidgetFrame::Intro, false},
      {400, UIWidgetFrame::Open, false},
  };
  int32_t now = 0;
  for (const Step& step : introSteps) {
    // The table holds times since the start, so only the difference is run; the first row checks
    // the state before any update.
    run(frame, step.atMs - now);
    now = step.atMs;
    EXPECT_EQ(frame.getState(), step.state) << now << " ms";
    EXPECT_EQ(frame.isAnimating(), step.animating) << now << " ms";
  }
  EXPECT_FLOAT_EQ(frame.transform().position().y, 2.0f);

  frame.playIntro(false);
  EXPECT_EQ(frame.getState(), UIWidgetFrame::Open) << "an open frame does not play its intro";
  // Cleared so that the focus found below can only come from playExtro.
  context.focusWidget = nullptr;
  frame.playExtro(false);
  EXPECT_EQ(frame.getState(), UIWidgetFrame::Extro);
  EXPECT_EQ(context.focusWidget, &frame);
  EXPECT_FLOAT_EQ(frame.transform().position().x, 0.0f) << "the extro's first keys at once";
  // This leaves 50 of the extro's 300 ms, so the single update below is the one that ends it.
  run(frame, 250);
  EXPECT_TRUE(frame.isAnimating()) << "without BLOCKTIME the extro blocks to its end";
  EXPECT_FALSE(frame.collapsed());
  frame.update(50, false);
  EXPECT_EQ(frame.getState(), UIWidgetFrame::Closed);
  EXPECT_TRUE(frame.collapsed()) << "collapsed in the update the extro ends";
  EXPECT_FALSE(frame.isAnimating());
}

TEST_F(UIWidgetFrameTest, IntrosAndExtrosRunOnlyFromTheirStatesUnlessForced) {
  struct Case {
    const char* what;
    int32_t state;
    bool extro;
    bool force;
    bool plays;
  };
  const std::vector<Case> cases = {
      {"intro when closed", UIWidgetFrame::Closed, false, false, true},
      {"intro when open", UIWidgetFrame::Open, false, false, false},
      {"intro when open, forced", UIWidgetFrame::Open, false, true, true},
      {"intro in its extro, forced", UIWidgetFrame::Extro, false, true, true},
      {"extro when open", UIWidgetFrame::Open, true, false, true},
      {"extro when custom done", UIWidgetFrame::CustomDone, true, false, true},
      {"extro when closed", UIWidgetFrame::Closed, true, false, false},
      {"extro in the intro", UIWidgetFrame::Intro, true, false, false},
      {"extro in a custom animation", UIWidgetFrame::Custom, true, false, false},
      {"extro when closed, forced", UIWidgetFrame::Closed, true, true, true},
  };
  // One frame serves all cases: setState puts it straight into the starting state, and the cleared
  // focus shows whether this very call took it.
  for (const Case& test : cases) {
    frame.setState(test.state);
    context.focusWidget = nullptr;
    if (test.extro) {
      frame.playExtro(test.force);
    } else {
      frame.playIntro(test.force);
    }
    const int32_t playing = test.extro ? UIWidgetFrame::Extro : UIWidgetFrame::Intro;
    // A refused call must leave both the state and the focus as they were.
    EXPECT_EQ(frame.getState(), test.plays ? playing : test.state) << test.what;
    EXPECT_EQ(context.focusWidget == &frame, test.plays) << test.what;
  }

  // Force overrides the state check, not the lack of an animation.
  UIWidgetFrame bare;
  bare.playIntro(true);
  bare.playExtro(true);
  EXPECT_EQ(bare.getState(), UIWidgetFrame::Closed) << "without animations nothing plays";
  EXPECT_TRUE(bare.collapsed());
}

TEST_F(UIWidgetFrameTest, ACustomAnimationWaitsItsDelayAtItsFirstKeysAndStopsWhereItStands) {
  // The placement is kept apart from the transform the animation drives: z reads 0 below, not 5.
  frame.placement().setPosition({5, 5, 5});
  frame.playCustom(custom.get(), true, 300);
  EXPECT_EQ(frame.getState(), UIWidgetFrame::Custom);
  EXPECT_FALSE(frame.collapsed());
  EXPECT_EQ(context.focusWidget, &frame);
  // Six steps of 50 ms use up the delay of 300 exactly, so even after the last one the animation
  // stands at its time 0.
  for (int32_t step = 0; step < 6; ++step) {
    frame.update(50, false);
    EXPECT_FLOAT_EQ(frame.transform().position().z, 0.0f)
        << "still waiting after " << 50 * (step + 1);
    EXPECT_TRUE(frame.isAnimating());
  }
  // 100 of 200 ms is half of the way along z, hence 0.5.
  frame.update(100, false);
  EXPECT_NEAR(frame.transform().position().z, 0.5f, 1e-5f);
  EXPECT_TRUE(frame.isAnimating()) << "block time 100 reached, not passed";
  frame.update(50, false);
  EXPECT_FALSE(frame.isAnimating());
  // Read rather than computed: what matters is that 500 ms more after the stop do not change it.
  const float stoppedAt = frame.transform().position().z;
  frame.stopCustom();
  EXPECT_EQ(frame.getState(), UIWidgetFrame::CustomDone);
  EXPECT_EQ(frame.custom(), nullptr);
  frame.update(500, false);
  EXPECT_FLOAT_EQ(frame.transform().position().z, stoppedAt);

  // Without a delay it ends by itself after 200 ms, in the same state as one that was stopped.
  frame.playCustom(custom.get(), false, 0);
  context.focusWidget = nullptr;
  run(frame, 200);
  EXPECT_EQ(frame.getState(), UIWidgetFrame::CustomDone);
  EXPECT_EQ(context.focusWidget, nullptr) << "played without taking the focus";

  // resetClosed puts the frame back at the identity, collapsed or not.
  frame.resetClosed();
  EXPECT_EQ(frame.getState(), UIWidgetFrame::Closed);
  EXPECT_EQ(frame.transform().matrix(), identity());
  // Closed and collapsed are separate: the end of an extro sets both, resetClosed only the first.
  // The picking tests use this to have a frame at the identity that can still be hit.
  EXPECT_FALSE(frame.collapsed());
}

TEST_F(UIWidgetFrameTest, ChildrenUpdateEvenInAHiddenFrameAndEmptyOrOutOfRangeSlotsAreSafe) {
  UIWidgetIris iris;
  iris.open();
  // Slots 1 and 2 stay empty, so the updates below also pass over slots without a child.
  frame.setChildCount(3);
  frame.setChild(0, &iris);
  frame.setChild(3, &iris);
  frame.setChild(-1, &iris);
  EXPECT_EQ(loggedMessages(), (std::vector<std::string>{
                                  "ERROR: child 3 out of range in UIWidgetFrame::setChild\n",
                                  "ERROR: child -1 out of range in UIWidgetFrame::setChild\n"}));
  frame.hide();
  // Hiding does not stop the state from changing to Intro; it only keeps the update from advancing
  // the animation.
  frame.playIntro(false);
  frame.update(300, false);
  EXPECT_EQ(iris.openness(), 300) << "the child moved on";
  EXPECT_EQ(frame.getState(), UIWidgetFrame::Intro) << "the hidden frame's intro stood still";
  frame.update(300, true);
  EXPECT_EQ(iris.openness(), 600) << "held children move too; only their own animations hold";

  clearLogged();
  frame.setChildCount(-2);
  EXPECT_EQ(frame.childCount(), 0);
  EXPECT_TRUE(logged("ERROR: negative child count -2 in UIWidgetFrame::setChildCount\n"));
}

// The frame tests itself before its children, in its own space; a collapsed or hidden frame
// and its children are not picked.
TEST_F(UIWidgetFrameTest, AFrameAndItsChildrenArePickedInTheFramesSpace) {
  // The sizes are half sides: with the frame at x = 1 the board spans x from -2 to 4 and y from -3
  // to 3.
  auto board = loadRectangle(tempFolder(), "board", 3.0f, 3.0f);
  auto small = loadRectangle(tempFolder(), "small", 0.5f, 0.5f);
  frame.setMesh(board.get());
  frame.placement().setPosition({1, 0, 0});
  UIWidgetButton front;
  UIWidgetKnob level;
  front.setMesh(small.get());
  // In the world this is (2, 1, -1), in front of the board; the knob comes to (0, -1, 1), behind
  // it.
  front.placement().setPosition({1, 1, -1});
  level.setMesh(small.get());
  level.transform().setPosition({-1, -1, 1});
  frame.setChildCount(2);
  frame.setChild(0, &front);
  frame.setChild(1, &level);

  struct Case {
    const char* what;
    float x;
    float y;
    UIWidget* expected;
  };
  const std::vector<Case> open = {
      {"the button in front of the board", 2.0f, 1.0f, &front},
      {"the knob behind the board", 0.0f, -1.0f, &frame},
      {"the bare board", 3.0f, -2.0f, &frame},
      {"beside the board", 5.0f, 0.0f, nullptr},
  };
  // The intro lifts the collapse but ends 2 higher, where the board would span y from -1 to 5 and
  // the ray to (3, -2) would miss it. The frame is therefore brought back before picking.
  frame.playIntro(false);
  run(frame, 500);
  frame.playExtro(true);
  frame.resetClosed();  // at the identity again, and still uncollapsed
  for (const Case& test : open) {
    UIWidget* hit = nullptr;
    // The -1 means that nothing has been hit yet.
    frame.hitTest(rayTo(test.x, test.y), -1.0f, hit, nullptr);
    EXPECT_EQ(hit, test.expected) << test.what;
  }
  frame.hide();
  UIWidget* hit = nullptr;
  frame.hitTest(rayTo(2.0f, 1.0f), -1.0f, hit, nullptr);
  EXPECT_EQ(hit, nullptr) << "hidden";

  // Its board stands at the origin, straight in the ray's way, so only the collapse can explain
  // the miss.
  UIWidgetFrame fresh;
  fresh.setMesh(board.get());
  fresh.setChildCount(1);
  fresh.setChild(0, &front);
  fresh.hitTest(rayTo(0.0f, 0.0f), -1.0f, hit, nullptr);
  EXPECT_EQ(hit, nullptr) << "a new frame is collapsed until its intro";
}

// Where two boards overlap, the pick keeps the nearest hit whichever board's tree it tries
// first: a button on the front board is picked through the board behind it, and the board
// behind only where the front one does not reach.
TEST_F(UIWidgetFrameTest, WhereTwoBoardsOverlapTheNearestHitIsPickedInEitherOrder) {
  auto wide = loadRectangle(tempFolder(), "wide", 4.0f, 4.0f);
  auto board = loadRectangle(tempFolder(), "board", 2.0f, 2.0f);
  auto small = loadRectangle(tempFolder(), "small", 0.5f, 0.5f);
  UIWidgetFrame back;
  back.setIntro(intro.get());
  back.setMesh(wide.get());
  back.placement().setPosition({0, 0, 1});
  frame.setMesh(board.get());
  frame.placement().setPosition({0, 0, -1});
  UIWidgetButton button;
  button.setMesh(small.get());
  // In the world (1, 1, -1.5). The ray to (0.9, 0.9) crosses the button and both boards, so the
  // pick has to compare distances.
  button.placement().setPosition({1, 1, -0.5f});
  frame.setChildCount(1);
  frame.setChild(0, &button);
  // Both frames must have played an intro to be pickable, and the reset takes off the 2 up it
  // leaves.
  for (UIWidgetFrame* opened : {&frame, &back}) {
    opened->playIntro(false);
    run(*opened, 500);
    opened->resetClosed();
  }

  struct Case {
    const char* what;
    float x;
    float y;
    UIWidget* expected;
  };
  const Case cases[] = {
      {"the button on the front board", 0.9f, 0.9f, &button},
      {"the front board", -1.0f, -1.0f, &frame},
      {"the board behind, beside the front one", 3.0f, 0.0f, &back},
      {"beside both", 6.0f, 0.0f, nullptr},
  };
  // A pick that kept the first or the last hit would pass in one order and fail in the other.
  const std::array<UIWidget*, 2> orders[] = {{&frame, &back}, {&back, &frame}};
  for (const auto& roots : orders) {
    for (const Case& test : cases) {
      const WidgetPick pick = pickWidgets(roots, rayTo(test.x, test.y));
      EXPECT_EQ(pick.widget, test.expected)
          << test.what << (roots[0] == &frame ? ", front board first" : ", back board first");
    }
  }
}

TEST_F(UIWidgetFrameTest, TheIrisClosesAndOpensOverASecondAndReportsWhenShut) {
  UIWidgetIris iris;
  EXPECT_EQ(iris.getType(), WidgetType::Iris);
  EXPECT_TRUE(iris.isShut()) << "a new iris is shut";
  EXPECT_TRUE(iris.isClosing());
  iris.open();
  // No time has passed and the openness is still 0, so being shut depends on the direction too.
  EXPECT_FALSE(iris.isShut());
  struct Step {
    int32_t elapsed;
    int32_t openness;
  };
  // Openness grows by one per millisecond and stops at 1000: 400, 900, 1000, and 1000 again.
  for (const Step& step : std::vector<Step>{{400, 400}, {500, 900}, {100, 1000}, {300, 1000}}) {
    iris.update(step.elapsed, false);
    EXPECT_EQ(iris.openness(), step.openness);
  }
  iris.close();
  EXPECT_TRUE(iris.isClosing()) << "closing at once";
  EXPECT_FALSE(iris.isShut());
  // Down from 1000 to 400, then 100 up again to 500.
  iris.update(600, false);
  iris.open();
  iris.update(100, false);
  EXPECT_EQ(iris.openness(), 500) << "turned round where it stood";
  iris.close();
  iris.hide();
  // 500 - 499 leaves 1, so the iris is one millisecond short of shut.
  iris.update(499, true);
  EXPECT_FALSE(iris.isShut()) << "hidden and held, it moves all the same";
  iris.update(1, false);
  EXPECT_TRUE(iris.isShut());
  iris.update(1000, false);
  EXPECT_EQ(iris.openness(), 0);
  UIWidget* hit = nullptr;
  EXPECT_FLOAT_EQ(iris.hitTest(rayTo(0, 0), -1.0f, hit, nullptr), -1.0f);
  EXPECT_EQ(hit, nullptr);
}

// The blades: eight turns of an eighth each, and at openness 500 each blade half way out along
// its own direction of 247.5 degrees.
TEST_F(UIWidgetFrameTest, TheIrisBladesSlideOutByTheOpenness) {
  UIWidgetIris iris;
  iris.transform().setPosition({0, 0, 3});
  struct Case {
    int32_t openness;
    float x;
    float y;
  };
  // The full slide is 1.53 long: 1.53 x cos 247.5° = -0.5855 and 1.53 x sin 247.5° = -1.4136; the
  // middle row is half of that.
  for (const Case& test : std::vector<Case>{
           {0, 0.0f, 0.0f}, {500, -0.29276f, -0.70681f}, {1000, -0.58553f, -1.41361f}}) {
    iris.open();
    // One iris goes through the whole table, so it is given only the time still lacking: 0, 500
    // and 500 ms.
    iris.update(-iris.openness() + test.openness, false);
    ASSERT_EQ(iris.openness(), test.openness);
    const auto blades = iris.bladeMatrices(identity());
    for (std::size_t blade = 0; blade < blades.size(); ++blade) {
      const float turn = static_cast<float>(blade) * 0.785398163f;
      // The blade's origin goes to the ring's centre plus 7.1 times its slide, turned.
      const Vector3 centre = transformPoint(blades[blade], {0, 0, 0});
      // The slide turned by the blade's angle. At openness 500, blade 2 has turned 90 degrees,
      // which takes (-0.29276, -0.70681) to (0.70681, -0.29276), times 7.1 about (5.018, -2.079).
      const float expectedX = 7.1f * (test.x * std::cos(turn) - test.y * std::sin(turn));
      const float expectedY = 7.1f * (test.x * std::sin(turn) + test.y * std::cos(turn));
      EXPECT_NEAR(centre.x, expectedX, 1e-3f) << test.openness << " blade " << blade;
      EXPECT_NEAR(centre.y, expectedY, 1e-3f) << test.openness << " blade " << blade;
      // The slide stays in the ring's plane, and the scale of 7.1 does not reach the iris's own z
      // of 3.
      EXPECT_NEAR(centre.z, 3.0f, 1e-5f);
      // A unit along the blade's x is 7.1 long, turned by the blade's eighth.
      const Vector3 along = transformDirection(blades[blade], {1, 0, 0});
      EXPECT_NEAR(along.x, 7.1f * std::cos(turn), 1e-3f);
      EXPECT_NEAR(along.y, 7.1f * std::sin(turn), 1e-3f);
    }
  }
}

}  // namespace
