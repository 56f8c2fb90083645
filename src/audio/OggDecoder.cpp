/*
 * Turns an Ogg Vorbis file into a continuous run of PCM bytes by way of libvorbisfile. The library
 * reads through callbacks on file_, each decoding step lands in scratch_, and decodeInto hands the
 * bytes on in whatever amounts the caller wants. Bytes decoded beyond a request wait in scratch_
 * for the next one. A stream must have been opened before anything can be decoded.
 */
#include "audio/OggDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// libvorbisfile reads through the game's file helper, so the file is closed with the decoder
// whatever happens.
std::size_t readCallback(void* destination, std::size_t size, std::size_t count, void* source) {
  return static_cast<FileHandle*>(source)->read(destination, size, count);
}

int seekCallback(void* source, ogg_int64_t offset, int origin) {
  auto* file = static_cast<FileHandle*>(source);
  file->seek(static_cast<long>(offset), origin);
  return file->tell() < 0 ? -1 : 0;
}

long tellCallback(void* source) {
  return static_cast<FileHandle*>(source)->tell();
}

}  // namespace

// The header only declares OggVorbis_File, and unique_ptr needs the complete type to delete it, so
// constructor and destructor are defined here.
OggDecoder::OggDecoder() : stream_(std::make_unique<OggVorbis_File>()), scratch_(ScratchBytes) {}

OggDecoder::~OggDecoder() {
  if (streamOpen_) {
    ov_clear(stream_.get());
  }
}

bool OggDecoder::open(std::string_view path) {
  if (!file_.openRead(path, FileLocation::GameFolder, true)) {
    return false;
  }
  // The null entry is the close callback: ov_clear then leaves the file alone, and file_ keeps
  // ownership. The library holds the address of file_, so a decoder must stay where it is in
  // memory.
  const ov_callbacks callbacks{readCallback, seekCallback, nullptr, tellCallback};
  if (ov_open_callbacks(&file_, stream_.get(), nullptr, 0, callbacks) != 0) {
    file_.close();
    return false;
  }
  // Set before the format checks, so that the destructor calls ov_clear even when they turn the
  // stream down.
  streamOpen_ = true;
  const vorbis_info* info = ov_info(stream_.get(), -1);
  if (info == nullptr || info->channels < 1 || info->channels > 65535 || info->rate < 1) {
    return false;
  }
  channels_ = static_cast<uint16_t>(info->channels);
  samplesPerSecond_ = static_cast<uint32_t>(info->rate);
  return true;
}

long OggDecoder::readStep() {
  int bitstream = 0;
  // The arguments 0, 2, 1 ask for little-endian, two-byte, signed samples. One call often yields
  // less than the scratch size, which is why decodeInto loops.
  return ov_read(stream_.get(), reinterpret_cast<char*>(scratch_.data()),
                 static_cast<int>(scratch_.size()), 0, 2, 1, &bitstream);
}

std::size_t OggDecoder::decodeInto(uint8_t* destination, std::size_t byteCount) {
  if (!streamOpen_) {
    return 0;
  }
  std::size_t filled = 0;
  // Leftovers go out before any new step, which would overwrite them. If they cover the request,
  // the loop below does not run.
  if (leftoverEnd_ > leftoverStart_) {
    const std::size_t copied = std::min(leftoverEnd_ - leftoverStart_, byteCount);
    std::memcpy(destination, scratch_.data() + leftoverStart_, copied);
    filled = copied;
    leftoverStart_ += copied;
    if (leftoverStart_ == leftoverEnd_) {
      leftoverStart_ = leftoverEnd_ = 0;
    }
  }
  bool justRewound = false;
  while (filled < byteCount) {
    const long decoded = readStep();
    if (decoded <= 0) {
      // The end of the stream, or a damaged stretch: go on from the start, unless the start
      // itself yields nothing.
      if (!loop_ || justRewound || ov_raw_seek(stream_.get(), 0) != 0) {
        break;
      }
      justRewound = true;
      continue;
    }
    justRewound = false;
    const auto available = static_cast<std::size_t>(decoded);
    const std::size_t wanted = byteCount - filled;
    if (available <= wanted) {
      std::memcpy(destination + filled, scratch_.data(), available);
      filled += available;
    } else {
      std::memcpy(destination + filled, scratch_.data(), wanted);
      filled = byteCount;
      // If 1000 bytes are wanted and a step yields 4096, bytes 1000 to 4096 stay behind; a
      // following request for 2000 takes 1000 to 3000 without decoding.
      leftoverStart_ = wanted;
      leftoverEnd_ = available;
    }
  }
  return filled;
}

bool OggDecoder::rewind() {
  leftoverStart_ = leftoverEnd_ = 0;
  return streamOpen_ && ov_raw_seek(stream_.get(), 0) == 0;
}
