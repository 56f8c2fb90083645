#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <system_error>

// Sets an environment variable for as long as it lives, then puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      old_ = old;
    }
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironment() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A folder of its own in the temporary folder that stands in for a per-user folder while the
// game's reader, which reads only from there, reads a copy of the file, and where whatever the
// game writes there goes; removed when it goes.
class StandInUserFolder {
 public:
  // An empty folder "Ostrel Studios/Tarn Vee/" in the new folder; ready() tells whether it was
  // made.
  StandInUserFolder() {
    std::random_device seed;
    folder_ =
        std::filesystem::temp_directory_path(error_) / ("tarn-inspect-" + std::to_string(seed()));
    std::filesystem::create_directories(gameFolder(), error_);
  }
  // The same with a copy of the file in it as <name>.
  StandInUserFolder(const std::string& path, const std::string& name) : StandInUserFolder() {
    if (!error_) {
      std::filesystem::copy_file(path, gameFolder() / name, error_);
    }
  }
  ~StandInUserFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  StandInUserFolder(const StandInUserFolder&) = delete;
  StandInUserFolder& operator=(const StandInUserFolder&) = delete;

  bool ready() const { return !error_; }
  std::string root() const { return folder_.string(); }

 private:
  std::filesystem::path gameFolder() const { return folder_ / "Ostrel Studios" / "Tarn Vee"; }

  std::error_code error_;
  std::filesystem::path folder_;
};
