#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/FileHandle.h"
#include "core/TokenReader.h"
#include "support/ProcessObjectsFixture.h"

// A text file opened for the block readers: the file and the token reader over it.
struct OpenTextFile {
  explicit OpenTextFile(const std::filesystem::path& path) {
    file.openRead(path.string(), FileLocation::GameFolder, false);
  }
  FileHandle file;
  TokenReader reader{file};
};

// Writes bytes to a file, creating its folder.
inline void writeBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// The bytes of a file.
inline std::vector<uint8_t> readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
