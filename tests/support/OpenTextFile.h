#pragma once

#include <filesystem>

#include "core/FileHandle.h"
#include "core/TokenReader.h"

// A text file opened for the block readers under test: the file and the token reader over it.
// The file stays closed (and every read fails) when the path cannot be opened.
struct OpenTextFile {
  explicit OpenTextFile(const std::filesystem::path& path) : file(opened(path)), reader(file) {}
  FileHandle file;
  TokenReader reader;

 private:
  // The reader takes the file's text when it is made, so the file is opened before it.
  static FileHandle opened(const std::filesystem::path& path) {
    FileHandle file;
    file.openRead(path.string(), FileLocation::GameFolder, false);
    return file;
  }
};
