#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/FileHandle.h"
#include "core/TokenReader.h"

// A text file opened for token reading, for the readers under test.
struct OpenTextFile {
  explicit OpenTextFile(const std::filesystem::path& path) {
    file.openRead(path.string(), FileLocation::GameFolder, false);
  }
  FileHandle file;
  TokenReader reader{file};
};
