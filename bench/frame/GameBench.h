#pragma once

#include <cstdint>
#include <string>

// tarn-bench-frame --game: the game itself in the benchmark's window. Times the game's own
// start-up up to the title (the sound, then everything the splash hides: the asset library,
// the level list, the progress, the interface with its widgets and the GL resources), then
// draws as many frames of each of four screens through the game's own main-loop pass: an
// empty frame, the title, the level select and the in-game display over the puzzle. Prints
// each screen's mean frame time with its ratio to the empty frame, and the peak resident
// memory at the title and after the puzzle played. 1 after a line on standard error when the
// window cannot be made or a screen cannot be reached.
int runGameBench(int32_t frames, int32_t width, int32_t height, const std::string& puzzle);
