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
  // The records the bytes hold bound what is made, whatever the count says; a count below
  // them is damage too, and the records past it are kept rather than lost at the next save.
  const std::size_t present = (bytes.size() - HeaderBytes) / RecordBytes;
  const bool exactSize = HeaderBytes + present * RecordBytes == bytes.size();
  if (count < 0 || static_cast<std::size_t>(count) > present || !exactSize) {
    contents.damage = ProgressFileDamage::Cut;
  } else if (static_cast<std::size_t>(count) < present) {
    contents.damage = ProgressFileDamage::RecordsPastCount;
  } else {
    contents.damage = ProgressFileDamage::None;
  }
  contents.records.resize(present);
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
  // An empty file holds nothing to keep, and nothing to tell the player of.
  loadedDamaged_ = contents.damage != ProgressFileDamage::None && !bytes->empty();
  if (contents.damage == ProgressFileDamage::RecordsPastCount) {
    logError("Record count %d in %.*s is below the %zu records it holds\n", readInt32(*bytes, 4),
             static_cast<int>(fileName.size()), fileName.data(), records_.size());
  } else if (contents.damage == ProgressFileDamage::Cut) {
    logError("Unexpected end of file in %.*s\n", static_cast<int>(fileName.size()),
             fileName.data());
  }
  if (loadedDamaged_) {
    // The next save writes only the whole records; the file as it was stays beside it.
    damagedFile_ = std::move(*bytes);
  }
  return contents.damage == ProgressFileDamage::None;
}

bool PlayerProgress::save(std::string_view fileName) {
  // Made once: a copy already there holds an earlier damaged file and is kept as it is. While
  // the copy cannot be written the damaged file is the only one there is, so it stays in place
  // and the save is tried again next time.
  if (damagedFile_) {
    const std::string copyName = std::string(fileName) + DamagedSuffix;
    if (!createFileOnce(copyName, FileLocation::RoamingUserData, *damagedFile_)) {
      logError("Progress not saved: the damaged %.*s stays as it is until %s can be written\n",
               static_cast<int>(fileName.size()), fileName.data(), copyName.c_str());
      return false;
    }
    damagedFile_.reset();
  }
  return replaceFile(fileName, FileLocation::RoamingUserData,
                     progressFileBytes(totalSeconds_, records_));
}
