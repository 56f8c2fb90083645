#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Directory search, as the expansion packs need it.
namespace platform {

// One entry of a folder: its file name and whether it is itself a folder.
struct DirectoryEntry {
  std::string name;
  bool isFolder = false;
};

// The entries of the folder whose names start with prefix and end with suffix, in the
// order the file system gives them; empty when the folder cannot be read.
std::vector<DirectoryEntry> listDirectory(const std::filesystem::path& folder,
                                          std::string_view prefix, std::string_view suffix);

}  // namespace platform
