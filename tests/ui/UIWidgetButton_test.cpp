/*
 * Drives a button with mouse messages and hand-fed time steps, and checks the cycle from Idle
 * through Pushing and Releasing to Released. No real time passes: update adds the milliseconds it
 * is given, so each state and position falls on an exact step. The end of the push also starts the
 * clock that the two timed events are measured against, and reset stops that clock and clears the
 * events.
 */
#include "ui/UIWidgetButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WidgetTestAssets.h"
#include "core/ProcessObjects.h"
#include "platform/WindowMessages.h"
#include "support/ProcessObjectsFixture.h"
#include "ui/WidgetContext.h"

namespace {

using namespace widget_test;

// A button with a 200 ms push that moves it 0.1 in and a 300 ms release that brings it back.
class UIWidgetButtonTest : public ProcessObjectsTest {
 protected:
  // The base fixture is set up first, before its temporary folder is used for the animation files.
  void SetUp() override {
    ProcessObjectsTest::SetUp();
    push = readAnimation(tempFolder() / "push.txt", moveBlock(200, 0, 0, 0.1f));
    release = readAnimation(tempFolder() / "release.txt",
                            "{\n NUMKEYS 2 1\n POSKEY 0 0 0 0.1\n POSKEY 300 0 0 0\n"
                            " ROTKEY 0 1 0 0 0\n}\n");
    ASSERT_NE(push, nullptr);
    ASSERT_NE(release, nullptr);
    button.setAnimations(push.get(), release.get());
    button.attachContext(&context);
  }

  void press() { button.onMouse(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, 0); }

