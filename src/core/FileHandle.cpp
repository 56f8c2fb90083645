#include "core/FileHandle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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

void logWriteFailure(std::string_view name) {
  logError("Error opening file %.*s for writing\n", static_cast<int>(name.size()), name.data());
}

// A full disk or a read-only folder is told apart by the system's own words for it.
void logReplaceFailure(std::string_view name, int error) {
  logError("Error writing file %.*s: %s\n", static_cast<int>(name.size()), name.data(),
           std::strerror(error));
}

// Makes the maker's and the product's folders of a user location before a file is written
// there. Folders that cannot be made do not stop the attempt; the open that follows reports it.
// A user root that does not exist yet (a new account) is made private to the user.
void prepareUserFolders(FileLocation location) {
  if (location == FileLocation::GameFolder) {
    return;
  }
  auto root = userRoot(location);
  if (!root) {
    return;
  }
  std::error_code ignored;
  if (!std::filesystem::exists(*root, ignored) &&
      std::filesystem::create_directories(*root, ignored)) {
    std::filesystem::permissions(*root, std::filesystem::perms::owner_all, ignored);
  }
  createFolder(*root / MakerFolder);
  createFolder(*root / MakerFolder / ProductFolder);
}

// Writes every byte, going on after a signal or a short write; false when the system refuses
// (a full disk, a file too large).
bool writeAll(int descriptor, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

// Flushes the folder's list of names so that a rename in it outlasts a power cut. Some file
// systems cannot flush a folder; the file in it is whole either way, so that is no failure.
void flushFolder(const std::filesystem::path& folder, const FileSystemCalls& calls) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor >= 0) {
    calls.flushToDisk(descriptor);
    ::close(descriptor);
  }
}

// Writes the bytes into a new temporary file and flushes them to the disk; 0, or the errno of
// the step that failed (with the temporary file removed). A temporary file left by a run that
// was killed is removed first rather than written through, since it might be a link to another
// file.
int writeTemporary(const std::filesystem::path& temporary, std::span<const uint8_t> bytes,
                   const FileSystemCalls& calls) {
  ::unlink(temporary.c_str());
  const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (descriptor < 0) {
    return errno;
  }
  int error = 0;
  errno = 0;
  if (!writeAll(descriptor, bytes) || calls.flushToDisk(descriptor) != 0) {
    // A write that takes no byte and names no cause is still a failure.
    error = errno != 0 ? errno : EIO;
  }
  if (::close(descriptor) != 0 && error == 0) {
    error = errno;
  }
  if (error != 0) {
    ::unlink(temporary.c_str());
  }
  return error;
}

enum class Placement { Replace, KeepExisting };
enum class Placed { Written, AlreadyThere, Failed };

// The bytes are written beside the file and only then put in its place in one step, so the
// file is never seen half written: renamed over it, or, when an existing file must be kept,
// linked to its name, which fails rather than replace anything.
Placed writeBeside(std::string_view name, FileLocation location, std::span<const uint8_t> bytes,
                   Placement placement, const FileSystemCalls& calls) {
  const auto path = resolveFilePath(name, location);
  if (!path) {
    logReplaceFailure(name, ENOENT);
    return Placed::Failed;
  }
  prepareUserFolders(location);
  std::filesystem::path temporary = *path;
  temporary += ".tmp";
  if (const int error = writeTemporary(temporary, bytes, calls); error != 0) {
    logReplaceFailure(name, error);
    return Placed::Failed;
  }
  Placed placed = Placed::Written;
  int error = 0;
  if (placement == Placement::Replace) {
    errno = 0;
    if (calls.renameFile(temporary.c_str(), path->c_str()) != 0) {
      error = errno != 0 ? errno : EIO;
      placed = Placed::Failed;
    }
  } else if (::link(temporary.c_str(), path->c_str()) != 0) {
    error = errno;
    placed = error == EEXIST ? Placed::AlreadyThere : Placed::Failed;
  }
  ::unlink(temporary.c_str());
  if (placed == Placed::Failed) {
    logReplaceFailure(name, error);
    return placed;
  }
  if (placed == Placed::AlreadyThere) {
    return placed;
  }
  flushFolder(path->has_parent_path() ? path->parent_path() : std::filesystem::path("."), calls);
  return placed;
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
  if (path) {
    prepareUserFolders(location);
    stream_ = std::fopen(path->c_str(), binary ? "wb" : "w");
  }
  if (stream_ == nullptr) {
    logWriteFailure(name);
    return false;
  }
  return true;
}

FileSystemCalls systemFileCalls() {
  return {::fsync, ::rename};
}

bool replaceFile(std::string_view name, FileLocation location, std::span<const uint8_t> bytes,
                 const FileSystemCalls& calls) {
  return writeBeside(name, location, bytes, Placement::Replace, calls) == Placed::Written;
}

bool createFileOnce(std::string_view name, FileLocation location, std::span<const uint8_t> bytes) {
  return writeBeside(name, location, bytes, Placement::KeepExisting, systemFileCalls()) !=
         Placed::Failed;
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

void FileHandle::flush() {
  if (stream_ != nullptr) {
    std::fflush(stream_);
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
