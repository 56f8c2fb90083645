#pragma once

#include <string_view>

// The console of verbose mode and of error messages: standard error on this platform.
namespace platform {

// Writes the text to the console as it is (the text carries its own line ends).
void writeConsole(std::string_view text);

}  // namespace platform
