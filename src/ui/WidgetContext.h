#pragma once

class SoundManager;
class UIWidget;

// What the widgets of one interface share while they run: the widget under the cursor, which
// is drawn highlighted, the widget whose press or animation started last, and the sound
// manager a button's press is heard through. The interface owns it and hands it to every widget
// of its trees; a widget without one has no hover, keeps no focus and plays nothing.
struct WidgetContext {
  // Null when the cursor is over none.
  UIWidget* hoverWidget = nullptr;
  // Null before any press or animation.
  UIWidget* focusWidget = nullptr;
  // Borrowed; null plays no press sound.
  SoundManager* sounds = nullptr;
};