  // The fixture owns the animations and the button gets plain pointers to them. Declared before
  // the button, they are destroyed after it.
  std::unique_ptr<Animation> push;
  std::unique_ptr<Animation> release;
  UIWidgetButton button;
  WidgetContext context;
};

TEST_F(UIWidgetButtonTest, APressPushesReleasesAndTakesTheFocus) {
  EXPECT_EQ(button.getType(), WidgetType::Button);
  EXPECT_EQ(button.getState(), UIWidgetButton::Idle);
  // A clock of -1 means that it is stopped.
  EXPECT_EQ(button.pressClockMs(), -1);
  EXPECT_FALSE(button.isAnimating());
  press();
  EXPECT_EQ(context.focusWidget, &button);
  EXPECT_TRUE(button.isAnimating());

  // Steps of 50 ms: the push ends in the fourth, the release in the tenth.
  struct Step {
    int32_t state;
    float z;
  };
  // The keys are eased, not joined by straight lines: a share s of the time gives 3s² - 2s³ of the
  // way. After 50 of 200 ms, s is 0.25 and the push stands at 0.156 of 0.1, or 0.0156. After 50 of
  // the release's 300 ms, 0.074 of the way back leaves 0.0926.
  const std::vector<Step> steps = {
      {UIWidgetButton::Pushing, 0.0156f},   {UIWidgetButton::Pushing, 0.05f},
      {UIWidgetButton::Pushing, 0.0844f},   {UIWidgetButton::Releasing, 0.1f},
      {UIWidgetButton::Releasing, 0.0926f}, {UIWidgetButton::Releasing, 0.0741f},
      {UIWidgetButton::Releasing, 0.05f},   {UIWidgetButton::Releasing, 0.0259f},
      {UIWidgetButton::Releasing, 0.0074f}, {UIWidgetButton::Released, 0.0f},
  };
  for (std::size_t step = 0; step < steps.size(); ++step) {
    button.update(50, false);
    EXPECT_EQ(button.getState(), steps[step].state) << "after " << 50 * (step + 1) << " ms";
    EXPECT_NEAR(button.transform().position().z, steps[step].z, 1e-3f)
        << "after " << 50 * (step + 1) << " ms";
  }
  EXPECT_TRUE(button.isAnimating()) << "released, not yet idle";
  EXPECT_FALSE(button.onMouse(platform::WM_LBUTTONUP, 0, 0));
  EXPECT_EQ(button.getState(), UIWidgetButton::Released) << "a release message changes nothing";
}

// The clock counts from the end of the push; each event fires once, in the first update at
// least its delay after that.
TEST_F(UIWidgetButtonTest, TheTimedEventsFireOnceEachCountedFromTheEndOfThePush) {
  press();
  struct Check {
    int32_t atMs;  // since the press
    bool event0;   // timedEvent(0, 100) asked at that time
    bool event1;   // timedEvent(1, 800)
  };
  // The push ends at 200 ms, so a delay of 100 falls due at 300 and one of 800 at 1000. The checks
  // just after those times show that an event does not fire twice.
  const std::vector<Check> checks = {
      {50, false, false},  {200, false, false}, {250, false, false}, {300, true, false},
      {350, false, false}, {950, false, false}, {1000, false, true}, {1050, false, false},
  };
  int32_t now = 0;
  for (const Check& check : checks) {
    while (now < check.atMs) {
      button.update(50, false);
      now += 50;
    }
    EXPECT_EQ(button.timedEvent(0, 100), check.event0) << "event 0 at " << now << " ms";
    EXPECT_EQ(button.timedEvent(1, 800), check.event1) << "event 1 at " << now << " ms";
  }
  EXPECT_TRUE(button.hasFired(0));
  EXPECT_TRUE(button.hasFired(1));
  // The clock runs on after the release has ended: 1050 ms since the press less the 200 ms of the
  // push.
  EXPECT_EQ(button.pressClockMs(), 850);

  // A second press while released starts the push again; the events stay fired until a reset.
  press();
  EXPECT_EQ(button.getState(), UIWidgetButton::Pushing);
  EXPECT_TRUE(button.hasFired(0));
  button.reset();
  EXPECT_EQ(button.getState(), UIWidgetButton::Idle);
  EXPECT_EQ(button.pressClockMs(), -1);
  EXPECT_FALSE(button.hasFired(0));
  EXPECT_FALSE(button.hasFired(1));
  EXPECT_FALSE(button.timedEvent(0, 0)) << "no event is due while the clock is stopped";
  // The stopped clock's -1 is greater than -5, so comparing clock and delay alone would let this
  // event fire.
  EXPECT_FALSE(button.timedEvent(0, -5));
}

TEST_F(UIWidgetButtonTest, AnEventNumberOutOfRangeIsLoggedAndAnsweredFalse) {
  press();
  // Twenty steps make 1000 ms, which puts the clock at 800. A delay of 0 is long past by then, so
  // a false answer can only come from the event number.
  for (int frame = 0; frame < 20; ++frame) {
    button.update(50, false);
  }
  for (const int32_t event : {2, 7, -1}) {
    clearLogged();
    EXPECT_FALSE(button.timedEvent(event, 0)) << event;
    EXPECT_FALSE(button.hasFired(event)) << event;
    // The two calls above log the same text twice between them; the log is cleared for each number
    // to keep that count exact.
    EXPECT_EQ(loggedMessages(),
              (std::vector<std::string>(
                  2, "ERROR: eventId out of range in UIWidgetButton::timedEvent\n")))
        << event;
  }
}

TEST_F(UIWidgetButtonTest, AHiddenOrHeldButtonStandsStillAndAHiddenOneTakesNoPress) {
  button.hide();
  press();
  EXPECT_EQ(button.getState(), UIWidgetButton::Idle);
  EXPECT_EQ(context.focusWidget, nullptr);

  button.show();
  press();
  // The second argument holds the button. Without it, 100 ms would carry the push halfway, to
  // 0.05.
  button.update(100, true);
  EXPECT_EQ(button.getState(), UIWidgetButton::Pushing);
  EXPECT_FLOAT_EQ(button.transform().position().z, 0.0f) << "held: the push stands still";
  button.hide();
  // 300 ms is longer than the whole push, so a button that still moved would have left Pushing.
  button.update(300, false);
  EXPECT_EQ(button.getState(), UIWidgetButton::Pushing) << "hidden: the push stands still";
}

// Without its animations a press still completes, so the game flow's button never sticks.
TEST_F(UIWidgetButtonTest, AButtonWithoutAnimationsStillCompletesItsPress) {
  // This button has no context either, so a press must also work with no place to record the
  // focus.
  UIWidgetButton bare;
  bare.onMouse(platform::WM_LBUTTONDOWN, 0, 0);
  // With no animation to wait for, each update ends one stage, however short its time.
  bare.update(10, false);
  EXPECT_EQ(bare.getState(), UIWidgetButton::Releasing);
  bare.update(10, false);
  EXPECT_EQ(bare.getState(), UIWidgetButton::Released);
  bare.update(100, false);
  EXPECT_TRUE(bare.timedEvent(0, 100));
}

// The button is tested within its placement, and the push moves it inside that.
TEST_F(UIWidgetButtonTest, TheButtonIsPickedInItsPlacement) {
  auto mesh = loadRectangle(tempFolder(), "button", 0.5f, 0.5f);
  button.setMesh(mesh.get());
  button.placement().setPosition({2, 1, 0});
  // Rays start 10 in front of the plane z = 0 and pass through the given point on it.
  const auto rayTo = [](float x, float y) {
    WidgetRay ray{{0, 0, -10}, Vector3{x, y, 0} - Vector3{0, 0, -10}};
    normalize(ray.direction);
    return ray;
  };
  UIWidget* hit = nullptr;
  // The odd starting value shows whether hitTest writes to it.
  TexCoord where{9, 9};
  button.hitTest(rayTo(2, 1), -1.0f, hit, &where);
  EXPECT_EQ(hit, &button);
  EXPECT_EQ(where, (TexCoord{9, 9})) << "a button writes no texture coordinates";
  // Cleared so that the earlier hit cannot be taken for a new one. The next ray goes through the
  // origin, where the button would be hit if its placement were ignored.
  hit = nullptr;
  button.hitTest(rayTo(0, 0), -1.0f, hit, nullptr);
  EXPECT_EQ(hit, nullptr);
  button.hide();
  // This is the ray that hit before, so hiding alone makes it miss.
  button.hitTest(rayTo(2, 1), -1.0f, hit, nullptr);
  EXPECT_EQ(hit, nullptr);
}

}  // namespace
