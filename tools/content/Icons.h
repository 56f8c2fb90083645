#pragma once

#include "Image.h"

// The game's icon at the size in pixels: a brass gear on a walnut tile with rounded corners,
// the corners outside the tile transparent. Painted at each size rather than scaled, so the
// small icons keep crisp edges.
Image paintGameIcon(int size);
