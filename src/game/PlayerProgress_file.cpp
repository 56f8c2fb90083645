// The progress file: its bytes, reading it with what a cut leaves, and the safe save.
#include <array>
#include <limits>
#include <string>

#include "core/FileHandle.h"
#include "core/Log.h"
#include "game/PlayerProgress.h"

namespace {

constexpr std::size_t HeaderBytes = 8;
constexpr std::size_t FieldsPerRecord = 10;
// The stored index and the ten numbers.
constexpr std::size_t RecordBytes = 4 * (1 + FieldsPerRecord);

// The record's numbers in the file's order.
std::array<int32_t*, FieldsPerRecord> fieldsOf(LevelProgress& record) {
  return {&record.bestTime,
          &record.bestMoves,
          &record.attempts,
          &record.timeChallengeBestTime,
          &record.timeChallengeBestMoves,
          &record.timeChallengeAttempts,
          &record.moveChallengeBestTime,
          &record.moveChallengeBestMoves,
          &record.moveChallengeAttempts,
          &record.flags};
}

int32_t readInt32(std::span<const uint8_t> bytes, std::size_t offset) {
  const uint32_t value = static_cast<uint32_t>(bytes[offset]) |
                         static_cast<uint32_t>(bytes[offset + 1]) << 8 |
                         static_cast<uint32_t>(bytes[offset + 2]) << 16 |
                         static_cast<uint32_t>(bytes[offset + 3]) << 24;
  return static_cast<int32_t>(value);
}

void appendInt32(std::vector<uint8_t>& bytes, int32_t signedValue) {
  const auto value = static_cast<uint32_t>(signedValue);
  for (int shift = 0; shift < 32; shift += 8) {
    bytes.push_back(static_cast<uint8_t>(value >> shift));
  }
}

}  // namespace

ProgressFileContents readProgressFile(std::span<const uint8_t> bytes) {
  ProgressFileContents contents;
  if (bytes.size() >= 4) {
    contents.totalSeconds = readInt32(bytes, 0);
  }
  if (bytes.size() < HeaderBytes) {
    return contents;
  }
  const int32_t count = readInt32(bytes, 4);
  // The records the bytes hold bound what is made, whatever the count says.
  const std::size_t present = (bytes.size() - HeaderBytes) / RecordBytes;
  contents.whole = count >= 0 && static_cast<std::size_t>(count) <= present;
  const std::size_t toRead = contents.whole ? static_cast<std::size_t>(count) : present;
  contents.records.resize(toRead);
  std::size_t offset = HeaderBytes;
  for (LevelProgress& record : contents.records) {
    offset += 4;  // the stored index
    for (int32_t* field : fieldsOf(record)) {
      *field = readInt32(bytes, offset);
      offset += 4;
    }
  }
  return contents;
}

std::vector<uint8_t> progressFileBytes(int32_t totalSeconds,
                                       const std::vector<LevelProgress>& records) {
  std::vector<uint8_t> bytes;
  bytes.reserve(HeaderBytes + RecordBytes * records.size());
  appendInt32(bytes, totalSeconds);
  appendInt32(bytes, static_cast<int32_t>(records.size()));
  int32_t index = 0;
  for (LevelProgress record : records) {
    appendInt32(bytes, index++);
    for (const int32_t* field : fieldsOf(record)) {
      appendInt32(bytes, *field);
    }
  }
  return bytes;
}

bool PlayerProgress::load(std::string_view fileName) {
  FileHandle file;
  if (!file.openRead(fileName, FileLocation::RoamingUserData, true)) {
    return false;
  }
  std::optional<std::vector<uint8_t>> bytes =
      file.readRemaining(std::numeric_limits<std::size_t>::max());
  file.close();
  if (!bytes) {
    return false;
  }
  ProgressFileContents contents = readProgressFile(*bytes);
  totalSeconds_ = contents.totalSeconds;
  records_ = std::move(contents.records);
  damagedFile_.reset();
  if (!contents.whole) {
    logError("Unexpected end of file in %.*s\n", static_cast<int>(fileName.size()),
             fileName.data());
    // The next save writes only the whole records; the file as it was stays beside it (an
    // empty file holds nothing to keep).
    if (!bytes->empty()) {
      damagedFile_ = std::move(*bytes);
    }
    return false;
  }
  return true;
}

bool PlayerProgress::save(std::string_view fileName) {
  // Made once: a copy already there holds an earlier damaged file and is kept as it is. A copy
  // that cannot be written is tried again at the next save, as the file is replaced now.
  if (damagedFile_ && createFileOnce(std::string(fileName) + DamagedSuffix,
                                     FileLocation::RoamingUserData, *damagedFile_)) {
    damagedFile_.reset();
  }
  return replaceFile(fileName, FileLocation::RoamingUserData,
                     progressFileBytes(totalSeconds_, records_));
}
