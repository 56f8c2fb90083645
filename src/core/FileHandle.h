#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Where a file name is looked up.
enum class FileLocation {
  GameFolder,       // the name as it stands, relative to the working folder
  LocalUserData,    // <local user folder>/Ostrel Studios/Tarn Vee/<name>
  RoamingUserData,  // <roaming user folder>/Ostrel Studios/Tarn Vee/<name>
};

// The file helper through which every reader and writer of the game opens its files.
// It is created closed and closes its stream when dropped.
class FileHandle {
 public:
  FileHandle() = default;
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  FileHandle(FileHandle&& other) noexcept;
  FileHandle& operator=(FileHandle&& other) noexcept;
  ~FileHandle();

  // Opens an existing file for reading; false when it cannot be opened. Never logs and never
  // creates folders.
  bool openRead(std::string_view name, FileLocation location, bool binary);

  // Creates or truncates a file for writing, creating the per-user folders first for a user
  // location. On failure logs "Error opening file %s for writing" and returns false.
  bool openWrite(std::string_view name, FileLocation location, bool binary);

  bool isOpen() const { return stream_ != nullptr; }

  // Reads up to count elements of elementSize bytes; the number read, 0 when closed.
  std::size_t read(void* buffer, std::size_t elementSize, std::size_t count);

  // Writes count elements of elementSize bytes; nothing when closed.
  void write(const void* buffer, std::size_t elementSize, std::size_t count);

  // Hands what was written so far to the system, so that it survives the process being
  // killed; nothing when closed.
  void flush();

  // Moves the read or write position (SEEK_SET, SEEK_CUR or SEEK_END); nothing when closed.
  void seek(long offset, int origin);

  // The current position in bytes, or -1 when closed.
  long tell() const;

  // The size of the open file in bytes, or -1 when closed or unknown.
  long size() const;

  // Writes text formatted from a format of our own; characters written, 0 when closed.
  int print(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // Reads the rest of the file at once, refusing (nothing) when it holds more than maxBytes;
  // nothing when closed.
  std::optional<std::vector<uint8_t>> readRemaining(std::size_t maxBytes);

  // Closes the stream if one is open.
  void close();

 private:
  std::FILE* stream_ = nullptr;
};

// The full path of a name in a location, or nothing when the per-user root is unknown or the
// name holds a NUL byte.
std::optional<std::filesystem::path> resolveFilePath(std::string_view name, FileLocation location);

// Creates the last folder of the path (its parent must exist). An existing folder is success;
// any other failure logs "Error %d creating directory %s." and returns false.
bool createFolder(const std::filesystem::path& path);

// The system calls that order a safe replacement: the real ones unless a test hands in its
// own to see their order or make one fail. Each returns 0, or -1 with errno set.
struct FileSystemCalls {
  // Flushes an open file's or folder's contents to the disk.
  std::function<int(int descriptor)> flushToDisk;
  // Gives the file at from the name to, in place of any file there.
  std::function<int(const char* from, const char* to)> renameFile;
};

// The operating system's own calls (fsync, rename).
FileSystemCalls systemFileCalls();

// Replaces the whole file with the bytes so that a crash or a full disk at any moment leaves
// either the old file or the new one whole: the bytes go to "<name>.tmp" beside it, which is
// flushed to the disk and then renamed over the file, and the folder is flushed after it. The
// per-user folders are created as for openWrite. On failure logs "Error writing file %s: %s"
// with the system's words for the cause ("No space left on device"), removes the temporary
// file and returns false, leaving the old file as it was.
bool replaceFile(std::string_view name, FileLocation location, std::span<const uint8_t> bytes,
                 const FileSystemCalls& calls = systemFileCalls());

// Writes the bytes as a new file in the same safe way, but never over a file that exists. True
// when a file of that name is there afterwards, written now or kept as it was; false after the
// line above when it cannot be written.
bool createFileOnce(std::string_view name, FileLocation location, std::span<const uint8_t> bytes);
