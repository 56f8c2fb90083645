#include "core/FileHandle.h"

#include <sys/stat.h>

#include <cerrno>
#include <utility>

#include "core/Log.h"
#include "platform/UserFolders.h"

namespace {

constexpr const char* MakerFolder = "Ostrel Studios";
constexpr const char* ProductFolder = "Tarn Vee";

std::optional<std::filesystem::path> userRoot(FileLocation location) {
  return platform::userFolderRoot(location == FileLocation::LocalUserData
                                      ? platform::UserFolder::Local
                                      : platform::UserFolder::Roaming);
}

}  // namespace

FileHandle::FileHandle(FileHandle&& other) noexcept
    : stream_(std::exchange(other.stream_, nullptr)) {}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  if (this != &other) {
    close();
    stream_ = std::exchange(other.stream_, nullptr);
  }
  return *this;
}

FileHandle::~FileHandle() {
  close();
}

std::optional<std::filesystem::path> resolveFilePath(std::string_view name, FileLocation location) {
  // Names often come from files; one with a NUL byte would open the file its first part names.
  if (name.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  if (location == FileLocation::GameFolder) {
    return std::filesystem::path(name);
  }
  auto root = userRoot(location);
  if (!root) {
    return std::nullopt;
  }
  return *root / MakerFolder / ProductFolder / name;
}

bool createFolder(const std::filesystem::path& path) {
  if (::mkdir(path.c_str(), 0755) == 0 || errno == EEXIST) {
    return true;
  }
  logError("Error %d creating directory %s.\n", errno, path.c_str());
  return false;
}

bool FileHandle::openRead(std::string_view name, FileLocation location, bool binary) {
  close();
  auto path = resolveFilePath(name, location);
  if (!path) {
    return false;
  }
  stream_ = std::fopen(path->c_str(), binary ? "rb" : "r");
  return stream_ != nullptr;
}

bool FileHandle::openWrite(std::string_view name, FileLocation location, bool binary) {
  close();
  auto path = resolveFilePath(name, location);
  if (path && location != FileLocation::GameFolder) {
    // Folders that cannot be made do not stop the attempt; the open below reports it. A user
    // root that does not exist yet (a new account) is made private to the user.
    auto root = userRoot(location);
    std::error_code ignored;
    if (!std::filesystem::exists(*root, ignored) &&
        std::filesystem::create_directories(*root, ignored)) {
      std::filesystem::permissions(*root, std::filesystem::perms::owner_all, ignored);
    }
    createFolder(*root / MakerFolder);
    createFolder(*root / MakerFolder / ProductFolder);
  }
  if (path) {
    stream_ = std::fopen(path->c_str(), binary ? "wb" : "w");
  }
  if (stream_ == nullptr) {
    logError("Error opening file %.*s for writing\n", static_cast<int>(name.size()), name.data());
    return false;
  }
  return true;
}

std::size_t FileHandle::read(void* buffer, std::size_t elementSize, std::size_t count) {
  if (stream_ == nullptr || elementSize == 0) {
    return 0;
  }
  return std::fread(buffer, elementSize, count, stream_);
}

void FileHandle::write(const void* buffer, std::size_t elementSize, std::size_t count) {
  if (stream_ != nullptr) {
    std::fwrite(buffer, elementSize, count, stream_);
  }
}

void FileHandle::seek(long offset, int origin) {
  if (stream_ != nullptr) {
    std::fseek(stream_, offset, origin);
  }
}

long FileHandle::tell() const {
  return stream_ == nullptr ? -1 : std::ftell(stream_);
}

long FileHandle::size() const {
  if (stream_ == nullptr) {
    return -1;
  }
  struct stat status {};
  if (::fstat(::fileno(stream_), &status) != 0) {
    return -1;
  }
  return static_cast<long>(status.st_size);
}

std::optional<uint8_t> FileHandle::readByte() {
  if (stream_ == nullptr) {
    return std::nullopt;
  }
  const int byte = getc_unlocked(stream_);  // one thread reads each file
  if (byte == EOF) {
    return std::nullopt;
  }
  return static_cast<uint8_t>(byte);
}

int FileHandle::print(const char* format, ...) {
  if (stream_ == nullptr || format == nullptr) {
    return 0;
  }
  va_list arguments;
  va_start(arguments, format);
  const int written = std::vfprintf(stream_, format, arguments);
  va_end(arguments);
  return written < 0 ? 0 : written;
}

std::optional<std::vector<uint8_t>> FileHandle::readRemaining(std::size_t maxBytes) {
  if (stream_ == nullptr) {
    return std::nullopt;
  }
  // Most files fit in the first chunk, read without asking the system anything more. A file
  // that fills it is measured and the rest read in one call; reading then goes on to the end,
  // for a file that grew since or a stream that has no size.
  uint8_t chunk[16384];
  std::size_t got = std::fread(chunk, 1, sizeof chunk, stream_);
  if (got > maxBytes) {
    return std::nullopt;
  }
  std::vector<uint8_t> bytes(chunk, chunk + got);
  if (got < sizeof chunk) {
    return bytes;
  }
  const long fileSize = size();
  const long position = tell();
  if (position >= 0 && fileSize > position) {
    const auto expected = static_cast<std::size_t>(fileSize - position);
    if (expected > maxBytes - bytes.size()) {
      return std::nullopt;
    }
    const std::size_t start = bytes.size();
    bytes.resize(start + expected);
    bytes.resize(start + std::fread(bytes.data() + start, 1, expected, stream_));
  }
  while ((got = std::fread(chunk, 1, sizeof chunk, stream_)) > 0) {
    if (got > maxBytes - bytes.size()) {
      return std::nullopt;
    }
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  return bytes;
}

void FileHandle::close() {
  if (stream_ != nullptr) {
    std::fclose(stream_);
    stream_ = nullptr;
  }
}
