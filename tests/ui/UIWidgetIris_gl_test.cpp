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

}  // namespace
