// Interface3D: the camera's viewport, picking the widget under the cursor, the widgets' names
// and where each widget shows in the viewport.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "game/Interface3D.h"
#include "ui/WidgetPick.h"

namespace {

// Every widget with its name: group and member as InterfaceWidgets has them, array members
// followed by their index ("howto.stars.3", "debrief.timePrism.awards.2").
class WidgetNames {
 public:
  using Visit = std::function<bool(const std::string& name, UIWidget& widget)>;

  // The visit is kept for the whole walk, and prefix_ starts empty, so the first names carry no
  // leading dot.
  explicit WidgetNames(Visit visit) : visit_(std::move(visit)) {}

  // Visits every widget of the interface until the visit returns true; true when one did.
  bool visitAll(InterfaceWidgets& w) {
    // The chain of || is the walk itself: a true from one group skips all the groups after it, so
    // a visit that has found its widget isn't called again. A visit that keeps returning false
    // sees the whole list. "iris" is added outside a group, so its name has no dot.
    return group("title", [&] { return title(w.title); }) || add("iris", w.iris) ||
           group("levelSelect", [&] { return levelSelect(w.levelSelect); }) ||
           group("debrief", [&] { return debrief(w.debrief); }) ||
           group("inventorDetails", [&] { return inventorDetails(w.inventorDetails); }) ||
           group("sharedInventorDetails",
                 [&] { return sharedInventorDetails(w.sharedInventorDetails); }) ||
           group("howto", [&] { return howto(w.howto); }) ||
           group("challengeResult", [&] { return challengeResult(w.challengeResult); }) ||
           group("challengeDetails", [&] { return challengeDetails(w.challengeDetails); }) ||
           group("sharedChallengeDetails",
                 [&] {
                   return add("detailsOverlay", w.sharedChallengeDetails.detailsOverlay) ||
                          add("awardsOverlay", w.sharedChallengeDetails.awardsOverlay);
                 }) ||
           group("hud", [&] { return hud(w.hud); }) ||
           group("levelPlate", [&] { return levelPlate(w.levelPlate); }) ||
           group("options", [&] { return options(w.options); });
  }

 private:
  // The result is the visit's own answer, passed up unchanged through the || chains; true stops
  // the walk. With prefix_ "howto" and name "stars.3" the visit gets "howto.stars.3". The name is
  // a temporary, so a visit that wants to keep it must copy it.
  bool add(const std::string& name, UIWidget& widget) {
    return visit_(prefix_.empty() ? name : prefix_ + "." + name, widget);
  }
  // Chosen for members that are arrays, with N taken from their type, so a resized array needs no
  // change here. The index goes onto the name before the prefix goes in front.
  template <typename Widget, std::size_t N>
  bool add(const std::string& name, std::array<Widget, N>& widgets) {
    for (std::size_t index = 0; index < N; ++index) {
      if (add(name + "." + std::to_string(index), widgets[index])) {
        return true;
      }
    }
    return false;
  }
  // Names what the body visits under the prefix, then goes back to the outer one.
  bool group(const std::string& name, const std::function<bool()>& body) {
    // A copy, because prefix_ is overwritten next and groups nest: inside "debrief" the group
    // "timePrism" makes the prefix "debrief.timePrism", and afterwards it must be "debrief" again
    // for the members that follow.
    const std::string outer = prefix_;
    prefix_ = prefix_.empty() ? name : prefix_ + "." + name;
    const bool found = body();
    // Restored when the body found something too, so a finished walk leaves the prefix as it
    // began.
    prefix_ = outer;
    return found;
  }

