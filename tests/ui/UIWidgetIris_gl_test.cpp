#include <gtest/gtest.h>

#include <memory>

#include "WidgetGlFixture.h"
#include "ui/UIWidgetIris.h"

namespace {

constexpr std::array<int, 3> Grey = {128, 128, 128};

// The iris as the interface places it, at (0, 0, 3), with a blade 2.1 by 1.6 units: scaled by
// 7.1 it alone covers the view at that depth, 7.18 by 5.38 either side of the middle.
class UIWidgetIrisGlTest : public WidgetGlTest {
 protected:
  void SetUp() override {
    WidgetGlTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    blade = rectangle("blade", 1.05f, 0.8f);
    grey = colouredMaterial("matIris", 0.5f, 0.5f, 0.5f);
    ASSERT_TRUE(blade && grey);
    iris.setMesh(blade.get());
    iris.setMaterial(grey.get());
    iris.transform().setPosition({0, 0, 3});
  }

  void openTo(int32_t openness) {
    iris.open();
    iris.update(openness - iris.openness(), false);
    ASSERT_EQ(iris.openness(), openness);
  }

  std::unique_ptr<Mesh> blade;
  std::unique_ptr<Material> grey;
  UIWidgetIris iris;
};

TEST_F(UIWidgetIrisGlTest, AShutIrisCoversTheWholeViewAndAnOpenOneDrawsNothing) {
  ASSERT_TRUE(iris.isShut());
  drawRoot(iris);
  EXPECT_EQ(countOf(Grey), Screen.width * Screen.height) << "every pixel under the blades";
  EXPECT_TRUE(noGlError());

  drawRoot(iris, 0);
  EXPECT_EQ(countOf(Black), Screen.width * Screen.height) << "pass 0 draws no iris";

  // Nine tenths open, every blade has slid off the middle but still reaches into the view.
  openTo(900);
  drawRoot(iris);
  expectColour(pixelAt(Screen.width / 2, Screen.height / 2), Black, "the middle");
  EXPECT_GT(countOf(Grey), 0);

  openTo(1000);
  drawRoot(iris);
  EXPECT_EQ(countOf(Black), Screen.width * Screen.height) << "fully open, nothing is drawn";

  // Without its material the blades still cover the view, in whatever colour GL has.
  iris.close();
  iris.update(1000, false);
  iris.setMaterial(nullptr);
  drawRoot(iris);
  EXPECT_EQ(countOf(Black), 0);
}

// Given a shut blade, the iris draws it in the blades' places while fully shut, however it was
// asked last, and the whole blades as soon as it has moved.
TEST_F(UIWidgetIrisGlTest, FullyShutItDrawsTheShutBladeAndMovingTheWholeBlades) {
  // Scaled by 7.1 this covers 1.42 by 1.07 about the middle, well inside the view.
  const std::unique_ptr<Mesh> shutBlade = rectangle("shutBlade", 0.2f, 0.15f);
  ASSERT_TRUE(shutBlade);
  iris.setShutMesh(shutBlade.get());
  const int32_t middleOnly = [&] {
    drawRoot(iris);
    return countOf(Grey);
  }();
  expectColour(pixelAt(Screen.width / 2, Screen.height / 2), Grey, "shut, the middle");
  expectColour(pixelAt(0, 0), Black, "shut, a corner");
  EXPECT_GT(middleOnly, 0);
  EXPECT_LT(middleOnly, Screen.width * Screen.height / 4);

  // Asked to open but not yet moved, it is still fully shut.
  iris.open();
  drawRoot(iris);
  EXPECT_EQ(countOf(Grey), middleOnly);

  openTo(1);
  drawRoot(iris);
  EXPECT_EQ(countOf(Grey), Screen.width * Screen.height) << "opening, the whole blades";

  iris.close();
  iris.update(1, false);
  drawRoot(iris);
  EXPECT_EQ(countOf(Grey), middleOnly) << "shut again";
}

}  // namespace
