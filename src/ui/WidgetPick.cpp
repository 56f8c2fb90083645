/*
 * Carries one running nearest hit through the root trees: each hit test receives the distance so
 * far and returns the updated one.
 */
#include "ui/WidgetPick.h"

#include "ui/UIWidget.h"

WidgetPick pickWidgets(std::span<UIWidget* const> roots, const WidgetRay& ray) {
  WidgetPick pick;
  for (UIWidget* root : roots) {
    if (root != nullptr) {
      pick.distance = root->hitTest(ray, pick.distance, pick.widget, nullptr);
    }
  }
  return pick;
}