  // In this and the following methods the strings are written by hand beside the members. A widget
  // left out of these lists can't be found by name, and a changed string changes the name that
  // callers must ask for.
  bool title(TitleWidgets& t) {
    return add("titleBoard", t.titleBoard) || add("menuBoard", t.menuBoard) ||
           add("logoLetters", t.logoLetters) || add("play", t.play) ||
           add("challenge", t.challenge) || add("howto", t.howto) || add("options", t.options) ||
           add("quit", t.quit) || add("challengeBack", t.challengeBack) ||
           add("timeChallenge", t.timeChallenge) || add("moveChallenge", t.moveChallenge) ||
           add("notice", t.notice);
  }
  bool levelSelect(LevelSelectWidgets& l) {
    return add("board", l.board) || add("back", l.back) || add("play", l.play) ||
           add("stars", l.stars) || add("slider", l.slider) || add("list", l.list) ||
           add("scrollUp", l.scrollUp) || add("scrollDown", l.scrollDown) ||
           add("overlay", l.overlay) || add("notice", l.notice);
  }
  // The three prisms of the debriefing have the same members, so only the group name passed in
  // tells their widgets apart.
  bool prism(const std::string& name, DebriefPrismWidgets& p) {
    return group(name, [&] {
      return add("holder", p.holder) || add("prism", p.prism) || add("awards", p.awards) ||
             add("stars", p.stars);
    });
  }
  bool debrief(DebriefWidgets& d) {
    return add("board", d.board) || add("continueButton", d.continueButton) ||
           add("time", d.time) || add("moves", d.moves) || prism("completion", d.completion) ||
           prism("timePrism", d.timePrism) || prism("movesPrism", d.movesPrism) ||
           add("tripleGoldStar", d.tripleGoldStar) || add("notice", d.notice) ||
           add("words", d.words);
  }
  bool inventorDetails(std::array<InventorDetailsWidgets, 2>& pairs) {
    for (std::size_t index = 0; index < pairs.size(); ++index) {
      InventorDetailsWidgets& p = pairs[index];
      // The index of the pair becomes a part of the name of its own, so names in the second pair
      // start with "inventorDetails.1.".
      if (group(std::to_string(index), [&] {
            return add("panel", p.panel) || add("innerBoard", p.innerBoard) ||
                   add("title", p.title) || add("description", p.description) ||
                   add("thresholds", p.thresholds) || add("bestTime", p.bestTime) ||
                   add("bestMoves", p.bestMoves) || add("awardsPanel", p.awardsPanel) ||
                   add("largeAwards", p.largeAwards) || add("stars", p.stars);
          })) {
        return true;
      }
    }
    return false;
  }
  bool sharedInventorDetails(SharedInventorDetailsWidgets& s) {
    return add("frontFlip", s.frontFlip) || add("backFlip", s.backFlip) ||
           add("smallAwards", s.smallAwards) || add("detailsOverlay", s.detailsOverlay) ||
           add("awardsOverlay", s.awardsOverlay);
  }
  bool howto(HowtoWidgets& h) {
    return add("frame", h.frame) || add("board", h.board) || add("backPageOne", h.backPageOne) ||
           add("next", h.next) || add("backPageTwo", h.backPageTwo) ||
           add("previous", h.previous) || add("nextPageTwo", h.nextPageTwo) ||
           add("pageOne", h.pageOne) || add("pageTwo", h.pageTwo) ||
           add("keysBoard", h.keysBoard) || add("backPageThree", h.backPageThree) ||
           add("previousPageThree", h.previousPageThree) || add("pageThree", h.pageThree) ||
           add("smallAwards", h.smallAwards) || add("stars", h.stars);
  }
  bool challengeResult(ChallengeResultWidgets& c) {
    return add("successBoard", c.successBoard) || add("successAward", c.successAward) ||
           add("successContinue", c.successContinue) || add("successStars", c.successStars) ||
           add("failureBoard", c.failureBoard) || add("failureBack", c.failureBack) ||
           add("failureRetry", c.failureRetry) || add("successNotice", c.successNotice) ||
           add("failureNotice", c.failureNotice) || add("successWords", c.successWords) ||
           add("failureWords", c.failureWords);
  }
  bool challengeDetails(std::array<ChallengeDetailsWidgets, 2>& pairs) {
    for (std::size_t index = 0; index < pairs.size(); ++index) {
      ChallengeDetailsWidgets& p = pairs[index];
      // Numbered like the inventor details: names in the first pair start with
      // "challengeDetails.0.".
      if (group(std::to_string(index), [&] {
            return add("panel", p.panel) || add("awardsPanel", p.awardsPanel) ||
                   add("largeAward", p.largeAward) || add("best", p.best) ||
                   add("stars", p.stars) || add("limit", p.limit);
          })) {
        return true;
      }
    }
    return false;
  }
  bool hud(HudWidgets& h) {
    return add("root", h.root) || add("swingArm", h.swingArm) || add("driveWheel", h.driveWheel) ||
           add("upperShaft", h.upperShaft) || add("timerFrame", h.timerFrame) ||
           add("counterFrame", h.counterFrame) || add("clockFrame", h.clockFrame) ||
           add("lowerShaft", h.lowerShaft) || add("quitFrame", h.quitFrame) ||
           add("pauseFrame", h.pauseFrame) || add("pauseButtonFrame", h.pauseButtonFrame) ||
           add("counterweight", h.counterweight) || add("timeCounter", h.timeCounter) ||
           add("nextTimeThreshold", h.nextTimeThreshold) ||
           add("timeAwardWheel", h.timeAwardWheel) || add("moveCounter", h.moveCounter) ||
           add("nextMovesThreshold", h.nextMovesThreshold) ||
           add("moveAwardWheel", h.moveAwardWheel) || add("clockHand", h.clockHand) ||
           add("pause", h.pause) || add("resume", h.resume) || add("restart", h.restart) ||
           add("quit", h.quit) || add("preview", h.preview) || add("undo", h.undo) ||
           add("hint", h.hint) || add("tuneIndicators", h.tuneIndicators);
  }
  bool levelPlate(LevelPlateWidgets& p) {
    return add("root", p.root) || add("plate", p.plate) || add("text", p.text);
  }
  bool options(OptionsWidgets& o) {
    return add("frame", o.frame) || add("board", o.board) || add("back", o.back) ||
           add("musicVolume", o.musicVolume) || add("effectsVolume", o.effectsVolume) ||
           add("soundNotice", o.soundNotice) || add("resolution", o.resolution) ||
           add("displayMode", o.displayMode) || add("colourShapes", o.colourShapes);
  }

