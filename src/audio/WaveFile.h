#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/FileHandle.h"
#include "platform/AudioBackend.h"

// An open RIFF WAVE file: its wave format and the bytes of its "data" chunk, read through our
// own chunk reader.
class WaveFile {
 public:
  // The format as the "fmt " chunk states it, with the extra bytes of a non-PCM format.
  struct Format {
    platform::PcmFormat pcm;
    std::vector<uint8_t> extra;

    // The size of the stored format record: 18 bytes plus the extra bytes.
    std::size_t storedBytes() const { return 18 + extra.size(); }
  };

  // Opens the file, reads its format and finds its data chunk. False, with the file closed,
  // when it cannot be opened, is not RIFF WAVE, has no "fmt " chunk of at least 16 bytes or no
  // "data" chunk, or when a chunk runs past the end of the file.
  bool open(std::string_view path);

  // Goes back to the start of the data chunk; false when the file is not open.
  bool rewind();

  // Copies up to byteCount bytes of the data chunk, never more than remain in it; the number
  // of bytes copied.
  std::size_t read(uint8_t* destination, std::size_t byteCount);

  const Format& format() const { return format_; }

  // The size of the data chunk in bytes.
  uint32_t dataSize() const { return dataSize_; }

 private:
  struct Chunk {
    uint32_t id = 0;
    uint32_t size = 0;   // bytes of data after the 8-byte header
    long dataStart = 0;  // file offset of the first data byte
  };

  // Finds the chunk with the id among the chunks from offset start up to end, skipping the
  // others (each padded to an even size). False when none fits inside the range.
  bool findChunk(uint32_t id, long start, long end, Chunk& found);
  bool readFormat(const Chunk& chunk);
  void fail();

  FileHandle file_;
  Format format_;
  Chunk riff_;
  long fileSize_ = 0;
  long dataStart_ = 0;
  uint32_t dataSize_ = 0;
  uint32_t dataRemaining_ = 0;
};
