#pragma once

// The program's process.
namespace platform {

// Keeps the process on the first processor, so the high-resolution counter is always read on
// the same core; false when the system refuses.
bool pinToFirstProcessor();

}  // namespace platform
