#include <GL/glew.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "WidgetGlFixture.h"
#include "platform/WindowMessages.h"
#include "ui/UIWidgetButton.h"
#include "ui/UIWidgetFrame.h"
#include "ui/UIWidgetKnob.h"
#include "ui/UIWidgetMesh.h"
#include "ui/WidgetContext.h"
#include "ui/WidgetPick.h"

namespace {

using namespace widget_test;

// Materials of 0.8, 0.4 and 0.2: their colours, and the red brightened by its highlight of 1.25.
constexpr std::array<int, 3> Red = {204, 51, 51};
// Red brightened by the highlight, with the highlight's warm glow added.
constexpr std::array<int, 3> LitRed = {255, 107, 79};
constexpr std::array<int, 3> Blue = {51, 51, 204};
constexpr std::array<int, 3> Green = {51, 204, 51};

class UIWidgetGlTest : public WidgetGlTest {
 protected:
  void SetUp() override {
    WidgetGlTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    red = colouredMaterial("matRed", 0.8f, 0.2f, 0.2f);
    blue = colouredMaterial("matBlue", 0.2f, 0.2f, 0.8f);
    green = colouredMaterial("matGreen", 0.2f, 0.8f, 0.2f);
    still = readAnimation(tempFolder() / "still.txt", moveBlock(100, 0, 0, 0));
    ASSERT_TRUE(red && blue && green && still);
  }

  std::unique_ptr<Material> red;
  std::unique_ptr<Material> blue;
  std::unique_ptr<Material> green;
  std::unique_ptr<Animation> still;
};

// A frame placed at (2, 1, 0) holding a button and a turned knob: each is drawn at the parent's
// matrix times its own placement, the view mirrored so that +x shows on the right.
TEST_F(UIWidgetGlTest, AWidgetTreeIsDrawnWhereItsTransformsPutIt) {
  auto board = rectangle("board", 0.5f, 0.5f);
  auto small = rectangle("small", 0.3f, 0.3f);
  auto bar = rectangle("bar", 0.6f, 0.15f);
  UIWidgetFrame frame;
  frame.setMesh(board.get());
  frame.setMaterial(red.get());
  frame.placement().setPosition({2, 1, 0});
  frame.setIntro(still.get());
  UIWidgetButton button;
  button.setMesh(small.get());
  button.setMaterial(blue.get());
  button.placement().setPosition({-3, -2, -0.5f});
  UIWidgetKnob knob;
  knob.setMesh(bar.get());
  knob.setMaterial(green.get());
  knob.transform().setPosition({1.5f, -2, 0});
  knob.setAngle(1.5707964f, 0);
  frame.setChildCount(2);
  frame.setChild(0, &button);
  frame.setChild(1, &knob);

  drawRoot(frame);
  EXPECT_EQ(countOf(Red) + countOf(Blue) + countOf(Green), 0) << "a new frame is collapsed";
  frame.playIntro(false);
  frame.update(200, false);
  drawRoot(frame);
  EXPECT_TRUE(noGlError());

  expectColour(pixelAt(Vector3{2, 1, 0}), Red, "the frame's own mesh at its placement");
  expectColour(pixelAt(Vector3{-1, -1, -0.5f}), Blue, "the button at frame x placement");
  expectColour(pixelAt(Vector3{3.5f, -1, 0}), Green, "the knob at frame x transform");
  // The knob's bar is turned upright: 0.5 above its middle is green, 0.5 beside it is not.
  expectColour(pixelAt(Vector3{3.5f, -0.5f, 0}), Green, "the turned knob above its middle");
  expectColour(pixelAt(Vector3{4.0f, -1, 0}), Black, "beside the turned knob");
  expectColour(pixelAt(Vector3{0, 1, 0}), Black,
               "nothing between the frame and its parent's origin");
  EXPECT_GT(pixelOf({2, 1, 0})[0], Screen.width / 2) << "+x shows right of the middle";
  EXPECT_LT(pixelOf({2, 1, 0})[1], Screen.height / 2) << "+y shows above the middle";
}

// The pixel is taken from the picture alone: a click where the front button shows picks it,
// not the larger button behind it; a click where only the back one shows picks that one.
TEST_F(UIWidgetGlTest, AClickOnAButtonsVisibleFacePicksThatButtonAndNotTheOneBehind) {
  auto small = rectangle("small", 0.6f, 0.6f);
  auto large = rectangle("large", 1.2f, 1.2f);
  UIWidgetButton front;
  front.setMesh(small.get());
  front.setMaterial(blue.get());
  front.placement().setPosition({0, 0, -1});
  UIWidgetButton back;
  back.setMesh(large.get());
  back.setMaterial(red.get());
  back.placement().setPosition({0.8f, 0, 1});
  // Drawn back first, then front, and picked in the same order as roots.
  UIWidget* const roots[] = {&back, &front};
  drawRoots(roots);
  ASSERT_GT(countOf(Blue), 0);
  ASSERT_GT(countOf(Red), 0);

  int32_t checkedFront = 0;
  int32_t checkedBack = 0;
  for (int32_t y = 1; y < Screen.height - 1; y += 3) {
    for (int32_t x = 1; x < Screen.width - 1; x += 3) {
      const Pixel shown = pixelAt(x, y);
      const WidgetPick pick = pickWidgets(roots, camera.rayThrough(x, y, Screen));
      // The pixel's middle is half a pixel off the ray's; keep off the shapes' edges.
      const bool inner = near(pixelAt(x - 1, y), shown) && near(pixelAt(x + 1, y), shown) &&
                         near(pixelAt(x, y - 1), shown) && near(pixelAt(x, y + 1), shown);
      if (!inner) {
        continue;
      }
      if (near(shown, Blue)) {
        EXPECT_EQ(pick.widget, &front) << x << ", " << y;
        ++checkedFront;
      } else if (near(shown, Red)) {
        EXPECT_EQ(pick.widget, &back) << x << ", " << y;
        ++checkedBack;
      } else {
        EXPECT_EQ(pick.widget, nullptr) << x << ", " << y;
      }
    }
  }
  EXPECT_GT(checkedFront, 20);
  EXPECT_GT(checkedBack, 20);

  // The press then goes to the button picked.
  const auto [x, y] = pixelOf({0, 0, -1});
  const WidgetPick pick = pickWidgets(roots, camera.rayThrough(x, y, Screen));
  ASSERT_EQ(pick.widget, &front);
  pick.widget->onMouse(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, 0);
  EXPECT_EQ(front.getState(), UIWidgetButton::Pushing);
  EXPECT_EQ(back.getState(), UIWidgetButton::Idle);
}

// A widget wholly beyond a side of the view is not drawn, and its material is not applied.
TEST_F(UIWidgetGlTest, AWidgetOutsideTheFrustumIsNotDrawnAndItsMaterialIsNotApplied) {
  auto square = rectangle("square", 0.5f, 0.5f);
  UIWidgetMesh outside;
  outside.setMesh(square.get());
  outside.setMaterial(red.get());
  outside.transform().setPosition({7, 0, 0});
  const std::array<float, 4> marker = {0.1f, 0.3f, 0.5f, 1.0f};
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, marker.data());
  drawRoot(outside);
  std::array<float, 4> ambient{};
  glGetMaterialfv(GL_FRONT, GL_AMBIENT, ambient.data());
  EXPECT_EQ(ambient, marker) << "the material was not applied";
  EXPECT_EQ(countOf(Black), Screen.width * Screen.height);