  Visit visit_;
  // The dotted path of the groups now open, without a trailing dot; empty at the top level. Only
  // group changes it.
  std::string prefix_;
};

// The widget's matrix within its parent, and the space its pick shape is tested in.
Matrix4 localMatrix(const UIWidget& widget) {
  // The type decides which static_cast below is valid, so a class with a placement of its own
  // needs its own case here; otherwise it falls to the default and its placement is ignored.
  switch (widget.getType()) {
    case WidgetType::Frame:
      // The widget's own transform applies first and the placement after it, in the same order as
      // the product of parent and child in shownMatrix.
      return product(static_cast<const UIWidgetFrame&>(widget).placement().matrix(),
                     widget.transform().matrix());
    case WidgetType::Button:
      return product(static_cast<const UIWidgetButton&>(widget).placement().matrix(),
                     widget.transform().matrix());
    case WidgetType::Slider: {
      // The track, which alone is picked, lies in the placement; the tab moves within it.
      const auto& slider = static_cast<const UIWidgetSlider&>(widget);
      // With a collision mesh the transform is left out, or the result would follow the tab
      // instead of the track. Without one the slider is treated like a button.
      return slider.collisionMesh() != nullptr
                 ? slider.placement().matrix()
                 : product(slider.placement().matrix(), widget.transform().matrix());
    }
    default:
      return widget.transform().matrix();
  }
}

bool shows(const UIWidget& widget) {
  if (widget.hidden()) {
    return false;
  }
  // Collapsed is asked of frames only, since the cast holds for no other type. As shownMatrix
  // stops at a node that doesn't show, a collapsed frame takes everything under it away as well.
  return widget.getType() != WidgetType::Frame ||
         !static_cast<const UIWidgetFrame&>(widget).collapsed();
}

// The world matrix of the first place the widget shows in, walking the tree under the widget
// at the parent matrix; none when it shows nowhere there (a widget may sit in two trees).
std::optional<Matrix4> shownMatrix(const UIWidget& node, const Matrix4& parent,
                                   const UIWidget& wanted) {
  // Tested before the comparison with the wanted widget, so a hidden widget gives none, and so
  // does a visible one under a hidden or collapsed frame.
  if (!shows(node)) {
    return std::nullopt;
  }
  const Matrix4 world = product(parent, localMatrix(node));
  // Compared by address, as the same object is wanted and not an equal one. This comes before the
  // frame test below, so buttons, sliders and frames can all be found.
  if (&node == &wanted) {
    return world;
  }
  if (node.getType() != WidgetType::Frame) {
    return std::nullopt;
  }
  const auto& frame = static_cast<const UIWidgetFrame&>(node);
  // Depth first in slot order: if the widget sits twice under this node, the lower slot wins.
  // Slots may be empty and are skipped.
  for (int32_t slot = 0; slot < frame.childCount(); ++slot) {
    if (const UIWidget* child = frame.child(slot)) {
      if (auto found = shownMatrix(*child, world, wanted)) {
        return found;
      }
    }
  }
  return std::nullopt;
}

// Where a click lands on the box from low to high seen through the model-view matrix, in the
// eye's space: the middle of its side that faces the eye across the box's axis nearest the line
// of sight. The middle of the box itself may lie behind what stands in front of a deep, narrow
// shape seen from aside (the list's thumbwheels); a flat shape is clicked at its middle.
Vector3 facingMiddle(Vector3 low, Vector3 high, const Matrix4& modelView) {
  const Vector3 centre = (low + high) * 0.5f;
  // The eye is at the origin of its own space, so the transformed centre is also the vector from
  // the eye to the box, and normalized it is the line of sight.
  Vector3 sight = transformPoint(modelView, centre);
  normalize(sight);
  const std::array<Vector3, 3> axes = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  std::size_t along = 0;
  // Below any absolute value, so the first axis replaces it. On a tie the earlier axis stays,
  // because the test is a strict greater-than.
  float best = -1.0f;
  for (std::size_t axis = 0; axis < axes.size(); ++axis) {
    Vector3 direction = transformDirection(modelView, axes[axis]);
    // Without this a scaled axis would get a larger dot product and could win by its length rather
    // than its direction.
    normalize(direction);
    // The sign is dropped because an axis pointing at the eye lies along the line of sight as much
    // as one pointing away.
    const float alignment = std::fabs(dot(direction, sight));
    if (alignment > best) {
      best = alignment;
      along = axis;
    }
  }
  // Moves the centre onto one side by replacing just the coordinate of the chosen axis. For a box
  // from (-1, -1, -4) to (1, 1, 4) with along 2, low gives (0, 0, -4) and high gives (0, 0, 4),
  // before the transform.
  const auto sideMiddle = [&](const Vector3& bound) {
    Vector3 middle = centre;
    (along == 0   ? middle.x
     : along == 1 ? middle.y
                  : middle.z) = along == 0   ? bound.x
                                : along == 1 ? bound.y
                                             : bound.z;
    return transformPoint(modelView, middle);
  };
  const Vector3 lowSide = sideMiddle(low);
  const Vector3 highSide = sideMiddle(high);
  // Length is the distance from the eye here. If that box is only moved to z = -10, its sides are
  // at -14 and -6, and the high side is returned. If the box has no depth along the axis, both
  // points are the centre.
  return length(lowSide) <= length(highSide) ? lowSide : highSide;
}

}  // namespace

