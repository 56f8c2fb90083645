#pragma once

#include <cstdint>

// Milliseconds between two counter readings (later - earlier), truncated toward zero.
int32_t elapsedMs(int64_t earlierReading, int64_t laterReading, int64_t counterFrequency);

// Milliseconds between two readings of the platform's high-resolution counter.
int32_t elapsedMs(int64_t earlierReading, int64_t laterReading);
