#pragma once

#include <filesystem>

// The program's process.
namespace platform {

// True when the system tells which processors the process may run on. The game only asks:
// pinning the process would pin the threads of the software renderer and the sound mixer too,
// and the monotonic clock reads the same on every processor.
bool readProcessorAffinity();

// Keeps the process, and every thread it starts afterwards, on the first processor; false when
// the system refuses. The frame benchmark measures the game with and without it.
bool pinToFirstProcessor();

// The absolute path of the running program's file, links resolved; empty when the system
// cannot say.
std::filesystem::path executablePath();

}  // namespace platform
