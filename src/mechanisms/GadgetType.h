#pragma once

// The kind of a gadget, as getType reports it.
enum class GadgetType {
  Geometry = 0,
  Gear = 1,
  Hammer = 2,
  Chime = 3,
  Pipe = 4,
  Gauge = 5,
  Balloon = 6,
  Scroller = 7,
};
