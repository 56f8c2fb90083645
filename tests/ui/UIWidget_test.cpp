/*
 * Checks widgets by numbers alone, with no draw call: which widget a ray hits, what the interface
 * camera culls, and which asset names get reported. A pick is a running search. hitTest takes the
 * nearest distance so far and a hit pointer, and returns the distance to pass to the next widget,
 * with -1 standing for nothing hit yet. Tests therefore start from -1 and a null pointer, and
 * reset both before a new search. Widgets hold plain pointers to meshes, so each mesh is declared
 * before the widgets that use it and outlives them.
 */
#include "ui/UIWidget.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "WidgetTestAssets.h"
#include "assets/AssetLibrary.h"
#include "core/ProcessObjects.h"
#include "platform/WindowMessages.h"
#include "support/ProcessObjectsFixture.h"
#include "ui/UIWidgetButton.h"
#include "ui/UIWidgetMesh.h"
#include "ui/WidgetCamera.h"
#include "ui/WidgetPick.h"

namespace {

using namespace widget_test;

// The base widget's own behaviour, through the smallest class that keeps it.
class PlainWidget : public UIWidget {
 public:
  WidgetType getType() const override { return WidgetType::Frame; }
  // Time changes nothing here, so a test sees only the state it set itself.
  void update(int32_t /*elapsedMs*/, bool /*hold*/) override {}
};

// The 4 to 3 shape fits the frustum numbers used below: 5.52 / 4.14 is 4 / 3.
constexpr platform::Viewport Screen{0, 0, 640, 480};

// A ray from the interface's eye straight ahead, through (x, y) of the plane z = 0.
WidgetRay rayToward(float x, float y) {
  WidgetRay ray{WidgetCamera::Eye, Vector3{x, y, 0.0f} - WidgetCamera::Eye};
  // Unit length makes hit distances world units. With the eye at z = -10, the ray through (0, 0)
  // meets a mesh at z = -2 at distance 8.
  normalize(ray.direction);
  return ray;
}

class UIWidgetTest : public ProcessObjectsTest {
 protected:
  // The caller owns the mesh and must keep it alive while a widget points to it. The half size
  // applies both ways, so half = 1 gives a 2 by 2 square.
  std::unique_ptr<Mesh> rectangle(const std::string& name, float half, float z = 0.0f) {
    return loadRectangle(tempFolder(), name, half, half, z);
  }
};

TEST_F(UIWidgetTest, ANewWidgetIsShownInStateOneWithNothingToDraw) {
  PlainWidget widget;
  EXPECT_FALSE(widget.hidden());
  EXPECT_EQ(widget.getState(), 1);
  EXPECT_EQ(widget.mesh(), nullptr);
  EXPECT_EQ(widget.material(), nullptr);
  EXPECT_EQ(widget.collisionMesh(), nullptr);
  EXPECT_EQ(widget.transform().matrix(), identity());
  EXPECT_FALSE(widget.isAnimating());
  EXPECT_FALSE(widget.onMouse(platform::WM_LBUTTONDOWN, 0, 0));
  UIWidget* hit = nullptr;
  // The distance passed in comes back unchanged on a miss, so a widget without a mesh can't
  // disturb a search already under way.
  EXPECT_FLOAT_EQ(widget.hitTest(rayToward(0, 0), -1.0f, hit, nullptr), -1.0f)
      << "without a mesh nothing is hit";
  EXPECT_EQ(hit, nullptr);
}

// The base test: hits beyond 0 only, the nearer wins, an equal distance keeps the first.
TEST_F(UIWidgetTest, TheNearestHitBeyondTheOriginWinsAndATieKeepsTheFirstWidget) {
  auto mesh = rectangle("square", 1.0f);
  ASSERT_NE(mesh, nullptr) << loggedText();
  PlainWidget front;
  PlainWidget back;
  PlainWidget twin;
  for (PlainWidget* widget : {&front, &back, &twin}) {
    widget->setMesh(mesh.get());
  }
  front.transform().setPosition({0, 0, -2});
  // back and twin share one mesh and one position, so their distances come out exactly equal and
  // the tie is a real one.
  back.transform().setPosition({0, 0, 3});
  twin.transform().setPosition({0, 0, 3});

  UIWidget* hit = nullptr;
  float nearest = -1.0f;
  // The nearest widget sits in the middle of the order: front must replace back, and twin must not
  // replace front. A search that kept the first or the last hit would fail.
  for (PlainWidget* widget : {&back, &front, &twin}) {
    nearest = widget->hitTest(rayToward(0.5f, 0.5f), nearest, hit, nullptr);
  }
  EXPECT_EQ(hit, &front);
  // The ray is slightly slanted, so the distance is 8 * sqrt(100.5) / 10, about 8.02, which the
  // tolerance allows for.
  EXPECT_NEAR(nearest, 8.0f, 0.05f);

  hit = nullptr;
  nearest = -1.0f;
  for (PlainWidget* widget : {&back, &twin}) {
    nearest = widget->hitTest(rayToward(0.5f, 0.5f), nearest, hit, nullptr);
  }
  EXPECT_EQ(hit, &back) << "the first of two widgets at the same distance";

  // A ray whose origin lies on the mesh meets it at distance 0, which is no hit.
  hit = nullptr;
  const WidgetRay onTheMesh{{0.5f, 0.5f, 3.0f}, {0, 0, 1}};
  EXPECT_FLOAT_EQ(back.hitTest(onTheMesh, -1.0f, hit, nullptr), -1.0f);
  EXPECT_EQ(hit, nullptr);
}

TEST_F(UIWidgetTest, ACollisionMeshAloneIsPickedAndAHiddenWidgetIsNotPicked) {
  // The two sizes differ so that x = 1.5 falls inside the visible mesh, which reaches 2, but
  // outside the collision mesh, which reaches 0.5.
  auto visible = rectangle("visible", 2.0f);
  auto collision = rectangle("collision", 0.5f);
  PlainWidget widget;
  widget.setMesh(visible.get());
  widget.setCollisionMesh(collision.get());
  struct Case {
    const char* what;
    float x;
    bool hidden;
    bool hits;
  };
  const std::vector<Case> cases = {
      {"the middle, inside both meshes", 0.0f, false, true},
      {"the visible mesh outside the collision mesh", 1.5f, false, false},
      {"the middle of a hidden widget", 0.0f, true, false},
  };
  for (const Case& test : cases) {
    if (test.hidden) {
      widget.hide();
    } else {
      widget.show();
    }
    // Cleared for each case, or a hit from the case before would pass for one of this case.
    UIWidget* hit = nullptr;
    TexCoord where{};
    widget.hitTest(rayToward(test.x, 0.0f), -1.0f, hit, &where);
    EXPECT_EQ(hit == &widget, test.hits) << test.what;
  }
}

TEST_F(UIWidgetTest, AMeshWidgetIsNeverTheHitWidgetAndTheRayGoesOnBehindIt) {
  auto mesh = rectangle("decoration", 1.0f);
  UIWidgetMesh decoration;
  decoration.setMesh(mesh.get());
  // At distance 9 the decoration lies in front of the other widget at 12, so a pick that counted
  // it would return 9.
  decoration.transform().setPosition({0, 0, -1});
  EXPECT_EQ(decoration.getType(), WidgetType::Mesh);
  PlainWidget behind;
  behind.setMesh(mesh.get());
  behind.transform().setPosition({0, 0, 2});
  std::array<UIWidget*, 2> roots = {&decoration, &behind};
  const WidgetPick pick = pickWidgets(roots, rayToward(0, 0));
  EXPECT_EQ(pick.widget, &behind);
  EXPECT_NEAR(pick.distance, 12.0f, 0.01f);
}

TEST_F(UIWidgetTest, TheTestIsMadeInTheWidgetsOwnSpace) {
  auto mesh = rectangle("square", 0.5f);
  PlainWidget widget;
  widget.setMesh(mesh.get());
  widget.transform().setRotation({0, 0, 1}, 0.7f);
  widget.transform().setPosition({3, -1, 0});
  UIWidget* hit = nullptr;
  // The two rays work as a pair: if the widget's transform were ignored, the square would stay at
  // the origin, this ray would miss and the next would hit.
  widget.hitTest(rayToward(3.0f, -1.0f), -1.0f, hit, nullptr);
  EXPECT_EQ(hit, &widget);
  hit = nullptr;
  widget.hitTest(rayToward(0.0f, 0.0f), -1.0f, hit, nullptr);
  EXPECT_EQ(hit, nullptr);
}

// The interface camera: the ray through a pixel meets z = 0 where the projection puts that
// point, and a box beyond one side plane is outside.
TEST_F(UIWidgetTest, TheCamerasRayAndFrustumAgreeWithItsProjection) {
  const WidgetCamera camera = WidgetCamera::forInterface(Screen);
  for (const Vector3 point : {Vector3{0, 0, 0}, Vector3{2, 1, 0}, Vector3{-4, -3, 2}}) {
    const Vector3 eye = transformPoint(camera.view, point);
    const Vector3 clip = transformPoint(camera.projection, eye);
    // transformPoint gives no fourth component, so the perspective divisor is rebuilt from the
    // depth: the view looks down -z, which makes w positive for points ahead.
    const float w = -eye.z;
    const float pixelX = (clip.x / w + 1.0f) * 0.5f * Screen.width;
    const float pixelY = (1.0f - clip.y / w) * 0.5f * Screen.height;
    const WidgetRay ray = camera.rayThrough(static_cast<int32_t>(std::lround(pixelX)),
                                            static_cast<int32_t>(std::lround(pixelY)), Screen);
    EXPECT_NEAR(ray.origin.z, -10.0f, 1e-4f);
    const float t = (point.z - ray.origin.z) / ray.direction.z;
    const Vector3 met = ray.origin + ray.direction * t;
    // Rounding to a whole pixel moves the ray by up to half a pixel. One pixel is 5.52 / 320,
    // about 0.017, at z = 0, so that is about 0.009 there and 0.010 at z = 2.
    EXPECT_NEAR(met.x, point.x, 0.03f) << point.x << ", " << point.y;
    EXPECT_NEAR(met.y, point.y, 0.03f) << point.x << ", " << point.y;
  }
  // The view is mirrored: a point at +x shows on the right of the middle.
  const Vector3 clip = transformPoint(camera.projection, transformPoint(camera.view, {2, 0, 0}));
  EXPECT_GT(clip.x, 0.0f);

  // At z = 0 the frustum is 5.52 wide and 4.14 high either side of the middle; the boxes are
  // flat, 2 x 2.
  struct BoxCase {
    const char* where;
    Vector3 centre;
    bool outside;
  };
  // Each box reaches 1 either side of its centre. At x = 6 its near edge is at 5, inside 5.52; at
  // x = 7 it is at 6, outside. At z = 6 the view is 16 / 10 as wide, about 8.83, so the same x = 7
  // is inside again.
  const std::vector<BoxCase> boxes = {
      {"the middle", {0, 0, 0}, false},
      {"over the right edge", {6.0f, 0, 0}, false},
      {"wholly right", {7.0f, 0, 0}, true},
      {"wholly left", {-7.0f, 0, 0}, true},
      {"wholly above", {0, 5.5f, 0}, true},
      {"wholly below", {0, -5.5f, 0}, true},
      {"far off but deeper, where the view is wider", {7.0f, 0, 6.0f}, false},
  };
  for (const BoxCase& box : boxes) {
    EXPECT_EQ(camera.boxOutside({-1, -1, 0}, {1, 1, 0},
                                translation(box.centre.x, box.centre.y, box.centre.z)),
              box.outside)
        << box.where;
  }
}

// A solid board 4 by 4 and 0.5 thick, its edges rounded by 0.1, hides what lies wholly behind
// the face it turns to the eye, as far as a line from the eye meets that face's flat part; a
// board the eye sees edge-on hides nothing.
TEST_F(UIWidgetTest, ASolidBoardHidesOnlyWhatLiesWhollyBehindItsFace) {
  const WidgetCamera camera = WidgetCamera::forInterface(Screen);
  const Vector3 low{-2.0f, -2.0f, 0.0f};
  const Vector3 high{2.0f, 2.0f, 0.5f};
  struct Case {
    const char* what;
    Matrix4 board;
    Vector3 centre;  // of a box 0.4 by 0.4 by 0.2, in the board's space
    bool hidden;
  };
  const Matrix4 turnedOver = rotationX(std::numbers::pi_v<float>);
  // The flat face reaches 2 - 0.1 = 1.9. For the box at x = 1.7, the line from the eye to its
  // outer near corner (1.9, z = 0.6) crosses the face at 1.9 * 10 / 10.6 = 1.79, so it is hidden.
  // At 1.85 the corner is at 2.05 and the line crosses at 1.93, past the flat part. With the board
  // moved to x = -5, lines to the box cross the face's plane beyond the board's right edge,
  // although the box is behind it.
  const std::vector<Case> cases = {
      {"behind the middle", identity(), {0.0f, 0.0f, 0.7f}, true},
      {"in front of the middle", identity(), {0.0f, 0.0f, -0.2f}, false},
      {"through the front face", identity(), {0.0f, 0.0f, 0.05f}, false},
      {"behind, near the edge, seen inward of it", identity(), {1.7f, 0.0f, 0.7f}, true},
      {"behind, out past the flat face", identity(), {1.85f, 0.0f, 0.1f + 0.6f}, false},
      {"behind, beside the board", identity(), {2.5f, 0.0f, 0.7f}, false},
      {"off to the side, seen past the edge",
       translation(-5.0f, 0.0f, 0.0f),
       {1.75f, 0.0f, 4.0f},
       false},
      {"turned over: on what is now its front", turnedOver, {0.0f, 0.0f, 0.7f}, false},
      {"turned over: on what is now its back", turnedOver, {0.0f, 0.0f, -0.2f}, true},
      {"edge-on to the eye",
       rotationY(0.5f * std::numbers::pi_v<float>),
       {0.0f, 0.0f, 0.7f},
       false},
  };
  for (const Case& test : cases) {
    // Returns a camera that carries the board and leaves the original without one, which the last
    // check relies on.
    const WidgetCamera seeing = camera.withHidingBoard(low, high, test.board, 0.1f);
    // The translation applies first, so the box's centre is in board space and turns with the
    // board. Turned over, local z = 0.7 becomes world z = -0.7, nearer the eye than the board.
    const Matrix4 box =
        product(test.board, translation(test.centre.x, test.centre.y, test.centre.z));
    EXPECT_EQ(seeing.boxBehindBoard({-0.2f, -0.2f, -0.1f}, {0.2f, 0.2f, 0.1f}, box), test.hidden)
        << test.what;
  }
  EXPECT_FALSE(camera.boxBehindBoard({-0.2f, -0.2f, -0.1f}, {0.2f, 0.2f, 0.1f},
                                     translation(0.0f, 0.0f, 50.0f)))
      << "without a board nothing is hidden";
}

TEST_F(UIWidgetTest, AMissingAssetNameIsReportedOnceAndTheWidgetIsStillBuilt) {
  const std::string strip = (tempFolder() / "button.strip").string();
  // Called for the file it leaves behind, which the library's MESH line names; the returned mesh
  // is dropped. It must run before the library is loaded.
  loadRectangle(tempFolder(), "button", 1.0f, 1.0f);
  const auto library = writeTempFile("library.txt", "MODELCOUNT 1\nMODEL {\n MESH " + strip +
                                                        "\n NAME meshButton\n STATIC true\n}\n"
                                                        "TEXTURECOUNT 0\nMATERIALCOUNT 1\n"
                                                        "MATERIAL {\n NAME matButton\n}\n");
  AssetLibrary assets;
  ASSERT_TRUE(assets.load(library.string())) << loggedText();
  // Drops whatever loading logged, so the exact comparison below covers the lookups alone.
  clearLogged();

  UIWidgetButton button;
  lookUpWidgetAssets(button, assets, {"meshButton", "matMissing", "meshCollMissing"});
  EXPECT_NE(button.mesh(), nullptr);
  EXPECT_EQ(button.material(), nullptr);
  EXPECT_EQ(button.collisionMesh(), nullptr);
  // The whole list is compared, which fixes three things: one message per missing name, the
  // material before the collision mesh, and silence about the mesh that was found.
  EXPECT_EQ(
      loggedMessages(),
      (std::vector<std::string>{"Warning: Couldn't find material matMissing in asset library\n",
                                "Warning: Couldn't find mesh meshCollMissing in asset library\n"}));

  // The widget plays on with what it has: it is picked by its mesh, and nothing more is said.
  clearLogged();
  button.onMouse(platform::WM_LBUTTONDOWN, 0, 0);
  // Half a second of updates after the press gives a repeated warning several chances to show up.
  for (int frame = 0; frame < 5; ++frame) {
    button.update(100, false);
  }
  UIWidget* hit = nullptr;
  button.hitTest(rayToward(0, 0), -1.0f, hit, nullptr);
  EXPECT_EQ(hit, &button);
  EXPECT_EQ(loggedText(), "");
}

}  // namespace
