/*
 * Keeps one looping playback buffer supplied with decoded music. Once the whole buffer has been
 * filled, Tick compares the play position with nextHalf_ and decodes new music into a half after
 * playback has moved on to the other. Ticks must come more often than playback crosses a half, or
 * old music is heard again. The buffer belongs to the CSound base, which gets no WAV file here.
 */
#include "audio/CStreamingOgg.h"

#include <vector>

#include "core/Log.h"

namespace {

std::vector<std::unique_ptr<platform::PlaybackBuffer>> oneBuffer(
    std::unique_ptr<platform::PlaybackBuffer> buffer) {
  // An initializer list would copy its elements, which unique_ptr forbids, so the buffer is moved
  // in.
  std::vector<std::unique_ptr<platform::PlaybackBuffer>> buffers;
  buffers.push_back(std::move(buffer));
  return buffers;
}

}  // namespace

CStreamingOgg::CStreamingOgg(std::unique_ptr<platform::PlaybackBuffer> buffer, uint32_t bufferBytes,
                             uint32_t creationFlags, std::unique_ptr<OggDecoder> decoder)
    : CSound(oneBuffer(std::move(buffer)), bufferBytes, nullptr, creationFlags),
      decoder_(std::move(decoder)) {}

CStreamingOgg::~CStreamingOgg() = default;

bool CStreamingOgg::fillWhole() {
  platform::PlaybackBuffer* buffer = getBuffer(0);
  uint8_t* bytes = buffer != nullptr ? buffer->lock(0, bufferBytes()) : nullptr;
  if (bytes == nullptr) {
    return false;
  }
  decoder_->decodeInto(bytes, bufferBytes());
  return buffer->unlock() >= 0;
}

void CStreamingOgg::refillHalf(int32_t half) {
  platform::PlaybackBuffer* buffer = getBuffer(0);
  const auto index = static_cast<uint32_t>(half);
  // Multiplying before halving leaves no byte out of an odd size: 1001 bytes split into 0 to 500
  // and 500 to 1001.
  const uint32_t start = index * bufferBytes() / 2;
  const uint32_t end = (index + 1) * bufferBytes() / 2;
  uint8_t* bytes = buffer->lock(start, end - start);
  if (bytes == nullptr) {
    logInfo("  ... Lock failed\n");
    stop();
    return;
  }
  decoder_->decodeInto(bytes, end - start);
  if (buffer->unlock() < 0) {
    logInfo("  ... Unlock failed\n");
    stop();
  }
}

void CStreamingOgg::Tick() {
  platform::PlaybackBuffer* buffer = getBuffer(0);
  if (buffer == nullptr || !isPlaying()) {
    return;
  }
  uint32_t playPosition = 0;
  if (buffer->position(playPosition) < 0) {
    logError("Error getting current position in CStreamingOgg::Tick()\n");
    return;
  }
  const uint32_t middle = bufferBytes() / 2;
  // With 1000 bytes and nextHalf_ at 0, nothing happens until the position reaches 500; then half
  // 0 is refilled, and half 1 waits until the position wraps below 500.
  if (nextHalf_ == 1) {
    if (playPosition < middle) {
      refillHalf(1);
      nextHalf_ = 0;
    }
  } else if (playPosition >= middle) {
    refillHalf(0);
    nextHalf_ = 1;
  }
}

int32_t CStreamingOgg::reset() {
  platform::PlaybackBuffer* buffer = getBuffer(0);
  if (buffer == nullptr) {
    return platform::AudioNotInitialised;
  }
  stop();
  buffer->setPosition(0);
  decoder_->rewind();
  if (!fillWhole()) {
    return platform::AudioFailed;
  }
  // The whole buffer is fresh and playback begins in half 0, so that half is the first to be used
  // up.
  nextHalf_ = 0;
  return platform::AudioOk;
}