  // Just inside the edge it is drawn, and its material applied.
  outside.transform().setPosition({5.8f, 0, 0});
  drawRoot(outside);
  glGetMaterialfv(GL_FRONT, GL_AMBIENT, ambient.data());
  EXPECT_NEAR(ambient[0], 0.8f, 1e-5f);
  EXPECT_GT(countOf(Red), 0);
}

// The hover widget is lit by its material's highlight and glows; the same material on a widget
// drawn after it does neither.
TEST_F(UIWidgetGlTest, TheHoverWidgetIsHighlightedAndTheSameMaterialElsewhereIsNot) {
  auto square = rectangle("square", 0.5f, 0.5f);
  UIWidgetMesh left;
  UIWidgetMesh right;
  for (UIWidgetMesh* widget : {&left, &right}) {
    widget->setMesh(square.get());
    widget->setMaterial(red.get());
  }
  left.transform().setPosition({-2, 0, 0});
  right.transform().setPosition({2, 0, 0});
  WidgetContext context;
  left.attachContext(&context);
  right.attachContext(&context);
  context.hoverWidget = &left;
  UIWidget* const roots[] = {&left, &right};
  drawRoots(roots);
  expectColour(pixelAt(Vector3{-2, 0, 0}), LitRed, "the hover widget");
  expectColour(pixelAt(Vector3{2, 0, 0}), Red, "the other widget with its material");
  EXPECT_FALSE(red->highlighted());
  context.hoverWidget = nullptr;
  drawRoots(roots);
  expectColour(pixelAt(Vector3{-2, 0, 0}), Red, "no longer the hover widget");
}

// Hidden is neither drawn nor picked; shown again, the same frame draws it. A widget without its
// material draws nothing, and says nothing about it.
TEST_F(UIWidgetGlTest, AHiddenWidgetOrOneWithoutItsMaterialIsNotDrawn) {
  auto square = rectangle("square", 0.5f, 0.5f);
  UIWidgetButton button;
  button.setMesh(square.get());
  button.setMaterial(blue.get());
  button.hide();
  drawRoot(button);
  EXPECT_EQ(countOf(Blue), 0);
  button.show();
  drawRoot(button);
  EXPECT_GT(countOf(Blue), 0);

  UIWidgetButton bare;
  bare.setMesh(square.get());
  clearLogged();
  drawRoot(bare);
  EXPECT_EQ(countOf(Black), Screen.width * Screen.height);
  EXPECT_EQ(loggedText(), "");
  EXPECT_TRUE(noGlError());
}

}  // namespace
