#pragma once

#include <cstdint>

// The kind of a widget, which tells which class it is; the codes are the game's own.
enum class WidgetType : int32_t {
  Frame = 0,
  Button = 1,
  Scroller = 2,
  Scroller2Col = 3,
  Counter = 5,
  Mesh = 6,
  Canvas = 7,
  Iris = 8,
  Knob = 9,
  Clock = 10,
  Slider = 11,
  TuneIndicator = 13,
};
