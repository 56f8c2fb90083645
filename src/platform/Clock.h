#pragma once

#include <cstdint>

// The high-resolution counter, the millisecond tick count and sleeping.
namespace platform {

// Reads the monotonic high-resolution counter, in ticks.
int64_t readCounter();

// Ticks of readCounter per second; never 0.
int64_t counterFrequency();

// Milliseconds since the program started, wrapping like a 32-bit tick count.
uint32_t tickCount();

// Suspends the calling thread for the given milliseconds (nothing for 0 or less).
void sleepMs(int32_t milliseconds);

}  // namespace platform
