/*
 * Checks how a knob turns and how knobs and sliders take mouse messages and are picked, and where
 * a slider's value puts it. Picking runs along one path: rayTo builds a ray, hitTest reports the
 * widget it met and stores the place on the collision mesh, and the tests read that place back as
 * a pointer. The state tests feed messages to onMouse in sequence, so each expected state depends
 * on the messages before it.
 */
#include "ui/UIWidgetKnob.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "WidgetTestAssets.h"
#include "core/ProcessObjects.h"
#include "platform/WindowMessages.h"
#include "support/ProcessObjectsFixture.h"
#include "ui/UIWidgetSlider.h"
#include "ui/WidgetContext.h"

namespace {

using namespace widget_test;

// A ray from the interface's eye through (x, y, 0).
WidgetRay rayTo(float x, float y) {
  // The direction is the target less the eye, so the ray crosses the plane z = 0 exactly at (x,
  // y). The tests can therefore name the point on a mesh lying there directly.
  WidgetRay ray{{0, 0, -10}, Vector3{x, y, 0} - Vector3{0, 0, -10}};
  normalize(ray.direction);
  return ray;
}

class UIWidgetKnobTest : public ProcessObjectsTest {};

TEST_F(UIWidgetKnobTest, AKnobTurnsToAnAngleAtOnceOrLinearlyOverATime) {
  UIWidgetKnob knob;
  EXPECT_EQ(knob.getType(), WidgetType::Knob);
  // From 0 to 1 in 250 ms is 0.004 a millisecond, so each 50 ms step below adds 0.2 and the fifth
  // lands on the target.
  knob.setAngle(1.0f, 250);
  EXPECT_FLOAT_EQ(knob.angle(), 0.0f);
  const std::vector<float> angles = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
  for (std::size_t step = 0; step < angles.size(); ++step) {
    knob.update(50, false);
    EXPECT_NEAR(knob.angle(), angles[step], 1e-5f) << "after " << 50 * (step + 1) << " ms";
  }
  EXPECT_EQ(knob.angle(), 1.0f) << "exactly the target at the end";
  // -1 marks that no turn is running, which a count of 0 ms left would not tell apart.
  EXPECT_EQ(knob.turnTimeLeftMs(), -1);

  // A turn is stopped by an angle set at once; a long step ends a turn on its target.
  knob.setAngle(-1.0f, 1000);
  // From 1 to -1 in 1000 ms is -0.002 a millisecond: 100 ms takes off 0.2.
  knob.update(100, false);
  EXPECT_NEAR(knob.angle(), 0.8f, 1e-5f);
  // A time of 0 also drops the 900 ms left of the running turn; otherwise the next update would
  // carry the knob off 0.5.
  knob.setAngle(0.5f, 0);
  EXPECT_EQ(knob.angle(), 0.5f);
  knob.update(100, false);
  EXPECT_EQ(knob.angle(), 0.5f);
  knob.setAngle(2.0f, 300);
  // At 0.005 a millisecond, 500 ms would overshoot to 3.0, so the step has to be cut off at the
  // target.
  knob.update(500, false);
  EXPECT_EQ(knob.angle(), 2.0f);

  // Hidden knobs turn too.
  knob.hide();
  knob.setAngle(0.0f, 100);
  knob.update(100, false);
  EXPECT_EQ(knob.angle(), 0.0f);
}

TEST_F(UIWidgetKnobTest, PressAndDragSetTheStateWhichDropsToIdleOnceTheCursorLeaves) {
  UIWidgetKnob knob;
  WidgetContext context;
  knob.attachContext(&context);
  // The knob's update looks here to learn whether the cursor is still on it.
  context.hoverWidget = &knob;
  struct Step {
    uint32_t message;
    uint64_t buttons;
    int32_t state;
  };
  // Once dragging, a move without the button or a right press changes nothing; only the left
  // button's release does. The last step drags without a press before it and leaves the knob
  // dragging for the updates below.
  const std::vector<Step> steps = {
      {platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, UIWidgetKnob::Pressed},
      {platform::WM_MOUSEMOVE, platform::MK_LBUTTON, UIWidgetKnob::Dragging},
      {platform::WM_MOUSEMOVE, 0, UIWidgetKnob::Dragging},
      {platform::WM_RBUTTONDOWN, 0, UIWidgetKnob::Dragging},
      {platform::WM_LBUTTONUP, 0, UIWidgetKnob::Idle},
      {platform::WM_MOUSEMOVE, platform::MK_LBUTTON, UIWidgetKnob::Dragging},
  };
  for (const Step& step : steps) {
    EXPECT_FALSE(knob.onMouse(step.message, step.buttons, 0));
    EXPECT_EQ(knob.getState(), step.state) << step.message;
  }
  knob.update(10, false);
  EXPECT_EQ(knob.getState(), UIWidgetKnob::Dragging) << "still under the cursor";
  context.hoverWidget = nullptr;
  knob.update(10, false);
  EXPECT_EQ(knob.getState(), UIWidgetKnob::Idle) << "the cursor left";

  knob.hide();
  // No update follows, so Idle here comes from onMouse ignoring the press and not from the cursor
  // being elsewhere.
  knob.onMouse(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, 0);
  EXPECT_EQ(knob.getState(), UIWidgetKnob::Idle) << "a hidden knob takes no press";
}

// While dragged, the knob's pointer says where on its collision mesh the cursor is; the turn
// is not looked at.
TEST_F(UIWidgetKnobTest, ThePointerReadsTheTextureCoordinatesWhereTheRayMetTheCollisionMesh) {
  // At x 1 the dial spans only 0 to 2, so the rays at -0.6 and 2.6 can meet the strip alone.
  auto dial = loadRectangle(tempFolder(), "dial", 1.0f, 1.0f);
  auto strip = loadRectangle(tempFolder(), "strip", 2.0f, 0.5f);
  UIWidgetKnob knob;
  knob.setMesh(dial.get());
  knob.setCollisionMesh(strip.get());
  knob.transform().setPosition({1, 0, 0});
  knob.setAngle(1.2f, 0);
  struct Case {
    float x;
    float u;
  };
  // The strip spans x -1 to 3; u runs along it.
  for (const Case& test : std::vector<Case>{{-0.6f, 0.1f}, {1.0f, 0.5f}, {2.6f, 0.9f}}) {
    UIWidget* hit = nullptr;
    knob.hitTest(rayTo(test.x, 0.25f), -1.0f, hit, nullptr);
    EXPECT_EQ(hit, &knob) << test.x;
    // u is (x + 1) / 4, so -0.6 gives 0.1. v runs down from the top edge at y 0.5, so y 0.25 gives
    // 0.25.
    EXPECT_NEAR(knob.pointer()[0], test.u, 1e-4f) << test.x;
    EXPECT_NEAR(knob.pointer()[1], 0.25f, 1e-4f) << test.x;
  }

  // With the caller's output, the pointer moves only when the knob becomes the hit widget.
  UIWidget* nearer = nullptr;
  TexCoord output{};
  // The strip is about 10 units from the eye, beyond the 5 already reached by another hit; -1
  // stands for no hit so far.
  knob.hitTest(rayTo(0.2f, 0.0f), 5.0f, nearer, &output);
  EXPECT_EQ(nearer, nullptr);
  EXPECT_NEAR(knob.pointer()[0], 0.9f, 1e-4f) << "a farther hit leaves the pointer";
  knob.hitTest(rayTo(0.2f, 0.0f), -1.0f, nearer, &output);
  EXPECT_EQ(nearer, &knob);
  EXPECT_NEAR(knob.pointer()[0], 0.3f, 1e-4f);

  knob.setPickable(false);
  UIWidget* none = nullptr;
  knob.hitTest(rayTo(1.0f, 0.0f), -1.0f, none, nullptr);
  EXPECT_EQ(none, nullptr) << "not pickable";
}

TEST_F(UIWidgetKnobTest, ASlidersValueIsClampedToItsTrack) {
  UIWidgetSlider slider;
  EXPECT_EQ(slider.getType(), WidgetType::Slider);
  struct Case {
    float value;
    float y;
  };
  // y is 1.5 - 3 * value: 0.25 gives 0.75, while 1.7 counts as 1 and -0.2 as 0.
  const std::vector<Case> cases = {{0.0f, 1.5f},   {1.0f, -1.5f}, {0.5f, 0.0f},
                                   {0.25f, 0.75f}, {1.7f, -1.5f}, {-0.2f, 1.5f}};
  for (const Case& test : cases) {
    slider.setValue(test.value);
    EXPECT_FLOAT_EQ(slider.transform().position().y, test.y) << test.value;
    EXPECT_FLOAT_EQ(slider.transform().position().x, 0.0f);
  }
  // Comparisons with not-a-number are false, so clamping by comparison alone could let it through
  // into the position.
  slider.setValue(std::nanf(""));
  EXPECT_FLOAT_EQ(slider.transform().position().y, 1.5f) << "not a number counts as 0";
  slider.setTrack({-1, 0, 0}, {3, 0, 0});
  slider.setValue(0.75f);
  // -1 + 0.75 * 4 = 2.
  EXPECT_FLOAT_EQ(slider.transform().position().x, 2.0f);
}

// The slider is picked by its track alone, hidden or not, and reads where on it the ray met.
TEST_F(UIWidgetKnobTest, ASliderIsPickedByItsTrackAndPointsDownIt) {
  auto tab = loadRectangle(tempFolder(), "tab", 0.3f, 0.3f, -0.2f);
  auto track = loadRectangle(tempFolder(), "track", 0.2f, 1.5f);
  UIWidgetSlider slider;
  slider.setMesh(tab.get());
  slider.placement().setPosition({2, 0, 0});
  UIWidget* hit = nullptr;
  slider.hitTest(rayTo(2.0f, 1.5f), -1.0f, hit, nullptr);
  EXPECT_EQ(hit, nullptr) << "no track, no pick";

  slider.setCollisionMesh(track.get());
  struct Case {
    float y;
    float pointer;
  };
  for (const Case& test : std::vector<Case>{{1.2f, 0.1f}, {0.0f, 0.5f}, {-0.9f, 0.8f}}) {
    // Cleared each time so that a miss cannot pass on the hit of the case before.
    hit = nullptr;
    slider.hitTest(rayTo(2.0f, test.y), -1.0f, hit, nullptr);
    EXPECT_EQ(hit, &slider) << test.y;
    // The pointer is (1.5 - y) / 3, 0 at the top of the track: y -0.9 gives 0.8.
    EXPECT_NEAR(slider.getPointer(), test.pointer, 1e-4f) << test.y;
  }
  slider.hide();
  hit = nullptr;
  slider.hitTest(rayTo(2.0f, 0.0f), -1.0f, hit, nullptr);
  EXPECT_EQ(hit, &slider) << "the track is picked even while the slider is hidden";

  slider.show();
  struct Step {
    uint32_t message;
    uint64_t buttons;
    int32_t state;
  };
  // Unlike the knob, the slider goes idle on the first move without the button, with no update
  // needed.
  for (const Step& step :
       std::vector<Step>{{platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, UIWidgetSlider::Pressed},
                         {platform::WM_MOUSEMOVE, platform::MK_LBUTTON, UIWidgetSlider::Dragging},
                         {platform::WM_MOUSEMOVE, 0, UIWidgetSlider::Idle},
                         {platform::WM_MOUSEMOVE, platform::MK_LBUTTON, UIWidgetSlider::Dragging},
                         {platform::WM_LBUTTONUP, 0, UIWidgetSlider::Idle}}) {
    EXPECT_FALSE(slider.onMouse(step.message, step.buttons, 0));
    EXPECT_EQ(slider.getState(), step.state) << step.message;
  }
}

}  // namespace
