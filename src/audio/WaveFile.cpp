/*
 * Reads a RIFF WAVE file as a format and a run of sample bytes. Opening checks the header, walks
 * the chunks for the format and then rewinds, which finds the data chunk and places the file at
 * its first byte. Reading then continues from the file's current position and counts down the
 * bytes left, so a rewind is what starts the data over. A failed open closes the file and clears
 * the format and data fields.
 */
#include "audio/WaveFile.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// Puts the first character in the lowest byte, as littleEndian32 does with file bytes, so ids
// compare as plain numbers: "RIFF" is 0x46464952. The array of 5 is four characters and the
// terminator.
constexpr uint32_t fourCc(const char (&text)[5]) {
  return static_cast<uint32_t>(static_cast<uint8_t>(text[0])) |
         static_cast<uint32_t>(static_cast<uint8_t>(text[1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(text[2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(text[3])) << 24;
}

// The low byte comes first: 0x22 0x56 gives 0x5622, which is 22050.
uint16_t littleEndian16(const uint8_t* bytes) {
  return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

uint32_t littleEndian32(const uint8_t* bytes) {
  return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
         static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

constexpr uint32_t RiffId = fourCc("RIFF");
constexpr uint32_t WaveId = fourCc("WAVE");
constexpr uint32_t FormatId = fourCc("fmt ");
constexpr uint32_t DataId = fourCc("data");
constexpr uint16_t PcmTag = 1;

}  // namespace

bool WaveFile::open(std::string_view path) {
  file_.close();
  format_ = Format{};
  dataStart_ = 0;
  dataSize_ = dataRemaining_ = 0;
  if (!file_.openRead(path, FileLocation::GameFolder, true)) {
    return false;
  }
  fileSize_ = file_.size();
  std::array<uint8_t, 12> header{};
  if (fileSize_ < 12 || file_.read(header.data(), 1, header.size()) != header.size() ||
      littleEndian32(header.data()) != RiffId || littleEndian32(header.data() + 8) != WaveId) {
    fail();
    return false;
  }
  // A RIFF size that claims more than the file holds is cut to the file: the chunks inside
  // are still checked against the real end.
  riff_ = Chunk{RiffId, littleEndian32(header.data() + 4), 8};
  // The RIFF size does not count its own 8 header bytes: a size of 1036 ends at offset 1044.
  const long riffEnd = std::min<long>(fileSize_, 8L + static_cast<long>(riff_.size));
  Chunk formatChunk;
  // Chunks start at 12, after the "WAVE" word. The order matters: dataStart_ is still 0 here, so
  // rewind searches for the data chunk.
  if (!findChunk(FormatId, 12, riffEnd, formatChunk) || !readFormat(formatChunk) || !rewind()) {
    fail();
    return false;
  }
  return true;
}

bool WaveFile::rewind() {
  if (!file_.isOpen()) {
    return false;
  }
  // 0 means the data chunk has not been found yet. A found one starts at 20 or later, so 0 cannot
  // be a real position, and later rewinds skip the search.
  if (dataStart_ == 0) {
    const long riffEnd = std::min<long>(fileSize_, 8L + static_cast<long>(riff_.size));
    Chunk data;
    if (!findChunk(DataId, riff_.dataStart + 4, riffEnd, data)) {
      return false;
    }
    dataStart_ = data.dataStart;
    dataSize_ = data.size;
  }
  file_.seek(dataStart_, SEEK_SET);
  dataRemaining_ = dataSize_;
  return true;
}

std::size_t WaveFile::read(uint8_t* destination, std::size_t byteCount) {
  // Limiting to what remains keeps chunks after the samples from being read as sound; at the end
  // the result is 0.
  const std::size_t wanted = std::min<std::size_t>(byteCount, dataRemaining_);
  const std::size_t copied = wanted == 0 ? 0 : file_.read(destination, 1, wanted);
  dataRemaining_ -= static_cast<uint32_t>(copied);
  return copied;
}

bool WaveFile::findChunk(uint32_t id, long start, long end, Chunk& found) {
  long offset = start;
  while (offset + 8 <= end) {
    std::array<uint8_t, 8> header{};
    file_.seek(offset, SEEK_SET);
    if (file_.read(header.data(), 1, header.size()) != header.size()) {
      return false;
    }
    const uint32_t size = littleEndian32(header.data() + 4);
    // The loop condition keeps the right side from going negative. A chunk running past the end
    // stops the search, even if it is not the one wanted.
    if (static_cast<long>(size) > end - (offset + 8)) {
      return false;
    }
    if (littleEndian32(header.data()) == id) {
      found = Chunk{id, size, offset + 8};
      return true;
    }
    // Chunks are padded to an even length: one of size 5 at offset 12 is followed by the next at
    // 26.
    offset += 8 + static_cast<long>(size) + static_cast<long>(size & 1);
  }
  return false;
}

bool WaveFile::readFormat(const Chunk& chunk) {
  if (chunk.size < 16) {
    return false;
  }
  std::array<uint8_t, 16> bytes{};
  file_.seek(chunk.dataStart, SEEK_SET);
  if (file_.read(bytes.data(), 1, bytes.size()) != bytes.size()) {
    return false;
  }
  format_.pcm.formatTag = littleEndian16(bytes.data());
  format_.pcm.channels = littleEndian16(bytes.data() + 2);
  format_.pcm.samplesPerSecond = littleEndian32(bytes.data() + 4);
  format_.pcm.bytesPerSecond = littleEndian32(bytes.data() + 8);
  format_.pcm.blockAlign = littleEndian16(bytes.data() + 12);
  format_.pcm.bitsPerSample = littleEndian16(bytes.data() + 14);
  if (format_.pcm.formatTag == PcmTag) {
    return true;
  }
  // Other formats carry an extra-size field and that many bytes, all inside the chunk.
  std::array<uint8_t, 2> extraSize{};
  // 18 is the 16 bytes already read plus this 2-byte field, which the file position has just
  // reached.
  if (chunk.size < 18 || file_.read(extraSize.data(), 1, extraSize.size()) != extraSize.size()) {
    return false;
  }
  const uint16_t extraBytes = littleEndian16(extraSize.data());
  // The size is known to be at least 18 here, so the subtraction cannot wrap: a chunk of 50 bytes
  // allows up to 32 extra bytes.
  if (extraBytes > chunk.size - 18) {
    return false;
  }
  format_.extra.resize(extraBytes);
  return extraBytes == 0 || file_.read(format_.extra.data(), 1, extraBytes) == extraBytes;
}

// With the file closed and nothing remaining, rewind returns false and read returns 0.
void WaveFile::fail() {
  file_.close();
  format_ = Format{};
  dataStart_ = 0;
  dataSize_ = dataRemaining_ = 0;
}