// Viewport and camera are replaced together because picking and the screen positions use both; a
// camera built for another size would not match the pixels.
void Interface3D::setViewport(const platform::Viewport& viewport) {
  viewport_ = viewport;
  camera_ = WidgetCamera::forInterface(viewport);
}

UIWidget* Interface3D::pick(int32_t x, int32_t y) {
  // Kept before the field is cleared, since the previous hover decides below whether a slider
  // still holds the cursor.
  UIWidget* previous = widgetContext_.hoverWidget;
  widgetContext_.hoverWidget = nullptr;
  UIWidget* hit = pickWidgets(roots_, camera_.rayThrough(x, y, viewport_)).widget;
  // A board in front of the cursor is not a thing to press.
  if (hit != nullptr && hit->getType() == WidgetType::Frame) {
    // Only the result is dropped and the pick is not repeated, so a frame that was hit doesn't let
    // the cursor through to another widget.
    hit = nullptr;
  }
  // A slider being dragged keeps the cursor however far the pointer strays from its track.
  const bool sliderHeld = previous != nullptr && previous->getType() == WidgetType::Slider &&
                          (previous->getState() == UIWidgetSlider::Pressed ||
                           previous->getState() == UIWidgetSlider::Dragging);
  // A held slider wins even over another widget that was hit. Once its state is neither Pressed
  // nor Dragging, the next pick follows the cursor again.
  widgetContext_.hoverWidget = sliderHeld ? previous : hit;
  return widgetContext_.hoverWidget;
}

// Walks the names until one is exactly equal, and gives null when none is. An array needs its
// index: "howto.stars.3" can match, "howto.stars" can't. Hidden widgets are found too, as nothing
// here asks whether they show.
UIWidget* Interface3D::namedWidget(std::string_view name) {
  UIWidget* found = nullptr;
  WidgetNames names([&](const std::string& widgetName, UIWidget& widget) {
    if (widgetName == name) {
      found = &widget;
      return true;
    }
    return false;
  });
  // The returned bool isn't needed, as found stays null unless the visit matched.
  names.visitAll(widgets_);
  return found;
}

