#pragma once

#include <filesystem>

#include "core/FileHandle.h"
#include "core/TokenReader.h"

// A text file opened for the block readers under test: the file and the token reader over it.
// The file stays closed (and every read fails) when the path cannot be opened.
struct OpenTextFile {
  explicit OpenTextFile(const std::filesystem::path& path) {
    file.openRead(path.string(), FileLocation::GameFolder, false);
  }
  FileHandle file;
  TokenReader reader{file};
};
