#pragma once

#include <span>

#include "ui/WidgetCamera.h"

class UIWidget;

// What a pick found: the nearest widget hit and its distance along the ray, negative for none.
// A knob, slider or scroller hit keeps the texture coordinates of the hit in its pointer.
struct WidgetPick {
  UIWidget* widget = nullptr;
  float distance = -1.0f;
};

// Gives the world-space ray to each root tree in turn, starting with no hit, and keeps the
// nearest hit of all; null roots are passed over.
WidgetPick pickWidgets(std::span<UIWidget* const> roots, const WidgetRay& ray);