std::optional<Matrix4> Interface3D::shownWorldMatrix(const UIWidget& widget) const {
  // The roots are searched in their order and the first place found is taken, so a widget in two
  // trees gets its matrix from the earlier root in which it shows. Null roots are skipped.
  for (const UIWidget* root : roots_) {
    if (root == nullptr) {
      continue;
    }
    if (std::optional<Matrix4> world = shownMatrix(*root, identity(), widget)) {
      return world;
    }
  }
  return std::nullopt;
}

std::optional<std::array<int32_t, 2>> Interface3D::screenPosition(const UIWidget& widget) const {
  // The collision mesh goes first so that the point lies on the shape meant for picking; the drawn
  // mesh stands in when there is none. A widget with neither has no position.
  const Mesh* shape = widget.collisionMesh() != nullptr ? widget.collisionMesh() : widget.mesh();
  if (shape == nullptr) {
    return std::nullopt;
  }
  const std::optional<Matrix4> world = shownWorldMatrix(widget);
  if (!world) {
    return std::nullopt;
  }
  // Takes the shape's own space straight to the eye's, which is where facingMiddle measures
  // distances from the origin.
  const Matrix4 modelView = product(camera_.view, *world);
  const Vector3 eye = facingMiddle(shape->boundsMin(), shape->boundsMax(), modelView);
  const auto shown = projectToPixels(camera_.projection, eye, viewport_.width, viewport_.height);
  if (!shown) {
    return std::nullopt;
  }
  // Floored before the cast, because a cast alone cuts towards zero: -0.4 would become pixel 0 and
  // pass the test below, while floor makes it -1.
  const auto pixelX = static_cast<int32_t>(std::floor((*shown)[0]));
  const auto pixelY = static_cast<int32_t>(std::floor((*shown)[1]));
  // Width and height are themselves outside: in a viewport 800 wide the last column is 799. A
  // point beyond the edge gives none and isn't moved to the border.
  if (pixelX < 0 || pixelY < 0 || pixelX >= viewport_.width || pixelY >= viewport_.height) {
    return std::nullopt;
  }
  return std::array<int32_t, 2>{pixelX, pixelY};
}

std::optional<std::array<float, 4>> Interface3D::screenBox(const UIWidget& widget) const {
  // Only the drawn mesh counts here, unlike in screenPosition, so a widget with just a collision
  // mesh has no box.
  const Mesh* shape = widget.mesh();
  if (shape == nullptr) {
    return std::nullopt;
  }
  const std::optional<Matrix4> world = shownWorldMatrix(widget);
  if (!world) {
    return std::nullopt;
  }
  const Matrix4 modelView = product(camera_.view, *world);
  const Vector3 low = shape->boundsMin();
  const Vector3 high = shape->boundsMax();
  // Starts inside out, so the first corner replaces all four values. The order is left, top,
  // right, bottom in the sense of smallest x, smallest y, largest x, largest y.
  std::array<float, 4> box{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                           std::numeric_limits<float>::lowest(),
                           std::numeric_limits<float>::lowest()};
  // Each bit of the number picks low or high for one axis: corner 5 is binary 101 and gives high
  // x, low y, high z. All eight are needed, since under rotation and perspective any of them may
  // be outermost.
  for (int32_t corner = 0; corner < 8; ++corner) {
    const Vector3 point{(corner & 1) != 0 ? high.x : low.x, (corner & 2) != 0 ? high.y : low.y,
                        (corner & 4) != 0 ? high.z : low.z};
    const auto shown = projectToPixels(camera_.projection, transformPoint(modelView, point),
                                       viewport_.width, viewport_.height);
    if (!shown) {
      // One corner that can't be projected gives up the whole box, as the extent of the others
      // alone would be too small.
      return std::nullopt;
    }
    box[0] = std::min(box[0], (*shown)[0]);
    box[1] = std::min(box[1], (*shown)[1]);
    box[2] = std::max(box[2], (*shown)[0]);
    box[3] = std::max(box[3], (*shown)[1]);
  }
  // In pixels with fractions, and not cut to the viewport, so a widget partly off the screen may
  // have values below zero or beyond the width and height.
  return box;
}
