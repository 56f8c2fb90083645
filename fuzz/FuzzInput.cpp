#include "FuzzInput.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// A run that ends normally takes its folder along; one that crashed leaves it for a look.
void removeFuzzFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(fuzzFolder(), ignored);
}

}  // namespace

const std::string& fuzzFolder() {
  static const std::string folder = [] {
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("tarn-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    return path.string() + "/";
  }();
  return folder;
}

void prepareFuzzProcess() {
  const std::string& folder = fuzzFolder();
  // Registered once the folder's name exists, so it runs before that name is destroyed.
  std::atexit(removeFuzzFolder);
  setenv("XDG_CONFIG_HOME", (folder + "config").c_str(), 1);
  setenv("XDG_DATA_HOME", (folder + "data").c_str(), 1);
}

std::string writeFuzzInput(const uint8_t* data, std::size_t size, std::string_view fileName) {
  const std::filesystem::path path = std::filesystem::path(fuzzFolder()) / fileName;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  file.close();
  if (!file) {
    std::fprintf(stderr, "fuzz: cannot write the input file %s\n", path.c_str());
    std::abort();
  }
  return path.string();
}
