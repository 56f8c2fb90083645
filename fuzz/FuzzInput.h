#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Gives the harness process its own temporary folder, points the XDG configuration and data
// homes into it (so no run touches the real home folder) and leaves the process without a log,
// so the readers' error lines go to the console only. Call once, from LLVMFuzzerInitialize.
void prepareFuzzProcess();

// Writes the input bytes to the file of that name inside the process's temporary folder,
// replacing the last input, and returns its full path; aborts when the file cannot be written,
// since every later result would be meaningless.
std::string writeFuzzInput(const uint8_t* data, std::size_t size, std::string_view fileName);

// The process's temporary folder (made by prepareFuzzProcess, removed when the process exits
// normally), ending in a separator.
const std::string& fuzzFolder();
