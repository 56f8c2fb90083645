#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ui/UIWidget.h"

class Animation;

// A widget that holds other widgets and moves them as one by playing keyframe animations: an
// intro that brings a board into view, an extro that takes it away, and a custom animation for
// anything else. Every screen is a tree of frames; screens come and go only by their frames'
// animations. A collapsed frame is neither drawn nor picked, nor are its children; a new frame
// is closed and collapsed.
class UIWidgetFrame : public UIWidget {
 public:
  // The frame's states.
  static constexpr int32_t Intro = 0;
  static constexpr int32_t Open = 1;
  static constexpr int32_t Extro = 2;
  static constexpr int32_t Closed = 3;
  static constexpr int32_t Custom = 7;
  static constexpr int32_t CustomDone = 8;

  UIWidgetFrame() { setState(Closed); }

  WidgetType getType() const override { return WidgetType::Frame; }
  // Updates every child first; then, unless hidden or held, plays the animation of the state
  // and copies its transform into the frame's: an ended intro opens the frame, an ended extro
  // closes and collapses it, an ended custom animation is done.
  void update(int32_t elapsedMs, bool hold) override;
  // Unless hidden or collapsed, tests the frame's own collision mesh or mesh, then gives the
  // ray in the frame's space to each child in slot order, without texture coordinates; at an
  // equal distance the frame keeps the hit.
  float hitTest(const WidgetRay& ray, float nearest, UIWidget*& hit, TexCoord* texCoord) override;
  // True while the playing intro, extro or custom animation blocks input (its block time).
  bool isAnimating() const override;
  // The frame and every child it holds now take the context.
  void attachContext(WidgetContext* context) override;

  // Unless hidden or collapsed, draws the frame's mesh at parent x placement x transform and
  // each child under that matrix; on a solid board, the meshes the board hides from the eye
  // are left out. Needs a current GL context.
  void draw(int32_t pass, const Matrix4& parent, const WidgetCamera& camera,
            const DrawSettings& settings);

  // Marks the frame's mesh as a solid board, a block filling its box but for edges rounded by
  // up to roundedEdge, so that what stands on its far side from the eye is not drawn: the
  // boards with a back side to turn to.
  void setSolidBoard(float roundedEdge) { solidBoardEdge_ = roundedEdge; }

  // Plays the intro from its start (only from closed unless forced): the frame uncollapses and
  // takes the focus. Nothing without an intro.
  virtual void playIntro(bool force);
  // Plays the extro from its start (only from open or custom done unless forced), taking the
  // focus. Nothing without an extro.
  virtual void playExtro(bool force);
  // Closed at once, at the identity; the collapsed flag is left as it is.
  virtual void resetClosed();

  // Gives the frame n empty child slots (none for n below 0, with "ERROR: negative child
  // count %d in UIWidgetFrame::setChildCount\n").
  void setChildCount(int32_t count);
  // Puts the widget (borrowed) into the slot; a slot out of range logs "ERROR: child %d out of
  // range in UIWidgetFrame::setChild\n" and is ignored. Empty slots are passed over.
  void setChild(int32_t index, UIWidget* widget);
  // Plays the animation (borrowed) as the frame's custom animation after the delay, from its
  // start: the frame uncollapses and, when asked, takes the focus.
  void playCustom(Animation* animation, bool takesFocus, int32_t delayMs);
  // Ends the custom animation where it stands: the frame keeps its transform.
  void stopCustom();

  void setIntro(Animation* intro) { intro_ = intro; }
  void setExtro(Animation* extro) { extro_ = extro; }
  Animation* intro() const { return intro_; }
  Animation* extro() const { return extro_; }
  Animation* custom() const { return custom_; }
  // Places the frame in its parent, under the animated transform.
  Transform& placement() { return placement_; }
  const Transform& placement() const { return placement_; }
  bool collapsed() const { return collapsed_; }
  int32_t childCount() const { return static_cast<int32_t>(children_.size()); }
  // The widget in the slot, null for an empty slot or one out of range.
  UIWidget* child(int32_t index) const;

 private:
  // The frame's matrix within its parent: placement x transform.
  Matrix4 localMatrix() const;

  Animation* intro_ = nullptr;
  Animation* extro_ = nullptr;
  Animation* custom_ = nullptr;
  Transform placement_;
  bool collapsed_ = true;
  std::vector<UIWidget*> children_;
  // Units; absent for a frame whose mesh is no solid board.
  std::optional<float> solidBoardEdge_;
};
