/*
 * Writes text to standard error by length, needing no terminating zero.
 */
#include "platform/Console.h"

#include <cstdio>

namespace platform {

void writeConsole(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

}  // namespace platform
