#pragma once

#include <cstdint>

// A gadget named the way puzzle files name it: its tile's index and its slot on that tile.
struct GadgetReference {
  int32_t tile = -1;
  int32_t gadget = -1;
  friend bool operator==(const GadgetReference&, const GadgetReference&) = default;
};
