/*
 * Runs a small state machine over a tree of widgets. The play methods pick a state, rewind its
 * animation and take its first pose; update then advances that animation, copies its pose into the
 * transform and moves the state on when it ends. localMatrix sets that pose under the placement,
 * and hitTest uses its inverse to carry the ray down to the children. The collapsed flag is
 * separate from the state: playIntro and playCustom clear it, and the end of an extro sets it.
 */
#include "ui/UIWidgetFrame.h"

#include "assets/Animation.h"
#include "core/Log.h"

void UIWidgetFrame::update(int32_t elapsedMs, bool hold) {
  for (UIWidget* child : children_) {
    if (child != nullptr) {
      child->update(elapsedMs, hold);
    }
  }
  if (hidden() || hold) {
    return;
  }
  Animation* playing = nullptr;
  switch (getState()) {
    case Intro:
      playing = intro_;
      if (playing != nullptr && playing->update(elapsedMs)) {
        setState(Open);
      }
      break;
    case Extro:
      playing = extro_;
      if (playing != nullptr && playing->update(elapsedMs)) {
        setState(Closed);
        collapsed_ = true;
      }
      break;
    case Custom:
      playing = custom_;
      if (playing != nullptr && playing->update(elapsedMs)) {
        setState(CustomDone);
      }
      break;
    default:
      break;
  }
  // Still set on the step that ends the animation, although the state has already moved on, so the
  // frame comes to rest on the final pose.
  if (playing != nullptr) {
    transform() = playing->transform();
  }
}

Matrix4 UIWidgetFrame::localMatrix() const {
  return product(placement_.matrix(), transform().matrix());
}

float UIWidgetFrame::hitTest(const WidgetRay& ray, float nearest, UIWidget*& hit,
                             TexCoord* texCoord) {
  if (hidden() || collapsed_) {
    return nearest;
  }
  Matrix4 toLocal;
  if (!inverse(localMatrix(), toLocal)) {
    // A matrix without an inverse, such as one scaled to 0, leaves the ray in the parent's space.
    toLocal = identity();
  }
  // The children normalise the direction in their own spaces; the frame's own test takes it as
  // it comes.
  const WidgetRay local{transformPoint(toLocal, ray.origin),
                        transformDirection(toLocal, ray.direction)};
  const Mesh* tested = collisionMesh() != nullptr ? collisionMesh() : mesh();
  if (tested != nullptr) {
    nearest = takeHit(tested->intersectRay(local.origin, local.direction, texCoord), nearest, hit);
  }
  for (UIWidget* child : children_) {
    if (child != nullptr) {
      nearest = child->hitTest(local, nearest, hit, nullptr);
    }
  }
  return nearest;
}

bool UIWidgetFrame::isAnimating() const {
  switch (getState()) {
    case Intro:
      return intro_ != nullptr && intro_->isBlocking();
    case Extro:
      return extro_ != nullptr && extro_->isBlocking();
    case Custom:
      return custom_ != nullptr && custom_->isBlocking();
    default:
      return false;
  }
}

void UIWidgetFrame::playIntro(bool force) {
  if (intro_ == nullptr || (!force && getState() != Closed)) {
    return;
  }
  intro_->reset();
  setState(Intro);
  takeFocus();
  // Taken now rather than at the next update, so that a draw in between does not show the old
  // pose.
  transform() = intro_->transform();
  collapsed_ = false;
}

void UIWidgetFrame::playExtro(bool force) {
  if (extro_ == nullptr || (!force && getState() != Open && getState() != CustomDone)) {
    return;
  }
  extro_->reset();
  setState(Extro);
  takeFocus();
  // The collapsed flag is not cleared here, so an extro forced on a collapsed frame plays unseen.
  transform() = extro_->transform();
}

void UIWidgetFrame::resetClosed() {
  setState(Closed);
  transform() = Transform{};
}

void UIWidgetFrame::setChildCount(int32_t count) {
  if (count < 0) {
    logError("ERROR: negative child count %d in UIWidgetFrame::setChildCount\n", count);
    count = 0;
  }
  children_.assign(static_cast<std::size_t>(count), nullptr);
}

void UIWidgetFrame::setChild(int32_t index, UIWidget* widget) {
  if (index < 0 || index >= childCount()) {
    logError("ERROR: child %d out of range in UIWidgetFrame::setChild\n", index);
    return;
  }
  children_[static_cast<std::size_t>(index)] = widget;
}

// Reaches the children held at this moment; setChild passes no context to a widget put in later.
void UIWidgetFrame::attachContext(WidgetContext* context) {
  UIWidget::attachContext(context);
  for (UIWidget* child : children_) {
    if (child != nullptr) {
      child->attachContext(context);
    }
  }
}

UIWidget* UIWidgetFrame::child(int32_t index) const {
  return index >= 0 && index < childCount() ? children_[static_cast<std::size_t>(index)] : nullptr;
}

void UIWidgetFrame::playCustom(Animation* animation, bool takesFocus, int32_t delayMs) {
  // No state is checked, so this cuts into a running intro or extro. With a null animation update
  // has nothing to end, and the frame stays in Custom until another call changes the state.
  setState(Custom);
  if (takesFocus) {
    takeFocus();
  }
  collapsed_ = false;
  custom_ = animation;
  if (custom_ != nullptr) {
    custom_->reset();
    custom_->setDelay(delayMs);
    transform() = custom_->transform();
  }
}

void UIWidgetFrame::stopCustom() {
  // From CustomDone an extro plays unforced, but an intro has to be forced.
  setState(CustomDone);
  custom_ = nullptr;
}
