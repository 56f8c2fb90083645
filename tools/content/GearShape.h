#pragma once

#include <array>
#include <vector>

// The outline of a spur gear in the xy plane about the origin, counter-clockwise: teeth with
// involute flanks (20 degree pressure angle) cut for the pitch radius and tooth count, so that
// two gears of one tooth size mesh when their pitch circles touch. Tooth 0 is centred on +x.
std::vector<std::array<float, 2>> gearOutline(float pitchRadius, int teeth);

// The radius of the circle through the bottoms of the gaps between the teeth.
float gearRootRadius(float pitchRadius, int teeth);
