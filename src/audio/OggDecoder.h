#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/FileHandle.h"

struct OggVorbis_File;

// Decodes an Ogg Vorbis file into 16-bit signed little-endian PCM, a stretch at a time, and
// starts again from the beginning at the end of the file.
class OggDecoder {
 public:
  // The most bytes one decoding step produces.
  static constexpr std::size_t ScratchBytes = 32768;

  OggDecoder();
  ~OggDecoder();
  OggDecoder(const OggDecoder&) = delete;
  OggDecoder& operator=(const OggDecoder&) = delete;

  // Opens the file as an Ogg Vorbis stream; false, with the file closed again, when it cannot
  // be opened or is not Vorbis.
  bool open(std::string_view path);

  // The stream's channel count and samples per second (0 when not open).
  uint16_t channels() const { return channels_; }
  uint32_t samplesPerSecond() const { return samplesPerSecond_; }

  // Fills the region with the next decoded bytes, going back to the start of the stream at its
  // end. When even the start yields nothing the rest of the region is left as it was. The
  // number of bytes written.
  std::size_t decodeInto(uint8_t* destination, std::size_t byteCount);

  // Goes back to the start of the stream and forgets decoded bytes not yet handed out; false
  // when the stream cannot seek.
  bool rewind();

 private:
  // One decoding step into the scratch buffer: the bytes decoded, 0 or less at the end or on
  // an error.
  long readStep();

  FileHandle file_;
  std::unique_ptr<OggVorbis_File> stream_;
  bool streamOpen_ = false;
  std::vector<uint8_t> scratch_;
  std::size_t leftoverStart_ = 0;  // bytes of scratch_ decoded but not yet handed out
  std::size_t leftoverEnd_ = 0;
  bool loop_ = true;
  uint16_t channels_ = 0;
  uint32_t samplesPerSecond_ = 0;
};
