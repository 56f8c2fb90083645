#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/OpenTextFile.h"
#include "support/ProcessObjectsFixture.h"

// Writes bytes to a file, creating its folder.
inline void writeBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// The bytes of a file.
inline std::vector<uint8_t> readBytes(const std::filesystem::path& path) {
  const std::string bytes = readFileBytes(path);
  return {bytes.begin(), bytes.end()};
}

// Damaged copies of a file's bytes, the same on every run: single bytes set to 0, 0xFF or a
// neighbour's value, runs of 0xFF, and cuts at every length up to a limit.
inline std::vector<std::vector<uint8_t>> damagedCopies(const std::vector<uint8_t>& bytes,
                                                       std::size_t cutsUpTo = 64) {
  std::vector<std::vector<uint8_t>> copies;
  for (std::size_t at = 0; at < bytes.size(); at += 1 + at / 16) {
    for (uint8_t value : {uint8_t{0}, uint8_t{0xFF}, static_cast<uint8_t>(bytes[at] + 1)}) {
      auto copy = bytes;
      copy[at] = value;
      copies.push_back(std::move(copy));
    }
    auto run = bytes;
    for (std::size_t offset = at; offset < std::min(bytes.size(), at + 4); ++offset) {
      run[offset] = 0xFF;
    }
    copies.push_back(std::move(run));
  }
  for (std::size_t length = 0; length < std::min(bytes.size(), cutsUpTo); ++length) {
    copies.emplace_back(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
  }
  return copies;
}

// A fixture base that reads the log in pieces: newLogText gives what was logged since its last
// call, so one test can check several cases in a table.
template <typename Base = ProcessObjectsTest>
class LogPieces : public Base {
 protected:
  std::string newLogText() {
    const auto& messages = this->loggedMessages();
    std::string text;
    for (std::size_t index = seen_; index < messages.size(); ++index) {
      text += messages[index];
    }
    seen_ = messages.size();
    return text;
  }

 private:
  std::size_t seen_ = 0;
};
